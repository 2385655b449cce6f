/*
 * Builds the page picker and turns the author's choice into a parameter. The constructor mirrors
 * items_ as a QTreeWidget, hanging each item under the node whose Position equals its
 * ParentPosition, and keeps nodes_ parallel to items_. PickerStartIndex picks the node shown
 * first. OK and a double-click both reach accept. accept maps the current node back to its index,
 * and PickerResult turns that index into the parameter. When PickerResult gives nothing, the
 * dialog stays open.
 */
#include "designer/ActionProjectListForm.h"

#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "designer/ActionProjectList.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace vlm {

TfrmActionProjectList::TfrmActionProjectList(std::vector<TProjectItem> items, std::size_t selected,
                                             const std::string& parameter, const TLanguage& lang,
                                             QWidget* parent)
    : QDialog(parent), items_(std::move(items)), tree_(new QTreeWidget(this)) {
    setObjectName("frmActionProjectList");
    tree_->setObjectName("tvProject");
    tree_->header()->hide();
    auto* info = new QLabel(this);
    info->setObjectName("lbInfo");
    info->setWordWrap(true);
    // Maps each Position to its node, so a parent must come earlier in items_. For example, an
    // item with Position 1 and an unmatched ParentPosition goes to the top level, and an item with
    // ParentPosition 1 that comes later is hung under it.
    std::map<int, QTreeWidgetItem*> byPosition;
    for (const TProjectItem& item : items_) {
        const auto parentNode = byPosition.find(item.ParentPosition);
        auto* node = parentNode == byPosition.end() ? new QTreeWidgetItem(tree_)
                                                    : new QTreeWidgetItem(parentNode->second);
        node->setText(0, ToQt(item.Name));
        // If two items share a Position, the later node replaces the earlier one here, and the
        // children that follow attach to the later node.
        byPosition[item.Position] = node;
        nodes_.push_back(node);
    }
    // An index at or past nodes_.size() leaves no node preselected.
    const std::size_t start = PickerStartIndex(items_, selected, parameter);
    if (start < nodes_.size()) {
        tree_->setCurrentItem(nodes_[start]);
        // Only the direct parent is expanded so that the preselected node shows. Deeper ancestors
        // keep their state.
        if (QTreeWidgetItem* up = nodes_[start]->parent())
            up->setExpanded(true);
    }
    if (!nodes_.empty())
        nodes_.front()->setExpanded(true);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons.row);
    resize(380, 420);
    TranslateWindow(*this, lang);
}

void TfrmActionProjectList::accept() {
    // Starts at nodes_.size(), so PickerResult gets that out-of-range index when no node is
    // current.
    std::size_t chosen = nodes_.size();
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == tree_->currentItem())
            chosen = i;
    result_ = PickerResult(items_, chosen);
    // result_ is left empty and focus goes back to the tree; QDialog::accept is not reached.
    if (!result_) { // the course itself: the author picks again
        tree_->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace vlm
