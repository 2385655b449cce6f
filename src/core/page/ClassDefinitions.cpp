/*
 * Builds the designer's class-definition tree and answers questions about class defaults from it.
 * LoadComponentLibrary loads the component library first, then LoadDefinitionTree reads
 * configuration/definition.xml and appends every component's definitions to it; the library is
 * then given the tree's "document" node, so the returned tree must outlive the library's use of
 * it. ResolveClass builds an element's defaults by applying "extends" ancestors before the class
 * itself. LookupPropertyAttribute answers one attribute through a fixed search of the class, its
 * parent and its grandparent, with "component" as a fallback, and ApplyDefaultsToTree uses it to
 * fill empty page attributes. Every default passes through PropertyDefaultValue for language
 * variants and ExpandResourcePath for the resources marker.
 */
#include "page/ClassDefinitions.h"

#include "common/Encoding.h"
#include "common/StringRoutines.h"
#include "common/StringTools.h"
#include "page/ComponentsManager.h"
#include "page/DefinitionMap.h"

#include <unordered_set>

namespace fs = std::filesystem;

namespace vlm {

std::unique_ptr<TjanXMLTree> LoadDefinitionTree(const fs::path& programDir,
                                                const TComponentsCollection& library,
                                                UserPrompt& prompt, const TLanguage& lang) {
    const fs::path configDir = programDir / "configuration";
    const fs::path file = configDir / "definition.xml";
    // Shows the message followed by the configuration folder in cp1250 with a trailing "/", and
    // returns null so that each failure path can return its result directly.
    auto fail = [&](const char* key) -> std::unique_ptr<TjanXMLTree> {
        prompt.MessageBox({}, lang.LangText(key) + "\r" + PathToCp1250(configDir) + "/",
                          DialogType::Error, kButtonsOK);
        return nullptr;
    };
    std::error_code ec;
    // An exists check that fails with an error code counts as a missing file.
    if (!fs::exists(file, ec))
        return fail("ERROR_CONFIG_FILE_NOT_FOUND");
    auto tree = std::make_unique<TjanXMLTree>();
    try {
        tree->LoadFromFile(file);
    } catch (const EFOpenError&) {
        return fail("ERROR_PROJECT_FILE_002");
    }
    // A file without a "document" element gets one added, because MergeDefinitions appends nothing
    // when it finds none.
    if (!DefinitionsDocument(*tree))
        tree->AddChild("document");
    library.MergeDefinitions(*tree);
    return tree;
}

std::unique_ptr<TjanXMLTree> LoadComponentLibrary(TComponentsCollection& library,
                                                  const fs::path& programDir, UserPrompt& prompt,
                                                  const TLanguage& lang,
                                                  const fs::path& userDataDir) {
    // The library must be loaded before the tree is built, because MergeDefinitions copies from
    // the items that LoadLibrary adds.
    library.LoadLibrary(programDir, userDataDir);
    std::unique_ptr<TjanXMLTree> tree = LoadDefinitionTree(programDir, library, prompt, lang);
    // When loading fails, the definitions are set to null rather than left unset.
    library.SetDefinitions(tree ? DefinitionsDocument(*tree) : nullptr);
    return tree;
}

TjanXMLNode* DefinitionsDocument(const TjanXMLNode& definitions) {
    if (definitions.Name() == "document")
        return const_cast<TjanXMLNode*>(&definitions);
    return definitions.FindDescendant("document");
}

std::string PropertyDefaultValue(const TjanXMLNode& property, const std::string& language) {
    std::string value = property.GetAttributeText("defaultValue");
    // When the node has no children, the loop below could not change the attribute's value, so the
    // search is skipped.
    if (property.Children().empty()) // most properties: no variants to look through
        return value;
    TjanXMLNodeList variants;
    property.CollectDescendants("defaultValue", variants);
    // The loop does not stop at a match. For defaultValue="10" with variants lang="pl" → "5" and
    // lang="pl" → "7", the language "pl" gives "7" and the language "en" gives "10".
    for (const TjanXMLNode* v : variants)
        if (v->GetAttributeText("lang") == language)
            value = v->Text();
    return value;
}

std::string ExpandResourcePath(const std::string& value, const std::string& prefix) {
    if (value.find(kResourcePathMarker) == std::string::npos)
        return value;
    // Only the first marker is replaced. For the value "RESOURCE_PATH\img.png" and the prefix
    // "..\", the replacement gives "..\..\resources\\img.png", and collapsing the doubled
    // backslash gives "..\..\resources\img.png".
    return ReplaceRepeated(ReplaceFirst(value, kResourcePathMarker, prefix + "..\\resources\\"),
                           "\\\\", "\\");
}

void ApplyOwnProperties(const TjanXMLNode& classDefinition, TjanXMLNode& target) {
    const std::string language = ContentLanguage();
    // Properties are applied in child order, and a later call for a descendant class overwrites
    // the values an ancestor set. Children that are not "property" elements are skipped.
    for (const auto& property : classDefinition.Children()) {
        // A property without a name would write an attribute without one.
        const std::string name = property->GetAttributeText("name");
        if (property->Name() != "property" || name.empty())
            continue;
        target.SetAttribute(name, ExpandResourcePath(PropertyDefaultValue(*property, language)));
    }
}

TjanXMLNode* ResolveClass(const TDefinitionMap& definitions, const TjanXMLNode& classDefinition,
                          TjanXMLNode* target) {
    if (!target)
        return nullptr;
    // The empty list is static so that parentsOf can return a reference that stays valid after the
    // lambda returns.
    static const std::vector<const TjanXMLNode*> kNone;
    auto parentsOf = [&](const TjanXMLNode& cls) -> const std::vector<const TjanXMLNode*>& {
        const std::string extends = cls.GetAttributeText("extends");
        if (extends.empty())
            return kNone;
        // Several classes may share a name: all of them are applied.
        return definitions.Classes(extends);
    };
    // Post-order walk up the inheritance graph with an explicit stack, so a
    // long chain cannot exhaust the stack. Each class is applied once, when
    // first reached: a cycle ends where it closes, and classes sharing names
    // at several levels cannot multiply the work.
    struct Frame {
        const TjanXMLNode* cls;
        std::size_t next;
    };
    std::vector<Frame> stack{{&classDefinition, 0}};
    std::unordered_set<const TjanXMLNode*> reached{&classDefinition};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        // The parents are looked up again on every visit, and frame.next resumes where the last
        // visit stopped. Trace for C extends B and B extends A: B is pushed, then A is pushed; A
        // is applied first, then B, then C, so the class's own values win.
        const auto& parents = parentsOf(*frame.cls);
        const TjanXMLNode* parent = nullptr;
        while (frame.next < parents.size() && !parent) {
            const TjanXMLNode* candidate = parents[frame.next++];
            if (!reached.count(candidate))
                parent = candidate;
        }
        if (parent) {
            reached.insert(parent);
            // The frame reference is not used after this push, which may reallocate the stack. For
            // the cycle A extends B and B extends A, starting at A: B is pushed, A is already
            // reached, so B is applied and then A.
            stack.push_back({parent, 0});
            continue;
        }
        ApplyOwnProperties(*frame.cls, *target);
        stack.pop_back();
    }
    return target;
}

