/*
 * Collects UI components from folders of definition.xml files and keeps the order in which the
 * palette lists them. LoadLibrary scans the program's components folder, seeds the order with the
 * built-in names, reads components.xml, and then does the same for the user folders; each
 * definition file becomes a TComponentItem that records the paths of the files in its folder and
 * the classes it includes. Items call back into their owning collection to look up names, show
 * prompts and reach the definition map, which SetDefinitions must have set before
 * DefaultPropertyValue is used. Head scripts are gathered with includes first and each item once,
 * until ResetIncluded clears the flags for the next round.
 */
#include "page/ComponentsManager.h"

#include "app/IniLang.h"
#include "app/Log.h"
#include "common/AsciiText.h"
#include "common/Encoding.h"
#include "common/FileWrite.h"
#include "common/FilesTools.h"
#include "page/ClassDefinitions.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace fs = std::filesystem;

namespace vlm {

// The palette leads with these names; a name with no loaded item produces no entry.
const std::vector<std::string> kBuiltInComponentOrder = {
    "image",    "text",      "button",    "input", "checkbox", "radiobutton",
    "trackbar", "popup",     "rectangle", "audio", "video",    "flash",
    "DDBasket", "DDElement", "timer",     "combo", "list",     "html"};

namespace {

bool IsDefinitionFileName(const std::string& name) {
    // The match ignores ASCII case, so "Definition.XML" also counts.
    return SameTextAscii(name, "definition.xml");
}

// The non-hidden entries of a folder in name order.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    // The first error ends the listing silently, leaving only the entries read so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.')
            entries.push_back(*it);
    }
    // Sorting by name makes the scan order, and with it the order of items_, the same from run to
    // run.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return entries;
}

} // namespace

void TComponentItem::Load(const fs::path& definitionFile) {
    // ClassNode and ComponentNode point into Definition and are null when the file lacks those
    // elements. The file paths below are derived whether or not the files exist.
    Definition.LoadFromFile(definitionFile);
    ClassNode = Definition.FindDescendant("class");
    ComponentNode = Definition.FindDescendant("component");
    DefinitionFile = definitionFile;
    Folder = definitionFile.parent_path();
    EditorFile = Folder / "editor.html";
    StyleFile = Folder / "style.html";
    BodyScriptFile = Folder / "body.js";
    BodyHtmlFile = Folder / "body.html";
    PreviewScriptFile = Folder / "preview.js";
    HeadScriptFile = Folder / "head.js";
    IconFile = Folder / "icon.bmp";
    ResourcesFolder = Folder / "resources";
    // Cleared so that reloading an item does not add its include list a second time; duplicate and
    // empty class names are dropped.
    Includes.clear();
    if (!ComponentNode)
        return;
    TjanXMLNodeList includes;
    ComponentNode->CollectDescendants("include", includes);
    for (const TjanXMLNode* inc : includes) {
        const std::string name = inc->GetAttributeText("className");
        if (!name.empty() && std::find(Includes.begin(), Includes.end(), name) == Includes.end())
            Includes.push_back(name);
    }
}

std::string TComponentItem::GetName() const {
    return ClassNode ? ClassNode->GetAttributeText("name") : std::string();
}

std::string TComponentItem::GetType() const {
    return ClassNode ? ClassNode->GetAttributeText("type") : std::string();
}

std::string TComponentItem::GetHint() const {
    const TjanXMLNode* info = ClassNode ? ClassNode->FindChild("info") : nullptr;
    if (!info)
        return {};
    TjanXMLNodeList hints;
    info->CollectDescendants("hint", hints);
    const std::string language = ContentLanguage();
    // A hint in the content language comes first, then the first non-empty hint in any language,
    // then an empty string.
    for (const TjanXMLNode* h : hints)
        if (h->GetAttributeText("lang") == language)
            return h->Text();
    for (const TjanXMLNode* h : hints)
        if (!h->Text().empty())
            return h->Text();
    return {};
}

