/*
 * Fills a page template held as text in content_. BuildPage reads a page document and collects the
 * markup and scripts of each child of its "document" node into three buffers through the
 * components collection. It then puts those into the body and script placeholders and applies the
 * replacements of the rendering mode; BuildElement does the same for one element without body
 * markup. Placeholders are replaced in content_ itself, so a second build finds them gone unless
 * the template is loaded again. Callers then set the api and common paths, call CleanUp to drop
 * any placeholder left, and save.
 */
#include "render/HTMLTemplate.h"

#include "common/AsciiText.h"
#include "common/Encoding.h"
#include "common/FileWrite.h"
#include "common/StringRoutines.h"
#include "common/StringTools.h"
#include "page/ComponentsManager.h"
#include "page/janXMLTree.h"
#include "render/AnswerBlocks.h"
#include "render/PageAssembly.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace vlm {

namespace {

// Removes every span from the first `open` to the first `close` after it,
// with every other occurrence of the same span, until none is left: the
// rule, one rewrite of the page per span.
std::string RemoveSpansRepeatedly(std::string text, const std::string& open,
                                  const std::string& close) {
    // Example: "a<!--x//-->b<!--x//-->c" loses both copies of the span in one round and gives
    // "abc". The loop stops when no open is left or the first open has no close after it.
    for (;;) {
        const std::size_t start = text.find(open);
        if (start == std::string::npos)
            return text;
        const std::size_t end = text.find(close, start + open.size());
        if (end == std::string::npos)
            return text;
        text = ReplaceEvery(text, text.substr(start, end + close.size() - start), "");
    }
}

// Whether `token` occurs across position `at` of `text` (starting before it
// and ending after it).
bool TokenAcross(const std::string& text, std::size_t at, const std::string& token) {
    // Example: for token "<!--" at 10, the search starts at 7; a match at 7, 8 or 9 spans position
    // 10, but one at 10 does not. This finds tokens formed by joining the text on both sides of a
    // removed span.
    const std::size_t from = at >= token.size() - 1 ? at - (token.size() - 1) : 0;
    for (std::size_t p = text.find(token, from); p != std::string::npos && p < at;
         p = text.find(token, p + 1))
        if (p + token.size() > at)
            return true;
    return false;
}

} // namespace

std::string RemovePlaceholderSpans(std::string text, const std::string& open,
                                   const std::string& close) {
    // One copy, spans taken left to right. That is what the repeated rule
    // gives unless a span holds another `open` (then a removal elsewhere can
    // pair the tokens differently) or a removal joins the halves of a token;
    // those pages take the rule itself.
    std::string out;
    // from marks the start of the text not yet copied. joins holds each place in out where a span
    // was cut, so the seams can be checked afterwards.
    std::size_t from = 0;
    std::vector<std::size_t> joins;
    for (;;) {
        const std::size_t start = text.find(open, from);
        if (start == std::string::npos)
            break;
        const std::size_t end = text.find(close, start + open.size());
        if (end == std::string::npos)
            break;
        const std::size_t after = end + close.size();
        // Searching from start + 1, not past the open token, also finds an open that overlaps this
        // one or begins inside the close token.
        const std::size_t inner = text.find(open, start + 1);
        if (inner != std::string::npos && inner < after)
            return RemoveSpansRepeatedly(std::move(text), open, close);
        if (out.empty())
            out.reserve(text.size());
        out.append(text, from, start - from);
        joins.push_back(out.size());
        from = after;
    }
    // With no span found, the text is returned as it came, without a copy.
    if (joins.empty())
        return text;
    out.append(text, from);
    // Example: "<!" + span + "--" joins into "<!--" at the seam, which the single pass would not
    // see, so such a page goes through the repeated rule.
    for (const std::size_t at : joins)
        if (TokenAcross(out, at, open) || TokenAcross(out, at, close))
            return RemoveSpansRepeatedly(std::move(text), open, close);
    return out;
}

