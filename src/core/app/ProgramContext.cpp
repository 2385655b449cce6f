/*
 * Keeps a per-thread stack of active program contexts and answers the global lookups from the
 * newest one. A guard pushes its context on construction and removes it on destruction. With no
 * guard, a thread-local default context is used, and ProgramLog falls back to a disabled log.
 */
#include "app/ProgramContext.h"

#include "app/Log.h"
#include "common/SystemPorts.h"

#include <algorithm>
#include <vector>

namespace vlm {

namespace {

// The guards alive on this thread, oldest first.
std::vector<TProgramContext*>& InUse() {
    // Each thread has its own stack, so guards on one thread never change the context another
    // thread sees.
    thread_local std::vector<TProgramContext*> contexts;
    return contexts;
}

} // namespace

TProgramContext& CurrentContext() {
    thread_local TProgramContext fallback;
    const std::vector<TProgramContext*>& contexts = InUse();
    // The newest pushed guard wins; the fallback lives as long as the thread.
    return contexts.empty() ? fallback : *contexts.back();
}

TUseContext::TUseContext(TProgramContext& context) : context_(context) {
    InUse().push_back(&context_);
}

TUseContext::~TUseContext() {
    std::vector<TProgramContext*>& contexts = InUse();
    // The search runs from the newest end, so when the same context is guarded twice, the newest
    // entry is removed. std::next(it).base() is the forward iterator to the element that it points
    // at.
    const auto it = std::find(contexts.rbegin(), contexts.rend(), &context_);
    if (it != contexts.rend())
        contexts.erase(std::next(it).base());
}

TLanguage& CurrentLanguage() {
    return CurrentContext().language;
}

std::string& ContentLanguage() {
    return CurrentContext().contentLanguage;
}

TVLMXConfig& ProgramConfig() {
    return CurrentContext().config;
}

TLog& ProgramLog() {
    thread_local const SystemClock clock;
    // Disabled with an empty folder, so it never opens a file and serves for the whole thread.
    thread_local TLog disabled(clock, TLogIdentity{}, {}, true);
    TLog* log = CurrentContext().log;
    return log ? *log : disabled;
}

void InstallProgramLog(TLog* log) {
    CurrentContext().log = log;
}

} // namespace vlm
