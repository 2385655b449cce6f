#pragma once
// What one run of a program knows beyond its windows: the configuration,
// the language of its messages, the language of new content and its log.
// A session owns one and makes it current while it runs; the free lookups
// of the core (LangText, ProgramConfig, ProgramLog, ...) read the current
// one, so several sessions can live side by side, each with its own.

#include "app/IniLang.h"
#include "app/VLMXConfig.h"

#include <string>

namespace vlm {

class TLog;

struct TProgramContext {
    TVLMXConfig config;
    TLanguage language;
    std::string contentLanguage; // LANG_CODE of the language last applied
    TLog* log = nullptr;         // not owned; nothing: a disabled log serves
};

// The context made current on this thread last, or the thread's own default
// one (tools and tests that make none).
TProgramContext& CurrentContext();

// Makes a context current on this thread for the guard's lifetime. Guards
// may end in any order: the context current afterwards is the one of the
// newest guard still alive.
class TUseContext {
public:
    explicit TUseContext(TProgramContext& context);
    ~TUseContext();
    TUseContext(const TUseContext&) = delete;
    TUseContext& operator=(const TUseContext&) = delete;

private:
    TProgramContext& context_;
};

} // namespace vlm
