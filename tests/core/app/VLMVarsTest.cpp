#include "app/VLMVars.h"

#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

using namespace vlm;
using vlm::test::TempFolder;
using vlm::test::WriteText;
namespace fs = std::filesystem;

namespace {
EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end())
            return std::nullopt;
        return it->second;
    };
}
} // namespace

TEST(VLMVars, ProgramDirFromEnvironmentFirst) {
    TempFolder dir;
    fs::create_directories(dir.path() / "share" / "vellumar");
    EXPECT_EQ(FindProgramDir(dir.path() / "bin" / "vellumar", Env({{"VELLUMAR_HOME", "/opt/x"}})),
              "/opt/x");
    // An empty variable counts as unset.
    EXPECT_EQ(FindProgramDir(dir.path() / "bin" / "vellumar", Env({{"VELLUMAR_HOME", ""}})),
              dir.path() / "share" / "vellumar");
}

TEST(VLMVars, ProgramDirInstalledThenWalkingUp) {
    TempFolder dir;
    const fs::path exe = dir.path() / "build" / "src" / "gui" / "vellumar";
    fs::create_directories(exe.parent_path());
    // Nothing found: the executable's folder.
    EXPECT_EQ(FindProgramDir(exe, Env({})), exe.parent_path());
    // A folder holding configuration/definition.xml above the executable.
    WriteText(dir.path() / "build" / "configuration" / "definition.xml", "<x/>");
    EXPECT_EQ(FindProgramDir(exe, Env({})), dir.path() / "build");
    // A build folder inside the source tree finds data/ beside it.
    TempFolder src;
    WriteText(src.path() / "data" / "configuration" / "definition.xml", "<x/>");
    EXPECT_EQ(FindProgramDir(src.path() / "build" / "dev" / "src" / "gui" / "vellumar", Env({})),
              src.path() / "data");
    // The installed layout wins over walking up.
    fs::create_directories(dir.path() / "build" / "src" / "share" / "vellumar");
    EXPECT_EQ(FindProgramDir(exe, Env({})), dir.path() / "build" / "src" / "share" / "vellumar");
}

TEST(VLMVars, UserFoldersFollowTheXdgRules) {
    struct {
        std::map<std::string, std::string> env;
        const char* data;
        const char* config;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/a"}},
         "/x/data/Orvanta/Vellumar 4/4.0",
         "/x/cfg/vellumar/config.ini"},
        {{{"HOME", "/home/a"}},
         "/home/a/.local/share/Orvanta/Vellumar 4/4.0",
         "/home/a/.config/vellumar/config.ini"},
        // Empty and relative values are ignored.
        {{{"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/home/a"}},
         "/home/a/.local/share/Orvanta/Vellumar 4/4.0",
         "/home/a/.config/vellumar/config.ini"},
        {{{"XDG_DATA_HOME", "rel"}, {"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/a"}},
         "/home/a/.local/share/Orvanta/Vellumar 4/4.0",
         "/home/a/.config/vellumar/config.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindUserDataDir(Env(c.env)), fs::path(c.data));
        EXPECT_EQ(FindUserConfigFile(Env(c.env)), fs::path(c.config));
    }
}

TEST(VLMVars, InstalledProgramLogsIntoTheUserDataFolder) {
    TempFolder dir;
    const fs::path exe = dir.path() / "usr" / "bin" / "vellumar";
    const fs::path installed = dir.path() / "usr" / "share" / "vellumar";
    const auto env = Env({{"XDG_DATA_HOME", (dir.path() / "home" / "data").string()}});
    EXPECT_TRUE(IsInstalledLayout(exe, installed));
    EXPECT_TRUE(IsInstalledLayout(exe, installed / ""));
    EXPECT_TRUE(IsInstalledLayout(dir.path() / "usr" / "bin" / "." / "vellumar", installed));
    EXPECT_FALSE(IsInstalledLayout(exe, dir.path() / "src" / "data"));

    // A build tree keeps the log beside the executable; an installation
    // writes it into the user's folder, made when missing.
    EXPECT_EQ(PrepareLogFolder(exe, dir.path() / "src" / "data", env), exe.parent_path());
    EXPECT_FALSE(fs::exists(dir.path() / "home"));
    const fs::path folder = PrepareLogFolder(exe, installed, env);
    EXPECT_EQ(folder, dir.path() / "home" / "data" / "Orvanta" / "Vellumar 4" / "4.0");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(VLMVars, DerivedPaths) {
    const TProgramPaths p = InitProgramPaths("/usr/share/vellumar", Env({{"HOME", "/home/a"}}));
    EXPECT_EQ(p.ProgramDir, fs::path("/usr/share/vellumar"));
    EXPECT_EQ(p.PageTemplateFile, fs::path("/usr/share/vellumar/exports/Page/page.html"));
    EXPECT_EQ(p.ComponentsApiUrl, "file:///usr/share/vellumar/components/api/");
    EXPECT_EQ(p.CommonJsUrl,
              "file:///usr/share/vellumar/exports/_common_exports_files/default/js/");
    EXPECT_EQ(p.UserDataDir, fs::path("/home/a/.local/share/Orvanta/Vellumar 4/4.0"));
    EXPECT_TRUE(p.RunTempDir.empty());
    EXPECT_EQ(FolderFileUrl("/a b/"), "file:///a b/");
}

TEST(VLMVars, TestProgramFindsTheSourceTreeData) {
    const fs::path data = fs::path(VLM_DATA_DIR).lexically_normal();
    const fs::path exe = ExecutablePath("");
    const auto rel = exe.lexically_relative(data.parent_path());
    if (rel.empty() || *rel.begin() == "..")
        GTEST_SKIP() << "built outside the source tree";
    EXPECT_EQ(FindProgramDir(exe, Env({})), data);
}
