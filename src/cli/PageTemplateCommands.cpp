/*
 * Implements three subcommands: "page templates" lists the page templates, "page new" makes a
 * page's document from one, and "action add" connects an element's or the page's event to a
 * target's action. CLI11 fills one TPageTemplateCommands with the options, and
 * RunPageTemplateCommands runs whichever of the three was chosen. The commands that work on a
 * course first resolve the page through TCoursePage, then load the component library through
 * TLibrary. A user error is thrown by Fail as TCommandFailure and caught in one place, which
 * prints it and returns kExitFailed. Words typed in UTF-8 are converted to CP1250 before they are
 * compared with course and library data.
 */
#include "PageTemplateCommands.h"

#include "CliSession.h"
#include "Json.h"

#include "app/IniLang.h"
#include "common/AsciiText.h"
#include "common/Encoding.h"
#include "common/StringTools.h"
#include "designer/Actions.h"
#include "designer/NewPage.h"
#include "designer/PageKeeping.h"
#include "page/ClassDefinitions.h"
#include "page/ComponentsManager.h"
#include "page/xmp.h"
#include "project/CoursePaths.h"
#include "project/Project.h"

#include <charconv>

namespace vlm::cli {

namespace fs = std::filesystem;

namespace {

// Returns the existing subcommand of that name, so that two command groups can share one parent
// such as "page". Only a parent made here gets the rule that exactly one of its subcommands must
// be given; a parent made elsewhere keeps its own settings.
CLI::App* SubcommandOf(CLI::App& app, const std::string& name, const std::string& help) {
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        if (sub->get_name() == name)
            return sub;
    CLI::App* made = app.add_subcommand(name, help);
    made->require_subcommand(1);
    return made;
}

// A user-level failure of a command: told, then exit code 1.
struct TCommandFailure {
    std::string message;
};

// CliText puts argument into the %s of the translated or fallback text, and more is appended
// untranslated, for example a list of choices. The throw unwinds to RunPageTemplateCommands, so
// everything after a Fail call in a command is skipped.
[[noreturn]] void Fail(const std::string& key, const std::string& fallback,
                       const std::string& argument, const std::string& more = {}) {
    throw TCommandFailure{CliText(key, fallback, argument) + more};
}

// The course, the page at a tree position and its document's file.
struct TCoursePage {
    // Loads the project and searches its items by tree position. Items whose ParentPosition is 0
    // never match, and because the loop does not break, the last matching item wins. Only
    // ptContent and ptNone pages pass. The document path comes from the item's Id, not its
    // position, and the file may not exist yet.
    explicit TCoursePage(TCliSession& session, const std::string& file, int position)
        : project(session.prompt) {
        project.LoadFromFile(file);
        paths = TCoursePaths::ForProjectFile(project.FileName);
        for (const auto& candidate : project.Items)
            if (candidate->Position == position && candidate->ParentPosition != 0)
                item = candidate.get();
        if (!item)
            Fail("CLI_ITEM_NOT_FOUND", "The course has no item at position %s.",
                 std::to_string(position));
        if (item->PageType != ptContent && item->PageType != ptNone)
            Fail("CLI_PAGE_NOT_DESIGNED", "The page at position %s is not a designed page.",
                 std::to_string(position));
        pageFile = paths.PageFile(item->Id);
    }

    TProject project;
    TCoursePaths paths;
    // Points into project.Items, so it stays usable only while this object's project lives with
    // the same items.
    TProjectItem* item = nullptr;
    fs::path pageFile;
};

// The library and merged definitions, as the designer has them.
struct TLibrary {
    // A library that cannot be loaded throws Abort, not TCommandFailure, so that failure passes
    // the catch in RunPageTemplateCommands and is handled further up.
    explicit TLibrary(TCliSession& session) : library(session.prompt) {
        tree = LoadComponentLibrary(library, session.programDir, session.prompt, CurrentLanguage(),
                                    session.paths.UserDataDir);
        if (!tree)
            throw Abort();
    }
    // The definitions belong to tree, so the pointer stays valid only as long as this TLibrary
    // lives.
    const TjanXMLNode* Definitions() const { return DefinitionsDocument(*tree); }

