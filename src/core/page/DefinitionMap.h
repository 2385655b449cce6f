#pragma once
// The lookups by name in a definitions document, indexed once: a check, a
// page build or a report asks them for every attribute of every element, and
// a walk of the whole tree each time made those runs a tree walk per value.
// The index points into the tree, which must outlive it and stay unchanged.

#include "page/janXMLTree.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlm {

class TDefinitionMap {
public:
    // `document`: the "document" of a definition tree (null: an empty map).
    explicit TDefinitionMap(const TjanXMLNode* document);
    TDefinitionMap(const TDefinitionMap&) = delete;
    TDefinitionMap& operator=(const TDefinitionMap&) = delete;

    const TjanXMLNode* Document() const { return document_; }
    // The first child of the document whose "name" is the name, any tag.
    const TjanXMLNode* Named(std::string_view name) const;
    // The document's "class" children of that name, in document order.
    const std::vector<const TjanXMLNode*>& Classes(std::string_view name) const;
    // The first "class" of that name at any depth, in document order.
    const TjanXMLNode* AnyClass(std::string_view name) const;
    // The first child of an indexed definition whose "name" is the name (a
    // property or an event); definitions not indexed are searched.
    const TjanXMLNode* Member(const TjanXMLNode& definition, std::string_view name) const;

    // What completing an element of a class reads: its "property" children
    // that have a name, in order, and its "event" elements at any depth.
    struct TProperty {
        std::string_view name;
        const TjanXMLNode* node;
    };
    struct TClassShape {
        std::vector<TProperty> properties;
        std::vector<const TjanXMLNode*> events;
    };
    // Of an indexed definition (a child of the document or a class); null
    // for any other node.
    const TClassShape* Shape(const TjanXMLNode& definition) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    template <class T> using ByName = std::unordered_map<std::string, T, Hash, std::equal_to<>>;

    void IndexMembers(const TjanXMLNode& definition);

    const TjanXMLNode* document_ = nullptr;
    ByName<const TjanXMLNode*> named_;
    ByName<std::vector<const TjanXMLNode*>> classes_;
    ByName<const TjanXMLNode*> anyClass_;
    struct TIndexed {
        ByName<const TjanXMLNode*> members;
        TClassShape shape;
    };
    std::unordered_map<const TjanXMLNode*, TIndexed> members_;
};

} // namespace vlm
