/*
 * Builds a modal dialog over the picker's course tree, with expand and collapse buttons and a
 * copy-name checkbox beside the dialog buttons. Accepting, by a button or a double-click, stores
 * the checkbox in the picker and asks it to choose the current node; the dialog closes only when
 * the picker agrees.
 */
#include "project/ImportPageForm.h"

#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "project/CourseTreeView.h"
#include "project/PagePicker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmImportPage::TfrmImportPage(TPagePicker& picker, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), picker_(picker), tree_(new TCourseTreeView(picker.Tree(), this)),
      copyName_(new QCheckBox(this)) {
    setObjectName("frmImportPage");
    tree_->setObjectName("tvProject");
    // With no edit triggers, no node can be renamed in place here, which keeps the tree read only.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    copyName_->setObjectName("cbCopyItemName");
    copyName_->setChecked(picker.CopyItemName);
    auto* expand = new QPushButton(QStringLiteral("+"), this);
    expand->setObjectName("btnExpand");
    auto* collapse = new QPushButton(QStringLiteral("-"), this);
    collapse->setObjectName("btnCollapse");
    for (QPushButton* button : {expand, collapse}) {
        // Not auto-default, so that focusing one of these buttons does not make it the dialog's
        // default button.
        button->setAutoDefault(false);
        button->setFixedWidth(32);
    }
    connect(expand, &QPushButton::clicked, tree_, &QTreeWidget::expandAll);
    connect(collapse, &QPushButton::clicked, tree_, &QTreeWidget::collapseAll);
    // A double-click goes through the overridden accept, so the picker still decides whether the
    // dialog closes.
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* tools = new QHBoxLayout;
    tools->addWidget(expand);
    tools->addWidget(collapse);
    tools->addStretch(1);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    buttons.row->insertWidget(0, copyName_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons.row);
    resize(420, 480);
    tree_->expandAll();
    TranslateWindow(*this, lang);
    // The caption names the other course (in the window's own language).
    setWindowTitle(windowTitle() + QLatin1Char(' ') + ToQt(LangText("FROM_COURSE_CAPTION")) +
                   QLatin1Char(' ') + ToQt(picker.Project().Title));
}

TfrmImportPage::~TfrmImportPage() {
    // The view observes the picker's tree: it goes before anything else.
    delete tree_;
}

void TfrmImportPage::accept() {
    picker_.CopyItemName = copyName_->isChecked();
    // If Choose refuses the node, the dialog stays open, while the checkbox's value has already
    // been stored in the picker.
    if (picker_.Choose(tree_->CurrentNode()))
        QDialog::accept();
}

bool TfrmImportPage::Pick(TPagePicker& picker, const TLanguage& lang, QWidget* parent) {
    TfrmImportPage dialog(picker, lang, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vlm
