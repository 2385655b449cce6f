#pragma once
// The course tree (tvProject): it shows the core's TCourseTree and follows
// it through its observer interface; renames typed in place go to the
// tree's Rename command, and a node dragged onto another goes to its Drop.

#include "project/CourseTreeObserver.h"

#include <QIcon>
#include <QTreeWidget>

#include <functional>
#include <unordered_map>
#include <vector>

class QMimeData;

namespace vlm {

class TCourseNode;
class TCourseTree;

class TCourseTreeView : public QTreeWidget, private TCourseTreeObserver {
    Q_OBJECT
public:
    TCourseTreeView(TCourseTree& tree, QWidget* parent = nullptr);
    ~TCourseTreeView() override;

    TCourseNode* CurrentNode() const;
    void Select(TCourseNode* node);
    QTreeWidgetItem* ItemOf(const TCourseNode* node) const;
    // The image list's entry of a node image index (CourseNodeView.h).
    QIcon Image(int imageIndex) const;
    // In-place editing of the selected page's name.
    void StartRename();
    // Texts that come from the language file (the root's).
    void RefreshTexts();

    // What a drag of the node carries: only this view takes it back.
    QMimeData* DragData(const TCourseNode* node) const;
    // The node a drag carries, when it is one of this tree's.
    TCourseNode* DraggedNode(const QMimeData* data) const;

    // While it answers true the selection stays where it is (a click is
    // being handled, or the designer still draws).
    std::function<bool()> SelectionLocked;

signals:
    // The tree or its selection changed.
    void Changed();
    // Enter on the selected node.
    void EnterPressed();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Locked() const { return SelectionLocked && SelectionLocked(); }
    // The node a drop at this point of the viewport would go to.
    TCourseNode* DropTarget(const QDropEvent& event) const;
    void CourseTreeChanged(const TCourseTreeChange& change) override;
    void Rebuild();
    void Show(QTreeWidgetItem& item, const TCourseNode& node);
    void ApplyExpanded();
    void ItemEdited(QTreeWidgetItem* item);
    TCourseNode* NodeOf(const QTreeWidgetItem* item) const;

    TCourseTree& tree_;
    std::vector<QIcon> images_;
    std::unordered_map<const TCourseNode*, QTreeWidgetItem*> items_;
    bool filling_ = false;
    QString dragToken_;
};

} // namespace vlm
