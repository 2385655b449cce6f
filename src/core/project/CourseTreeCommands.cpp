// The editing commands of the course tree.
#include "project/CourseTree.h"

#include "app/IniLang.h"
#include "app/UserPrompt.h"
#include "common/AsciiText.h"
#include "common/FilesTools.h"
#include "project/CourseNodeView.h"

#include <set>

namespace vlm {

// Adds a non-leaf node with a fresh id and stamp as the parent's last child and returns it. A null
// parent means the root. The result is null when there is no tree or when the sibling limit below
// applies.
TCourseNode* TCourseTree::Add(TCourseNode* parent) {
    if (!root_)
        return nullptr;
    if (!parent)
        parent = root_.get();
    // The limit counts the children of the parent's parent, the parent included, so a node among
    // too many siblings cannot get children. Children of the root always can, since the root has
    // no parent.
    if (parent->Parent() && parent->Parent()->ChildCount() >= kMaxSiblingsForChildren)
        return nullptr;
    TProjectItem item;
    item.Name = LangText("DEFAULT_ELEMENT_NAME");
    item.Id = NewPageId(false);
    item.IsLeaf = false;
    item.Stamp = NewStamp();
    item.PageType = ptNone;
    TCourseNode* node = parent->Append(std::make_unique<TCourseNode>(item, parent));
    parent->Expanded = true;
    Renumber();
    // Position - 1 is the node's index in Nodes(), which lets the node be found again below:
    // position 5 is nodes[4].
    const int index = node->Item().Position - 1;
    // Notify with tcSaveNow may save, and a save can rebuild the tree and bump generation_. After
    // that, node no longer points into the tree, so the node in the same place is returned
    // instead.
    const unsigned generation = generation_;
    Notify(tcStructure | tcExpand | tcUnsaved | tcSaveNow, node);
    if (generation == generation_)
        return node;
    // Saving rebuilt the tree (Save As after a failed write): same shape.
    const std::vector<TCourseNode*> nodes = Nodes();
    return index < static_cast<int>(nodes.size()) ? nodes[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

// The text is trimmed before it is stored. An empty result keeps the old name, and the root cannot
// be renamed.
bool TCourseTree::Rename(TCourseNode* node, const std::string& text) {
    if (!node || node->IsRoot())
        return false;
    const std::string name = TrimText(text);
    if (name.empty()) {
        Notify(tcText, node); // the view shows the old name again
        return false;
    }
    node->Item().Name = name;
    Notify(tcText | tcUnsaved | tcSaveNow, node);
    return true;
}

// Asks before deleting. No returns false, while Cancel or any other answer throws Abort so the
// caller stops the whole action. Then the open page is closed, the subtree's page folders are
// removed, and the node leaves the tree.
bool TCourseTree::Delete(TCourseNode* node) {
    if (!node || node->IsRoot())
        return false;
    const std::string text = NodeText(*node) + "\r\r" +
                             LangText(node->ChildCount() > 0 ? "MESSAGE_DELETE_ALL_PAGES"
                                                             : "MESSAGE_DELETE_CURRENT_PAGE");
    const int answer = prompt_.MessageBox(LangText("MESSAGE_DELETE_CURRENT_PAGE_CAPTION"), text,
                                          DialogType::Confirmation, kButtonsYesNoCancel);
    if (answer == mrNo)
        return false;
    if (answer != mrYes)
        throw Abort();
    if (ClosePage)
        ClosePage();

    // A number kept twice (a duplicate left as it was) names the folder of a
    // page outside the subtree too: that folder is not this page's to delete.
    std::set<int> keep;
    for (TCourseNode* other : Nodes())
        if (!other->IsRoot() && !node->Contains(other))
            keep.insert(other->Item().Id);
    // Without a course folder nothing on disk is touched. Children are pushed before the keep
    // check, so the descendants of a kept node are still visited.
    if (!Paths.CourseDir.empty()) {
        std::vector<TCourseNode*> subtree{node};
        while (!subtree.empty()) {
            TCourseNode* n = subtree.back();
            subtree.pop_back();
            for (const auto& child : n->Children())
                subtree.push_back(child.get());
            if (keep.count(n->Item().Id))
                continue;
            const std::filesystem::path folder = PageFolder(&n->Item());
            std::error_code ec;
            if (std::filesystem::exists(folder, ec))
                DeleteFolderTree(folder); // a folder that stays does not keep the node
        }
    }
    // Detach returns the owning pointer. Dropping it here destroys the node with its subtree, so
    // node must not be used after this line. The view is told about the parent instead.
    TCourseNode* parent = node->Parent();
    parent->Detach(node);
    Renumber();
    Notify(tcStructure | tcUnsaved, parent);
    return true;
}

// Shared tail of every move: it keeps the node and the root expanded so the node stays visible,
// then renumbers and notifies. Any sort by old positions must happen before this, since Renumber
// rewrites them.
void TCourseTree::Moved(TCourseNode* node) {
    node->Expanded = true;
    root_->Expanded = true;
    Renumber();
    Notify(tcStructure | tcExpand | tcUnsaved, node);
}

bool TCourseTree::MoveUp(TCourseNode* node) {
    if (!node || node->IsRoot() || node->Index() == 0)
        return false;
    TCourseNode* parent = node->Parent();
    const int index = node->Index();
    parent->Insert(index - 1, parent->Detach(node));
    Moved(node);
    return true;
}

bool TCourseTree::MoveDown(TCourseNode* node) {
    if (!node || node->IsRoot() || node->Index() + 1 >= node->Parent()->ChildCount())
        return false;
    TCourseNode* parent = node->Parent();
    const int index = node->Index();
    // Moving the next sibling in front of the node moves the node down. With the node at index 2,
    // the child at 3 goes to 2 and the node ends at 3.
    parent->Insert(index, parent->Detach(parent->Child(index + 1)));
    Moved(node);
    return true;
}

// A child of the root has no higher level to move to. Any other node becomes a sibling of its
// former parent.
bool TCourseTree::MoveLeft(TCourseNode* node) {
    if (!node || node->IsRoot() || node->Parent()->IsRoot())
        return false;
    TCourseNode* parent = node->Parent();
    TCourseNode* grandparent = parent->Parent();
    std::unique_ptr<TCourseNode> own = parent->Detach(node);
    // Inserting at the parent's index puts the node before the parent for the moment. The sort
    // below, on positions not yet renumbered, settles its place.
    grandparent->Insert(parent->Index(), std::move(own));
    // Old positions put it between its former parent and that one's next sibling.
    grandparent->SortChildrenByPosition();
    Moved(node);
    return true;
}

// The first child has no sibling before it to go under. Any other node becomes the last child of
// the sibling before it, which is expanded to show it.
bool TCourseTree::MoveRight(TCourseNode* node) {
    if (!node || node->IsRoot() || node->Index() == 0)
        return false;
    TCourseNode* parent = node->Parent();
    TCourseNode* sibling = parent->Child(node->Index() - 1);
    sibling->Append(parent->Detach(node));
    // Its old position follows the sibling's whole subtree: it lands last.
    sibling->SortChildrenByPosition();
    sibling->Expanded = true;
    Moved(node);
    return true;
}

// Dropping onto the current parent would change nothing, and a node cannot go into its own
// subtree.
bool TCourseTree::CanDrop(const TCourseNode* dragged, const TCourseNode* target) const {
    return dragged && target && root_ && !dragged->IsRoot() && target != dragged->Parent() &&
           !dragged->Contains(target);
}

bool TCourseTree::Drop(TCourseNode* dragged, TCourseNode* target) {
    if (!CanDrop(dragged, target))
        return false;
    // The node is inserted first, then the sort by old positions puts it among the target's
    // children in outline order. This happens before Renumber rewrites the positions.
    target->Insert(0, dragged->Parent()->Detach(dragged));
    target->SortChildrenByPosition();
    root_->Expanded = true;
    Renumber();
    Notify(tcStructure | tcExpand | tcUnsaved, dragged);
    return true;
}

} // namespace vlm
