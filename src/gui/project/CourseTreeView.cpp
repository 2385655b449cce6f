/*
 * Shows the core course tree in a QTreeWidget and keeps the widget in step as an observer of that
 * tree. Each item stores its node's address under kNodeRole, and items_ maps nodes back to items.
 * Rebuild refills both from the core, while CourseTreeChanged picks a full rebuild, a redraw of
 * texts and images, or a new pass over the folding. filling_ marks changes the view makes itself,
 * so that its own edits and fold signals are not written back to nodes. Renames, drops and folding
 * go to the core, and mouse, key and drag input is held back while Locked() is true.
 */
#include "project/CourseTreeView.h"

#include "common/QtText.h"
#include "project/CourseNodeView.h"
#include "project/CourseTree.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QStyle>

namespace vlm {

namespace {

constexpr int kNodeRole = Qt::UserRole;
constexpr const char* kNodeFormat = "application/x-vellumar-course-node";
// The tree scrolls while a drag is this near its top or bottom edge.
constexpr int kScrollMargin = 30;

// The tree's image list, in the order of the core's image indexes.
std::vector<QIcon> KindImages(const QStyle& style) {
    // The list is sized so kImageURLLink is the last slot; any index below it that is not assigned
    // here holds a null icon.
    std::vector<QIcon> images(kImageURLLink + 1);
    images[kImageOutsideDocument] = style.standardIcon(QStyle::SP_FileLinkIcon);
    images[kImageCourse] = style.standardIcon(QStyle::SP_DirHomeIcon);
    images[kImageNoKind] = style.standardIcon(QStyle::SP_FileDialogNewFolder);
    images[kImageContent] = style.standardIcon(QStyle::SP_FileIcon);
    images[kImageURLLink] = style.standardIcon(QStyle::SP_DriveNetIcon);
    return images;
}

} // namespace

TCourseTreeView::TCourseTreeView(TCourseTree& tree, QWidget* parent)
    : QTreeWidget(parent), tree_(tree) {
    setObjectName("tvProject");
    setHeaderHidden(true);
    setColumnCount(1);
    // In-place editing starts on a click on the already selected item or on the edit key, not on a
    // double click, which the actions use to open the page editor.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Pages are dragged onto pages; the core moves them and the view follows.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // No drop indicator is drawn, because the drop target is always the node under the cursor.
    setDropIndicatorShown(false);
    setAutoScroll(true);
    setAutoScrollMargin(kScrollMargin);
    setAutoExpandDelay(600);
    images_ = KindImages(*style());
    // A random token for each view goes into every drag, so DraggedNode refuses drag data that
    // came from another view or another run of the program.
    dragToken_ = QString::number(QRandomGenerator::global()->generate64(), 16);
    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { ItemEdited(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { emit Changed(); });
    // The user's folding is kept in the nodes, so a rebuild keeps it.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Fold signals raised while filling come from the view's own rebuild or ApplyExpanded, not
        // from the user.
        if (TCourseNode* node = NodeOf(item); node && !filling_)
            node->Expanded = true;
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (TCourseNode* node = NodeOf(item); node && !filling_)
            node->Expanded = false;
    });
    // The view registers before the first Rebuild; the destructor removes it from the tree's
    // observers again.
    tree_.AddObserver(this);
    Rebuild();
}

TCourseTreeView::~TCourseTreeView() {
    tree_.RemoveObserver(this);
}

TCourseNode* TCourseTreeView::NodeOf(const QTreeWidgetItem* item) const {
    if (!item)
        return nullptr;
    // Reads back the address Rebuild stored; an item without one yields 0, which is a null node.
    return reinterpret_cast<TCourseNode*>(item->data(0, kNodeRole).value<quintptr>());
}

QIcon TCourseTreeView::Image(int imageIndex) const {
    // An index out of range, such as -1 or one past kImageURLLink, shows the no-kind image.
    if (imageIndex < 0 || imageIndex >= static_cast<int>(images_.size()))
        return images_[kImageNoKind];
    return images_[static_cast<std::size_t>(imageIndex)];
}

TCourseNode* TCourseTreeView::CurrentNode() const {
    return NodeOf(currentItem());
}

QTreeWidgetItem* TCourseTreeView::ItemOf(const TCourseNode* node) const {
    const auto it = items_.find(node);
    return it == items_.end() ? nullptr : it->second;
}

void TCourseTreeView::Select(TCourseNode* node) {
    // The same rule as for the mouse and keys: the page stays while locked.
    if (Locked())
        return;
    // A node without an item, null included, is ignored.
    if (QTreeWidgetItem* item = ItemOf(node))
        setCurrentItem(item);
}

void TCourseTreeView::StartRename() {
    TCourseNode* node = CurrentNode();
    // The root is never edited in place; Rebuild also leaves its item without the editable flag.
    if (node && !node->IsRoot())
        editItem(currentItem());
}

void TCourseTreeView::Show(QTreeWidgetItem& item, const TCourseNode& node) {
    // filling_ is saved and restored rather than cleared, so a Show called inside Rebuild does not
    // end the rebuild's filling early. setText raises itemChanged, which ItemEdited must ignore.
    const bool wasFilling = filling_;
    filling_ = true;
    item.setText(0, ToQt(NodeText(node)));
    item.setIcon(0, Image(NodeImageIndex(node)));
    filling_ = wasFilling;
}

void TCourseTreeView::RefreshTexts() {
    for (const auto& [node, item] : items_)
        Show(*item, *node);
}

