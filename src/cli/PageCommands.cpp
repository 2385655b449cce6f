/*
 * Implements the `page show` and `element add|set|delete|order` subcommands. The constructor
 * registers them with CLI11, binding their arguments to members of TPageCommands. Run loads the
 * project and finds the item by its tree position. It opens that item's page file in a
 * TDesignerSession. It then either prints the page's elements or applies one change through the
 * designer and saves the page. Invalid arguments are thrown as TBadInput and caught at the end of
 * Run. Every NAME=VALUE is validated before the page is touched.
 */
#include "PageCommands.h"

#include "CliSession.h"
#include "Json.h"

#include "common/Encoding.h"
#include "common/StringTools.h"
#include "designer/DesignerSession.h"
#include "designer/ElementRecords.h"
#include "designer/SurfaceGeometry.h"
#include "page/ClassDefinitions.h"
#include "project/CourseMessages.h"
#include "project/CoursePaths.h"
#include "project/Project.h"

#include <optional>

namespace vlm::cli {

namespace {

// A bad argument: told, and the command ends with exit code 1.
struct TBadInput {
    // `key` names the language text; `argument` is filled into it.
    std::string key, argument;
};

std::pair<int, int> ParsePair(const std::string& text) {
    // "12,34" gives {12, 34}. "12", "a,3" and "12," throw CLI_BAD_POINT.
    const std::size_t comma = text.find(',');
    int a = 0, b = 0;
    if (comma == std::string::npos || !ParseWholeNumber(text.substr(0, comma), a) ||
        !ParseWholeNumber(text.substr(comma + 1), b))
        throw TBadInput{"CLI_BAD_POINT", Utf8ToCp1250(text)};
    return {a, b};
}

bool IsGeometry(const std::string& name) {
    // The four geometry attributes are accepted for any element, even without a definition.
    return name == "x" || name == "y" || name == "width" || name == "height";
}

// The value as the property editors store it: the standard grid keeps typed
// kinds (numbers, colours, flags, paths) as typed, the HTML editors store
// free text URL-encoded.
std::string StoredValue(const TDefinitionMap& definitions, const TjanXMLNode& element,
                        const std::string& name, const std::string& value) {
    // The name and the geometry are stored as typed.
    if (IsGeometry(name) || name == "name")
        return value;
    const std::string type = LookupPropertyAttribute(definitions, element.Name(), "type", name);
    // A property whose definition has no type attribute is stored URL-encoded. A typed property is
    // stored unchanged.
    return type.empty() ? UrlEncode(value) : value;
}

// The value survives writing and reading the page file unchanged.
bool FileKeeps(const std::string& name, const std::string& value) {
    // The value is written into a one-attribute node, serialised, and parsed back.
    TjanXMLNode probe("probe");
    probe.AddAttribute(name, value);
    TjanXMLTree tree;
    tree.LoadFromText(probe.ToXml(0));
    const TjanXMLNode* read = tree.FirstChild();
    // The check passes only if exactly that one attribute returns with the same name and value.
    return read && read->Attributes().size() == 1 && read->Attributes()[0]->Name == name &&
           read->Attributes()[0]->Value == value;
}

// Checks every NAME=VALUE before anything changes; the stored values.
std::vector<std::pair<std::string, std::string>> Assignments(const std::vector<std::string>& texts,
                                                             const TXMPDocument& document,
                                                             const TjanXMLNode& element) {
    const TDefinitionMap& definitions = document.DefinitionMap();
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& utf8 : texts) {
        // Each assignment is split at its first '=' after conversion to cp1250, so values may
        // contain further '=' signs.
        const std::string text = Utf8ToCp1250(utf8);
        const std::size_t eq = text.find('=');
        // "=5" and "width" without '=' are both rejected.
        if (eq == std::string::npos || eq == 0)
            throw TBadInput{"CLI_BAD_ASSIGNMENT", text};
        const std::string name = text.substr(0, eq), value = text.substr(eq + 1);
        // id and globalIndex cannot be set through assignments.
        if (name == "id" || name == "globalIndex")
            throw TBadInput{"CLI_PROPERTY_FIXED", name};
        // A name is accepted if the element already has it, if it is a geometry attribute, or if
        // the class definition declares a property of that name.
        const bool known =
            element.FindAttribute(name) || IsGeometry(name) ||
            !LookupPropertyAttribute(definitions, element.Name(), "name", name).empty();
        if (!known)
            throw TBadInput{"CLI_UNKNOWN_PROPERTY", name};
        int number = 0;
        // This lookup runs for every assignment, but only a `name` assignment uses it.
        const TjanXMLNode* other = document.DocumentNode()->FindChildByAttribute("name", value);
        // Geometry must be a whole number. A new name must be a valid identifier not held by
        // another element; renaming an element to its own name passes.
        if ((IsGeometry(name) && !ParseWholeNumber(value, number)) ||
            (name == "name" && (!IsValidIdentifier(value) || (other && other != &element))))
            throw TBadInput{"CLI_VALUE_NOT_KEPT", name};
        const std::string stored = StoredValue(definitions, element, name, value);
        if (!FileKeeps(name, stored))
            throw TBadInput{"CLI_VALUE_NOT_KEPT", name};
        // All assignments are returned only after all of them pass, so one bad assignment leaves
        // the page unchanged.
        out.emplace_back(name, stored);
    }
    return out;
}

std::string EventsJson(const TjanXMLNode& element) {
    std::string out = "[";
    bool first = true;
    // Only "event" children are listed. Each event gives its name and its text as code.
    for (const auto& ev : element.Children()) {
        if (ev->Name() != "event")
            continue;
        out += std::string(first ? "" : ", ") +
               "{\"name\": " + JsonString(ev->GetAttributeText("name")) +
               ", \"code\": " + JsonString(ev->Text()) + ", \"actions\": [";
        bool firstAction = true;
        // Every child of an event is taken as an action, with its object, name and text as param.
        for (const auto& action : ev->Children()) {
            out += std::string(firstAction ? "" : ", ") +
                   "{\"object\": " + JsonString(action->GetAttributeText("object")) +
                   ", \"name\": " + JsonString(action->GetAttributeText("name")) +
                   ", \"param\": " + JsonString(action->Text()) + "}";
            firstAction = false;
        }
        out += "]}";
        first = false;
    }
    return out + "]";
}

bool IsElement(const TjanXMLNode& node) {
    // A node is an element when it has a name attribute and is neither the page nor the info node.
    return node.Name() != "page" && node.Name() != "info" && node.FindAttribute("name");
}

std::string ShowJson(const TjanXMLNode& document) {
    std::string out = "[";
    bool first = true;
    for (const auto& e : document.Children()) {
        if (!IsElement(*e))
            continue;
        out += std::string(first ? "\n  " : ",\n  ") + "{\"class\": " + JsonString(e->Name()) +
               ", \"name\": " + JsonString(e->GetAttributeText("name")) +
               ", \"globalIndex\": " + JsonString(e->GetAttributeText("globalIndex"));
        // A missing geometry attribute is shown as "10".
        for (const char* g : {"x", "y", "width", "height"})
            out += ", \"" + std::string(g) + "\": " + JsonString(GetAttributeOr(e.get(), g, "10"));
        out += ", \"properties\": {";
        bool firstProperty = true;
        // The properties hold every attribute, the name and geometry included, each URL-decoded.
        for (const auto& a : e->Attributes()) {
            out += std::string(firstProperty ? "" : ", ") + JsonString(a->Name) + ": " +
                   JsonString(UrlDecode(a->Value));
            firstProperty = false;
        }
        out += "}, \"events\": " + EventsJson(*e) + "}";
        first = false;
    }
    // A page without elements prints "[]" followed by a newline.
    return out + (first ? "]\n" : "\n]\n");
}

std::string ShowText(const TjanXMLNode& document) {
    std::string out;
    for (const auto& e : document.Children()) {
        if (!IsElement(*e))
            continue;
        // Each element's line is like "btn1  [button, 3]  10,20 100x30", with the same "10"
        // default for missing geometry.
        out += e->GetAttributeText("name") + "  [" + e->Name() + ", " +
               e->GetAttributeText("globalIndex") + "]  " + GetAttributeOr(e.get(), "x", "10") +
               "," + GetAttributeOr(e.get(), "y", "10") + " " +
               GetAttributeOr(e.get(), "width", "10") + "x" +
               GetAttributeOr(e.get(), "height", "10") + "\n";
        // The name and geometry attributes appear in the heading line, so they are left out of the
        // property lines.
        for (const auto& a : e->Attributes())
            if (a->Name != "name" && !IsGeometry(a->Name))
                out += "    " + a->Name + " = " + UrlDecode(a->Value) + "\n";
        for (const auto& ev : e->Children())
            if (ev->Name() == "event")
                out += "    on " + ev->GetAttributeText("name") + ": " +
                       std::to_string(ev->ChildCount()) + " action(s)\n";
    }
    return out;
}

} // namespace

