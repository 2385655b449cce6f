/*
 * Holds one page document as an XML tree and keeps it in step with the class definitions. Loading
 * from text or from a file ends in Bind. Bind finds the "document" and "info" nodes and gives the
 * page and the document an id when they lack one. If SetDefinitions was called first, it also
 * fills in missing properties and events of each top-level element from its class shape, and tells
 * the observers when properties changed. The definition index is borrowed from the caller when it
 * covers the same document; otherwise it is built and owned here. Pasting, info stamps and path
 * rewrites work on the bound nodes.
 */
#include "page/xmp.h"

#include "app/IniLang.h"
#include "common/Encoding.h"
#include "common/StringTools.h"
#include "page/ClassDefinitions.h"
#include "page/PageErrors.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vlm {

namespace {

// A whole decimal integer with an optional sign, or nothing.
bool ParseInt(const std::string& text, int& value) {
    // A leading plus is skipped because from_chars accepts only a minus; a lone "+" keeps start at
    // 0 and fails. For example, "+12" gives 12, "12a" fails because end stops short, and "" fails
    // because first equals last.
    std::size_t start = text.size() > 1 && text[0] == '+' ? 1 : 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && first != last;
}

// Any text that is not a whole integer reads as 0, including a number out of int range, because
// from_chars then reports an error.
int IntOrZero(const std::string& text) {
    int value = 0;
    return ParseInt(text, value) ? value : 0;
}

} // namespace

TXMPDocument::TXMPDocument(GuidSource& guids, UserPrompt& prompt, const Clock& clock)
    : guids_(guids), prompt_(prompt), clock_(clock),
      ownDefinitionMap_(std::make_unique<TDefinitionMap>(nullptr)),
      definitionMap_(ownDefinitionMap_.get()) {
    // A new document already holds an empty "document" element, so it has a child that SaveToFile
    // will write.
    tree_.AddChild("document");
}

std::string TXMPDocument::AsText() const {
    return tree_.AsText();
}

void TXMPDocument::LoadFromText(const std::string& text) {
    tree_.LoadFromText(text);
    fileName_.clear();
    Bind();
}

void TXMPDocument::LoadFromFile(const fs::path& fileName) {
    try {
        tree_.LoadFromFile(fileName);
    } catch (const EFOpenError& e) {
        // The tree is emptied, and the document becomes one that SaveToFile refuses to write, so
        // the page file on disk survives the failed load. The error is shown to the user and not
        // thrown.
        tree_.DeleteChildren();
        tree_.DeleteAttributes();
        documentNode_ = infoNode_ = nullptr;
        fileName_.clear();
        prompt_.ShowMessage(std::string(kOpenError) + e.what());
        return;
    }
    fileName_ = fileName;
    Bind();
}

void TXMPDocument::SaveToFile(const fs::path& fileName) {
    // A document left empty by a failed load must not wipe the page file.
    if (fileName.empty() || tree_.Children().empty())
        return;
    std::error_code ec;
    const fs::path folder = fileName.parent_path();
    if (!folder.empty()) {
        // Missing folders are created. The error code is ignored, and the is_directory check alone
        // decides whether to go on, so a folder that cannot be created ends the save without a
        // message.
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec))
            return;
    }
    // The rename would replace even a read-only file or swap out a folder:
    // such a target is one that cannot be opened for writing.
    if (fs::exists(fs::symlink_status(fileName, ec)) &&
        (fs::is_directory(fileName, ec) || ::access(fileName.c_str(), W_OK) != 0)) {
        // For a folder the reason is EISDIR; otherwise the reason is whatever errno holds after
        // the access check.
        const int err = fs::is_directory(fileName, ec) ? EISDIR : errno;
        prompt_.ShowMessage(std::string(kSaveError) + "Cannot open file \"" +
                            PathToCp1250(fileName) + "\". " + std::strerror(err));
        return;
    }
    // This call can still throw EFCreateError, and unlike a load failure it is not caught here.
    tree_.SaveToFile(fileName);
}

