// TjanXMLTree: reading and writing whole documents.

#include "common/AsciiText.h"
#include "common/Encoding.h"
#include "common/FileWrite.h"
#include "common/StringRoutines.h"
#include "page/janXMLTree.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace vlm {

namespace {

// Every CR LF and every TAB becomes one space. The text is returned as it
// is when it holds neither, which is how almost every tag reads.
std::string_view FoldBreaks(std::string_view s, std::string& buffer) {
    if (std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\t'; }))
        return s;
    buffer.clear();
    buffer.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            buffer += ' ';
            ++i;
        } else if (s[i] == '\t') {
            buffer += ' ';
        } else {
            buffer += s[i];
        }
    }
    return buffer;
}

// CDATA keeps its line breaks and tabs as visible markers on one line.
std::string MarkBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += "\\n ";
            ++i;
        } else if (s[i] == '\t') {
            out += "\\t ";
        } else {
            out += s[i];
        }
    }
    return out;
}

bool Blank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && Blank(s[b]))
        ++b;
    while (e > b && Blank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Every line break (CR LF, a lone CR, a lone LF) as CR LF, and one after the
// last line: the text the reader works on, whatever the file's own breaks.
// Null when the text already reads that way, so nothing is copied.
std::optional<std::string> NormalisedBreaks(std::string_view text) {
    // Every LF after a CR, and as many CRs as LFs: then no CR stands alone.
    bool normal = text.empty() || text.back() == '\n';
    std::size_t lineFeeds = 0;
    for (std::size_t at = text.find('\n'); normal && at != std::string_view::npos;
         at = text.find('\n', at + 1), ++lineFeeds)
        normal = at > 0 && text[at - 1] == '\r';
    if (normal && static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) == lineFeeds)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

bool StartsCData(std::string_view text, std::size_t lt) {
    static constexpr std::string_view kMarker = "<![CDATA[";
    return SameTextAscii(text.substr(lt, kMarker.size()), kMarker);
}

// Name and attributes of a tag whose content is already folded and trimmed.
void ParseTag(std::string_view content, TjanXMLNode& node) {
    const std::size_t space = content.find(' ');
    if (space == std::string_view::npos) {
        node.SetName(std::string(content));
        return;
    }
    node.SetName(std::string(content.substr(0, space)));
    std::size_t pos = space;
    for (;;) {
        const std::size_t eq = content.find('=', pos);
        if (eq == std::string_view::npos)
            return;
        const std::size_t open = content.find('"', eq + 1);
        if (open == std::string_view::npos)
            return;
        const std::size_t close = content.find('"', open + 1);
        if (close == std::string_view::npos)
            return;
        node.AddAttribute(std::string(Trimmed(content.substr(pos, eq - pos))),
                          std::string(content.substr(open + 1, close - open - 1)));
        pos = close + 1;
    }
}

std::string SystemReason(int err) {
    return err ? std::strerror(err) : "Unknown error";
}

} // namespace

void TjanXMLTree::Parse(std::string_view text) {
    ClearContent();
    SetText({});
    SetCData(false);
    SetName("root");
    startTagCount_ = 0;
    TjanXMLNode* current = this;
    std::string folded; // reused for the few texts and tags that need folding
    // The next ">" is remembered: once none is left, none ever is, and the
    // scan stays linear even for text full of "<".
    std::size_t gt = 0;
    bool gtKnown = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lt = text.find('<', pos);
        const std::string_view before =
            Trimmed(text.substr(pos, (lt == std::string_view::npos ? text.size() : lt) - pos));
        if (!before.empty()) {
            current->SetText(std::string(FoldBreaks(before, folded)));
            current->SetCData(false);
        }
        if (lt == std::string_view::npos)
            break;
        if (StartsCData(text, lt)) {
            const std::size_t end = text.find("]]>", lt + 9);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            current->SetText(MarkBreaks(text.substr(lt + 9, stop - lt - 9)));
            current->SetCData(true);
            pos = end == std::string_view::npos ? text.size() : end + 3;
            continue;
        }
        if (!gtKnown || (gt != std::string_view::npos && gt <= lt)) {
            gt = text.find('>', lt + 1);
            gtKnown = true;
        }
        if (gt == std::string_view::npos) {
            pos = lt + 1;
            continue;
        }
        const std::string_view content = text.substr(lt + 1, gt - lt - 1);
        pos = gt + 1;
        if (!content.empty() && content.front() == '/') {
            if (current != this)
                current = current->Parent();
            continue;
        }
        const bool empty = !content.empty() && content.back() == '/';
        TjanXMLNode* node = current->AddChild({});
        ParseTag(FoldBreaks(Trimmed(content), folded), *node);
        if (!empty) {
            ++startTagCount_;
            current = node;
        }
    }
}

void TjanXMLTree::LoadFromFile(const std::filesystem::path& fileName) {
    auto fail = [&fileName](int err) {
        return EFOpenError("Cannot open file \"" + PathToCp1250(fileName) + "\". " +
                           SystemReason(err));
    };
    ClearContent();
    errno = 0;
    const auto bytes = ReadFileBytes(fileName);
    if (!bytes)
        throw fail(errno);
    LoadFromText(*bytes);
}

void TjanXMLTree::LoadFromText(const std::string& text) {
    if (const std::optional<std::string> normal = NormalisedBreaks(text))
        Parse(*normal);
    else
        Parse(text);
}

std::string TjanXMLTree::AsText() const {
    std::string out;
    for (const auto& c : Children())
        out += c->ToXml(0);
    return out;
}

void TjanXMLTree::SaveToFile(const std::filesystem::path& fileName) {
    const std::string text = AsText();
    const std::optional<std::string> normal = NormalisedBreaks(text);
    errno = 0;
    if (!WriteFileAtomic(fileName, normal ? *normal : text)) {
        const int err = errno;
        throw EFCreateError("Cannot create file \"" + PathToCp1250(fileName) + "\". " +
                            SystemReason(err));
    }
}

} // namespace vlm
