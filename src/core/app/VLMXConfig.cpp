/*
 * Loads, saves and resets the configuration record kept in config.ini, and reads the command-line
 * arguments. LoadConfiguration takes its keys from MergedConfiguration, which lays the user's file
 * over the program's. SaveConfigurationFile loads the file it writes first, so sections and keys
 * it does not write stay as they were.
 */
#include "app/VLMXConfig.h"

#include "common/Encoding.h"
#include "common/IniFile.h"

namespace vlm {

namespace {
constexpr const char* kLanguage = "language";
constexpr const char* kExports = "exports";
constexpr const char* kEnvironment = "environmentalveriables";
constexpr const char* kDefaultLanguageFile = "lang.lang";
constexpr const char* kDefaultDesign = "Orvanta - standard";
} // namespace

std::filesystem::path ConfigFilePath(const std::filesystem::path& programDir) {
    return programDir / "configuration" / "config.ini";
}

std::filesystem::path LanguageFolder(const std::filesystem::path& programDir) {
    return programDir / "configuration" / "lang";
}

std::optional<int> LanguageIndexOfCode(const std::string& code) {
    // The position in this array is the index returned, so the order must match the language
    // variants chosen by LanguageIndex.
    static const char* const kCodes[] = {"PL", "EN", "DE", "FR", "CU"};
    for (int i = 0; i < 5; ++i)
        if (code == kCodes[i])
            return i;
    return std::nullopt;
}

namespace {
// The program's file with the user's keys written over it.
TIniFile MergedConfiguration(const std::filesystem::path& programDir,
                             const std::filesystem::path& userFile) {
    // A missing or unreadable program file gives an empty ini, so every read below falls back to
    // its default.
    TIniFile ini = TIniFile::Load(ConfigFilePath(programDir)).value_or(TIniFile{});
    if (userFile.empty())
        return ini;
    const TIniFile user = TIniFile::Load(userFile).value_or(TIniFile{});
    // Only keys present in the user's file replace values; a user file holding only
    // language/lang=EN changes the code and leaves the language file name as the program's.
    for (const std::string& section : user.Sections())
        for (const std::string& key : user.SectionKeys(section))
            ini.WriteString(section, key, user.ReadString(section, key));
    return ini;
}
} // namespace

void LoadConfiguration(TVLMXConfig& config, const std::filesystem::path& programDir,
                       const std::filesystem::path& userFile) {
    const TIniFile ini = MergedConfiguration(programDir, userFile);
    // The name in the ini is cp1250 bytes and is turned into a path before being joined to the
    // language folder.
    config.LanguageFile = LanguageFolder(programDir) /
                          PathFromCp1250(ini.ReadString(kLanguage, "file", kDefaultLanguageFile));
    config.LanguageCode = ini.ReadString(kLanguage, "lang", "PL");
    config.DefaultTemplatesDesign =
        ini.ReadString(kExports, "defaultTemplatesDesign", kDefaultDesign);
    config.CaptionFormat = ini.ReadString(kEnvironment, "captionformat", "");
    config.AutoUpdate = ini.ReadBool(kEnvironment, "autoupdate", false);
    config.AutoSave = true;
    config.PaintElements = true;
    // For example "EN" sets the index to 1.
    if (const auto index = LanguageIndexOfCode(config.LanguageCode))
        config.LanguageIndex = *index;
}

bool SaveConfiguration(const TVLMXConfig& config, const std::filesystem::path& programDir) {
    return SaveConfigurationFile(config, ConfigFilePath(programDir));
}

bool SaveConfigurationFile(const TVLMXConfig& config, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An existing file gets its owner read and write bits added so a read-only copy can be
    // rewritten; a failure here is ignored and shows up as a failed Save.
    if (fs::exists(file, ec))
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        ec);
    TIniFile ini = TIniFile::Load(file).value_or(TIniFile{});
    // The default name is written, not the name held in config.LanguageFile.
    ini.WriteString(kLanguage, "file", kDefaultLanguageFile);
    ini.WriteString(kLanguage, "lang", config.LanguageCode);
    ini.WriteString(kExports, "defaultTemplatesDesign", config.DefaultTemplatesDesign);
    ini.WriteString(kEnvironment, "captionformat", config.CaptionFormat);
    ini.WriteBool(kEnvironment, "autosave", config.AutoSave);
    ini.WriteBool(kEnvironment, "autoupdate", config.AutoUpdate);
    // Makes the folder of a user file that does not exist yet; the error is ignored, as Save's
    // result decides.
    fs::create_directories(file.parent_path(), ec);
    return ini.Save(file);
}

void ResetConfiguration(TVLMXConfig& config, const std::filesystem::path& programDir) {
    config.LanguageFile = LanguageFolder(programDir) / kDefaultLanguageFile;
    config.LanguageCode = "pl";
    config.DefaultTemplatesDesign = kDefaultDesign;
    config.CaptionFormat.clear();
    config.AutoSave = true;
    config.AutoUpdate = false;
}

bool HasCommandLineSwitch(const std::vector<std::string>& args, const std::string& name) {
    for (const auto& a : args)
        if (SameTextAscii(a, name))
            return true;
    return false;
}

std::vector<std::string> CommandLineArgs(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Stops at the first null entry, or at once when argv is null.
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        args.emplace_back(argv[i]);
    return args;
}

} // namespace vlm
