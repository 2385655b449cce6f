/*
 * Draws a course page, or one of its elements, to a PNG file for the "render" command. When built
 * with VLM_HAVE_RENDERER, the web engine module is opened with dlopen only when first needed. The
 * engine is kept in session.renderer, so RunRender and SessionRenderer share one engine for the
 * whole run. Without that build option, SessionRenderer returns nullptr and RunRender fails with
 * CLI_RENDER_NOT_BUILT once the size, course, item and page have been checked. RestartForRenderer
 * must be called before the session starts.
 */
#include "RenderCommand.h"

#include "CliSession.h"

#include "app/IniLang.h"
#include "common/Encoding.h"
#include "page/ClassDefinitions.h"
#include "page/ComponentsManager.h"
#include "page/janXMLTree.h"
#include "project/CourseLifecycle.h"
#include "render/PageOutputs.h"

#ifdef VLM_HAVE_RENDERER
#include "app/EngineProcess.h"
#include "engine/OffscreenEngine.h"
#include "render/RenderCache.h"

#include <dlfcn.h>
#endif

#include <charconv>

namespace vlm::cli {

namespace fs = std::filesystem;

namespace {

#ifdef VLM_HAVE_RENDERER
// Where the engine module is: beside the program in a build, in the
// program's library folder once installed.
std::vector<fs::path> EngineModulePlaces(const fs::path& executable) {
    // The place beside the executable is tried first, then the library folder named by
    // VLM_RENDER_MODULE_DIR relative to it.
    const fs::path dir = executable.parent_path();
    return {dir / kOffscreenEngineModule,
            (dir / VLM_RENDER_MODULE_DIR / kOffscreenEngineModule).lexically_normal()};
}

// The run's engine, loaded and started on first use. The module stays
// loaded to the end of the process: the engine's threads and exit handlers
// live in it.
class TSessionEngine final : public PageRenderer {
public:
    TSessionEngine(TCliSession& session) : session_(session) {}

    // tried_ allows a single attempt, so a failed load prints its message once and every later
    // call returns nullptr without retrying. reason keeps the last dlopen or dlsym error. When no
    // candidate file exists at all, the message names the module file instead.
    TOffscreenEngine* Engine() {
        if (tried_)
            return engine_.get();
        tried_ = true;
        std::string reason;
        for (const fs::path& place : EngineModulePlaces(session_.executable)) {
            std::error_code ec;
            if (!fs::is_regular_file(place, ec))
                continue;
            void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                reason = ::dlerror();
                continue;
            }
            const auto create =
                reinterpret_cast<TCreateOffscreenEngine>(::dlsym(module, kOffscreenEngineEntry));
            if (!create) {
                reason = ::dlerror();
                continue;
            }
            // Per the TCreateOffscreenEngine signature, 40 is the render cache size in MB. The
            // returned engine is owned by engine_.
            engine_.reset(create(TRenderCache::CacheFolderFor(session_.paths.UserDataDir), 40));
            return engine_.get();
        }
        session_.output.Important(CliText("CLI_RENDER_NOT_LOADED",
                                          "The page renderer could not be loaded: %s",
                                          reason.empty() ? kOffscreenEngineModule : reason));
        return nullptr;
    }

    // Without an engine the result is nullopt, so a caller gets no picture.
    std::optional<TRgbBitmap> RenderHtml(const fs::path& htmlFile, int width, int height) override {
        TOffscreenEngine* engine = Engine();
        return engine ? engine->RenderHtml(htmlFile, width, height) : std::nullopt;
    }

private:
    TCliSession& session_;
    bool tried_ = false;
    std::unique_ptr<TOffscreenEngine> engine_;
};

// Creates the engine wrapper on the first call and stores it in the session, so later calls reuse
// it. The static_cast relies on session.renderer being filled by this function.
TSessionEngine& SessionEngine(TCliSession& session) {
    if (!session.renderer)
        session.renderer = std::make_shared<TSessionEngine>(session);
    return *static_cast<TSessionEngine*>(session.renderer.get());
}
#endif

// Accepts "W,H" with both values from 1 to 10000, for example "800,600" gives (800, 600). Spaces,
// a missing comma or trailing text such as "800,600px" give nullopt, because from_chars must end
// exactly at the comma and at the end of the text.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    int w = 0, h = 0;
    const char* begin = text.data();
    const auto a = std::from_chars(begin, begin + comma, w);
    const auto b = std::from_chars(begin + comma + 1, begin + text.size(), h);
    if (a.ec != std::errc() || a.ptr != begin + comma || b.ec != std::errc() ||
        b.ptr != begin + text.size() || w <= 0 || h <= 0 || w > 10000 || h > 10000)
        return std::nullopt;
    return std::make_pair(w, h);
}

// When the key has no translation, the message is the key itself followed by ": " and the
// argument, for example "CLI_RENDER_BAD_SIZE: 0x0".
int Fail(TCliSession& session, const std::string& key, const std::string& argument = {}) {
    session.output.Important(CliText(key, key + ": %s", argument));
    return kExitFailed;
}

#ifdef VLM_HAVE_RENDERER
// Searches only the direct children of the document node and returns the first one whose name
// matches exactly.
const TjanXMLNode* FindElement(const TjanXMLNode& document, const std::string& name) {
    for (const auto& child : document.Children()) {
        std::string value;
        if (child->TryGetAttribute("name", value) && value == name)
            return child.get();
    }
    return nullptr;
}

