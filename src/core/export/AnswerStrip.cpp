/*
 * Cuts the first answer block out of an exported page once its lines have been rejoined with CR
 * LF.
 */
#include "export/AnswerStrip.h"

#include "common/StringRoutines.h"

#include <cstring>

namespace vlm {

std::string StripAnswerBlock(const std::string& text) {
    const std::size_t open = text.find(kAnswerOpen);
    const std::size_t close = text.find(kAnswerClose);
    if (open == std::string::npos || close == std::string::npos || close < open)
        return text;
    std::size_t end = close + std::strlen(kAnswerClose);
    // A CR LF after the closing marker goes as a pair, otherwise a single CR or LF.
    if (text.compare(end, 2, "\r\n") == 0)
        end += 2;
    else if (end < text.size() && (text[end] == '\n' || text[end] == '\r'))
        end += 1;
    return text.substr(0, open) + text.substr(end);
}

std::string StripAnswersInPage(std::string_view page) {
    std::string joined;
    joined.reserve(page.size() + page.size() / 32);
    const StringList lines = SplitLines(page);
    for (std::size_t i = 0; i < lines.size(); ++i)
        (joined += i ? "\r\n" : "") += lines[i];
    std::string stripped = StripAnswerBlock(joined);
    // An empty result stays empty instead of becoming a lone CR LF.
    if (!stripped.empty())
        stripped += "\r\n";
    return stripped;
}

} // namespace vlm
