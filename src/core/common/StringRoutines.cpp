/*
 * Small text helpers that take std::string_view input and return new strings or string lists. They
 * search, trim names and extensions, split and join, escape for HTML and scripts, and extract or
 * replace by marker within lines. FindFrom uses 1-based positions with 0 for not found; every
 * other helper uses 0-based offsets. SplitLines and ReadLines turn text into lines, which
 * ExtractLinesBetween, ReplaceMarkerWithLines and ReplaceFirstInLines then cut or edit.
 * JoinStrings and SplitText can pass each item through TextToEntities and EntitiesToText.
 */
#include "common/StringRoutines.h"

#include "common/AsciiText.h"
#include "common/FileWrite.h"
#include "common/charConverter.h"

#include <algorithm>
#include <cstdio>

namespace vlm {

// Positions are 1-based: FindFrom("b", "abcb", 3) searches from offset 2, finds offset 3 and
// returns 4. An empty pattern or a start outside 1..size gives 0.
int FindFrom(std::string_view pattern, std::string_view text, int start) {
    if (pattern.empty() || start < 1 || static_cast<std::size_t>(start) > text.size())
        return 0;
    const std::size_t pos = text.find(pattern, static_cast<std::size_t>(start - 1));
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string AppendCharIfMissing(std::string_view text, char ch) {
    std::string out(text);
    // Empty text stays empty rather than becoming the single character.
    if (!out.empty() && out.back() != ch)
        out += ch;
    return out;
}

std::string RemoveExtension(std::string_view text) {
    // The last dot anywhere in the text counts, even one inside a folder name, so "a.b\c" becomes
    // "a".
    const std::size_t dot = text.rfind('.');
    return std::string(dot == std::string_view::npos ? text : text.substr(0, dot));
}

std::string ExtractNameAnySeparator(std::string_view path) {
    const std::size_t sep = path.find_last_of("\\/");
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string ExtractDottedExtension(std::string_view path) {
    const std::string name = ExtractNameAnySeparator(path);
    // The first dot of the name is taken, so "x/a.tar.gz" gives "tar.gz"; a name without a dot
    // gives an empty string.
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string PadIndex5(std::string_view text) {
    if (text.size() >= 5)
        return std::string(text);
    // "42" becomes "00042"; longer text is never cut.
    return std::string(5 - text.size(), '0') + std::string(text);
}

std::string StripLeadingSlash(std::string_view path) {
    // At most one backslash and then one slash are removed: "\/x" and "/x" give "x", while "//x"
    // gives "/x".
    if (!path.empty() && path.front() == '\\')
        path.remove_prefix(1);
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    return std::string(path);
}

std::string JoinStrings(const StringList& list, std::string_view separator, bool encode) {
    std::string out;
    for (const std::string& item : list) {
        out += encode ? TextToEntities(item) : item;
        out += separator;
    }
    // The separator is added after every item and the last one is erased, so an empty list gives
    // "" and {"a","b"} joined with ", " gives "a, b".
    if (!list.empty())
        out.erase(out.size() - separator.size());
    return out;
}

StringList SplitText(std::string_view text, char separator, bool decode) {
    StringList list;
    std::size_t pos = 0;
    auto add = [&](std::string_view piece) {
        list.push_back(decode ? EntitiesToText(piece) : std::string(piece));
    };
    for (std::size_t sep; (sep = text.find(separator, pos)) != std::string_view::npos;
         pos = sep + 1)
        add(text.substr(pos, sep - pos));
    // A trailing separator adds no empty last item: "a,,b," gives "a", "", "b", and empty text
    // gives an empty list.
    if (pos < text.size())
        add(text.substr(pos));
    return list;
}

StringList SplitByString(std::string_view text, std::string_view separator) {
    StringList list;
    if (text.empty() || separator.empty())
        return list;
    // One leading separator is skipped, so "--a--b" split by "--" gives "a" and "b".
    std::size_t pos = text.starts_with(separator) ? separator.size() : 0;
    for (std::size_t sep; (sep = text.find(separator, pos)) != std::string_view::npos;
         pos = sep + separator.size())
        list.emplace_back(text.substr(pos, sep - pos));
    if (pos < text.size())
        list.emplace_back(text.substr(pos));
    return list;
}

std::string MiddleSegment(std::string_view text) {
    const std::size_t first = text.find('_');
    if (first == std::string_view::npos)
        return std::string(text);
    const std::size_t second = text.find('_', first + 1);
    if (second == std::string_view::npos)
        return std::string(text);
    // "a_b_c" gives "b"; with fewer than two underscores the whole text comes back.
    return std::string(text.substr(first + 1, second - first - 1));
}

std::string StepName(int number) {
    std::string digits = std::to_string(number);
    // Numbers are padded to three digits: 7 gives "Step007", 42 gives "Step042", and 1234 stays
    // "Step1234".
    if (digits.size() == 1)
        digits = "00" + digits;
    else if (digits.size() == 2)
        digits = "0" + digits;
    return "Step" + digits;
}

std::string ColorToHtml(unsigned colour) {
    char buf[8];
    // The low byte is written first, so 0x0000FF gives "#FF0000". buf holds the seven characters
    // and the terminator.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return buf;
}

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t start = text.find(open);
    if (start == std::string_view::npos)
        return {};
    const std::size_t from = start + open.size();
    // The close marker is looked for only after the open marker; if either is missing the result
    // is an empty string.
    const std::size_t end = text.find(close, from);
    if (end == std::string_view::npos)
        return {};
    return std::string(text.substr(from, end - from));
}

std::string ReplaceFirst(std::string_view text, std::string_view pattern,
                         std::string_view replacement) {
    std::string out(text);
    if (pattern.empty())
        return out;
    const std::size_t pos = out.find(pattern);
    if (pos != std::string::npos)
        out.replace(pos, pattern.size(), replacement);
    return out;
}

std::string ReplaceEvery(std::string_view text, std::string_view pattern,
                         std::string_view replacement) {
    if (pattern.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // The search resumes after each match in the input, not in out, so a replacement that holds
    // the pattern is not scanned again.
    for (std::size_t at = text.find(pattern); at != std::string_view::npos;
         at = text.find(pattern, from)) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + pattern.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string ReplaceSpan(std::string_view text, std::string_view open, std::string_view close,
                        std::string_view replacement) {
    std::string out(text);
    if (open.empty() || close.empty())
        return out;
    const std::size_t start = out.find(open);
    // Both markers are searched from the start of the text, independently of each other, and the
    // close must begin after the open. The replaced span runs from the open marker through the
    // close marker and one more character, clipped at the end of the text.
    const std::size_t end = out.find(close);
    if (start == std::string::npos || end == std::string::npos || start >= end)
        return out;
    const std::size_t stop = std::min(end + close.size() + 1, out.size());
    out.replace(start, stop - start, replacement);
    return out;
}

// Only the four characters &, <, > and " are escaped; every other byte, apostrophes included,
// passes unchanged.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// Escapes text for use as a double-quoted string in a script that sits inside HTML.
std::string ScriptStringInHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case '"':
            out += '\\';
            out += c;
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '<':
            out += c;
            // A backslash after "<" keeps "</" or "<!--" from appearing in the output, so "</b>"
            // becomes "<\/b>".
            if (text.substr(i + 1, 1) == "/" || text.substr(i + 1, 3) == "!--")
                out += '\\';
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string HtmlUnescape(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string out;
    out.reserve(text.size());
    // This is one left-to-right pass and its output is never rescanned, so "&amp;lt;" gives "&lt;"
    // rather than "<". An unknown entity is copied unchanged.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto& [entity, ch] : kEntities)
                if (text.substr(i, entity.size()) == entity) {
                    out += ch;
                    i += entity.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

bool ListContains(const StringList& list, std::string_view text) {
    // The comparison is exact and case-sensitive.
    for (const std::string& item : list)
        if (item == text)
            return true;
    return false;
}

StringList SplitLines(std::string_view text) {
    StringList lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t brk = FindLineBreak(text, pos);
        if (brk == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        lines.emplace_back(text.substr(pos, brk - pos));
        // A CR LF pair is one break. A break at the end of the text adds no empty last line, and
        // empty text gives no lines.
        pos = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

StringList ReadLines(const std::filesystem::path& file) {
    const auto bytes = ReadFileBytes(file);
    // An unreadable file gives the same empty list as an empty file.
    return bytes ? SplitLines(*bytes) : StringList();
}

std::optional<StringList> ExtractLinesBetween(const StringList& list, std::string_view start,
                                              std::string_view end) {
    // Only an empty list gives nullopt; a missing marker gives an empty list instead.
    if (list.empty())
        return std::nullopt;
    auto holds = [&](std::size_t i, std::string_view marker) {
        return list[i].find(marker) != std::string::npos;
    };
    std::size_t first = 0; // index of the first line taken
    std::size_t startLine = 0;
    if (!start.empty()) {
        while (startLine < list.size() && !holds(startLine, start))
            ++startLine;
        if (startLine == list.size())
            return StringList{};
        first = startLine + 1;
    }
    std::size_t last = list.size(); // one past the last line taken
    if (!end.empty()) {
        // The end search begins at the start line itself, so an end marker on the same line as the
        // start marker yields an empty list.
        std::size_t endLine = startLine;
        while (endLine < list.size() && !holds(endLine, end))
            ++endLine;
        if (endLine == list.size() || (!start.empty() && endLine == startLine))
            return StringList{};
        last = endLine;
    }
    if (first >= last)
        return StringList{};
    return StringList(list.begin() + static_cast<std::ptrdiff_t>(first),
                      list.begin() + static_cast<std::ptrdiff_t>(last));
}

void ReplaceMarkerWithLines(StringList& list, std::string_view marker, const StringList& lines) {
    std::string joined;
    // The lines are concatenated with no separator between them.
    for (const std::string& line : lines)
        joined += line;
    ReplaceFirstInLines(list, marker, joined);
}

void ReplaceFirstInLines(StringList& list, std::string_view marker, std::string_view replacement) {
    if (marker.empty())
        return;
    // Every line that holds the marker is changed, each at its first occurrence only.
    for (std::string& line : list)
        if (line.find(marker) != std::string::npos)
            line = ReplaceFirst(line, marker, replacement);
}

} // namespace vlm