void TCourseTreeView::Rebuild() {
    // The current node is remembered by its pointer and made current again after the refill, if it
    // still has an item.
    TCourseNode* current = CurrentNode();
    filling_ = true;
    clear();
    items_.clear();
    // Nodes() has to yield each parent before its children, because a child's item is created
    // under its parent's item as looked up in items_.
    for (TCourseNode* node : tree_.Nodes()) {
        QTreeWidgetItem* item = node->IsRoot() ? new QTreeWidgetItem(this)
                                               : new QTreeWidgetItem(ItemOf(node->Parent()));
        item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
        // The root is renamed through the course settings.
        if (!node->IsRoot())
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        items_[node] = item;
        Show(*item, *node);
    }
    // Folding is applied once every item exists; the root is always expanded.
    ApplyExpanded();
    filling_ = false;
    if (QTreeWidgetItem* item = ItemOf(current))
        setCurrentItem(item);
}

void TCourseTreeView::ApplyExpanded() {
    const bool wasFilling = filling_;
    filling_ = true;
    for (const auto& [node, item] : items_)
        item->setExpanded(node->Expanded || node->IsRoot());
    filling_ = wasFilling;
}

void TCourseTreeView::CourseTreeChanged(const TCourseTreeChange& change) {
    if (change.flags & tcRebuilt) {
        // Every node is new: nothing held before may be looked up again.
        filling_ = true;
        clear();
        items_.clear();
        filling_ = false;
        Rebuild();
    } else if (change.flags & tcStructure) {
        Rebuild();
    } else {
        if (change.flags & (tcText | tcImage)) {
            // When the changed node has no item (a null node included), the text and image of
            // every item are redrawn.
            if (QTreeWidgetItem* item = ItemOf(change.node))
                Show(*item, *change.node);
            else
                RefreshTexts();
        }
        if (change.flags & tcExpand)
            ApplyExpanded();
    }
    // A change that names a node makes it current, unless Select is held back by the lock.
    if (change.node)
        Select(change.node);
    emit Changed();
}

QMimeData* TCourseTreeView::DragData(const TCourseNode* node) const {
    auto* data = new QMimeData;
    // The payload is the view's token, a colon, and the node's address in decimal.
    data->setData(
        kNodeFormat,
        (dragToken_ + ":" + QString::number(reinterpret_cast<quintptr>(node))).toLatin1());
    return data;
}

TCourseNode* TCourseTreeView::DraggedNode(const QMimeData* data) const {
    if (!data || !data->hasFormat(kNodeFormat))
        return nullptr;
    const QList<QByteArray> parts = data->data(kNodeFormat).split(':');
    if (parts.size() != 2 || QString::fromLatin1(parts[0]) != dragToken_)
        return nullptr;
    // toULongLong gives 0 for text it cannot read, and 0 matches no node in items_.
    const auto address = parts[1].toULongLong();
    // Only a node still in the tree is taken.
    for (const auto& [node, item] : items_)
        if (reinterpret_cast<quintptr>(node) == address)
            return const_cast<TCourseNode*>(node);
    return nullptr;
}

void TCourseTreeView::startDrag(Qt::DropActions) {
    TCourseNode* node = CurrentNode();
    // The root is never dragged, and nothing is dragged while the view is locked.
    if (!node || node->IsRoot() || Locked())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData(node));
    drag->setPixmap(currentItem()->icon(0).pixmap(16, 16));
    // The core moves the node on the drop; nothing is removed here afterwards.
    drag->exec(Qt::MoveAction);
}

TCourseNode* TCourseTreeView::DropTarget(const QDropEvent& event) const {
    // The node under the cursor, or null over empty space.
    return NodeOf(itemAt(event.position().toPoint()));
}

void TCourseTreeView::dragEnterEvent(QDragEnterEvent* event) {
    // Entry only checks that the drag carries this view's token and a node still in the tree;
    // whether a spot takes the drop is decided in dragMoveEvent.
    if (DraggedNode(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCourseTreeView::dragMoveEvent(QDragMoveEvent* event) {
    // The base scrolls near the edges and expands a node hovered over.
    QTreeWidget::dragMoveEvent(event);
    // Checked on every move, so the cursor shows a refusal over any target the core rejects.
    if (tree_.CanDrop(DraggedNode(event->mimeData()), DropTarget(*event)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCourseTreeView::dropEvent(QDropEvent* event) {
    TCourseNode* dragged = DraggedNode(event->mimeData());
    TCourseNode* target = DropTarget(*event);
    // Auto scrolling and the drag state end before the core's Drop runs, whether or not the drop
    // is taken.
    stopAutoScroll();
    setState(NoState);
    if (!tree_.CanDrop(dragged, target)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    tree_.Drop(dragged, target);
}

void TCourseTreeView::mousePressEvent(QMouseEvent* event) {
    // While locked, presses are swallowed so the mouse cannot change the current item.
    if (Locked()) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TCourseTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (Locked()) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TCourseTreeView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter counts as a choice only outside an in-place edit, where Enter must still commit the
    // typed name.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && state() != EditingState) {
        event->accept();
        emit EnterPressed();
        return;
    }
    const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                       key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End ||
                       key == Qt::Key_Left || key == Qt::Key_Right || !event->text().isEmpty();
    // While locked, navigation keys and any key that types text are swallowed unless Shift is
    // held; every other key passes through.
    if (moves && Locked() && !(event->modifiers() & Qt::ShiftModifier)) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TCourseTreeView::ItemEdited(QTreeWidgetItem* item) {
    // itemChanged also fires for the view's own setText and setIcon calls, and filling_ filters
    // those out.
    if (filling_)
        return;
    TCourseNode* node = NodeOf(item);
    if (!node)
        return;
    const std::string text = FromQt(item->text(0));
    // A refused or blank name shows the name the page keeps.
    if (!tree_.Rename(node, text))
        Show(*item, *node);
}

} // namespace vlm
