/*
 * Starts and ends a run's core state. StartProgramCore finds the data folder, reads the
 * configuration and then loads the language, since each step needs the one before.
 * InitMainWindowCore creates the run's working folder before it builds the program paths, so a
 * failed folder stops it with nothing half made. At the end, RemoveRunTempDir deletes that folder
 * and FinishProgramCore saves the configuration to the user's file.
 */
#include "app/AppStartup.h"

#include "common/Encoding.h"
#include "common/FilesTools.h"
#include "common/RunFolderMark.h"

namespace vlm {

namespace fs = std::filesystem;

void LoadStartupLanguage(const TVLMXConfig& config, TLanguage& lang) {
    // LoadLanguageFile gives nothing for a path that is not a regular file, so lang.file is reset,
    // not left holding an earlier file.
    lang.file = LoadLanguageFile(config.LanguageFile);
    lang.languageIndex = config.LanguageIndex;
}

fs::path StartProgramCore(const fs::path& executable, const EnvLookup& env, TVLMXConfig& config,
                          TLanguage& lang, const fs::path& userConfigFile) {
    const fs::path programDir = FindProgramDir(executable, env);
    // The configuration is read relative to programDir, and the language step below reads
    // LanguageFile from it, so these three calls cannot be reordered.
    LoadConfiguration(config, programDir, userConfigFile);
    LoadStartupLanguage(config, lang);
    return programDir;
}

std::optional<fs::path> CreateRunTempDir(const fs::path& systemTemp, Random& random,
                                         UserPrompt& prompt, const TLanguage& lang) {
    fs::path base = systemTemp;
    // A temp path such as "/tmp/" has an empty filename; its parent_path is "/tmp", so the scan
    // and the new folder use the folder itself.
    if (!base.has_filename() && base.has_parent_path())
        base = base.parent_path(); // the trailing separator goes
    // Working folders of runs that were killed would stay for ever.
    RemoveDeadRunFolders(base);
    if (auto dir = CreateUniqueFolder(base, "vlm", random))
        return dir;
    // The dialog has no owner, because no main window exists yet.
    prompt.MessageBox({}, lang.LangText("MESSAGE_CANT_CREATE_TEMP_DIR"), DialogType::Error,
                      kButtonsOK);
    return std::nullopt;
}

std::optional<TProgramPaths> InitMainWindowCore(const fs::path& programDir, const EnvLookup& env,
                                                const fs::path& systemTemp, Random& random,
                                                UserPrompt& prompt, const TLanguage& lang,
                                                TLog& log) {
    log.Write("Main form", LogLevel::Begin);
    const auto runTemp = CreateRunTempDir(systemTemp, random, prompt, lang);
    if (!runTemp)
        return std::nullopt;
    TProgramPaths paths = InitProgramPaths(programDir, env);
    paths.RunTempDir = *runTemp;
    // The mark is shared and const, so copies of paths all refer to the same mark of this run's
    // folder.
    paths.RunTempMark = std::make_shared<const TRunFolderMark>(*runTemp);
    return paths;
}

void EnsureMainRegKey(SettingsStore& store) {
    if (!store.KeyExists(kMainRegKey))
        store.CreateKey(kMainRegKey);
}

void WriteLanguageValue(SettingsStore& store, const TVLMXConfig& config) {
    store.Write(kMainRegKey, "Language", PathToCp1250(config.LanguageFile));
}

void RemoveRunTempDir(const TProgramPaths& paths) {
    std::error_code ec;
    // An empty path means no folder was ever made; the error_code overload keeps is_directory from
    // throwing on a folder that is already gone.
    if (!paths.RunTempDir.empty() && fs::is_directory(paths.RunTempDir, ec))
        DeleteFolderTree(paths.RunTempDir);
}

bool FinishProgramCore(const TVLMXConfig& config, const fs::path& userConfigFile) {
    return SaveConfigurationFile(config, userConfigFile);
}

} // namespace vlm