void TXMPDocument::AddObserver(TXMPDocumentObserver* observer) {
    // A null observer and one already listed are ignored, so each observer is told once per
    // notification.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void TXMPDocument::RemoveObserver(TXMPDocumentObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TXMPDocument::NotifyChanged() {
    // An observer may remove itself or others while being told.
    const std::vector<TXMPDocumentObserver*> observers = observers_;
    // Observers removed during the loop are skipped by the check against the live list, and
    // observers added during it are not told this time.
    for (TXMPDocumentObserver* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            observer->DocumentChanged(*this);
}

void TXMPDocument::SetDefinitions(const TjanXMLNode* definitions, const TDefinitionMap* map) {
    definitions_ = definitions;
    // A map that is passed in is used only when it indexes this same definitions node. Otherwise a
    // map is built here, and for null definitions it is an empty map, so definitionMap_ is never
    // null.
    definitionsDocument_ = definitions ? vlm::DefinitionsDocument(*definitions) : nullptr;
    if (map && map->Document() == definitionsDocument_) {
        ownDefinitionMap_.reset();
        // The borrowed map is not owned here and must stay alive for as long as this document uses
        // it.
        definitionMap_ = map;
        return;
    }
    ownDefinitionMap_ = std::make_unique<TDefinitionMap>(definitionsDocument_);
    definitionMap_ = ownDefinitionMap_.get();
}

void TXMPDocument::Bind() {
    // The first "document" at any depth is bound. The "info" node is looked up in the whole tree
    // and is added under "document" only when none exists.
    documentNode_ = tree_.FindDescendant("document");
    infoNode_ = nullptr;
    if (!documentNode_)
        return;
    infoNode_ = tree_.FindDescendant("info");
    if (!infoNode_)
        infoNode_ = documentNode_->AddChild("info");
    if (TjanXMLNode* page = documentNode_->FindDescendant("page"))
        if (page->GetAttributeText("id").empty())
            page->SetAttribute("id", guids_.NewGuid());
    if (documentNode_->GetAttributeText("id").empty())
        documentNode_->SetAttribute("id", guids_.NewGuid());
    // Completion needs definitions, so a document loaded before SetDefinitions keeps its
    // attributes exactly as they were read.
    if (!definitionsDocument_)
        return;
    bool changed = false;
    // Putting changed last in the "||" keeps CompleteElement running for every element, even after
    // one element has reported a change. Properties are all completed before any events, and only
    // property changes lead to a notification.
    for (const auto& element : documentNode_->Children())
        changed = CompleteElement(*element) || changed;
    for (const auto& element : documentNode_->Children())
        CompleteEvents(*element);
    if (changed)
        NotifyChanged();
}

bool TXMPDocument::CompleteElement(TjanXMLNode& element) {
    // The element's tag is looked up as a top-level name of any tag. An element whose tag matches
    // nothing indexed is left alone.
    const TjanXMLNode* cls = definitionMap_->Named(element.Name());
    const TDefinitionMap::TClassShape* shape = cls ? definitionMap_->Shape(*cls) : nullptr;
    if (!shape)
        return false;
    // The element's attributes by name, the first of each name first: every
    // property is looked up, and a scan per property is quadratic in them.
    std::vector<std::pair<std::string_view, TjanXMLAttribute*>> present;
    present.reserve(element.Attributes().size() + shape->properties.size());
    for (const auto& a : element.Attributes())
        present.emplace_back(a->Name, a.get());
    const auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
    // stable_sort keeps duplicates of a name in their original order, so lower_bound lands on the
    // first one, which is the one FindAttribute would return.
    std::stable_sort(present.begin(), present.end(), byName);
    bool changed = false;
    const std::string language = ContentLanguage();
    for (const TDefinitionMap::TProperty& property : shape->properties) {
        const auto at = std::lower_bound(present.begin(), present.end(),
                                         std::make_pair(property.name, nullptr), byName);
        TjanXMLAttribute* found =
            at != present.end() && at->first == property.name ? at->second : nullptr;
        if (found && !found->Value.empty())
            continue;
        // Only a property that is missing or empty reaches this point. It takes the class default
        // for the content language.
        std::string value = DefaultValue(*property.node, language);
        // An empty value that stays empty is no change worth saving for.
        if (!found || !value.empty())
            changed = true;
        if (found) {
            found->Value = std::move(value);
        } else {
            TjanXMLAttribute* added =
                element.AddAttribute(std::string(property.name), std::move(value));
            // The new attribute is inserted at its sorted place, so a later property of the same
            // name finds it and does not add a second one. For example, a class listing "width"
            // twice adds the attribute once; the second listing then skips it as set, or just
            // rewrites it when the default is empty.
            present.emplace(at, added->Name, added);
        }
    }
    return changed;
}

void TXMPDocument::CompleteEvents(TjanXMLNode& element) {
    const TjanXMLNode* cls = definitionMap_->Named(element.Name());
    const TDefinitionMap::TClassShape* shape = cls ? definitionMap_->Shape(*cls) : nullptr;
    if (!shape)
        return;
    // An event is added only when the element has no child whose "name" equals the event's name,
    // so existing handlers are never replaced. Each new child is a CDATA node with the event's tag
    // and the text of the event's first "code" descendant.
    for (const TjanXMLNode* ev : shape->events) {
        const TjanXMLAttribute* nameAttribute = ev->FindAttribute("name");
        const std::string_view name = nameAttribute ? std::string_view(nameAttribute->Value) : "";
        if (element.FindChildByAttribute("name", name))
            continue;
        const TjanXMLNode* code = ev->FindDescendant("code");
        TjanXMLNode* added = element.AddChild(ev->Name(), code ? code->Text() : std::string());
        added->AddAttribute("name", std::string(name));
        added->SetCData(true);
    }
}

std::string TXMPDocument::UniqueName(const std::string& prefix) const {
    // Counting from 1, the first prefix-plus-number not used as a top-level "name" is returned.
    // For example, with "button1" and "button2" taken, the result is "button3". Without a document
    // the first candidate is returned.
    for (unsigned long long i = 1;; ++i) {
        const std::string name = prefix + std::to_string(i);
        if (!documentNode_ || !documentNode_->FindChildByAttribute("name", name))
            return name;
    }
}

int TXMPDocument::MaxGlobalIndex() const {
    // Starts at 0: indexes are positive, and a pasted element's "-1" must not
    // make the next index 0.
    int result = 0;
    if (!documentNode_)
        return result;
    for (const auto& child : documentNode_->Children()) {
        int value = 0;
        // Values that are not whole integers are skipped rather than counted as 0.
        if (ParseInt(child->GetAttributeText("globalIndex"), value))
            result = std::max(result, value);
    }
    return result;
}

bool TXMPDocument::PasteElement(const std::string& xmlText) {
    if (!documentNode_)
        return false;
    TjanXMLTree clip;
    clip.LoadFromText(xmlText);
    if (!clip.FirstChild())
        return false;
    // Only the first top-level element of the clip is cloned into the document; any further
    // elements in the text are dropped.
    TjanXMLNode* element = documentNode_->AppendChild(clip.FirstChild()->Clone());
    // The copy's "-1" index and empty id are set before the coordinates and the name, and both are
    // replaced again below. Because MaxGlobalIndex starts at 0, the copy's own "-1" cannot lower
    // the result.
    element->SetAttribute("globalIndex", "-1");
    element->SetAttribute("id", "");
    for (const char* axis : {"x", "y"}) {
        // Positive coordinates move by 20 so the copy does not cover the original. The sum is
        // taken in long long, so a value near the int maximum cannot overflow. For example,
        // x="100" becomes "120", x="-5" stays "-5", and x="abc" becomes "0".
        long long value = IntOrZero(element->GetAttributeText(axis));
        if (value > 0)
            value += 20;
        element->SetAttribute(axis, std::to_string(value));
    }
    // The tag serves as the prefix, so a pasted "button" element is named "button1" or the next
    // free number.
    element->SetAttribute("name", UniqueName(element->Name()));
    element->SetAttribute("id", guids_.NewGuid());
    element->SetAttribute("globalIndex",
                          std::to_string(static_cast<long long>(MaxGlobalIndex()) + 1));
    return true;
}

std::string TXMPDocument::GetDocumentId() const {
    return documentNode_ ? documentNode_->GetAttributeText("id") : std::string();
}

void TXMPDocument::NewDocumentId() {
    if (documentNode_)
        documentNode_->SetAttribute("id", guids_.NewGuid());
}

void TXMPDocument::SetInfo(const std::string& name, const std::string& value) {
    if (!infoNode_)
        return;
    // Only the first node of that name below "info" changes; a name that is not found there is not
    // created.
    if (TjanXMLNode* node = infoNode_->FindDescendant(name))
        node->SetText(value);
}

void TXMPDocument::StampDate() {
    const DateTime now = clock_.Now();
    // The stamp reads year.month.day hour:minute with fixed field widths. The 40 bytes leave room
    // even if each field prints at full int width.
    char text[40];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d %02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute);
    SetInfo("date", text);
}

