// Start-up of the desktop program: from starting the process to its main
// window shown and painted, with a warm disk (one untimed start first). The
// baseline is this same benchmark starting itself as a bare Qt window: what
// any Qt Widgets program pays before its first paint here.
//
// bench_startup [runs]   (the platform: xcb when DISPLAY is set, else offscreen)

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process's own environment, read in Start to pass a few of its variables on to each started
// program.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The baseline's own run: an empty main window, reported like the program.
int BareWindow(int argc, char** argv) {
    // The application object must exist before the window is created.
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 700);
    // The filter below sets seen on the first paint of the window, so later paints do nothing.
    bool seen = false;
    struct Filter : QObject {
        bool& seen;
        QMainWindow& window;
        Filter(bool& s, QMainWindow& w) : seen(s), window(w) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == &window && e->type() == QEvent::Paint && !seen) {
                seen = true;
                // The zero-delay timer runs after the paint event has been handled. The report is
                // then written to the path Start put in VLM_STARTUP_REPORT, and closing the window
                // ends app.exec().
                QTimer::singleShot(0, &window, [this] {
                    std::ofstream(std::getenv("VLM_STARTUP_REPORT")) << "painted engine=0\n";
                    window.close();
                });
            }
            // Returning false lets the window handle every event, the first paint included.
            return false;
        }
    } filter(seen, window);
    window.installEventFilter(&filter);
    window.show();
    return app.exec();
}

// seconds runs from spawning to seeing the "painted" line; engine is true when that line contains
// "engine=1".
struct Run {
    double seconds;
    bool engine;
};

// One start: the time until the report file says the window was painted.
Run Start(const std::string& program, const std::vector<std::string>& extraArgs,
          const fs::path& work) {
    const fs::path report = work / "report.txt";
    // Removing the last run's report keeps its "painted" line from ending this run's wait at once.
    fs::remove(report);
    // The environment is built from scratch. It holds the report path, the data folder and temp,
    // config and data folders under work, so runs do not touch the user's own settings. The
    // platform is xcb when DISPLAY is set.
    std::vector<std::string> env = {"VLM_STARTUP_REPORT=" + report.string(),
                                    "VELLUMAR_HOME=" VLM_DATA_DIR,
                                    "TMPDIR=" + work.string(),
                                    "XDG_CONFIG_HOME=" + (work / "config").string(),
                                    "XDG_DATA_HOME=" + (work / "data").string(),
                                    std::getenv("DISPLAY") ? "QT_QPA_PLATFORM=xcb"
                                                           : "QT_QPA_PLATFORM=offscreen"};
    // Only variables starting with one of these prefixes are passed on from this process.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        for (const char* keep : {"PATH=", "HOME=", "DISPLAY=", "XAUTHORITY=", "ASAN_OPTIONS=",
                                 "QTWEBENGINE_DISABLE_SANDBOX="})
            if (entry.starts_with(keep))
                env.push_back(entry);
    }
    // These pointers point into the strings of env and args, which must outlive posix_spawn; both
    // lists end in nullptr.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {program};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The clock starts before the spawn, so creating the process is part of the time.
    const auto begin = Clock::now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program must be a path to the file.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        std::perror("posix_spawn");
        std::exit(2);
    }
    std::string line;
    // The loop polls the report every 500 µs and reopens it each time, until the first line starts
    // with "painted".
    while (true) {
        std::ifstream in(report);
        if (std::getline(in, line) && line.starts_with("painted"))
            break;
        int status = 0;
        // With WNOHANG this only checks whether the child has ended. If it ended before reporting
        // a paint, the whole benchmark stops with status 2.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its first paint\n", program.c_str());
            std::exit(2);
        }
        ::usleep(500);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    // Waiting for the child keeps the next start from overlapping this one.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {seconds, line.find("engine=1") != std::string::npos};
}

// Median sorts a copy. For an even count it takes the upper middle: {1,2,3,4} gives index 2, so 3.
// main always passes at least one value.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // The spawned baseline comes back here with --bare-window and runs only the bare window.
    if (argc > 1 && std::string(argv[1]) == "--bare-window")
        return BareWindow(argc, argv);
    // A non-number or 0 becomes 1 through atoi and max; with no argument there are 7 runs.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // The folder name holds the process id, so two benchmarks at once use different folders.
    const fs::path work =
        fs::temp_directory_path() / ("vlm-startup-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);
    // /proc/self/exe gives this program's absolute path for starting itself as the baseline.
    const std::string self = fs::canonical("/proc/self/exe").string();

    // Warm the disk's cache for both.
    Start(VLM_GUI, {}, work);
    // The times of these two warm-up starts are discarded.
    Start(self, {"--bare-window"}, work);
    std::vector<double> program, bare;
    bool engine = false;
    // Each round starts the program and then the baseline, so both see the same conditions.
    for (int i = 0; i < runs; ++i) {
        const Run run = Start(VLM_GUI, {}, work);
        program.push_back(run.seconds);
        // engine stays true once any run reported a web engine start.
        engine = engine || run.engine;
        bare.push_back(Start(self, {"--bare-window"}, work).seconds);
    }
    fs::remove_all(work);
    std::printf("platform: %s, %d runs, warm disk\n", std::getenv("DISPLAY") ? "xcb" : "offscreen",
                runs);
    std::printf("vellumar to its main window painted: median %.3f s (min %.3f, max %.3f)\n",
                Median(program), *std::min_element(program.begin(), program.end()),
                *std::max_element(program.begin(), program.end()));
    std::printf("bare Qt main window (baseline):      median %.3f s (min %.3f, max %.3f)\n",
                Median(bare), *std::min_element(bare.begin(), bare.end()),
                *std::max_element(bare.begin(), bare.end()));
    std::printf("web engine started before the first paint: %s\n", engine ? "yes" : "no");
    std::printf("target 1.5 s: %s\n", Median(program) <= 1.5 ? "met" : "missed");
    // The exit status reports only the web engine: 1 if any run started it before the first paint.
    // Missing the 1.5 s target does not change the status.
    return engine ? 1 : 0;
}