void TComponentItem::CollectHeadScripts(std::string& out, const THeadScriptReader& read) {
    // Trace for A includes B and B includes A: A visits B, B's visit back to A stops here, B
    // appends its script, and then A appends its own.
    if (collecting_)
        return; // an include cycle closes here
    collecting_ = true;
    for (const std::string& name : Includes)
        if (TComponentItem* included = owner_.FindByName(name))
            included->CollectHeadScripts(out, read);
    collecting_ = false;
    // Set before the script is read, so a missing file is reported only once per round.
    if (HeadIncluded)
        return;
    HeadIncluded = true;
    const std::string* script = nullptr;
    std::optional<std::string> own;
    if (read) {
        // A reader, when given, decides the text; a null result counts as a missing file.
        script = read(HeadScriptFile);
    } else {
        std::error_code ec;
        if (fs::is_regular_file(HeadScriptFile, ec))
            own = ReadFileBytes(HeadScriptFile);
        if (own)
            script = &*own;
    }
    if (script) {
        out += *script;
        return;
    }
    const std::string path = PathToCp1250(HeadScriptFile);
    const std::string name = GetName();
    // The 64 extra bytes hold the fixed wording of the message; snprintf truncates if it is
    // longer.
    std::vector<char> text(path.size() + name.size() + 64);
    std::snprintf(text.data(), text.size(), "Brakuje pliku <%s> dla komponentu [%s].", path.c_str(),
                  name.c_str());
    owner_.Prompt().MessageBox({}, text.data(), DialogType::Warning, kButtonsOK);
}

std::string TComponentItem::DefaultPropertyValue(std::string_view propertyName) const {
    // Reads the owner's definition map, so SetDefinitions must have been called first.
    return LookupPropertyAttribute(owner_.DefinitionMap(), GetName(), "defaultValue", propertyName);
}

void TComponentsCollection::SetDefinitions(const TjanXMLNode* definitionsDocument) {
    definitions_ = definitionsDocument;
    // The collection keeps only a pointer to the document; the tree stays owned by the caller.
    definitionMap_ = std::make_shared<TDefinitionMap>(definitionsDocument);
}

void TComponentsCollection::LoadLibrary(const fs::path& programDir, const fs::path& userDataDir) {
    ScanFolder(programDir / "components");
    // The built-in names enter the order before any components.xml, so they lead the palette.
    // Program items come before user items in items_, so FindByName prefers a program component
    // when two share a name.
    AddBuiltInOrder();
    LoadOrder(programDir / "components" / "components.xml");
    std::vector<fs::path> own = {programDir / "user_defined" / "components"};
    if (!userDataDir.empty())
        own.push_back(userDataDir / "components");
    for (const fs::path& folder : own) {
        ScanFolder(folder);
        LoadOrder(folder / "components.xml");
    }
}

void TComponentsCollection::ScanFolder(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        return;
    // A path that is not a folder has its parent folder scanned instead.
    const fs::path root = fs::is_directory(path, ec) ? path : path.parent_path();
    // Depth-first with an explicit stack of (entries, next index); folders
    // reached twice through links are entered once.
    struct Level {
        std::vector<fs::directory_entry> entries;
        std::size_t next = 0;
    };
    std::set<fs::path> entered;
    // Entering folders by canonical path keeps a link back to an ancestor from looping.
    entered.insert(fs::weakly_canonical(root, ec));
    std::vector<Level> stack;
    stack.push_back({SortedEntries(root)});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next >= level.entries.size()) {
            stack.pop_back();
            continue;
        }
        // The entry is copied because the push below may reallocate the stack, invalidating the
        // level reference, which is not used afterwards.
        const fs::directory_entry entry = level.entries[level.next++];
        if (entry.is_directory(ec)) {
            if (entered.insert(fs::weakly_canonical(entry.path(), ec)).second)
                stack.push_back({SortedEntries(entry.path())});
        } else if (IsDefinitionFileName(entry.path().filename().string())) {
            AddComponent(entry.path());
        }
    }
}

