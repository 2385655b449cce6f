/*
 * Saves a page as a page template. The page's text is loaded into a fresh document that shares its
 * class definitions and gets a new document id. Its info block is completed, cut to one caption,
 * description and group, and filled from the wizard request. A template for all courses goes to
 * templates_page/<id>/page.xmt under the user data folder, with the media it names copied into
 * resources beside it; otherwise the file goes into the course's own templates_page folder.
 */
#include "designer/ExportToXMT.h"

#include "common/AsciiText.h"
#include "common/Encoding.h"
#include "common/FilesTools.h"
#include "page/xmp.h"

namespace vlm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInfoNodes[] = {"caption", "author",      "version",
                                      "date",    "description", "group"};

void CompleteInfo(TjanXMLNode& info) {
    // Adds an empty child for each info field not found anywhere under the node, so SetInfo later
    // finds every field present.
    for (const char* name : kInfoNodes)
        if (!info.FindDescendant(name))
            info.AddChild(name);
    if (!info.FindDescendant("icon"))
        info.AddChild("icon");
}

// The page's own texts may come in several languages; the one typed in the
// wizard must be the one listed, in every language, so the other variants go.
void KeepOneVariant(TjanXMLNode& info, const std::string& name) {
    TjanXMLNodeList nodes;
    // The first node found stays and loses its language; every later one is detached from its
    // parent.
    info.CollectDescendants(name, nodes);
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (TjanXMLNode* parent = nodes[i]->Parent())
            parent->DetachChild(nodes[i]);
    if (!nodes.empty())
        nodes.front()->SetAttribute("lang", "");
}

// The media the page names, by file name, from the course's resources
// folder; a value naming a place elsewhere still only reaches that folder.
void CopyNamedResources(const TXMPDocument& document, const fs::path& from, const fs::path& to) {
    std::vector<std::string> values;
    document.CollectPathValues(values);
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const std::string& value : values) {
        // Only the last path component counts, so "a/b/pic.png" copies "pic.png" from the
        // resources folder.
        const fs::path name = PathFromStoredText(value).filename();
        if (name.empty() || name == "." || name == "..")
            continue;
        // Values naming no existing file are skipped; an error creating the target folder is
        // ignored.
        if (fs::is_regular_file(from / name, ec))
            CopyFileWhole(from / name, to / name, true);
    }
}

} // namespace

bool XMTRequestComplete(const TXMTRequest& request) {
    // Blank means empty after trimming; a group is demanded only for a template offered to all
    // courses.
    return !TrimText(request.Name).empty() &&
           (!request.ForAllCourses || !TrimText(request.Group).empty());
}

fs::path SaveAsPageTemplate(const TXMPDocument& page, const TXMTRequest& request,
                            const TXMTPlaces& places, GuidSource& guids, UserPrompt& prompt,
                            const Clock& clock) {
    TXMPDocument xmt(guids, prompt, clock);
    xmt.SetDefinitions(page.Definitions(), &page.DefinitionMap());
    xmt.LoadFromText(page.AsText());
    xmt.NewDocumentId();
    if (TjanXMLNode* info = xmt.InfoNode()) {
        CompleteInfo(*info);
        for (const char* name : {"caption", "description", "group"})
            KeepOneVariant(*info, name);
    }
    xmt.SetInfo("caption", request.Name);
    xmt.SetInfo("author", request.Author);
    xmt.SetInfo("version", request.Version);
    xmt.SetInfo("description", request.Description);
    xmt.SetIconIndex(3);
    xmt.StampDate();
    const std::string id = xmt.GetDocumentId();
    if (request.ForAllCourses) {
        xmt.SetInfo("group", request.Group);
        const fs::path folder = places.UserDataDir / "templates_page" / PathFromCp1250(id);
        const fs::path file = folder / "page.xmt";
        xmt.SaveToFile(file);
        CopyNamedResources(xmt, places.CourseResourcesDir, folder / "resources");
        return file;
    }
    xmt.SetInfo("group", "");
    // The file name is the document id followed directly by "page.xmt", so all course templates
    // share one folder.
    const fs::path file = places.CourseDir / "templates_page" / PathFromCp1250(id + "page.xmt");
    xmt.SaveToFile(file);
    return file;
}

} // namespace vlm
