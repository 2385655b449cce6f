/*
 * Checks a loaded course and gathers findings, each with a severity, the item's position, a code
 * and a message. StructureFindings first adds what opening the course would repair. TPageCheck
 * then visits every item: an outside document must exist, and a content page is loaded without
 * dialogs and checked for unknown components, emptiness, missing media, broken page jumps, broken
 * links and accessibility. RunCheck loads the course and the component library, prints the
 * findings as text or JSON, and fails only when a finding is an error.
 */
#include "CheckCommand.h"
#include "common/AsciiText.h"

#include "CliSession.h"
#include "Json.h"

#include "app/IniLang.h"
#include "common/Encoding.h"
#include "common/StringRoutines.h"
#include "common/StringTools.h"
#include "page/AccessibilityFindings.h"
#include "page/ClassDefinitions.h"
#include "page/ComponentsManager.h"
#include "page/xmp.h"
#include "project/CoursePaths.h"
#include "project/CourseStructure.h"
#include "project/Links.h"
#include "project/Project.h"

#include <charconv>
#include <set>

namespace vlm::cli {

namespace fs = std::filesystem;

namespace {

// The editor name that marks an action whose parameter is a page number.
constexpr const char* kPagePicker = "projectListItems.html";

// Loading a page for the check must not talk to the user: what the document
// would say becomes the finding's message.
class TQuietPrompt : public UserPrompt {
public:
    // Only the last text the document tried to show is kept. It is added to a bad-page finding.
    std::string said;
    int MessageBox(const std::string&, const std::string& text, DialogType, ButtonSet,
                   const std::string&, bool*) override {
        said = text;
        // Every dialog is answered as cancelled.
        return mrCancel;
    }
    int MessageDlg(const std::string& text, DialogType, ButtonSet, int) override {
        said = text;
        return mrCancel;
    }
    void ShowMessage(const std::string& text) override { said = text; }
};

// Web addresses, mailto:, javascript: and "#" fragments name no file or page, so the media and
// link checks skip them.
bool IsAddress(const std::string& value) {
    return value.find("://") != std::string::npos || value.starts_with("mailto:") ||
           value.starts_with("javascript:") || value.starts_with("#");
}

// The whole text must be a decimal integer: "12" passes, while "12a" fails because ptr stops
// before end, and "" fails. Leading spaces and "+" are not accepted.
bool TryParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The actions whose parameter is a page number: those edited in the page picker.
std::set<std::string> PageJumpActions(const TjanXMLNode* definitions) {
    // Without definitions the set stays empty, so no action is checked as a page jump.
    std::set<std::string> names;
    const TjanXMLNode* document = definitions ? DefinitionsDocument(*definitions) : nullptr;
    if (!document)
        return names;
    for (const auto& node : document->Children())
        if (node->GetAttributeText("type") == "action" &&
            node->GetAttributeText("editorName") == kPagePicker)
            names.insert(node->GetAttributeText("name"));
    return names;
}

// One TPageCheck is built per course. It gathers every item id and stamp segment first, so jumps
// and links to later pages are found too. Item must be called for each item, since it sets the
// item that Add reports.
class TPageCheck {
public:
    TPageCheck(const TProject& project, const TCheckContext& context,
               std::vector<TFinding>& findings)
        : context_(context), findings_(findings), jumps_(PageJumpActions(context.definitions)) {
        for (const auto& item : project.Items) {
            ids_.insert(item->Id);
            // Link targets are compared with this middle segment of each item's stamp.
            stamps_.insert(MiddleSegment(item->Stamp));
        }
    }

    void Item(const TProjectItem& item, const TCoursePaths& paths) {
        // This is set before any finding, because Add reads its Position.
        item_ = &item;
        if (item.PageType == ptOutsideDocument) {
            const fs::path document = paths.PageDir(item.Id) / PathFromCp1250(item.Address);
            // An empty address counts as a missing document.
            if (item.Address.empty() || !fs::is_regular_file(document))
                Add("error", "missing-document",
                    CliText("ERROR_FILE_NOT_FOUND", "File not found: %s", PathToCp1250(document)));
            return;
        }
        // Page types other than outside documents and content are not checked.
        if (item.PageType != ptContent)
            return;
        const fs::path file = paths.PageFile(item.Id);
        if (!fs::is_regular_file(file)) {
            Add("error", "missing-page",
                CliText("ERROR_FILE_NOT_FOUND", "File not found: %s", PathToCp1250(file)));
            return;
        }
        Page(file);
    }

private:
    void Add(const char* severity, const char* code, const std::string& message) {
        findings_.push_back({severity, item_->Position, code, message});
    }

