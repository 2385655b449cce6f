/*
 * Re-executes the current process with two AddressSanitizer reports turned off; builds without the
 * sanitizer do nothing.
 */
#include "app/EngineProcess.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace vlm {

void WithoutEngineSanitizerReports(char** argv) {
#ifdef __SANITIZE_ADDRESS__
    const char* options = std::getenv("ASAN_OPTIONS");
    std::string wanted = options ? options : "";
    // After the re-exec the variable already holds this option, so the new process returns here
    // instead of running itself again in a loop. If execv fails, control also just returns.
    if (wanted.find("new_delete_type_mismatch=0") != std::string::npos)
        return;
    wanted +=
        (wanted.empty() ? "" : ":") + std::string("new_delete_type_mismatch=0:detect_leaks=0");
    ::setenv("ASAN_OPTIONS", wanted.c_str(), 1);
    ::execv("/proc/self/exe", argv);
#else
    (void)argv;
#endif
}

} // namespace vlm