    TComponentsCollection library;
    std::unique_ptr<TjanXMLTree> tree;
};

// Gathers templates from the program folder, the course folder and the user data folder, in the
// content language. "page templates" has no course, so it passes an empty course folder.
std::vector<TVLMNewPageItem> Templates(TCliSession& session, const fs::path& courseDir) {
    return ListPageTemplates({session.programDir, courseDir, session.paths.UserDataDir},
                             ContentLanguage());
}

// Text form: each tab's name, then one line per template with its caption and its file name
// without extension, both indented by two spaces, for example "Basic\n  Title page  (title)\n".
// Tabs without templates are left out.
std::string TemplateList(const std::vector<TVLMNewPageItem>& items) {
    std::string out;
    for (const std::string& tab : TemplateTabs(items)) {
        const auto listed = TemplatesOfTab(items, tab);
        if (listed.empty())
            continue;
        out += tab + "\n";
        for (const TVLMNewPageItem* item : listed)
            out += "  " + item->Caption + "  (" + PathToCp1250(item->FileName.stem()) + ")\n";
    }
    return out;
}

std::string TemplateJson(const std::vector<TVLMNewPageItem>& items) {
    std::string out = "[";
    for (const std::string& tab : TemplateTabs(items)) {
        const auto listed = TemplatesOfTab(items, tab);
        if (listed.empty())
            continue;
        // out is exactly "[" until the first tab object is appended, so a size above 1 means a
        // comma is needed before this tab.
        out += std::string(out.size() > 1 ? "," : "") + "\n  {\"tab\": " + JsonString(tab) +
               ", \"templates\": [";
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const TVLMNewPageItem& t = *listed[i];
            // Here "file" is the full path, while the text list shows only the stem.
            out += std::string(i ? ", " : "") + "{\"caption\": " + JsonString(t.Caption) +
                   ", \"file\": " + JsonString(PathToCp1250(t.FileName)) +
                   ", \"description\": " + JsonString(t.Description) +
                   ", \"author\": " + JsonString(t.Author) +
                   ", \"version\": " + JsonString(t.Version) +
                   ", \"project\": " + (t.Project ? "true" : "false") + "}";
        }
        out += "]}";
    }
    return out + "\n]\n";
}

// By caption, then by file name without extension, then by full path; the
// first template listed wins. Without a name: the dialog's first template.
const TVLMNewPageItem* FindTemplate(const std::vector<TVLMNewPageItem>& items,
                                    const std::string& name) {
    if (name.empty()) {
        for (const std::string& tab : TemplateTabs(items))
            if (const auto listed = TemplatesOfTab(items, tab); !listed.empty())
                return listed.front();
        return nullptr;
    }
    // Captions are trimmed on both sides and compared case-insensitively for ASCII. Stems are
    // compared case-insensitively but untrimmed. A full path must match exactly after conversion
    // from CP1250.
    for (const TVLMNewPageItem& item : items)
        if (SameTextAscii(TrimText(item.Caption), TrimText(name)))
            return &item;
    for (const TVLMNewPageItem& item : items)
        if (SameTextAscii(PathToCp1250(item.FileName.stem()), name))
            return &item;
    for (const TVLMNewPageItem& item : items)
        if (item.FileName == PathFromCp1250(name))
            return &item;
    return nullptr;
}

int RunNewPage(TCliSession& session, const TPageTemplateCommands& c) {
    TCoursePage course(session, c.file, c.item);
    std::error_code ec;
    // The error_code overload makes an unreadable path count as not existing instead of throwing.
    // An existing document is never overwritten.
    if (fs::exists(course.pageFile, ec))
        Fail("CLI_PAGE_EXISTS", "The page already has a document: %s",
             PathToCp1250(course.pageFile));
    const std::vector<TVLMNewPageItem> items = Templates(session, course.paths.CourseDir);
    const std::string name = Utf8ToCp1250(c.templateName);
    const TVLMNewPageItem* chosen = FindTemplate(items, name);
    // Separates having no templates at all from a name that matched none; the second case appends
    // the whole text list to the message.
    if (!chosen && items.empty())
        Fail("CLI_PAGE_TEMPLATE_NONE", "There is no page template.", "");
    if (!chosen)
        Fail("CLI_PAGE_TEMPLATE_NOT_FOUND", "No page template \"%s\". Templates:", name,
             "\n" + TemplateList(items));
    // The library is loaded only after a template has been chosen, so a wrong name fails before
    // that load.
    TLibrary library(session);
    const TNewPageContext context{library.Definitions(), ContentLanguage(), session.guids,
                                  session.prompt, session.clock};
    // On failure the project file is not touched.
    if (!CreatePageFromTemplate(chosen->FileName, course.pageFile, course.paths.CourseResourcesDir,
                                context))
        return kExitFailed; // the document told why
    // A ptNone page becomes ptContent and the project is saved. A page that was already ptContent
    // leaves the project file as it was.
    if (course.item->PageType != ptContent) {
        course.item->PageType = ptContent;
        course.project.SaveToFile(course.project.FileName, false);
    }
    session.output.Message(PathToCp1250(course.pageFile));
    return kExitDone;
}

// Returns the first choice whose definition's "name" attribute, or whose trimmed caption, matches
// the word case-insensitively for ASCII.
const TActionChoice* FindChoice(const std::vector<TActionChoice>& choices,
                                const std::string& word) {
    for (const TActionChoice& choice : choices)
        if (SameTextAscii(choice.definition->GetAttributeText("name"), word) ||
            SameTextAscii(TrimText(choice.caption), TrimText(word)))
            return &choice;
    return nullptr;
}

// Each choice becomes "\n  name - caption", appended below the failure message.
std::string ChoiceList(const std::vector<TActionChoice>& choices) {
    std::string out;
    for (const TActionChoice& choice : choices)
        out += "\n  " + choice.definition->GetAttributeText("name") + " - " + choice.caption;
    return out;
}

// The parameter as the parameter pages store it: form-encoded text, the
// page number of a page jump (given as the page's position), else as typed.
std::string StoredParameter(const TjanXMLNode& action, const std::string& typed,
                            const TProject& project) {
    // Example: typed "7" selects the item at position 7 with a non-zero ParentPosition, and its
    // Id, say 42, is stored as "42". Text such as "7 " or "x" fails the check that every character
    // was consumed. That case, or a position with no page, raises CLI_ACTION_PARAM_PAGE.
    if (ActionJumpsToPage(action)) {
        int position = 0;
        const auto [ptr, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), position);
        if (ec == std::errc() && ptr == typed.data() + typed.size())
            for (const auto& item : project.Items)
                if (item->Position == position && item->ParentPosition != 0)
                    return std::to_string(item->Id);
        Fail("CLI_ACTION_PARAM_PAGE",
             "A page jump takes the position of a page of the course, not \"%s\".", typed);
    }
    // Only a paramType of "text" is URL-encoded; any other type is stored exactly as typed.
    if (action.GetAttributeText("paramType") == "text")
        return UrlEncode(typed);
    return typed;
}

