/*
 * Provides what the command-line tests share: a throwaway sandbox whose program folder links the
 * shipped data folder but holds its own config.ini, a runner that spawns the built program there
 * and captures its exit code and output, and readers for files, zip archives and English messages
 * of the language file. A CliSandbox is made first; Run then uses its programDir, work and root,
 * and writes stdout and stderr to files under root that it reads back once the child ends. The
 * destructor deletes the whole root, so every path the sandbox hands out is only good while it
 * lives.
 */
#include "CliTestSupport.h"

#include "app/IniLang.h"
#include "common/Encoding.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

// Declared here so Run can copy the test process's environment before filtering it for the child.
extern char** environ;

namespace vlm::test {

namespace fs = std::filesystem;

fs::path CliFixtures() {
    return fs::path(VLM_FIXTURES_DIR) / "cli";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the shipped language file and reads column index 1, the English one, as the "#|#"-split
// texts of the startup tests show; only the first "%s" is replaced.
std::string EnglishText(const std::string& key, const std::string& argument) {
    TLanguage lang;
    lang.file = LoadLanguageFile(fs::path(VLM_DATA_DIR) / "configuration" / "lang" / "lang.lang");
    lang.languageIndex = 1;
    std::string text = lang.LangText(key);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, argument);
    // Each CR that starts a CR LF pair is dropped, leaving plain LF line ends, before the cp1250
    // bytes become UTF-8.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    return Cp1250ToUtf8(plain);
}

std::map<std::string, std::string> ReadZip(const fs::path& file) {
    std::map<std::string, std::string> out;
    int error = 0;
    // An archive that cannot be opened gives an empty map, so a test's at() on it throws.
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!zip)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        // Entries whose stat fails and directory entries, whose names end in "/", are skipped, so
        // only files appear.
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            std::string_view(st.name).ends_with("/"))
            continue;
        std::string data(st.size, '\0');
        if (zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)) {
            // A short read replaces the bytes with a marker text; an entry that cannot be opened
            // keeps st.size zero bytes.
            if (zip_fread(f, data.data(), st.size) != static_cast<zip_int64_t>(st.size))
                data = "(unreadable entry)";
            zip_fclose(f);
        }
        out[st.name] = std::move(data);
    }
    zip_close(zip);
    return out;
}

CliSandbox::CliSandbox(const std::string& language) {
    std::random_device random;
    // The root is named from one random number under the system temp folder.
    root = fs::temp_directory_path() / ("vlm_cli_" + std::to_string(random()));
    programDir = root / "program";
    work = root / "work";
    fs::create_directories(programDir / "configuration");
    fs::create_directories(work);
    const fs::path data = VLM_DATA_DIR;
    // Top-level data entries are linked whole, but configuration is a real folder whose entries
    // are linked one by one, so config.ini can be the sandbox's own while the shipped one is
    // untouched.
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "configuration")
            fs::create_directory_symlink(entry.path(), programDir / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "configuration"))
        if (entry.path().filename() != "config.ini")
            fs::create_symlink(entry.path(),
                               programDir / "configuration" / entry.path().filename());
    // CR LF lines name lang.lang, the constructor's language code and the default design.
    std::ofstream(programDir / "configuration" / "config.ini", std::ios::binary)
        << "[language]\r\nfile=lang.lang\r\nlang=" << language
        << "\r\n[exports]\r\ndefaultTemplatesDesign=Orvanta - standard\r\n";
}

CliSandbox::~CliSandbox() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root, ec);
}

fs::path CliSandbox::CopyCourse(const std::string& name) const {
    // Copies the fixture's project file and its folder of the same name; copy_file throws when the
    // target exists, so a name can be copied once per sandbox.
    fs::copy_file(CliFixtures() / (name + ".vlmproject"), work / (name + ".vlmproject"));
    fs::copy(CliFixtures() / name, work / name, fs::copy_options::recursive);
    return work / (name + ".vlmproject");
}

CliRun CliSandbox::Run(const std::vector<std::string>& args) const {
    std::vector<std::string> all;
    if (fileSizeLimit > 0) {
        // The limit's signal would kill the program: ignored, the write fails
        // with EFBIG instead. The ignored signal passes through exec.
        std::signal(SIGXFSZ, SIG_IGN);
        // prlimit starts the program with the limit, so only the child is limited; argv[0] is then
        // prlimit.
        all = {"/usr/bin/prlimit", "--fsize=" + std::to_string(fileSizeLimit), "--"};
    }
    // The program path and --program-dir come first, ahead of the test's own arguments.
    for (std::string arg : {program.empty() ? std::string(VLM_CLI) : program.string(),
                            std::string("--program-dir"), programDir.string()})
        all.push_back(arg);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    // An inherited variable is kept unless it is a locale one, XDG_DATA_HOME or overridden in env,
    // so no name reaches the child twice.
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const std::string name(entry.substr(0, entry.find('=')));
        if (name != "LANG" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANGUAGE" &&
            name != "XDG_DATA_HOME" && !env.contains(name))
            variables.emplace_back(entry);
    }
    for (const auto& [name, value] : env)
        variables.push_back(name + "=" + value);
    // The user's data folder (picture cache, own components, designs and
    // profiles) is the sandbox's, never the tester's.
    if (!env.contains("XDG_DATA_HOME"))
        variables.push_back("XDG_DATA_HOME=" + (root / "userdata").string());
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Each Run truncates the same two files under root, so they hold only the latest run's output;
    // stdin is /dev/null, so any read of input meets end of file instead of waiting.
    const fs::path out = root / "stdout.txt", err = root / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child starts in work, so relative paths such as c.vlmproject resolve there.
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    CliRun run;
    pid_t pid = 0;
    // posix_spawn takes argv[0] as a path with no PATH search; if spawning fails the code stays -1
    // and the two files are still read back.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal reports 128 plus its number, e.g. SIGKILL (9) gives 137.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

} // namespace vlm::test