TPageCommands::TPageCommands(CLI::App& app) {
    // Every subcommand takes the project file and the item position as required arguments.
    const auto fileAndItem = [this](CLI::App* sub) {
        sub->add_option("FILE", file_, "The .vlmproject file")->required();
        sub->add_option("--item", item_, "Position of the item in the course tree")->required();
    };
    page_ = app.add_subcommand("page", "Pages of a course");
    // Each parent command needs exactly one subcommand.
    page_->require_subcommand(1);
    show_ = page_->add_subcommand("show", "Elements of a page in drawing order");
    fileAndItem(show_);
    show_->add_flag("--json", json_, "One JSON array");

    element_ = app.add_subcommand("element", "Elements of a page");
    element_->require_subcommand(1);
    add_ = element_->add_subcommand("add", "Add an element of a component class");
    fileAndItem(add_);
    add_->add_option("CLASS", className_, "Component class")->required();
    add_->add_option("--at", at_, "Position X,Y")->required();
    add_->add_option("--size", size_, "Size W,H");
    // add and set share assignments_, and set, delete and order share element_name_; only one
    // subcommand runs at a time.
    add_->add_option("--set", assignments_, "NAME=VALUE");
    set_ = element_->add_subcommand("set", "Set properties of an element");
    fileAndItem(set_);
    set_->add_option("ELEMENT", element_name_, "Element name")->required();
    set_->add_option("ASSIGNMENTS", assignments_, "NAME=VALUE ...")->required();
    delete_ = element_->add_subcommand("delete", "Delete an element (--yes answers the question)");
    fileAndItem(delete_);
    delete_->add_option("ELEMENT", element_name_, "Element name")->required();
    order_ = element_->add_subcommand("order", "Bring an element to the front or send it back");
    fileAndItem(order_);
    order_->add_option("ELEMENT", element_name_, "Element name")->required();
    CLI::Option_group* side =
        order_->add_option_group("side", "Where the element goes: exactly one of these");
    side->add_flag("--front", front_, "On top of every other element");
    side->add_flag("--back", back_, "Below every other element");
    // The group makes --front and --back mutually exclusive and requires one of them, so Run may
    // treat a false front_ as --back.
    side->require_option(1);
}

