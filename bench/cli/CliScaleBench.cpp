// CPU per page of the command line's check, SCORM export and scenario report
// on synthetic courses of 2,000 and 8,000 pages (20 elements each, small
// media), run as a user runs them: the real executable, its own process,
// its CPU time and peak memory from the kernel. A second executable (an older
// build) given on the command line runs on the same courses, for same-run
// ratios.
//
// Usage: bench_cli_scale [baseline vellumar-cli]
// VLM_BENCH_DIR keeps the courses between runs.

#include "shared/BenchCourse.h"

#include "app/VLMVars.h"
#include "common/SystemPorts.h"

#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;
using namespace vlm;
using namespace vlm::bench;

namespace {

constexpr int kSizes[] = {2000, 8000};

struct Usage {
    double cpu = 0;    // user + system seconds
    double peakMb = 0; // the child's maximum resident set
    int status = -1;
};

Usage Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Usage u;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return u;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid)
        return u;
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    u.cpu = seconds(ru.ru_utime) + seconds(ru.ru_stime);
    u.peakMb = double(ru.ru_maxrss) / 1024.0;
    u.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return u;
}

// True when the command line would open the file as a course of `pages` pages.
bool ValidCourse(const fs::path& projectFile, int pages) {
    std::error_code ec;
    if (!fs::is_regular_file(projectFile, ec))
        return false;
    SilentPrompt prompt;
    TProject project(prompt);
    try {
        project.LoadFromFile(projectFile);
    } catch (const Abort&) {
        return false;
    }
    // Older runs wrote the course node as a page without a document.
    return project.ItemCount() == pages + 1 && project.GetItem(0).PageType == ptNone;
}

// A course of `pages` pages in 20 chapters whose media exist (40 small pictures),
// written by the core's own project writer; one kept from an earlier run is
// used only when it opens.
fs::path MakeCourse(const fs::path& root, int pages) {
    const fs::path projectFile = root / "course.vlmproject";
    if (ValidCourse(projectFile, pages))
        return projectFile;
    const TCoursePaths course = TCoursePaths::ForProjectFile(projectFile);
    fs::create_directories(course.CourseResourcesDir);
    std::mt19937_64 rng(7);
    for (int i = 0; i < 40; ++i)
        WriteRandomFile(course.CourseResourcesDir / ("media" + std::to_string(i) + ".png"),
                        8u << 10, rng);
    SilentPrompt prompt;
    TProject project(prompt);
    project.FileName = projectFile;
    project.Folder = root / "";
    project.Title = "Scale";
    project.Version = "1.0";
    project.CourseVersion = "1.0";
    TProjectItem& top = project.AddItem();
    top.Name = "Scale";
    top.Position = 1;
    top.Id = 1;
    top.Stamp = "id_1_1";
    top.PageType = ptNone; // the course node, as a new course has it: no page of its own
    for (int i = 0; i < pages; ++i) {
        TProjectItem& item = project.AddItem();
        item.Name = "Page " + std::to_string(i + 1);
        item.Position = i + 2;
        item.Id = i + 2;
        item.ParentPosition = i < 20 ? 1 : 2 + (i % 20);
        item.PageType = ptContent;
        item.IsLeaf = i >= 20; // the first 20 pages are the chapters
        item.Stamp = "id_" + std::to_string(item.Id) + "_1";
        fs::create_directories(course.PageDir(item.Id));
        WriteFileBytes(course.PageFile(item.Id), PageDocument(item.Id));
    }
    project.SaveToFile(projectFile, true);
    if (!ValidCourse(projectFile, pages)) {
        std::fprintf(stderr, "the generated course %s does not open\n", projectFile.c_str());
        std::exit(2);
    }
    return projectFile;
}

// The report profile without screenshots: with them, the web engine's
// rendering of every page (tens of milliseconds each) is the whole cost and
// 8,000 pages would take longer than anyone waits.
constexpr const char* kReportProfile = "Review sheet (compact) \u2013 English";
// A report slower than this a page at 2,000 pages is not run at 8,000.
constexpr double kSlowReportMs = 5.0;
// A run longer than this is not repeated.
constexpr double kLongRunSeconds = 60.0;

struct Figures {
    double checkMs = 0, scormMs = 0, reportMs = 0, reportMs8000 = 0, reportPeak8000 = 0;
    double checkPeak = 0, scormPeak = 0, reportPeak = 0;
};

