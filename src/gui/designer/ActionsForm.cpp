/*
 * Edits an element's event connections over the shared TActionsEditor. Three combo boxes are
 * chosen in order: event, then target, then action. Each choice enables the next box and finally
 * Add. targetActions_ holds the chosen target's actions, so the action box's index maps straight
 * into it. Every change goes through model_, and then ShowRows rebuilds the list of rows from the
 * model and refreshes the row buttons. Parameters come from askParameter_, both when a row is
 * added and when one is edited.
 */
#include "designer/ActionsForm.h"

#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "designer/ActionDefinitions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vlm {

namespace {

// The drop-down view gets its own width (popupWidth), apart from the closed box's minimum of 180.
// This lets long captions show in full in the pop-up.
QComboBox* List(const char* name, int popupWidth, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->view()->setMinimumWidth(popupWidth);
    list->setMinimumWidth(180);
    return list;
}

QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TfrmActions::TfrmActions(TActionsEditor& model, TAskParameter askParameter, const TLanguage& lang,
                         QWidget* parent)
    : QDialog(parent), model_(model), askParameter_(std::move(askParameter)),
      events_(List("cbEvent", 400, this)), targets_(List("cbTargetObject", 200, this)),
      actions_(List("cbAction", 300, this)), add_(Button("btnEventAdd", this)),
      remove_(Button("btnRemoveEvent", this)), editParam_(Button("btnEditParam", this)),
      rows_(new QTreeWidget(this)) {
    setObjectName("frmActions");
    rows_->setObjectName("lvActions");
    rows_->setColumnCount(4);
    rows_->setRootIsDecorated(false);
    rows_->header()->setStretchLastSection(true);

    for (const TActionChoice& event : model_.Events())
        events_->addItem(ToQt(event.caption));
    for (std::size_t i = 0; i < model_.Targets().size(); ++i)
        targets_->addItem(ToQt(model_.TargetCaption(i)));
    // Index -1 leaves every box blank, so the author must choose each step.
    for (QComboBox* list : {events_, targets_, actions_})
        list->setCurrentIndex(-1);
    targets_->setEnabled(false);
    actions_->setEnabled(false);
    add_->setEnabled(false);
    remove_->setEnabled(false);
    editParam_->setEnabled(false);

    // activated is emitted only on the author's choice, not on setCurrentIndex. The resets to -1
    // therefore do not run these handlers again.
    connect(events_, &QComboBox::activated, this, &TfrmActions::EventChosen);
    connect(targets_, &QComboBox::activated, this, &TfrmActions::TargetChosen);
    connect(actions_, &QComboBox::activated, this, [this] { add_->setEnabled(true); });
    connect(add_, &QPushButton::clicked, this, &TfrmActions::AddChosen);
    connect(remove_, &QPushButton::clicked, this, &TfrmActions::RemoveRow);
    connect(editParam_, &QPushButton::clicked, this, &TfrmActions::EditParameter);
    connect(rows_, &QTreeWidget::currentItemChanged, this, &TfrmActions::RowChosen);
    connect(rows_, &QTreeWidget::itemDoubleClicked, this, &TfrmActions::EditParameter);

    // One column per step: labels in row 0, lists in row 1, and Add in column 3 of row 1.
    auto* choices = new QGridLayout;
    const char* labels[] = {"lbEvent", "lbTargetObject", "lbAction"};
    QComboBox* lists[] = {events_, targets_, actions_};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(labels[i]);
        // The buddy lets the label's shortcut move focus to its list.
        label->setBuddy(lists[i]);
        choices->addWidget(label, 0, i);
        choices->addWidget(lists[i], 1, i);
    }
    choices->addWidget(add_, 1, 3);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(remove_);
    rowButtons->addWidget(editParam_);
    rowButtons->addStretch();
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(rows_, 1);
    layout->addLayout(rowButtons);
    layout->addLayout(buttons.row);
    resize(760, 420);
    TranslateWindow(*this, lang);
    // Fills the rows and sets Remove and Edit through RowChosen.
    ShowRows();
}

void TfrmActions::EventChosen() {
    // Only enables or disables the target box. Any target and action already chosen stay chosen.
    targets_->setEnabled(events_->currentIndex() >= 0);
}