TComponentItem* TComponentsCollection::AddComponent(const fs::path& definitionFile) {
    ProgramLog().WriteFormat(LogLevel::Info, "Dodanie komponentu do kolekcji (%s)",
                             PathToCp1250(definitionFile).c_str());
    auto item = std::make_unique<TComponentItem>(*this);
    item->Load(definitionFile);
    // Items are never merged by name, so a duplicate class is kept as a second item.
    items_.push_back(std::move(item));
    return items_.back().get();
}

void TComponentsCollection::AddToOrder(const std::string& className) {
    if (std::find(order_.begin(), order_.end(), className) == order_.end())
        order_.push_back(className);
}

void TComponentsCollection::AddBuiltInOrder() {
    for (const std::string& name : kBuiltInComponentOrder)
        AddToOrder(name);
}

void TComponentsCollection::LoadOrder(const fs::path& file) {
    // The start of the order load is logged even when the file is missing.
    ProgramLog().Write("LoadStruct", LogLevel::Begin);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return;
    TjanXMLTree tree;
    tree.LoadFromFile(file);
    ProgramLog().Write("  Loaded XML", LogLevel::Info);
    const TjanXMLNode* order = tree.FindDescendant("struct");
    if (!order)
        return;
    ProgramLog().WriteFormat(LogLevel::Info, "  Node Struct, count %d",
                             static_cast<int>(order->ChildCount()));
    for (const auto& child : order->Children()) {
        std::string name;
        // Each child of "struct" with a non-empty className is appended unless it is already in
        // the order, whatever its tag name.
        if (child->TryGetAttribute("className", name) && !name.empty())
            AddToOrder(name);
    }
}

TComponentItem* TComponentsCollection::FindByName(const std::string& className) const {
    // Asked for every element of every page: the names are compared in place.
    for (const auto& item : items_) {
        const TjanXMLAttribute* name =
            item->ClassNode ? item->ClassNode->FindAttribute("name") : nullptr;
        // An empty className matches the first item that has no class node or no "name" attribute.
        if (name ? name->Value == className : className.empty())
            return item.get();
    }
    return nullptr;
}

std::vector<TPaletteEntry> TComponentsCollection::PaletteEntries(const std::string& type) const {
    std::vector<TPaletteEntry> entries;
    std::error_code ec;
    // Entries follow order_, and every item with that name and type is listed; items whose name is
    // not in order_ never appear. The icon is set only when the file exists.
    for (const std::string& name : order_) {
        for (const auto& item : items_) {
            if (item->GetType() != type || item->GetName() != name)
                continue;
            TPaletteEntry e{item.get(), name, item->GetHint(), {}};
            if (fs::is_regular_file(item->IconFile, ec))
                e.IconFile = item->IconFile;
            entries.push_back(std::move(e));
        }
    }
    return entries;
}

void TComponentsCollection::MergeDefinitions(TjanXMLNode& tree) const {
    TjanXMLNode* target = DefinitionsDocument(tree);
    if (!target)
        return;
    for (const auto& item : items_) {
        const TjanXMLNode* source = item->Definition.FindDescendant("document");
        if (!source)
            continue;
        // Clones are appended in items_ order, after whatever the tree already holds.
        for (const auto& child : source->Children())
            target->AppendChild(child->Clone());
    }
}

void TComponentsCollection::ResetIncluded() {
    for (const auto& item : items_)
        item->HeadIncluded = false;
}

void TComponentsCollection::CopyClassResources(const std::string& className,
                                               const fs::path& courseResourcesDir) const {
    const TComponentItem* item = FindByName(className);
    if (!item)
        return;
    std::vector<const TComponentItem*> sources{item};
    // Only direct includes are added, not the includes of included classes.
    for (const std::string& name : item->Includes)
        if (const TComponentItem* included = FindByName(name))
            sources.push_back(included);
    for (const TComponentItem* source : sources)
        if (IsRealFolder(source->ResourcesFolder))
            CopyFolder(source->ResourcesFolder, courseResourcesDir, false, 0, false, kAttrArchive);
}

} // namespace vlm