Figures Measure(const std::string& cli, const fs::path& programDir,
                const std::map<int, fs::path>& courses, const fs::path& out) {
    const std::vector<std::string> common{
        cli, "--program-dir", programDir.string(), "--lang", "EN", "--yes", "--quiet"};
    auto run = [&](std::vector<std::string> args, int pages, const char* what) {
        args.insert(args.begin(), common.begin(), common.end());
        // The best of three: other work on the machine only ever adds time.
        Usage best;
        for (int i = 0; i < 3; ++i) {
            const Usage u = Run(args);
            // A failed run measures nothing: the figures would be nonsense.
            if (u.status != 0) {
                std::fprintf(stderr, "%s %s (%d pages) failed: exit %d\n", cli.c_str(), what, pages,
                             u.status);
                std::exit(2);
            }
            if (i == 0 || u.cpu < best.cpu)
                best = u;
            if (u.cpu > kLongRunSeconds)
                break;
        }
        std::printf("  %-8s %5d pages: %7.3f s CPU, %.3f ms a page, peak %.0f MB\n", what, pages,
                    best.cpu, best.cpu * 1000 / pages, best.peakMb);
        std::fflush(stdout);
        return best;
    };
    Figures f;
    const fs::path small = courses.at(2000), big = courses.at(8000);
    const Usage check = run({"check", small.string()}, 2000, "check");
    f.checkMs = check.cpu / 2;
    f.checkPeak = check.peakMb;
    const Usage scorm =
        run({"export", "scorm", small.string(), "-o", (out / "s.zip").string()}, 2000, "scorm");
    f.scormMs = scorm.cpu / 2;
    f.scormPeak = scorm.peakMb;
    const Usage report = run({"export", "scenario", small.string(), "-o", (out / "r.rtf").string(),
                              "--profile", kReportProfile},
                             2000, "report");
    f.reportMs = report.cpu / 2;
    f.reportPeak = report.peakMb;
    if (f.reportMs > kSlowReportMs) {
        std::printf("  report    8000 pages: not run (%.1f ms a page at 2,000)\n", f.reportMs);
        return f;
    }
    const Usage big8 = run({"export", "scenario", big.string(), "-o", (out / "r8.rtf").string(),
                            "--profile", kReportProfile},
                           8000, "report");
    f.reportMs8000 = big8.cpu / 8;
    f.reportPeak8000 = big8.peakMb;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path programDir =
        FindProgramDir(ExecutablePath(argc > 0 ? argv[0] : ""), SystemEnvironment());
    const char* keep = std::getenv("VLM_BENCH_DIR");
    const fs::path root = keep ? fs::path(keep) : fs::temp_directory_path() / "vlm_bench_scale";
    std::map<int, fs::path> courses;
    for (int pages : kSizes) {
        // Appended: GCC 12 warns falsely on "c" + std::to_string(...).
        std::string name = "c";
        name += std::to_string(pages);
        courses[pages] = MakeCourse(root / name, pages);
    }
    const fs::path out = root / "out";
    fs::create_directories(out);

    std::printf("report profile: %s\n", kReportProfile);
    std::printf("this build (%s):\n", VLM_BENCH_CLI);
    const Figures now = Measure(VLM_BENCH_CLI, programDir, courses, out);
    if (now.reportMs8000 > 0)
        std::printf("report per page at 8,000 / at 2,000 pages: %.2f\n",
                    now.reportMs8000 / now.reportMs);
    if (argc > 1) {
        std::printf("baseline (%s):\n", argv[1]);
        const Figures before = Measure(argv[1], programDir, courses, out);
        if (before.reportMs8000 > 0)
            std::printf("report per page at 8,000 / at 2,000 pages: %.2f\n",
                        before.reportMs8000 / before.reportMs);
        std::printf("this build / baseline, CPU: check %.2f, SCORM %.2f, report %.3f",
                    now.checkMs / before.checkMs, now.scormMs / before.scormMs,
                    now.reportMs / before.reportMs);
        if (now.reportMs8000 > 0 && before.reportMs8000 > 0)
            std::printf(", report at 8,000 %.2f", now.reportMs8000 / before.reportMs8000);
        std::printf("; peak memory: check %.2f, SCORM %.2f, report %.2f\n",
                    now.checkPeak / before.checkPeak, now.scormPeak / before.scormPeak,
                    now.reportPeak / before.reportPeak);
    }
    return 0;
}
