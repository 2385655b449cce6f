#pragma once
// The exam package's pages must not carry their correct answers: the first
// answer block of an exported page is cut out.

#include "render/AnswerBlocks.h"

#include <string>
#include <string_view>

namespace vlm {

// Removes the first span from the opening marker through the closing marker
// after it, with the line break that follows; nothing when the first closing
// marker stands before the first opening one or either is missing.
std::string StripAnswerBlock(const std::string& text);

// The exported exam page as it is written: StripAnswerBlock applied to its
// lines joined by CR LF, each line then followed by CR LF.
std::string StripAnswersInPage(std::string_view page);

} // namespace vlm