int RunActionAdd(TCliSession& session, const TPageTemplateCommands& c) {
    // --page removes ELEMENT, so 3 words are expected instead of 4. Any other count prints this
    // command's help and returns kExitUsage without going through Fail.
    const std::size_t wanted = c.page ? 3 : 4;
    if (c.words.size() != wanted) {
        session.output.Important(c.actionAdd->help());
        return kExitUsage;
    }
    std::vector<std::string> words;
    for (const std::string& word : c.words)
        words.push_back(Utf8ToCp1250(word));
    TCoursePage course(session, c.file, c.item);
    if (!fs::is_regular_file(course.pageFile))
        Fail("ERROR_FILE_NOT_FOUND", "File not found: %s", PathToCp1250(course.pageFile));
    TLibrary library(session);
    TXMPDocument page(session.guids, session.prompt, session.clock);
    page.SetDefinitions(library.Definitions());
    page.LoadFromFile(course.pageFile);
    if (!page.DocumentNode())
        return kExitFailed; // the document told why

    std::optional<std::string> key;
    if (!c.page) {
        // The element is looked up by its "name" attribute and must carry globalIndex, which
        // becomes the editor's key. With --page the key stays empty.
        const TjanXMLNode* element = page.DocumentNode()->FindChildByAttribute("name", words[0]);
        if (!element || !element->FindAttribute("globalIndex"))
            Fail("CLI_ACTION_ELEMENT_NOT_FOUND", "The page has no element \"%s\".", words[0]);
        key = element->GetAttributeText("globalIndex");
    }
    // Without --page the words are ELEMENT EVENT TARGET ACTION, so at is 1 and the event is
    // words[1], the target words[2] and the action words[3]. With --page each of these moves one
    // place down.
    const std::size_t at = c.page ? 0 : 1;
    TActionsEditor editor(*page.DocumentNode(), *library.tree, library.library, key,
                          ContentLanguage());
    if (!editor.Subject())
        Fail("CLI_ACTION_ELEMENT_NOT_FOUND", "The page has no element \"%s\".", "page");
    const TActionChoice* event = FindChoice(editor.Events(), words[at]);
    if (!event)
        Fail("CLI_ACTION_EVENT_NOT_FOUND", "There is no event \"%s\". Events:", words[at],
             ChoiceList(editor.Events()));
    const TjanXMLNode* target = nullptr;
    // Target names are compared exactly and case-sensitively, unlike events and actions. Because
    // the loop does not break, the last target with that name wins.
    for (const TjanXMLNode* candidate : editor.Targets())
        if (candidate->GetAttributeText("name") == words[at + 1])
            target = candidate;
    if (!target)
        Fail("CLI_ACTION_ELEMENT_NOT_FOUND", "The page has no element \"%s\".", words[at + 1]);
    // The actions offered depend on the chosen target, so the action word is matched against this
    // target's list only.
    const std::vector<TActionChoice> actions = editor.ActionsOf(*target);
    const TActionChoice* action = FindChoice(actions, words[at + 2]);
    if (!action)
        Fail("CLI_ACTION_NOT_FOUND", "The target has no action \"%s\". Actions:", words[at + 2],
             ChoiceList(actions));
    const std::string actionName = action->definition->GetAttributeText("name");
    const bool takes = ActionTakesParameter(*action->definition);
    // A parameter must be given exactly when the action takes one; either mismatch stops the
    // command before anything changes.
    if (takes && !c.param)
        Fail("CLI_ACTION_PARAM_REQUIRED", "The action \"%s\" takes a parameter (--param).",
             actionName);
    if (!takes && c.param)
        Fail("CLI_ACTION_PARAM_NOT_TAKEN", "The action \"%s\" takes no parameter.", actionName);
    const std::string typed = c.param ? Utf8ToCp1250(*c.param) : std::string();
    const std::string parameter =
        takes ? StoredParameter(*action->definition, typed, course.project) : std::string();
    if (!editor.Add({event->definition, target, action->definition, parameter}))
        Fail("CLI_ACTION_ELEMENT_NOT_FOUND", "The page has no element \"%s\".", words[at + 1]);
    editor.Confirm(*page.DocumentNode());
    // Checked before writing, so the page file stays as it was when a value would not survive
    // saving.
    if (!PageSurvivesSaving(page.Tree()))
        Fail("CLI_PARAM_NOT_KEPT",
             "The page file could not keep the value \"%s\"; nothing was saved.", typed);
    page.SaveToFile(course.pageFile);
    return kExitDone;
}

} // namespace

