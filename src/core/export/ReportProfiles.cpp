/*
 * Finds report profiles in up to three "exports/Scenario" folder trees and picks one. A folder
 * counts as a profile only when it holds info.xml, report.ini and report.rtf, and info.xml yields
 * a caption name.
 */
#include "export/ReportProfiles.h"
#include "common/AsciiText.h"

#include "common/Encoding.h"
#include "common/FilesTools.h"
#include "common/StringTools.h"
#include "page/janXMLTree.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace vlm {

namespace {

bool IsFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// The root may be info itself or contain it. The caption whose lang matches the code (ASCII, any
// case) wins; otherwise the last child is used if it has a lang attribute. No name means no
// profile.
std::optional<TReportObj> ReadProfile(const std::filesystem::path& folder,
                                      const std::string& code) {
    TjanXMLTree tree;
    try {
        tree.LoadFromFile(folder / "info.xml");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const TjanXMLNode* info = tree.Name() == "info" ? &tree : tree.FindDescendant("info");
    if (!info || info->ChildCount() == 0)
        return std::nullopt;
    std::optional<std::string> name;
    for (const auto& child : info->Children()) {
        std::string lang;
        if (child->Name() == "caption" && child->TryGetAttribute("lang", lang) &&
            SameTextAscii(lang, code)) {
            name = child->Text();
            break;
        }
    }
    const TjanXMLNode& last = *info->Children().back();
    if (!name && last.FindAttribute("lang"))
        name = last.Text();
    if (!name)
        return std::nullopt;
    return TReportObj{TrimText(*name), folder / "report.ini", folder / "report.rtf",
                      info->GetAttributeText("default") == "true",
                      UpperCaseAscii(TrimText(info->GetAttributeText("language")))};
}

// Checks this folder, then recurses into every real subfolder, so profiles come out in folder-tree
// order.
void Scan(const std::filesystem::path& folder, const std::string& code,
          std::vector<TReportObj>& out) {
    if (IsFile(folder / "info.xml") && IsFile(folder / "report.ini") &&
        IsFile(folder / "report.rtf"))
        if (auto profile = ReadProfile(folder, code))
            out.push_back(std::move(*profile));
    for (const std::string& name : ListFolder(folder, kCountFolders)) {
        const std::filesystem::path sub = folder / PathFromCp1250(name);
        if (IsRealFolder(sub))
            Scan(sub, code, out);
    }
}

} // namespace

// Bases are scanned in order: program, user_defined, then user data, which is skipped when
// userDataDir is empty.
std::vector<TReportObj> ListReportProfiles(const std::filesystem::path& programDir,
                                           const std::string& languageCode,
                                           const std::filesystem::path& userDataDir) {
    std::vector<TReportObj> out;
    for (const auto& base :
         {programDir / "exports" / "Scenario", programDir / "user_defined" / "exports" / "Scenario",
          userDataDir.empty() ? std::filesystem::path() : userDataDir / "exports" / "Scenario"})
        if (!base.empty() && IsRealFolder(base))
            Scan(base, languageCode, out);
    return out;
}

// Selection order: the remembered name, then the last default profile of the language, then the
// last default of any language, then the first profile. Example: with no name match, language "de"
// and defaults at 1 (EN) and 3 (DE), the result is 3.
int SelectReportProfile(const std::vector<TReportObj>& profiles, const std::string& lastName,
                        const std::string& languageCode) {
    if (profiles.empty())
        return -1;
    for (std::size_t i = 0; i < profiles.size(); ++i)
        if (profiles[i].Name == lastName)
            return static_cast<int>(i);
    const std::string language = UpperCaseAscii(TrimText(languageCode));
    for (std::size_t i = profiles.size(); !language.empty() && i-- > 0;)
        if (profiles[i].Default && profiles[i].Language == language)
            return static_cast<int>(i);
    for (std::size_t i = profiles.size(); i-- > 0;)
        if (profiles[i].Default)
            return static_cast<int>(i);
    return 0;
}

} // namespace vlm
