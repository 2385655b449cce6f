#pragma once
// What the design surface opens on an element: its property page, its
// advanced page, the standard grid and the event actions. Each returns true
// when the page changed; every change is one undo step and the changed
// elements' frames are refreshed.

#include "page/janXMLTree.h"
#include "project/Project.h"

#include <vector>

class QWidget;

namespace vlm {

class TGuiSession;
class TDesignerSession;

// "editor.html" of the element's class.
bool EditElementProperties(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                           QWidget* parent);
// "style.html" of the element's class; false at once when the class has none.
bool EditElementStyle(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                      QWidget* parent);
// The standard property grid over the class definition's properties.
bool EditElementStd(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                    QWidget* parent);
// The event actions of an element, or of the page record when `element` is
// null; `items` are the course tree's items in tree order (the page picker's
// choices) and `selected` the tree's selection among them.
bool EditElementActions(TGuiSession& session, TDesignerSession& designer,
                        const TjanXMLNode* element, const std::vector<TProjectItem>& items,
                        std::size_t selected, QWidget* parent);

} // namespace vlm