TjanXMLNode* ResolveClass(const TjanXMLNode& definitions, const TjanXMLNode& classDefinition,
                          TjanXMLNode* target) {
    // Builds a TDefinitionMap for each call; a caller that resolves many classes should build one
    // map and use the other overload.
    return ResolveClass(TDefinitionMap(DefinitionsDocument(definitions)), classDefinition, target);
}

std::unique_ptr<TjanXMLNode> ResolveClass(const TDefinitionMap& definitions,
                                          const TjanXMLNode& classDefinition) {
    // The caller owns the new node, which is detached and named after the class's "name"
    // attribute.
    auto target = std::make_unique<TjanXMLNode>(classDefinition.GetAttributeText("name"));
    ResolveClass(definitions, classDefinition, target.get());
    return target;
}

std::unique_ptr<TjanXMLNode> ResolveClass(const TjanXMLNode& definitions,
                                          const TjanXMLNode& classDefinition) {
    return ResolveClass(TDefinitionMap(DefinitionsDocument(definitions)), classDefinition);
}

std::string LookupPropertyAttribute(const TDefinitionMap& definitions, std::string_view className,
                                    const std::string& attribute, std::string_view propertyName) {
    auto answer = [&](const TjanXMLNode* property, std::string& value) {
        // A property that lacks the attribute lets the search continue to the next level.
        return property && property->TryGetAttribute(attribute, value);
    };
    std::string value;
    // Named gives a single class for a name, whereas ResolveClass applies every class that shares
    // the name.
    const TjanXMLNode* cls = definitions.Named(className);
    const TjanXMLNode* property = cls ? definitions.Member(*cls, propertyName) : nullptr;
    if (answer(property, value))
        return value;
    // The search goes at most two levels up. When the property is missing in both a class and its
    // parent, and the parent has no "extends", cls and property both end up null and "component"
    // is asked. When the property exists without the attribute, or when the grandparent extends
    // further, the fallback is skipped.
    for (int level = 0; level < 2 && cls; ++level) {
        const std::string extends = cls->GetAttributeText("extends");
        cls = extends.empty() ? nullptr : definitions.Named(extends);
        if (cls)
            property = definitions.Member(*cls, propertyName);
        if (cls && answer(property, value))
            return value;
    }
    if (!cls && !property) {
        cls = definitions.Named("component");
        property = cls ? definitions.Member(*cls, propertyName) : nullptr;
        if (answer(property, value))
            return value;
    }
    return {};
}

std::string LookupPropertyAttribute(const TjanXMLNode* definitionsDocument,
                                    const std::string& className, const std::string& attribute,
                                    std::string_view propertyName) {
    if (!definitionsDocument)
        return {};
    return LookupPropertyAttribute(TDefinitionMap(definitionsDocument), className, attribute,
                                   propertyName);
}

std::string GetAttributeOr(const TjanXMLNode* node, const std::string& name,
                           const std::string& def) {
    if (!node)
        return def;
    std::string value = node->GetAttributeText(name);
    // An empty value is treated the same as a missing one.
    return value.empty() ? def : value;
}

bool HasNamedChild(const TjanXMLNode* node, const std::string& name) {
    return node && node->FindChildByAttribute("name", name) != nullptr;
}

void ApplyDefaultsToTree(TjanXMLNode& pageTree, const TjanXMLNode& definitionsTree,
                         const std::string& prefix) {
    TjanXMLNode* page = DefinitionsDocument(pageTree);
    if (!page)
        return;
    const TDefinitionMap defs(DefinitionsDocument(definitionsTree));
    for (const auto& element : page->Children()) {
        // Elements without a "name" attribute are skipped.
        if (!element->FindAttribute("name"))
            continue;
        for (const auto& a : element->Attributes()) {
            // The element's tag name serves as the class name and the attribute name as the
            // property. The default is looked up for every attribute but is only written into
            // empty ones.
            const std::string def = ExpandResourcePath(
                LookupPropertyAttribute(defs, element->Name(), "defaultValue", a->Name), prefix);
            if (a->Value.empty())
                a->Value = def;
        }
    }
}

} // namespace vlm