namespace {

// These are the placeholder comments a template holds. Each is matched without regard to ASCII
// case.
const std::string kHtmlBody = "<!-- html:body //-->";
const std::string kBodyScript = "<!-- jscript:body //-->";
const std::string kHeadScript = "<!-- jscript:head //-->";
const std::string kPageIndex = "<!-- program:pageIndex //-->";
const std::string kApiPath = "<!-- path:api //-->";
const std::string kCommonPath = "<!-- path:common //-->";
const std::string kOnLoad = "<!-- jscript:body.onload //-->";
const std::string kOnUnload = "<!-- jscript:body.onunload //-->";
const std::string kBegin = "<!-- jscript:body.begin //-->";
const std::string kEnd = "<!-- jscript:body.end //-->";
const std::string kAbsolute = "<!-- path:resources:absolute //-->";
const std::string kResources = "<!-- path:resources //-->";

// A lexicon key inside openLexicon('..','key') in a double-quoted attribute.
std::string LexiconKeyArgument(const std::string& key) {
    std::string out;
    // Backslash and apostrophe are escaped for the JavaScript string, then double quote and
    // ampersand become entities for the attribute. O'Neil & "x" gives O\'Neil &amp; &quot;x&quot;.
    for (const char c : key) {
        if (c == '\\' || c == '\'')
            out += '\\';
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

} // namespace

void ReplaceFirstNoCaseIn(std::string& text, const std::string& pattern,
                          const std::string& replacement) {
    const std::size_t at = FindTextAscii(text, pattern, 0);
    if (at != std::string::npos)
        text.replace(at, pattern.size(), replacement);
}

// The search resumes after each match in the original text, so a replacement that contains the
// pattern is not replaced again. For example, "a<X>b" with pattern "<x>" and replacement "<x><x>"
// gives "a<x><x>b".
void ReplaceAllNoCaseIn(std::string& text, const std::string& pattern,
                        const std::string& replacement) {
    std::size_t at = FindTextAscii(text, pattern, 0);
    if (at == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = FindTextAscii(text, pattern, from)) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + pattern.size();
    }
    out.append(text, from);
    text = std::move(out);
}

std::string ReplaceFirstNoCase(const std::string& text, const std::string& pattern,
                               const std::string& replacement) {
    std::string out = text;
    ReplaceFirstNoCaseIn(out, pattern, replacement);
    return out;
}

std::string ReplaceAllNoCase(const std::string& text, const std::string& pattern,
                             const std::string& replacement) {
    std::string out = text;
    ReplaceAllNoCaseIn(out, pattern, replacement);
    return out;
}

// snippets_ points at the object's own cache when none is shared. resourcesPath_ reads course_
// after the move, which works because course_ is declared before resourcesPath_.
THTMLTemplate::THTMLTemplate(int mode, TComponentsCollection* components, TTemplateCourse course,
                             TSnippetCache* snippets)
    : mode_(mode), components_(components), course_(std::move(course)),
      snippets_(snippets ? snippets : &ownSnippets_), resourcesPath_(course_.resourcesPath) {}

// An empty folder gives an empty path with no separator. A path already ending in '/' or '\\' gets
// nothing added.
void THTMLTemplate::SetResourcesFolder(const fs::path& folder) {
    resourcesPath_ = PathToCp1250(folder);
    if (!resourcesPath_.empty() && resourcesPath_.back() != '/' && resourcesPath_.back() != '\\')
        resourcesPath_ += '/';
}

// A missing file or a failed read leaves content_ as it was.
void THTMLTemplate::LoadTemplate(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return;
    if (auto bytes = ReadFileBytes(file))
        content_ = std::move(*bytes);
}

// Elements whose name has no component are skipped. Of the three TSubstitutions flags, the first
// is always set, the second outside tmNone and tmDesigning, and the third for every mode except
// tmExportExam.
void THTMLTemplate::Collect(const TjanXMLNode& element) {
    TComponentItem* item = components_ ? components_->FindByName(element.Name()) : nullptr;
    if (!item)
        return;
    const TSubstitutions subs{true, mode_ != tmNone && mode_ != tmDesigning, mode_ != tmExportExam};
    CollectElement(*item, element, subs, headScript_, bodyScript_, bodyHtml_, *snippets_);
}

// Clearing the buffers, the included marks and the lexicon flag makes each build start fresh, so a
// lexicon changed since the last build is read again.
void THTMLTemplate::BuildPage(const fs::path& pageFile) {
    bodyHtml_.clear();
    bodyScript_.clear();
    headScript_.clear();
    lexiconRead_ = false; // the lexicon is read once per build
    if (components_)
        components_->ResetIncluded();
    std::error_code ec;
    if (!fs::is_regular_file(pageFile, ec))
        throw std::runtime_error("No File Found");
    TjanXMLTree tree;
    tree.LoadFromFile(pageFile);
    // The hook sees the tree before lexicon links are written into the text attributes.
    if (pageTreeHook_)
        pageTreeHook_(tree);
    // Only the direct children of the first "document" node are collected. Without that node the
    // buffers stay empty and the placeholders are replaced by nothing.
    if (TjanXMLNode* document = tree.FindDescendant("document")) {
        for (const auto& child : document->Children()) {
            std::string text;
            // The lexicon is applied only when the course's exportLexicon flag is exactly 1.
            if (course_.exportLexicon == 1 && child->TryGetAttribute("text", text))
                child->SetAttribute("text", ApplyLexicon(text));
            Collect(*child);
        }
    }
    // Only the first occurrence of each placeholder is filled; later ones are left for CleanUp to
    // remove.
    ReplaceFirstNoCaseIn(content_, kHtmlBody, bodyHtml_);
    ReplaceFirstNoCaseIn(content_, kBodyScript, bodyScript_);
    ReplaceFirstNoCaseIn(content_, kHeadScript, headScript_);
    ApplyModeReplacements();
}

// Unlike BuildPage, only the scripts go into the template; the body markup stays readable through
// BodyHtml(). A null element throws after the buffers are cleared. An element without a component
// leaves content_ untouched, mode replacements included.
void THTMLTemplate::BuildElement(const TjanXMLNode* element) {
    bodyHtml_.clear();
    bodyScript_.clear();
    headScript_.clear();
    if (components_)
        components_->ResetIncluded();
    if (!element)
        throw std::runtime_error("No Node Found");
    if (!components_ || !components_->FindByName(element->Name()))
        return;
    Collect(*element);
    ReplaceFirstNoCaseIn(content_, kBodyScript, bodyScript_);
    ReplaceFirstNoCaseIn(content_, kHeadScript, headScript_);
    ApplyModeReplacements();
}

// Modes outside 0 to 5 throw std::runtime_error before anything changes.
void THTMLTemplate::ApplyModeReplacements() {
    if (mode_ < 0 || mode_ > tmExportExam)
        throw std::runtime_error("Dodefiniowac");
    std::string slashed = resourcesPath_;
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    struct Step {
        const std::string* placeholder;
        std::string value;
    };
    std::vector<Step> steps;
    // tmNone has no steps and only gets the page index. tmDesigning fills the body.end placeholder
    // instead of body.onload. The export modes use the fixed "../resources/" instead of the
    // resources path.
    switch (mode_) {
    case tmPreviewWindow:
        steps = {{&kOnLoad, "page.create(); launchStep(0);"},
                 {&kOnUnload, "page.free();"},
                 {&kBegin, "page.state=psView;\r"},
                 {&kAbsolute, "false"},
                 {&kResources, slashed}};
        break;
    case tmPreview:
        steps = {{&kOnLoad, "page.create();"},
                 {&kOnUnload, "page.free();"},
                 {&kResources, slashed},
                 {&kBegin, "page.state=psPreview;\r"},
                 {&kAbsolute, "false"}};
        break;
    case tmDesigning:
        steps = {{&kEnd, "page.create();"},
                 {&kOnUnload, "page.free(); page = null;"},
                 {&kAbsolute, "false"},
                 {&kBegin, "page.state=psDesigning;\r"},
                 {&kResources, slashed}};
        break;
    case tmExport:
    case tmExportExam:
        steps = {
            {&kOnLoad, "page.create(); launchStep(0);"},
            {&kOnUnload, "page.free(); page = null;"},
            {&kAbsolute, "true"},
            {&kBegin, mode_ == tmExport ? "page.state=psNormal;\r" : "page.setIsExam(true);\r"},
            {&kResources, "../resources/"}};
        break;
    default:
        break;
    }
    for (const auto& step : steps)
        // Only the resources folder is put in at every place.
        if (step.placeholder == &kResources)
            ReplaceAllNoCaseIn(content_, *step.placeholder, step.value);
        else
            ReplaceFirstNoCaseIn(content_, *step.placeholder, step.value);
    // Every page index placeholder gets pageIndex_, which is -1 until SetPageIndex is called.
    ReplaceAllNoCaseIn(content_, kPageIndex, std::to_string(pageIndex_));
}

// This must run before CleanUp, which removes any placeholder still left.
void THTMLTemplate::SetApiPath(const std::string& path) {
    ReplaceAllNoCaseIn(content_, kApiPath, path);
}

void THTMLTemplate::SetCommonPath(const std::string& path) {
    ReplaceAllNoCaseIn(content_, kCommonPath, path);
}

void THTMLTemplate::CleanUp() {
    // The answer markers are placeholders too: the blocks go before the
    // markers would, or their answers would stay in the exam page.
    if (mode_ == tmExportExam)
        content_ = RemoveAnswerBlocks(content_);
    // Comment spans go first, then the "*[" .. "]*" spans.
    content_ = RemovePlaceholderSpans(std::move(content_), "<!--", "//-->");
    content_ = RemovePlaceholderSpans(std::move(content_), "*[", "]*");
}

// Errors in creating the folders are ignored; the atomic write alone decides the result.
bool THTMLTemplate::SaveToFile(const fs::path& file) const {
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    return WriteFileAtomic(file, content_);
}

// The lexicon is read at most once per build. A missing file gives null, and the previous build's
// entries are dropped so they do not carry over.
const TLexiconEntries* THTMLTemplate::Lexicon() {
    if (!lexiconRead_) {
        lexiconRead_ = true;
        std::error_code ec;
        lexicon_.reset();
        if (fs::is_regular_file(course_.lexiconFile, ec))
            lexicon_ = ReadLexiconEntries(course_.lexiconFile);
    }
    return lexicon_ ? &*lexicon_ : nullptr;
}

std::string THTMLTemplate::ApplyLexicon(const std::string& text) {
    const TLexiconEntries* entries = Lexicon();
    if (!entries)
        return text;
    // The link folder is relative to where the page is shown: "lexicon/" in the preview window,
    // two levels up otherwise.
    const std::string folder = mode_ == tmPreviewWindow ? "lexicon/" : "../../lexicon/";
    // Each key decodes, links and encodes the text again. A key that does not
    // occur leaves the decoded text as it is, so when encoding that gives
    // back the same text the step can be skipped: same result, and a large
    // lexicon does not cost two codec runs per key and element.
    std::string encoded = text;
    std::string decoded = DecodeText(encoded);
    bool stable = EncodeText(decoded) == encoded;
    // Keys apply in the order of the entries. Each key works on text that already holds the links
    // of the keys before it.
    for (const auto& entry : *entries) {
        const std::string& key = entry.first;
        // An empty key never counts as occurring.
        const bool occurs = !key.empty() && FindTextAscii(decoded, key, 0) != std::string::npos;
        if (!occurs && stable)
            continue;
        const std::string openTag = "<a href=\"#\" onClick=\"openLexicon('" + folder + "','" +
                                    LexiconKeyArgument(key) + "')\">";
        encoded = EncodeText(occurs ? InsertWordLinks(decoded, key, openTag) : decoded);
        decoded = DecodeText(encoded);
        stable = EncodeText(decoded) == encoded;
    }
    return encoded;
}

} // namespace vlm
