#pragma once
// The program's version, as the build names it ("4.0.0").

#include <string>

namespace vlm {

std::string ProgramVersion();

} // namespace vlm