    void Page(const fs::path& file) {
        // A new prompt for each page keeps one page's message out of another's finding.
        TQuietPrompt quiet;
        TXMPDocument document(context_.guids, quiet, context_.clock);
        document.SetDefinitions(context_.definitions, &context_.library.DefinitionMap());
        // A loading exception replaces whatever the document said through the prompt.
        try {
            document.LoadFromFile(file);
        } catch (const std::exception& e) {
            quiet.said = e.what();
        }
        TjanXMLNode* root = document.DocumentNode();
        // Without a root node nothing more of the page is checked.
        if (!root) {
            Add("error", "bad-page",
                CliText("ERROR_MESSAGE_NOT_CORRECT_VELLUMAR_FILE", "The file %s is not valid.",
                        PathToCp1250(file)) +
                    (quiet.said.empty() ? "" : " " + quiet.said));
            return;
        }
        int elements = 0;
        std::set<std::string> unknown;
        // "info" children are skipped. A "page" node is checked for actions and links but not
        // counted. Every other child counts as an element and must be a class of the library.
        for (const auto& node : root->Children()) {
            if (node->Name() == "info")
                continue;
            Actions(*node);
            if (node->Name() == "page") {
                Links(*node);
                continue;
            }
            ++elements;
            // The unknown set reports each missing class once per page: two nodes of the same
            // unknown name give one finding.
            if (!context_.library.FindByName(node->Name()) && unknown.insert(node->Name()).second)
                Add("error", "unknown-class",
                    CliText("ERROR_COMPONENT_LOST", "Missing component: %s", node->Name()));
        }
        // A page whose only children are "info" and "page" is a warning, not an error.
        if (elements == 0)
            Add("warning", "empty-page", CliText("CLI_CHECK_EMPTY_PAGE", "The page is empty."));
        Media(document, file.parent_path());
        Accessibility(*root);
    }

    void Accessibility(const TjanXMLNode& root) {
        for (const TAccessibilityFinding& f : AccessibilityFindings(root))
            Add("warning", "accessibility", CliText(f.messageKey, f.messageKey + " %s", f.element));
    }

    void Media(const TXMPDocument& document, const fs::path& pageDir) {
        std::vector<std::string> values;
        document.CollectPathValues(values);
        for (const std::string& value : values) {
            if (IsAddress(value))
                continue;
            // A value passes if it exists as stored (absolute, or relative to the page's folder)
            // or URL-decoded relative to that folder. "my%20pic.png" passes when "my pic.png" is
            // there.
            const fs::path stored = PathFromStoredText(value);
            const fs::path file = stored.is_absolute() ? stored : pageDir / stored;
            const fs::path decoded = pageDir / PathFromStoredText(UrlDecode(value));
            if (!fs::exists(file) && !fs::exists(decoded))
                Add("error", "missing-media",
                    CliText("ERROR_FILE_NOT_FOUND", "File not found: %s", value));
        }
    }

    // Only "action" children of the node's "event" children are looked at, and only actions named
    // in jumps_.
    void Actions(const TjanXMLNode& subject) {
        for (const auto& event : subject.Children()) {
            if (event->Name() != "event")
                continue;
            for (const auto& action : event->Children()) {
                if (action->Name() != "action" || !jumps_.count(action->GetAttributeText("name")))
                    continue;
                const std::string target = TrimText(action->Text());
                int id = 0;
                // A target that is not a number, such as "next", is reported as broken, just like
                // an unknown page number.
                if (!TryParseInt(target, id) || !ids_.count(id))
                    Add("error", "broken-jump",
                        CliText("CLI_CHECK_BROKEN_JUMP",
                                "A page jump leads to page %s, which the course does not have.",
                                target));
            }
        }
    }

    void Links(const TjanXMLNode& page) {
        // Links come from the page node's "links" attribute. A target other than an address must
        // be the stamp segment of some item.
        for (const TPageLink& link : LinksFromText(page.GetAttributeText("links"))) {
            if (IsAddress(link.Target))
                continue;
            // Broken links are warnings, while broken jumps are errors.
            if (link.Target.empty() || !stamps_.count(link.Target))
                Add("warning", "broken-link",
                    CliText("CLI_CHECK_BROKEN_LINK",
                            "The link \"%s\" leads to no page of this course.", link.ShortName));
        }
    }

