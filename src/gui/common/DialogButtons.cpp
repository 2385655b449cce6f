/*
 * Makes the button rows shared by the dialogs. The buttons are children of the dialog, but the
 * returned row has no parent; it must be added to a layout, which then owns it.
 */
#include "common/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace vlm {

TDialogButtons MakeDialogButtons(QDialog& dialog) {
    // No text is set here; it is filled in later by the button's object name.
    auto* ok = new QPushButton(&dialog);
    ok->setObjectName("btnOk");
    // Made the default, so Enter accepts the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(&dialog);
    cancel->setObjectName("btnCancel");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return {row, ok, cancel};
}

QBoxLayout* MakeCloseButtonRow(QDialog& dialog, const QString& caption) {
    auto* close = new QPushButton(caption, &dialog);
    close->setObjectName("btnClose");
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    return row;
}

} // namespace vlm
