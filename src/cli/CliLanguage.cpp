/*
 * Chooses the language of a command-line run and translates its help. EnvironmentLanguage and
 * RunLanguage pick a language code. SelectRunLanguage starts the program core, then selects and
 * applies that code without writing config.ini. ScanLanguageOptions reads --program-dir and --lang
 * before CLI11 parses anything. TranslateHelp then installs THelpFormatter with translated labels
 * and walks the command tree, replacing descriptions from the language file.
 */
#include "CliLanguage.h"

#include "app/AppStartup.h"
#include "app/ApplyLanguage.h"
#include "app/IniLang.h"
#include "app/VLMXConfig.h"
#include "common/AsciiText.h"
#include "common/Encoding.h"

#include <CLI/CLI.hpp>

#include <cctype>

namespace vlm::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHelpSection = "vellumar-cli";

// The help text of a key, UTF-8 for the terminal; empty when the file lacks it.
std::string HelpText(const std::string& key) {
    const std::string text = CurrentLanguage().SectionText(kHelpSection, key);
    // A missing key stays empty, so callers can tell it from a translation.
    return text.empty() ? std::string() : Cp1250ToUtf8(text);
}

// The library's own formatter adds English notes to a description (how many
// options of a group are required); ours says that in the translated
// description itself.
class THelpFormatter : public CLI::Formatter {
public:
    std::string make_description(const CLI::App* app) const override {
        const std::string text = app->get_description();
        return text.empty() ? std::string() : text + "\n";
    }
    // An option group is headed by its description, not by the library's
    // "[Option Group: name]".
    std::string make_expanded(const CLI::App* sub) const override {
        // Named subcommands keep the library's layout; only nameless option groups get this one.
        if (!sub->get_name().empty())
            return CLI::Formatter::make_expanded(sub);
        std::string text = sub->get_description() + "\n" + make_positionals(sub) +
                           make_groups(sub, CLI::AppFormatMode::Sub);
        // Blank lines are merged, the final newline is dropped and every line is indented by two:
        // "Input\nFILE x\n" becomes "Input\n  FILE x\n".
        text = CLI::detail::find_and_replace(text, "\n\n", "\n");
        text.pop_back();
        return CLI::detail::find_and_replace(text, "\n", "\n  ") + "\n";
    }
};

// Recursive. path is the dotted key of this command, such as "export.scorm"; it is empty for the
// top command.
void TranslateCommand(CLI::App& app, const std::string& path,
                      const std::shared_ptr<CLI::Formatter>& formatter) {
    app.formatter(formatter);
    if (const std::string text = HelpText(path.empty() ? "vellumar-cli" : path); !text.empty())
        app.description(text);
    const std::string prefix = path.empty() ? "" : path + ".";
    const std::string group = HelpText("label.Options");
    for (CLI::Option* option : app.get_options()) {
        const std::string name = option->get_name(false, false);
        std::string text = HelpText(prefix + name);
        if (text.empty())
            text = HelpText(name); // the same option on every command ("FILE", "--help")
        if (!text.empty())
            option->description(text);
        // A type with its values ("TEXT:{default,leo}") is a label of its own.
        const std::string type = option->get_type_name();
        // "TEXT:{default,leo}" is labelled as the translation of label.TEXT followed by
        // ":{default,leo}".
        for (const std::string base : {"TEXT", "INT"})
            if (type.starts_with(base + ":"))
                if (const std::string label = HelpText("label." + base); !label.empty())
                    formatter->label(type, label + type.substr(base.size()));
        // Only options in the library's default group move to the translated group name.
        if (!group.empty() &&
            (option->get_group() == "Options" || option->get_group() == "OPTIONS"))
            option->group(group);
    }
    const std::string commands = HelpText("label.Subcommands");
    // An empty filter returns every subcommand, option groups included.
    for (CLI::App* sub : app.get_subcommands(std::function<bool(CLI::App*)>{})) {
        if (!commands.empty() &&
            (sub->get_group() == "Subcommands" || sub->get_group() == "SUBCOMMANDS"))
            sub->group(commands);
        // An option group has no name of its own, only its group's.
        TranslateCommand(*sub,
                         prefix + (sub->get_name().empty() ? sub->get_group() : sub->get_name()),
                         formatter);
    }
}

} // namespace

// The first variable set to something decides, even when it names no language. "en_GB.UTF-8" gives
// "EN"; "C" is too short and "POSIX" has a third letter, so both give empty.
std::string EnvironmentLanguage(const EnvLookup& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = env(name);
        if (!value || value->empty())
            continue;
        if (value->size() < 2 || !std::isalpha(static_cast<unsigned char>((*value)[0])) ||
            !std::isalpha(static_cast<unsigned char>((*value)[1])) ||
            (value->size() > 2 && std::isalpha(static_cast<unsigned char>((*value)[2]))))
            return {}; // "C", "POSIX" and the like name no language
        return UpperCaseAscii(value->substr(0, 2));
    }
    return {};
}

std::string RunLanguage(const std::string& requested, const EnvLookup& env,
                        const std::string& configured) {
    // A requested code is upper-cased but not checked against the language file.
    if (!requested.empty())
        return UpperCaseAscii(requested);
    const std::string code = EnvironmentLanguage(env);
    const std::optional<int> index = LanguageIndexOfCode(code);
    const TLanguage& lang = CurrentLanguage();
    // The environment's code is used only when the language file's LANG_CODE, narrowed to that
    // code's index, is the same code.
    if (index && lang.file &&
        SelectLanguageVariant(lang.file->ReadString("Misc", "LANG_CODE", ""), *index) == code)
        return code;
    return configured;
}

fs::path SelectRunLanguage(const std::string& programDir, const std::string& requested,
                           const std::string& argv0, const EnvLookup& env) {
    // VELLUMAR_HOME points to the absolute --program-dir when one was given; every other name goes
    // to env.
    const EnvLookup lookup = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "VELLUMAR_HOME" && !programDir.empty())
            return fs::absolute(programDir).string();
        return env(name);
    };
    TLanguage& lang = CurrentLanguage();
    // The core must read config.ini and the language file before the run's language can be
    // selected and applied.
    const fs::path dir = StartProgramCore(ExecutablePath(argv0), lookup, ProgramConfig(), lang);
    SelectProgramLanguage(ProgramConfig(),
                          RunLanguage(requested, env, ProgramConfig().LanguageCode));
    ApplyLanguage(lang, ProgramConfig(), dir);
    return dir;
}

void ScanLanguageOptions(int argc, char** argv, std::string& programDir, std::string& language) {
    // Both "--lang X" and "--lang=X" are read, and a later occurrence wins. A trailing "--lang"
    // with no value is ignored.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        for (auto [name, value] :
             {std::pair{"--program-dir", &programDir}, std::pair{"--lang", &language}}) {
            const std::string prefix = std::string(name) + "=";
            if (arg == name && i + 1 < argc)
                *value = argv[i + 1];
            else if (arg.starts_with(prefix))
                *value = arg.substr(prefix.size());
        }
    }
}

void TranslateHelp(CLI::App& app) {
    const auto formatter = std::make_shared<THelpFormatter>();
    // The fixed labels are set first; TranslateCommand then adds labels for typed options.
    for (const char* label :
         {"Usage", "OPTIONS", "Options", "Positionals", "Subcommands", "SUBCOMMAND", "SUBCOMMANDS",
          "REQUIRED", "Excludes", "Needs", "TEXT", "INT", "FILE"})
        if (const std::string text = HelpText(std::string("label.") + label); !text.empty())
            formatter->label(label, text);
    TranslateCommand(app, "", formatter);
}

} // namespace vlm::cli