// A missing attribute, unparsable text, or a value of zero or less gives the fallback. The check
// does not require the whole text to be consumed, so "120px" reads as 120.
int IntAttribute(const TjanXMLNode& node, const char* name, int fallback) {
    std::string text;
    int value = 0;
    if (!node.TryGetAttribute(name, text))
        return fallback;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && value > 0 ? value : fallback;
}
#endif

} // namespace

void RestartForRenderer(char** argv) {
#ifdef VLM_HAVE_RENDERER
    // Does something only in a renderer build; main calls it before the session starts, and only
    // for render and scenario export.
    WithoutEngineSanitizerReports(argv);
#else
    (void)argv;
#endif
}

PageRenderer* SessionRenderer(TCliSession& session) {
#ifdef VLM_HAVE_RENDERER
    return &SessionEngine(session);
#else
    (void)session;
    return nullptr;
#endif
}

int RunRender(TCliSession& session, const TRenderOptions& options) {
    std::optional<std::pair<int, int>> size;
    // The size is checked first, so a bad --size fails before the library or the course is loaded.
    if (options.size && !(size = ParseSize(*options.size)))
        return Fail(session, "CLI_RENDER_BAD_SIZE", *options.size);
    TComponentsCollection library(session.prompt);
    const std::unique_ptr<TjanXMLTree> definitions = LoadComponentLibrary(
        library, session.programDir, session.prompt, CurrentLanguage(), session.paths.UserDataDir);
    if (!definitions)
        return kExitFailed;
    TCourseLifecycle course(session.prompt, session.clock, session.random, *session.progress);
    course.OpenCourse(fs::absolute(options.file));
    // Closes the course on every return that follows OpenCourse, including each failure return
    // below.
    struct Closer {
        TCourseLifecycle& course;
        ~Closer() { course.CloseCourse(); }
    } closer{course};
    const TProjectItem* item = course.Project.FindByPosition(options.item);
    if (!item)
        return Fail(session, "CLI_RENDER_NO_ITEM", std::to_string(options.item));
    const fs::path pageFile = course.Paths.PageFile(item->Id);
    // Only a content page that has a document can be drawn.
    if (item->PageType != ptContent || !PageHasDocument(pageFile))
        return Fail(session, "CLI_RENDER_NO_PAGE", std::to_string(options.item));
#ifdef VLM_HAVE_RENDERER
    TOffscreenEngine* engine = SessionEngine(session).Engine();
    if (!engine)
        return kExitFailed; // told why
    TPageOutputContext context{session.paths, &library,
                               TTemplateCourse{PathToCp1250(course.Paths.CourseResourcesDir),
                                               course.Paths.CourseDir / "lexicon.ini",
                                               course.Project.ExportLexicon},
                               course.Paths.CourseTempDir, nullptr};
    // Created before WriteElementPage or WriteDesignerPreviewPage writes its HTML into the
    // course's temporary folder.
    fs::create_directories(course.Paths.CourseTempDir);
    TRgbBitmap bitmap;
    if (options.element) {
        TjanXMLTree page;
        page.LoadFromFile(pageFile);
        const TjanXMLNode* document = page.SelectSingle("document");
        const TjanXMLNode* element =
            document ? FindElement(*document, Utf8ToCp1250(*options.element)) : nullptr;
        if (!element)
            return Fail(session, "CLI_RENDER_NO_ELEMENT", *options.element);
        // The size given on the command line wins; otherwise the element's own width and height
        // attributes are used, each falling back to 100.
        bitmap.Width = size ? size->first : IntAttribute(*element, "width", 100);
        bitmap.Height = size ? size->second : IntAttribute(*element, "height", 100);
        // The bitmap is prefilled white with 3 bytes per pixel before the element is drawn into
        // it; 100 by 100 pixels gives 30000 bytes.
        bitmap.Pixels.assign(static_cast<std::size_t>(bitmap.Width) * bitmap.Height * 3, 0xFF);
        std::string key;
        // An element without an id leaves the key empty.
        element->TryGetAttribute("id", key);
        const fs::path html = WriteElementPage(context, *element);
        engine->RenderElement(key, html, bitmap);
    } else {
        const fs::path html = WriteDesignerPreviewPage(context, pageFile);
        const int w = size ? size->first : kPagePictureWidth;
        const int h = size ? size->second : kPagePictureHeight;
        // When the engine returns no picture, bitmap keeps its default state, and the Valid check
        // below reports CLI_RENDER_NO_PICTURE.
        if (auto picture = engine->RenderHtml(html, w, h))
            bitmap = std::move(*picture);
    }
    if (!bitmap.Valid())
        return Fail(session, "CLI_RENDER_NO_PICTURE", std::to_string(options.item));
    const fs::path output = fs::absolute(options.output);
    if (!engine->SavePng(bitmap, output))
        return Fail(session, "ERROR_EXPORT_FILE_NOT_WRITTEN", PathToCp1250(output));
    return kExitDone;
#else
    return Fail(session, "CLI_RENDER_NOT_BUILT");
#endif
}

} // namespace vlm::cli
