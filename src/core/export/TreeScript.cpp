/*
 * Turns the course tree into one addTreePage(...) script call per item and writes those calls into
 * an existing page file in place of the "*[tree]*" marker. TreeScriptLines walks the course in
 * pre-order and gives chapters, which are nodes with children, an address built by ChapterAddress.
 * It gives pages their item URL and numbers only the pages in order. WriteTreeScriptFile takes
 * those lines and rewrites the file.
 */
#include "export/TreeScript.h"
#include "common/AsciiText.h"
#include "common/StringRoutines.h"

#include "common/FileWrite.h"
#include "common/StringTools.h"
#include "export/CourseWalk.h"
#include "export/ItemUrl.h"
#include "project/Project.h"

#include <system_error>

namespace fs = std::filesystem;

namespace vlm {

namespace {

// A content page is linked directly. A URL link goes through the LMS request page with its address
// encoded. Every other type goes through the request page with its page URL, prefixed by "../",
// encoded.
std::string ChapterAddress(const TProjectItem& item) {
    const std::string request = std::string(kLmsRequestPage) + "?src=";
    switch (item.PageType) {
    case ptContent:
        return TrimText(PageUrl(item));
    case ptURLLink:
        return request + UrlEncode(item.Address);
    default:
        return request + UrlEncode("../" + TrimText(PageUrl(item)));
    }
}

// Titles and addresses stand in double-quoted strings of the page's script
// block: a backslash, "</script>" or a line break must not end either.
std::string Line(const TProjectItem& item, bool chapter, int level, int sequence) {
    std::string title = ScriptStringInHtml(item.Name);
    if (!chapter)
        title = TrimText(title);
    const std::string address = ScriptStringInHtml(chapter ? ChapterAddress(item) : ItemUrl(item));
    // The call's arguments are the chapter flag, the title, the address, the level, an empty
    // string, the item id, 0 and the sequence number. For example, a page at depth 2 with Id 7 and
    // sequence 3 gives addTreePage(false,"T","U",1, "", 7, 0, 3);
    return std::string("addTreePage(") + (chapter ? "true," : "false,") + '"' + title + "\",\"" +
           address + "\"," + std::to_string(level) + ", \"\", " + std::to_string(item.Id) +
           ", 0, " + std::to_string(sequence) + ");";
}

} // namespace

std::vector<std::string> TreeScriptLines(const TProject& project) {
    std::vector<std::string> lines;
    const TCourseWalk walk(project);
    const TWalkNode* root = walk.Root();
    if (!root)
        return lines;
    // A root with no children is a one-page course, written as a single page at level 0 with
    // sequence 0.
    if (root->children.empty()) {
        lines.push_back(Line(*root->item, false, 0, 0));
        return lines;
    }
    int sequence = 0;
    // In pre-order each chapter comes before its children. Only pages advance the sequence, so a
    // chapter carries the number of the next page: for chapter A holding pages B and C, followed
    // by page D, the numbers are A 0, B 0, C 1, D 2.
    for (const TWalkNode* node : walk.PreOrder()) {
        if (node == root)
            continue;
        const bool chapter = !node->children.empty();
        lines.push_back(Line(*node->item, chapter, node->depth - 1, sequence));
        if (!chapter)
            ++sequence;
    }
    return lines;
}

bool WriteTreeScriptFile(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    // A missing file is not a failure: nothing is created and the result is true.
    if (!fs::exists(file, ec))
        return true;
    const auto text = ReadFileBytes(file);
    if (!text)
        return false;
    std::string script;
    // Each line, including the last, ends in CRLF, and the whole block replaces every "*[tree]*".
    for (const auto& line : lines)
        script += line + "\r\n";
    return WriteFileBytes(file, ReplaceEvery(*text, "*[tree]*", script));
}

} // namespace vlm
