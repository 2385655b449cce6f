/*
 * Builds newline-separated lists of export design names and report profile names. The list command
 * prints them bare. The help footers indent them under a heading passed through TerminalText. Both
 * lists draw on the program folder and the user data folder, which is found from the system
 * environment on each call.
 */
#include "ListCommand.h"

#include "CliSession.h"

#include "app/VLMVars.h"
#include "app/VLMXConfig.h"
#include "export/ExportPipeline.h"
#include "export/ReportProfiles.h"

namespace vlm::cli {

namespace {

std::string Lines(const std::vector<std::string>& names, bool indent) {
    std::string out;
    for (const std::string& name : names)
        out += (indent ? "  " : "") + name + "\n";
    return out;
}

// The user's own designs and profiles lie in the user's data folder.
std::filesystem::path UserData() {
    return FindUserDataDir(SystemEnvironment());
}

} // namespace

std::string DesignList(const std::filesystem::path& programDir, bool indent) {
    // Designs come from both the program folder and the user data folder.
    return Lines(DesignTemplateNames(programDir, UserData()), indent);
}

std::string ProfileList(const std::filesystem::path& programDir, bool indent) {
    std::vector<std::string> names;
    // Profiles are listed for the configured program language.
    for (const TReportObj& profile :
         ListReportProfiles(programDir, ProgramConfig().LanguageCode, UserData()))
        names.push_back(profile.Name);
    return Lines(names, indent);
}

std::string DesignsFooter(const std::filesystem::path& programDir) {
    return TerminalText(CliText("CLI_LIST_DESIGNS", "Export designs (--design):") + "\n" +
                        DesignList(programDir, true));
}

std::string ProfilesFooter(const std::filesystem::path& programDir) {
    return TerminalText(CliText("CLI_LIST_PROFILES", "Report profiles (--profile):") + "\n" +
                        ProfileList(programDir, true));
}

int RunList(TCliSession& session, const std::string& what) {
    // Any value other than "designs" lists the report profiles.
    const std::string list = what == "designs" ? DesignList(session.programDir, false)
                                               : ProfileList(session.programDir, false);
    if (!list.empty())
        session.output.Result(list.substr(0, list.size() - 1));
    return kExitDone;
}

} // namespace vlm::cli