void TXMPDocument::SetIconIndex(int number) {
    if (!infoNode_)
        return;
    if (TjanXMLNode* icon = infoNode_->FindDescendant("icon"))
        icon->SetAttribute("index", std::to_string(number));
}

void TXMPDocument::ApplyLanguage(const std::string& language) {
    if (!documentNode_)
        return;
    for (const auto& element : documentNode_->Children()) {
        // Each "property" below the element whose "lang" equals the language and whose name is not
        // empty sets the element's attribute of that name to its text. When a name repeats, the
        // later property wins.
        TjanXMLNodeList properties;
        element->CollectDescendants("property", properties);
        for (const TjanXMLNode* p : properties)
            if (p->GetAttributeText("lang") == language && !p->GetAttributeText("name").empty())
                element->SetAttribute(p->GetAttributeText("name"), p->Text());
    }
}

std::string TXMPDocument::DefaultValue(const TjanXMLNode& propertyDefinition,
                                       const std::string& language) {
    return PropertyDefaultValue(propertyDefinition, language);
}

std::string TXMPDocument::CollectCorrectAnswers() const {
    std::string out;
    if (!documentNode_)
        return out;
    for (const auto& child : documentNode_->Children()) {
        const std::string answer = child->GetAttributeText("correctAnswer");
        if (!answer.empty())
            out += UrlDecode(answer) + "#|#";
    }
    return out;
}

