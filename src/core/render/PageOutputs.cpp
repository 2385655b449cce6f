/*
 * Writes the HTML files the program shows or draws for a page: the preview-window page, the
 * designer preview and a page holding one element, all in the course's temp folder, and checks
 * whether a page file holds a document. Each writer drives the template in one order: load the
 * page template, build the page or element, set the script paths, clean up, then write. A file
 * that cannot be written throws std::runtime_error naming it in cp1250.
 */
#include "render/PageOutputs.h"

#include "common/FileWrite.h"

#include "app/IniLang.h"
#include "app/VLMVars.h"
#include "common/Encoding.h"
#include "lexicon/LexiconExport.h"
#include "page/janXMLTree.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace vlm {

namespace {

// The caller shows or draws the file next: an old one left in its place
// would show another page.
void Save(const THTMLTemplate& page, const fs::path& file) {
    if (!page.SaveToFile(file))
        throw std::runtime_error("Cannot create file \"" + PathToCp1250(file) + "\"");
}

THTMLTemplate MakeTemplate(int mode, const TPageOutputContext& context) {
    return THTMLTemplate(mode, context.components, context.course, context.snippets);
}

} // namespace

fs::path WritePreviewWindowPage(const TPageOutputContext& context, const fs::path& pageFile,
                                Progress& progress) {
    THTMLTemplate t = MakeTemplate(tmPreviewWindow, context);
    t.LoadTemplate(context.paths.PageTemplateFile);
    t.BuildPage(pageFile);
    t.SetApiPath(context.paths.ComponentsApiUrl);
    t.SetCommonPath(context.paths.CommonJsUrl);
    t.CleanUp();
    // Both preview writers use this name, so each overwrites what the other left.
    const fs::path out = context.courseTempDir / "preview.html";
    Save(t, out);
    // The lexicon is written beside the preview only when the course's export setting is exactly
    // 1.
    if (context.course.exportLexicon == 1)
        WriteLexicon(context.paths.ProgramDir, context.course.lexiconFile, context.courseTempDir,
                     progress, TLayoutTexts(CurrentLanguage(), ContentLanguage()));
    return out;
}

fs::path WriteDesignerPreviewPage(const TPageOutputContext& context, const fs::path& pageFile,
                                  const std::optional<fs::path>& resourcesFolder) {
    THTMLTemplate t = MakeTemplate(tmPreview, context);
    // Set before the template is loaded and the page built.
    if (resourcesFolder)
        t.SetResourcesFolder(*resourcesFolder);
    t.LoadTemplate(context.paths.PageTemplateFile);
    t.BuildPage(pageFile);
    t.SetApiPath(context.paths.ComponentsApiUrl);
    t.CleanUp();
    const fs::path out = context.courseTempDir / "preview.html";
    Save(t, out);
    return out;
}

fs::path WriteElementPage(const TPageOutputContext& context, const TjanXMLNode& element) {
    // A detached copy: the page itself keeps the element's place and state.
    const std::unique_ptr<TjanXMLNode> copy = element.Clone();
    // Coordinates the copy already has become 0 and a present visibility becomes true; attributes
    // it lacks are not added.
    for (const char* name : {"x", "y"})
        if (copy->FindAttribute(name))
            copy->SetAttribute(name, "0");
    if (copy->FindAttribute("visibility"))
        copy->SetAttribute("visibility", "true");
    THTMLTemplate t = MakeTemplate(tmDesigning, context);
    t.LoadTemplate(context.paths.PageTemplateFile);
    t.BuildElement(copy.get());
    t.SetApiPath(context.paths.ComponentsApiUrl);
    t.CleanUp();
    const fs::path out = context.courseTempDir / "element.html";
    // Scratch, written again for every frame drawn: not worth a flush to disk.
    std::error_code ec;
    // A failure here is not checked; the write below reports the file when it cannot be made.
    fs::create_directories(out.parent_path(), ec);
    if (!WriteFileBytes(out, t.GetContent()))
        throw std::runtime_error("Cannot create file \"" + PathToCp1250(out) + "\"");
    return out;
}

bool PageHasDocument(const fs::path& pageFile) {
    std::error_code ec;
    // A missing path, a folder or a file that cannot be opened all count as no document; other
    // load errors propagate to the caller.
    if (!fs::is_regular_file(pageFile, ec))
        return false;
    try {
        TjanXMLTree tree;
        tree.LoadFromFile(pageFile);
        return tree.FindDescendant("document") != nullptr;
    } catch (const EFOpenError&) {
        return false;
    }
}

} // namespace vlm