// "page new" and "action add" bind the same c.file and c.item. This works because only one of them
// is chosen in a run.
void AddPageTemplateCommands(CLI::App& app, TPageTemplateCommands& c) {
    CLI::App* page = SubcommandOf(app, "page", "Page documents of a course");
    c.templates =
        page->add_subcommand("templates", "The page templates the designer offers, by tab");
    c.templates->add_flag("--json", c.json, "One JSON array of tabs");

    c.newPage = page->add_subcommand("new", "Make a page's document from a page template");
    c.newPage->add_option("FILE", c.file, "The .vlmproject file")->required();
    c.newPage->add_option("--item", c.item, "The page's position in the course tree")->required();
    c.newPage->add_option("--template", c.templateName,
                          "Caption or file name of the template (default: the first one)");

    CLI::App* action = SubcommandOf(app, "action", "Event actions of page elements");
    c.actionAdd = action->add_subcommand(
        "add", "Connect an event of an element (or of the page) to an action of a target");
    c.actionAdd->add_option("FILE", c.file, "The .vlmproject file")->required();
    c.actionAdd->add_option("--item", c.item, "The page's position in the course tree")->required();
    c.actionAdd->add_flag("--page", c.page, "The page itself is the subject (no ELEMENT)");
    c.actionAdd->add_option("--param", c.param,
                            "The action's parameter; for a page jump the page's position");
    c.actionAdd->add_option("WORDS", c.words, "[ELEMENT] EVENT TARGET ACTION")->required();
}

// Returns nullopt when none of the three commands was chosen, so that main goes on to its other
// commands. Only TCommandFailure is caught here; any other exception passes up unchanged.
std::optional<int> RunPageTemplateCommands(TCliSession& session, const TPageTemplateCommands& c) {
    if (!*c.templates && !*c.newPage && !*c.actionAdd)
        return std::nullopt;
    try {
        if (*c.templates) {
            const std::vector<TVLMNewPageItem> items = Templates(session, {});
            session.output.Result(c.json ? TemplateJson(items) : TemplateList(items), c.json);
            return kExitDone;
        }
        if (*c.newPage)
            return RunNewPage(session, c);
        return RunActionAdd(session, c);
    } catch (const TCommandFailure& failure) {
        session.output.Important(failure.message);
        return kExitFailed;
    }
}

} // namespace vlm::cli
