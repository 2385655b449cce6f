/*
 * Builds the name indexes of a definitions document in one pass at construction and answers every
 * lookup from them afterwards. The constructor walks the document's direct children into the
 * first-of-name map, the per-name class lists and the member indexes. It then walks every "class"
 * at any depth into the any-depth map. IndexMembers fills each definition's member map and shape,
 * keyed by the node's address. The lookups only read these maps, so the tree must stay as it was
 * when the map was built.
 */
#include "page/DefinitionMap.h"

namespace vlm {

TDefinitionMap::TDefinitionMap(const TjanXMLNode* document) : document_(document) {
    if (!document_)
        return;
    // The first of a name wins, as the searches in document order find it.
    for (const auto& child : document_->Children()) {
        if (const TjanXMLAttribute* name = child->FindAttribute("name"))
            named_.try_emplace(name->Value, child.get());
        if (child->Name() == "class")
            classes_[child->GetAttributeText("name")].push_back(child.get());
        IndexMembers(*child);
    }
    TjanXMLNodeList classes;
    document_->CollectDescendants("class", classes);
    for (const TjanXMLNode* cls : classes) {
        anyClass_.try_emplace(cls->GetAttributeText("name"), cls);
        IndexMembers(*cls);
    }
}

void TDefinitionMap::IndexMembers(const TjanXMLNode& definition) {
    // A "class" child of the document is met again by the walk over all descendants, and this
    // guard keeps its shape from listing its properties twice.
    auto [at, added] = members_.try_emplace(&definition);
    if (!added)
        return;
    TIndexed& indexed = at->second;
    for (const auto& member : definition.Children()) {
        const TjanXMLAttribute* name = member->FindAttribute("name");
        if (!name)
            continue;
        // The member map keeps the first of a name, but the shape lists every named property in
        // order, duplicates included. A property whose name is empty can still be found by Member,
        // yet it is left out of the shape.
        indexed.members.try_emplace(name->Value, member.get());
        if (member->Name() == "property" && !name->Value.empty())
            indexed.shape.properties.push_back({name->Value, member.get()});
    }
    TjanXMLNodeList events;
    // Events are gathered at any depth below the definition, while members are direct children
    // only.
    definition.CollectDescendants("event", events);
    indexed.shape.events.assign(events.begin(), events.end());
}

const TDefinitionMap::TClassShape* TDefinitionMap::Shape(const TjanXMLNode& definition) const {
    const auto it = members_.find(&definition);
    return it == members_.end() ? nullptr : &it->second.shape;
}

const TjanXMLNode* TDefinitionMap::Named(std::string_view name) const {
    const auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
}

const std::vector<const TjanXMLNode*>& TDefinitionMap::Classes(std::string_view name) const {
    // A shared empty list lets the reference returned for a name with no class stay valid after
    // the call.
    static const std::vector<const TjanXMLNode*> kNone;
    const auto it = classes_.find(name);
    return it == classes_.end() ? kNone : it->second;
}

const TjanXMLNode* TDefinitionMap::AnyClass(std::string_view name) const {
    const auto it = anyClass_.find(name);
    return it == anyClass_.end() ? nullptr : it->second;
}

const TjanXMLNode* TDefinitionMap::Member(const TjanXMLNode& definition,
                                          std::string_view name) const {
    const auto members = members_.find(&definition);
    // A node that was not indexed falls back to a search of its children by "name".
    if (members == members_.end())
        return definition.FindChildByAttribute("name", name);
    const auto it = members->second.members.find(name);
    return it == members->second.members.end() ? nullptr : it->second;
}

} // namespace vlm
