/*
 * Returns the version string defined by the build.
 */
#include "app/ProgramVersion.h"

#ifndef VLM_PROJECT_VERSION
#error "VLM_PROJECT_VERSION must be defined by the build"
#endif

namespace vlm {

std::string ProgramVersion() {
    return VLM_PROJECT_VERSION;
}

} // namespace vlm
