/*
 * Holds the state of one desktop run and sets it up in a fixed order. ReadConfiguration loads the
 * configuration and language; Start calls it if needed. Start then creates the log, the run's
 * folders, the component library, the stored options and finally the renderer. Finish writes the
 * configuration back, and the destructor undoes Start in reverse. Stored-option changes reach the
 * renderer's cache and every watcher registered through WatchOptions. ProgramOptions, Definitions
 * and Renderer are usable only after Start has succeeded.
 */
#include "app/GuiSession.h"

#include "app/AppStartup.h"
#include "app/ApplyLanguage.h"
#include "app/IniLang.h"
#include "app/ProgramOptions.h"
#include "app/VLMXConfig.h"
#include "common/AsciiText.h"
#include "page/ClassDefinitions.h"

namespace vlm {

namespace fs = std::filesystem;

// Keywords match in any ASCII case, and the first other non-empty argument becomes the course;
// later ones are ignored. For example, {"log", "a.vlc", "b"} gives log set and course "a.vlc".
TGuiStartOptions ParseGuiArguments(const std::vector<std::string>& args) {
    TGuiStartOptions options;
    for (const std::string& arg : args) {
        if (SameTextAscii(arg, "DEBUG"))
            options.debug = true;
        else if (SameTextAscii(arg, "LOG"))
            options.log = true;
        else if (options.course.empty() && !arg.empty())
            options.course = fs::path(arg);
    }
    return options;
}

TGuiSession::TGuiSession(const fs::path& executable, const TGuiStartOptions& options,
                         std::unique_ptr<SettingsStore> settings, UserPrompt* prompt)
    : executable_(executable), options_(options), settings_(std::move(settings)),
      dialogs_(context_.language, "Vellumar 4"), prompt_(prompt ? *prompt : dialogs_),
      library_(prompt_) {}

// The renderer goes first. The run folder is removed only if Start got as far as creating it. The
// log is detached from the context before it is destroyed, so nothing can write to a freed log.
TGuiSession::~TGuiSession() {
    renderer_.reset();
    if (started_)
        RemoveRunTempDir(paths_);
    if (log_) {
        context_.log = nullptr;
        log_->Destroy(0);
    }
}

void TGuiSession::ReadConfiguration() {
    // TUseContext makes this session's context current for the duration of the call.
    const TUseContext use(context_);
    TLanguage& lang = context_.language;
    const EnvLookup env = SystemEnvironment();
    userConfigFile_ = FindUserConfigFile(env);
    programDir_ = StartProgramCore(executable_, env, context_.config, lang, userConfigFile_);
    // A failed language load leaves a default-constructed applied language.
    applied_ = ApplyLanguage(lang, context_.config, programDir_).value_or(TAppliedLanguage{});
    // The dialog title changes only when the language supplies a non-empty program name.
    if (!lang.LangText("PROGRAM_NAME").empty())
        dialogs_.SetAppTitle(lang.LangText("PROGRAM_NAME"));
    configured_ = true;
}

bool TGuiSession::Start() {
    if (!configured_)
        ReadConfiguration();
    const EnvLookup env = SystemEnvironment();
    const TUseContext use(context_);
    TLanguage& lang = context_.language;
    log_ = std::make_unique<TLog>(clock, SystemLogIdentity(executable_),
                                  PrepareLogFolder(executable_, programDir_, env), !options_.log,
                                  false, false, "vellumar");
    context_.log = log_.get();
    // The error-code overload keeps a missing temp folder from throwing; the path is then empty.
    std::error_code ec;
    const std::optional<TProgramPaths> made = InitMainWindowCore(
        programDir_, env, fs::temp_directory_path(ec), random, prompt_, lang, *log_);
    // started_ is still false at this point, so the destructor will not try to remove a run
    // folder.
    if (!made)
        return false;
    paths_ = *made;
    // started_ is set as soon as the folders exist, so the destructor removes them even if a later
    // step fails.
    started_ = true;
    definitions_ = LoadComponentLibrary(library_, programDir_, prompt_, lang, paths_.UserDataDir);
    if (!definitions_)
        return false;
    if (options_.engine.sandboxOff)
        log_->Write("Web engine: sandbox switched off, the program runs as root", LogLevel::System);
    // The stored options; a new cache size trims the cache to it at once.
    programOptions_ = std::make_unique<TOptions>(*settings_, ProgramOptionsKey());
    // Cache-size changes reach the cache only once the renderer exists, which is at the end of
    // Start.
    RegisterProgramOptions(*programOptions_, [this](const TOption& option) {
        if (option.Name == kOptCacheSize && renderer_) {
            const int megabytes = OptionInteger(option.Value, kDefaultCacheSize);
            renderer_->Cache().SetCacheSize(megabytes);
            renderer_->Cache().TrimCache(megabytes);
        }
        // A watcher may end its watch while told.
        const std::map<int, TOptionChange> watchers = optionWatchers_;
        for (const auto& [watch, watcher] : watchers)
            watcher(option);
    });
    renderer_ = std::make_unique<TVLMHTMLRender>(
        TRenderCache::FromOptions(paths_.UserDataDir, *programOptions_));
    return true;
}

// Watch numbers start at 1 and only grow, so a number is never reused within a session.
int TGuiSession::WatchOptions(TOptionChange watcher) {
    optionWatchers_[++nextWatch_] = std::move(watcher);
    return nextWatch_;
}

// An unknown or already removed number has no effect.
void TGuiSession::UnwatchOptions(int watch) {
    optionWatchers_.erase(watch);
}

// Returns false without writing anything if Start never created the run folders.
bool TGuiSession::Finish() {
    return started_ && FinishProgramCore(context_.config, userConfigFile_);
}

// Works on a copy of the configuration; the copy and applied_ are kept only when the language
// loads. A missing file therefore leaves both unchanged.
bool TGuiSession::SwitchLanguage(const std::string& code) {
    const TUseContext use(context_);
    TVLMXConfig config = context_.config;
    SelectProgramLanguage(config, code);
    const std::optional<TAppliedLanguage> applied =
        ApplyLanguage(context_.language, config, programDir_);
    if (!applied)
        return false;
    context_.config = config;
    applied_ = *applied;
    return true;
}

} // namespace vlm