    // The context and the findings vector belong to the caller and must outlive the check.
    const TCheckContext& context_;
    std::vector<TFinding>& findings_;
    std::set<std::string> jumps_;
    std::set<int> ids_;
    std::set<std::string> stamps_;
    // Null until the first call to Item.
    const TProjectItem* item_ = nullptr;
};

// What opening the course would repair, each an error: the check tells it
// before anything is dropped.
void StructureFindings(const TProject& project, std::vector<TFinding>& findings) {
    // The finding code, translation key and English fallback for one kind of problem.
    struct Text {
        const char* code;
        const char* key;
        const char* fallback;
    };
    const auto text = [](TStructureProblemKind kind) -> Text {
        switch (kind) {
        case TStructureProblemKind::NoRoot:
            return {"no-root", "CLI_CHECK_NO_ROOT", "No item is the course's root."};
        case TStructureProblemKind::SecondRoot:
            return {"second-root", "CLI_CHECK_SECOND_ROOT",
                    "A second root: opening leaves \"%s\" out."};
        case TStructureProblemKind::ParentIsSelf:
            return {"parent-is-self", "CLI_CHECK_PARENT_SELF",
                    "\"%s\" is its own parent: opening leaves it out."};
        case TStructureProblemKind::ParentMissing:
            return {"parent-missing", "CLI_CHECK_PARENT_MISSING",
                    "The parent of \"%s\" is missing: opening leaves it out."};
        case TStructureProblemKind::ParentCycle:
            return {"parent-cycle", "CLI_CHECK_PARENT_CYCLE",
                    "\"%s\" hangs in a circle of parents: opening leaves it out."};
        case TStructureProblemKind::DuplicateId:
            // DuplicateId falls through to the shared return after the switch, as would any kind
            // not listed.
            break;
        }
        return {"duplicate-id", "CLI_CHECK_DUPLICATE_ID",
                "\"%s\" has the page number of another page."};
    };
    // Each problem becomes an error at the position the problem gives.
    for (const TStructureProblem& problem : FindStructureProblems(project)) {
        const Text t = text(problem.kind);
        findings.push_back(
            {"error", problem.position, t.code, CliText(t.key, t.fallback, problem.name)});
    }
    // A cut last item has no position of its own and is reported as item 0.
    if (HasCutLastItem(project.FileName))
        findings.push_back(
            {"error", 0, "cut-item",
             CliText("CLI_CHECK_CUT_ITEM",
                     "The file ends in the middle of an item: opening leaves it out.")});
}

} // namespace

// Structure findings come first, then page findings in the order of project.Items.
std::vector<TFinding> CheckProject(const TProject& project, const TCheckContext& context) {
    std::vector<TFinding> findings;
    StructureFindings(project, findings);
    const TCoursePaths paths = TCoursePaths::ForProjectFile(project.FileName);
    TPageCheck check(project, context, findings);
    for (const auto& item : project.Items)
        check.Item(*item, paths);
    return findings;
}

// Each object goes on its own line, indented by two spaces. No findings give "[]"; one gives "[\n
// {...}\n]".
std::string FindingsJson(const std::vector<TFinding>& findings) {
    std::string out = "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const TFinding& f = findings[i];
        out += i ? ",\n  " : "\n  ";
        out += "{\"severity\": " + JsonString(f.severity) +
               ", \"item\": " + std::to_string(f.item) + ", \"code\": " + JsonString(f.code) +
               ", \"message\": " + JsonString(f.message) + "}";
    }
    return out + (findings.empty() ? "]" : "\n]");
}

// One line per finding, such as "error 3 missing-page: File not found: ...".
std::string FindingsText(const std::vector<TFinding>& findings) {
    std::string out;
    for (const TFinding& f : findings)
        out += f.severity + " " + std::to_string(f.item) + " " + f.code + ": " + f.message + "\n";
    return out;
}

int RunCheck(TCliSession& session, const std::string& file, bool json) {
    TProject project(session.prompt);
    project.LoadFromFile(file);
    TComponentsCollection library(session.prompt);
    const std::unique_ptr<TjanXMLTree> definitions = LoadComponentLibrary(
        library, session.programDir, session.prompt, CurrentLanguage(), session.paths.UserDataDir);
    // If the component library fails to load, no check runs and the run fails.
    if (!definitions)
        return kExitFailed;
    const std::vector<TFinding> findings =
        CheckProject(project, {library, definitions.get(), session.guids, session.clock});
    // JSON is printed even when empty. Text mode prints the success message instead of an empty
    // list.
    if (json)
        session.output.Result(FindingsJson(findings), true);
    else if (!findings.empty())
        session.output.Result(FindingsText(findings));
    else
        session.output.Result(CliText("CLI_CHECK_OK", "No problems found: %s",
                                      PathToCp1250(std::filesystem::absolute(file))));
    // Any error fails the run; warnings alone end it as done.
    for (const TFinding& f : findings)
        if (f.severity == "error")
            return kExitFailed;
    return kExitDone;
}

} // namespace vlm::cli
