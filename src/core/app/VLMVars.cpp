/*
 * Finds the folders and files the program uses, from the environment and the executable's
 * location. FindProgramDir picks the data folder in order: an override variable, an installed
 * share layout, then a folder found by walking up from the executable. The user folders follow the
 * XDG rules with a home-folder fallback. InitProgramPaths gathers the derived files and file URLs
 * into TProgramPaths.
 */
#include "app/VLMVars.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vlm {

namespace fs = std::filesystem;

EnvLookup SystemEnvironment() {
    // The lookup reads the process environment each time it is called, not a snapshot.
    return [](const std::string& name) -> std::optional<std::string> {
        if (const char* v = std::getenv(name.c_str()))
            return std::string(v);
        return std::nullopt;
    };
}

namespace {
std::string NonEmpty(const EnvLookup& env, const std::string& name) {
    // An empty lookup function counts as an empty environment; an unset variable reads as empty
    // too.
    if (!env)
        return {};
    return env(name).value_or(std::string{});
}

bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// An XDG base folder: the variable when it holds an absolute path (the rules
// ignore a relative one), else the fallback below the home folder.
fs::path XdgBase(const EnvLookup& env, const std::string& variable, const fs::path& fallback) {
    const fs::path base = NonEmpty(env, variable);
    if (!base.empty() && base.is_absolute())
        return base;
    std::string home = NonEmpty(env, "HOME");
    // Without HOME the passwd entry is used. If both are missing, the result is the relative
    // fallback alone.
    if (home.empty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    return fs::path(home) / fallback;
}

fs::path InstalledDataDir(const fs::path& executable) {
    std::error_code ec;
    fs::path exe = fs::absolute(executable, ec);
    if (ec)
        exe = executable;
    // "/opt/x/bin/prog" gives "/opt/x/share/" plus the fixed folder name; lexically_normal removes
    // the "..".
    return (exe.parent_path() / ".." / "share" / "vellumar").lexically_normal();
}
} // namespace

fs::path ExecutablePath(const std::string& argv0) {
    std::error_code ec;
    // The kernel link gives the real file even when argv0 is a bare name looked up on PATH.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty())
        return exe;
    exe = fs::absolute(argv0, ec);
    return ec ? fs::path(argv0) : exe;
}

fs::path FindProgramDir(const fs::path& executable, const EnvLookup& env) {
    // A set override wins without any check that the folder exists.
    const std::string home = NonEmpty(env, "VELLUMAR_HOME");
    std::error_code ec;
    if (!home.empty()) {
        const fs::path dir = fs::absolute(home, ec);
        return (ec ? fs::path(home) : dir).lexically_normal();
    }
    fs::path exe = fs::absolute(executable, ec);
    if (ec)
        exe = executable;
    const fs::path exeDir = exe.parent_path();
    const fs::path installed = InstalledDataDir(exe);
    // An installed share folder wins over any data found near the executable.
    if (IsDir(installed))
        return installed;
    auto holdsData = [&](const fs::path& dir) {
        return fs::is_regular_file(dir / "configuration" / "definition.xml", ec);
    };
    // Walks up the parents. For a build at "/src/p/build", it tests "/src/p/build", then its
    // "data", then "/src/p" and "/src/p/data", and so on.
    for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        if (holdsData(dir))
            return dir;
        // A build folder inside the source tree sits beside data/.
        if (holdsData(dir / "data"))
            return dir / "data";
        // The root is its own parent, so this ends the walk there.
        if (dir == dir.parent_path())
            break;
    }
    // When no data is found, the executable's own folder is used.
    return exeDir;
}

fs::path FindUserDataDir(const EnvLookup& env) {
    return XdgBase(env, "XDG_DATA_HOME", fs::path(".local") / "share") / "Orvanta" / "Vellumar 4" /
           "4.0";
}

fs::path FindUserConfigFile(const EnvLookup& env) {
    return XdgBase(env, "XDG_CONFIG_HOME", ".config") / "vellumar" / "config.ini";
}

bool IsInstalledLayout(const fs::path& executable, const fs::path& programDir) {
    std::error_code ec;
    fs::path dir = fs::absolute(programDir, ec).lexically_normal();
    // A trailing separator leaves an empty filename, and that would make the equality test below
    // fail.
    if (!dir.has_filename())
        dir = dir.parent_path(); // a trailing separator
    return !ec && dir == InstalledDataDir(executable);
}

fs::path PrepareLogFolder(const fs::path& executable, const fs::path& programDir,
                          const EnvLookup& env) {
    // In a build or portable layout, the log goes beside the executable.
    if (!IsInstalledLayout(executable, programDir))
        return executable.parent_path();
    const fs::path folder = FindUserDataDir(env);
    std::error_code ec;
    // An error is ignored: the log then fails to open and is off.
    fs::create_directories(folder, ec);
    return folder;
}

std::string FolderFileUrl(const fs::path& folder) {
    std::string p = folder.generic_string();
    if (p.empty() || p.front() != '/')
        p.insert(p.begin(), '/');
    if (p.back() != '/')
        p += '/';
    return "file://" + p;
}

TProgramPaths InitProgramPaths(const fs::path& programDir, const EnvLookup& env) {
    TProgramPaths paths;
    paths.ProgramDir = programDir;
    paths.PageTemplateFile = programDir / "exports" / "Page" / "page.html";
    // These URLs end with a slash, so relative names resolve inside the folder.
    paths.ComponentsApiUrl = FolderFileUrl(programDir / "components" / "api");
    paths.CommonJsUrl =
        FolderFileUrl(programDir / "exports" / "_common_exports_files" / "default" / "js");
    paths.UserDataDir = FindUserDataDir(env);
    return paths;
}

} // namespace vlm