bool TPageCommands::Selected() const {
    // True when either top-level command was given on the command line.
    return *page_ || *element_;
}

int TPageCommands::Run(TCliSession& session) const {
    TProject project(session.prompt);
    // The project is loaded before the try block, so only failures from inside the block are
    // reported as bad input.
    project.LoadFromFile(file_);
    const TProjectItem* item = project.FindByPosition(item_);
    const TCoursePaths paths = TCoursePaths::ForProjectFile(file_);
    try {
        if (!item)
            throw TBadInput{"CLI_ITEM_NOT_FOUND", std::to_string(item_)};
        // The page file is found from the item's id, not its position.
        const std::filesystem::path pageFile = paths.PageFile(item->Id);
        if (!std::filesystem::is_regular_file(pageFile))
            throw TBadInput{"CLI_ITEM_NO_PAGE", std::to_string(item_)};

        TComponentsCollection library(session.prompt);
        const std::unique_ptr<TjanXMLTree> definitions =
            LoadComponentLibrary(library, session.programDir, session.prompt, CurrentLanguage(),
                                 session.paths.UserDataDir);
        // Without the component library nothing can be shown or changed.
        if (!definitions)
            return kExitFailed;
        TDesignerSession designer(session.prompt, session.guids, session.clock, *definitions,
                                  &library);
        designer.SetCoursePaths(paths);
        if (!designer.OpenPage(pageFile, item->Name))
            return kExitFailed;
        TjanXMLNode* doc = designer.Document().DocumentNode();
        // show returns before any change, so the page is never saved for it.
        if (*show_) {
            if (json_)
                session.output.Result(ShowJson(*doc), true);
            else
                session.output.Result(ShowText(*doc));
            return kExitDone;
        }
        TjanXMLNode* element = nullptr;
        // Every subcommand except add works on an existing, named element of the page.
        if (!*add_) {
            element = doc->FindChildByAttribute("name", Utf8ToCp1250(element_name_));
            if (!element || !IsElement(*element))
                throw TBadInput{"CLI_ELEMENT_NOT_FOUND", Utf8ToCp1250(element_name_)};
        }
        if (*add_) {
            const std::string cls = Utf8ToCp1250(className_);
            const TjanXMLNode* definition = designer.Document().DefinitionMap().Named(cls);
            // The name must refer to a class definition, not to some other kind of definition
            // node.
            if (!definition || definition->Name() != "class")
                throw TBadInput{"CLI_CLASS_NOT_FOUND", cls};
            const auto [x, y] = ParsePair(at_);
            const std::optional<std::pair<int, int>> size =
                size_.empty() ? std::nullopt : std::optional(ParsePair(size_));
            // Checked on a detached element of the class before the page changes.
            const std::unique_ptr<TjanXMLNode> probe =
                ResolveClass(designer.Document().DefinitionMap(), *definition);
            const auto values = Assignments(assignments_, designer.Document(), *probe);
            element = designer.CreateElement(cls, x, y);
            if (!element)
                return kExitFailed;
            // The size is applied after creation and replaces the width and height the element was
            // created with.
            if (size) {
                const auto [width, height] = size.value();
                element->SetAttribute("width", std::to_string(width));
                element->SetAttribute("height", std::to_string(height));
            }
            for (const auto& [name, value] : values)
                element->SetAttribute(name, value);
        } else if (*set_) {
            const auto values = Assignments(assignments_, designer.Document(), *element);
            // The attributes are set inside the designer's Change call rather than directly on the
            // node.
            designer.Change([&] {
                for (const auto& [name, value] : values)
                    element->SetAttribute(name, value);
            });
        } else if (*delete_) {
            // The element is selected by its frame index. Deletion is allowed only when the
            // designer's current record is then this element.
            designer.PressSelect(designer.Frames().IndexOf(element));
            const TDeleteResult result = designer.CurrentRecord() == element
                                             ? designer.DeleteCommand()
                                             : TDeleteResult::NotAllowed;
            if (result == TDeleteResult::NotAllowed)
                throw TBadInput{"CLI_ELEMENT_NOT_DELETABLE", element->GetAttributeText("name")};
            // Any result other than Deleted or NotAllowed ends the run as cancelled without
            // saving.
            if (result != TDeleteResult::Deleted)
                return kExitCancelled;
        } else if (*order_) {
            // Only an element present in the designer's frames can be reordered.
            if (designer.Frames().IndexOf(element) < 0)
                throw TBadInput{"CLI_ELEMENT_NOT_DRAWN", element->GetAttributeText("name")};
            designer.SelectElement(element);
            if (front_)
                designer.BringToFront();
            else
                designer.SendToBack();
        }
        // Every change path ends here; the exit code follows from whether the page could be saved.
        return designer.SavePage() ? kExitDone : kExitFailed;
    } catch (const TBadInput& bad) {
        // The language text named by the key is filled with the argument and printed as important;
        // the exit code is kExitFailed.
        session.output.Important(LangTextWith(bad.key, bad.argument));
        return kExitFailed;
    }
}

} // namespace vlm::cli
