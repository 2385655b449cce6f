// The index of the definitions answers as the walks of the tree it replaces:
// checked name by name over the program's own merged definitions and over a
// tree with the awkward cases (shared names, nested classes, nameless nodes).
#include "page/DefinitionMap.h"

#include "app/IniLang.h"
#include "fakes/Fakes.h"
#include "page/ClassDefinitions.h"
#include "page/ComponentsManager.h"
#include "page/xmp.h"

#include <gtest/gtest.h>

#include <set>

using namespace vlm;

namespace {

const char* const kAwkward = R"(<document>
  <group>
    <class name="nested"><property name="src" type="path" /></class>
  </group>
  <class name="nested"><property name="src" type="text" /></class>
  <class name="twice" extends="base"><property name="a" type="int" /></class>
  <class name="twice"><property name="a" type="text" /><property name="b" /></class>
  <action name="base" type="action" />
  <class name="base" extends="twice">
    <property name="c" defaultValue="1" />
    <property name="c" defaultValue="2" />
    <event name="c"><code>x</code></event>
  </class>
  <class extends="base"><property name="d" /></class>
  <class name="component"><property name="width" defaultValue="10" /></class>
</document>)";

// The walks the index stands for, in document order.
const TjanXMLNode* FirstDescendantClass(const TjanXMLNode& doc, const std::string& name) {
    TjanXMLNodeList classes;
    doc.CollectDescendants("class", classes);
    for (const TjanXMLNode* cls : classes)
        if (cls->GetAttributeText("name") == name)
            return cls;
    return nullptr;
}

std::string WalkedLookup(const TjanXMLNode& doc, const std::string& className,
                         const std::string& attribute, const std::string& propertyName) {
    std::string value;
    auto answer = [&](const TjanXMLNode* p) { return p && p->TryGetAttribute(attribute, value); };
    const TjanXMLNode* cls = doc.FindChildByAttribute("name", className);
    const TjanXMLNode* property = cls ? cls->FindChildByAttribute("name", propertyName) : nullptr;
    if (answer(property))
        return value;
    for (int level = 0; level < 2 && cls; ++level) {
        const std::string extends = cls->GetAttributeText("extends");
        cls = extends.empty() ? nullptr : doc.FindChildByAttribute("name", extends);
        if (cls)
            property = cls->FindChildByAttribute("name", propertyName);
        if (cls && answer(property))
            return value;
    }
    if (!cls && !property) {
        cls = doc.FindChildByAttribute("name", "component");
        property = cls ? cls->FindChildByAttribute("name", propertyName) : nullptr;
        if (answer(property))
            return value;
    }
    return {};
}

std::string Attributes(const TjanXMLNode& node) {
    std::string out;
    for (const auto& a : node.Attributes())
        out += a->Name + "=" + a->Value + ";";
    return out;
}

// Every name that occurs in the tree, and two that do not.
std::set<std::string> NamesIn(const TjanXMLNode& doc) {
    std::set<std::string> names{"", "absent"};
    std::vector<const TjanXMLNode*> pending{&doc};
    while (!pending.empty()) {
        const TjanXMLNode* node = pending.back();
        pending.pop_back();
        if (const TjanXMLAttribute* name = node->FindAttribute("name"))
            names.insert(name->Value);
        for (const auto& child : node->Children())
            pending.push_back(child.get());
    }
    return names;
}

void ExpectSameAnswers(const TjanXMLNode& doc) {
    const TDefinitionMap map(&doc);
    const std::set<std::string> names = NamesIn(doc);
    int compared = 0;
    for (const std::string& className : names) {
        const TjanXMLNode* named = doc.FindChildByAttribute("name", className);
        ASSERT_EQ(map.Named(className), named) << className;
        std::vector<const TjanXMLNode*> classes;
        for (const auto& c : doc.Children())
            if (c->Name() == "class" && c->GetAttributeText("name") == className)
                classes.push_back(c.get());
        ASSERT_EQ(map.Classes(className), classes) << className;
        ASSERT_EQ(map.AnyClass(className), FirstDescendantClass(doc, className)) << className;
        // The property names worth asking: the class's own and its ancestors'
        // (a whole cross product would take minutes under the sanitizers).
        std::set<std::string> properties{"absent", "width"};
        for (const TjanXMLNode* at = named; at;
             at = doc.FindChildByAttribute("name", at->GetAttributeText("extends"))) {
            for (const auto& p : at->Children())
                properties.insert(p->GetAttributeText("name"));
            if (properties.size() > 200)
                break;
        }
        for (const std::string& property : properties)
            for (const char* attribute : {"type", "defaultValue", "name"}) {
                ASSERT_EQ(LookupPropertyAttribute(map, className, attribute, property),
                          WalkedLookup(doc, className, attribute, property))
                    << className << "." << property << "@" << attribute;
                const TjanXMLNode* cls = FirstDescendantClass(doc, className);
                const TjanXMLNode* p = cls ? cls->FindChildByAttribute("name", property) : nullptr;
                ASSERT_EQ(
                    TXMPDocument::PropertyDefinitionAttribute(map, className, attribute, property),
                    p ? p->GetAttributeText(attribute) : std::string())
                    << className << "." << property << "@" << attribute;
                ++compared;
            }
        // A class resolves alike from the index and from the tree.
        for (const TjanXMLNode* cls : classes)
            ASSERT_EQ(Attributes(*ResolveClass(map, *cls)), Attributes(*ResolveClass(doc, *cls)));
    }
    EXPECT_GT(compared, static_cast<int>(names.size()));
}

} // namespace

TEST(DefinitionMap, AnswersAsTheWalksOverTheProgramDefinitions) {
    test::FakeUserPrompt prompt;
    TComponentsCollection library(prompt);
    const auto tree = LoadComponentLibrary(library, VLM_DATA_DIR, prompt, CurrentLanguage());
    ASSERT_TRUE(tree);
    const TjanXMLNode* doc = DefinitionsDocument(*tree);
    ASSERT_GT(doc->ChildCount(), 20u);
    EXPECT_EQ(library.DefinitionMap().Document(), doc);
    ExpectSameAnswers(*doc);
}

TEST(DefinitionMap, AnswersAsTheWalksOverSharedAndNestedNames) {
    TjanXMLTree tree;
    tree.LoadFromText(kAwkward);
    const TDefinitionMap map(DefinitionsDocument(tree));
    EXPECT_EQ(map.AnyClass("nested")->FindChild("property")->GetAttributeText("type"), "path");
    EXPECT_EQ(map.Named("base")->Name(), "action");
    EXPECT_EQ(map.Classes("twice").size(), 2u);
    ExpectSameAnswers(*DefinitionsDocument(tree));
}

TEST(DefinitionMap, EmptyWithoutDefinitions) {
    const TDefinitionMap map(nullptr);
    EXPECT_EQ(map.Named("text"), nullptr);
    EXPECT_TRUE(map.Classes("text").empty());
    EXPECT_EQ(LookupPropertyAttribute(map, "text", "type", "src"), "");
}