void TfrmActions::TargetChosen() {
    // Both are cleared before refilling, so the action box's indices stay aligned with
    // targetActions_.
    actions_->clear();
    targetActions_.clear();
    const int target = targets_->currentIndex();
    if (target >= 0)
        targetActions_ = model_.ActionsOf(*model_.Targets()[static_cast<std::size_t>(target)]);
    for (const TActionChoice& action : targetActions_)
        actions_->addItem(ToQt(action.caption));
    actions_->setCurrentIndex(-1);
    // A target with no actions leaves the action box disabled, so Add cannot be reached.
    actions_->setEnabled(!targetActions_.empty());
    add_->setEnabled(false);
}

bool TfrmActions::AddChosen() {
    const int event = events_->currentIndex(), target = targets_->currentIndex(),
              action = actions_->currentIndex();
    // All three choices are needed. accept checks the same condition before it calls this.
    if (event < 0 || target < 0 || action < 0)
        return false;
    TEventDataItem row;
    row.event = model_.Events()[static_cast<std::size_t>(event)].definition;
    row.target = model_.Targets()[static_cast<std::size_t>(target)];
    row.action = targetActions_[static_cast<std::size_t>(action)].definition;
    // A new row's parameter is asked with an empty current value. On cancel the three choices stay
    // as they were, so the author can try again.
    if (ActionTakesParameter(*row.action)) {
        const std::optional<std::string> parameter = askParameter_(*row.action, {});
        if (!parameter)
            return false;
        row.parameter = *parameter;
    }
    model_.Add(std::move(row)); // a target without "id" cannot be stored
    // After a row is stored, the choosing starts over from the event.
    for (QComboBox* list : {events_, targets_, actions_})
        list->setCurrentIndex(-1);
    targets_->setEnabled(false);
    actions_->setEnabled(false);
    add_->setEnabled(false);
    ShowRows();
    return true;
}

void TfrmActions::RowChosen() {
    // The item's index equals the model row's index, because ShowRows adds one top-level item per
    // row, in order. With no current item the index is -1.
    const int row = rows_->indexOfTopLevelItem(rows_->currentItem());
    remove_->setEnabled(row >= 0);
    // Editing is offered only for actions that take a parameter.
    editParam_->setEnabled(
        row >= 0 && ActionTakesParameter(*model_.Rows()[static_cast<std::size_t>(row)].action));
}

void TfrmActions::EditParameter() {
    const int row = rows_->indexOfTopLevelItem(rows_->currentItem());
    if (row < 0)
        return;
    const TEventDataItem& item = model_.Rows()[static_cast<std::size_t>(row)];
    if (!ActionTakesParameter(*item.action))
        return;
    // The stored parameter is offered as the current value. On cancel neither the model nor the
    // list changes.
    if (const auto parameter = askParameter_(*item.action, item.parameter)) {
        model_.SetParameter(static_cast<std::size_t>(row), *parameter);
        ShowRows();
        // ShowRows clears the list, so the same row is selected again here.
        rows_->setCurrentItem(rows_->topLevelItem(row));
    }
    // Focus returns to the rows whether or not the parameter changed.
    rows_->setFocus();
}

void TfrmActions::RemoveRow() {
    const int row = rows_->indexOfTopLevelItem(rows_->currentItem());
    if (row < 0)
        return;
    model_.Remove(static_cast<std::size_t>(row));
    ShowRows();
}

void TfrmActions::ShowRows() {
    rows_->clear();
    for (std::size_t i = 0; i < model_.Rows().size(); ++i) {
        auto* item = new QTreeWidgetItem(rows_);
        const std::vector<std::string> columns = model_.Columns(i);
        // At most four columns are shown. Extra columns are dropped, and a row with fewer columns
        // leaves the rest blank.
        for (std::size_t c = 0; c < columns.size() && c < 4; ++c)
            item->setText(static_cast<int>(c), ToQt(columns[c]));
    }
    // After the rebuild, Remove and Edit follow whatever item is current.
    RowChosen();
}

void TfrmActions::accept() {
    // A connection chosen but not added is added on OK; a cancelled
    // parameter question keeps the editor open.
    if (events_->currentIndex() >= 0 && targets_->currentIndex() >= 0 &&
        actions_->currentIndex() >= 0 && !AddChosen())
        return;
    QDialog::accept();
}

} // namespace vlm