std::string TXMPDocument::PropertyDefinitionAttribute(const TjanXMLNode* definitions,
                                                      const std::string& className,
                                                      const std::string& attribute,
                                                      const std::string& propertyName) {
    // A throwaway index of the whole document is built for this one lookup. The overload that
    // takes a map avoids that cost when many lookups are made.
    const TjanXMLNode* doc = definitions ? vlm::DefinitionsDocument(*definitions) : nullptr;
    if (!doc)
        return {};
    return PropertyDefinitionAttribute(TDefinitionMap(doc), className, attribute, propertyName);
}

std::string TXMPDocument::PropertyDefinitionAttribute(const TDefinitionMap& definitions,
                                                      std::string_view className,
                                                      const std::string& attribute,
                                                      std::string_view propertyName) {
    // A class nested anywhere in the document counts: the first of the name.
    const TjanXMLNode* cls = definitions.AnyClass(className);
    const TjanXMLNode* property = cls ? definitions.Member(*cls, propertyName) : nullptr;
    return property ? property->GetAttributeText(attribute) : std::string();
}

bool TXMPDocument::IsPathAttribute(const TjanXMLNode& element, const std::string& attribute) const {
    // PropertyDefinitionAttribute without the copy: asked for every attribute.
    const TjanXMLNode* cls = definitionMap_->AnyClass(element.Name());
    const TjanXMLNode* property = cls ? definitionMap_->Member(*cls, attribute) : nullptr;
    const TjanXMLAttribute* type = property ? property->FindAttribute("type") : nullptr;
    return type && type->Value == "path";
}

void TXMPDocument::CollectPathValues(std::vector<std::string>& list) const {
    if (!documentNode_)
        return;
    for (const auto& element : documentNode_->Children())
        for (const auto& a : element->Attributes())
            if (!a->Value.empty() && IsPathAttribute(*element, a->Name) &&
                std::find(list.begin(), list.end(), a->Value) == list.end())
                list.push_back(a->Value);
}

void TXMPDocument::ReplacePathValue(const std::string& oldValue, const std::string& newValue) {
    if (!documentNode_)
        return;
    for (const auto& element : documentNode_->Children())
        for (const auto& a : element->Attributes())
            if (a->Value == oldValue && IsPathAttribute(*element, a->Name))
                a->Value = newValue;
}

void TXMPDocument::ReplacePathValues(const std::map<std::string, std::string>& newValues) {
    if (!documentNode_ || newValues.empty())
        return;
    for (const auto& element : documentNode_->Children())
        for (const auto& a : element->Attributes()) {
            // Each attribute is looked up once by its current value, so a chain of mappings is not
            // followed. For example, with a mapped to b and b mapped to c, "a" becomes "b", not
            // "c".
            const auto it = newValues.find(a->Value);
            if (it != newValues.end() && IsPathAttribute(*element, a->Name))
                a->Value = it->second;
        }
}

} // namespace vlm
