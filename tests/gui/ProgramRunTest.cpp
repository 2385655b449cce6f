// The desktop program itself: it starts on its data folder, shows its
// window, opens the course named on its command line, runs beside a second
// instance and ends cleanly when the desktop session asks it to, writing its
// configuration into the user's config.ini.

#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> VlmFolders(const fs::path& temp) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp))
        if (entry.path().filename().string().starts_with("vlm"))
            names.push_back(entry.path().filename().string());
    return names;
}

// The program started off screen with its own temporary, settings and data folders.
pid_t StartProgram(const fs::path& temp, std::vector<std::string> args) {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                    "VELLUMAR_HOME=" + std::string(VLM_DATA_DIR),
                                    "TMPDIR=" + temp.string(),
                                    "HOME=" + temp.string(),
                                    "XDG_CONFIG_HOME=" + (temp / "config").string(),
                                    "XDG_DATA_HOME=" + (temp / "data").string()};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("ASAN_OPTIONS=") || entry.starts_with("UBSAN_OPTIONS=") ||
            entry.starts_with("PATH=") || entry.starts_with("QTWEBENGINE_DISABLE_SANDBOX="))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), VLM_GUI);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
    return pid;
}

bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return done();
}

void EndsCleanly(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ProgramRun, StartsAndEndsCleanlyOnTermination) {
    vlm::test::TempFolder temp;
    const std::string programConfig =
        vlm::test::ReadText(fs::path(VLM_DATA_DIR) / "configuration" / "config.ini");
    const pid_t pid = StartProgram(temp.path(), {});
    // Started: the run's working folder is there.
    EXPECT_TRUE(WaitFor([&] { return !VlmFolders(temp.path()).empty(); }));
    EXPECT_EQ(VlmFolders(temp.path()).size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the window is up
    EndsCleanly(pid);
    EXPECT_TRUE(VlmFolders(temp.path()).empty());

    // The user's choices are read over the program's file, which stays as it was.
    const fs::path userConfig = temp / "config" / "vellumar" / "config.ini";
    ASSERT_TRUE(fs::is_regular_file(userConfig));
    const std::string written = vlm::test::ReadText(userConfig);
    EXPECT_NE(written.find("[language]\r\nfile=lang.lang\r\nlang="), std::string::npos) << written;
    EXPECT_NE(written.find("autosave=1\r\n"), std::string::npos) << written;
    EXPECT_EQ(vlm::test::ReadText(fs::path(VLM_DATA_DIR) / "configuration" / "config.ini"),
              programConfig);
}

// The course on the command line is opened (its media register is written
// on opening), while a second instance runs beside it in its own folder.
TEST(ProgramRun, OpensTheCourseOnItsCommandLineBesideASecondInstance) {
    vlm::test::TempFolder temp;
    const fs::path example = fs::path(VLM_DATA_DIR) / "templates_project" / "EN" / "02_short";
    fs::create_directories(temp / "course");
    fs::copy(example / "data", temp / "course" / "data", fs::copy_options::recursive);
    fs::copy_file(example / "data.vlmproject", temp / "course" / "data.vlmproject");
    const fs::path registerFile = temp / "course" / "data" / "resources.xml";
    fs::remove(registerFile);

    const pid_t first = StartProgram(temp.path(), {(temp / "course" / "data.vlmproject").string()});
    const pid_t second = StartProgram(temp.path(), {"debug"});
    EXPECT_TRUE(WaitFor([&] { return fs::exists(registerFile); }));
    EXPECT_TRUE(WaitFor([&] { return VlmFolders(temp.path()).size() == 2; }));
    EndsCleanly(first);
    EndsCleanly(second);
    EXPECT_TRUE(VlmFolders(temp.path()).empty());
}

} // namespace
