/*
 * Builds a modal editor over a TLinkDialog model. The constructor copies the model's target, short
 * name and description into three edits and lays them out with labels and the dialog buttons.
 * accept writes the edits back into the model and closes the dialog only when the model's Confirm
 * passes; Edit wraps construction and exec for callers.
 */
#include "project/LinksForm.h"

#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "project/Links.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vlm {

TfrmLinks::TfrmLinks(TLinkDialog& model, UserPrompt& prompt, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), model_(model), prompt_(prompt), target_(new QLineEdit(this)),
      name_(new QLineEdit(this)), description_(new QPlainTextEdit(this)) {
    setObjectName("frmLinks");
    target_->setObjectName("addressEdit");
    name_->setObjectName("pageNameEdit");
    description_->setObjectName("pageDescMemo");
    target_->setText(ToQt(model.Target));
    // The target edit is read-only unless the model allows editing it, but accept still writes its
    // text back into the model.
    target_->setReadOnly(!model.TargetEditable());
    name_->setText(ToQt(model.ShortName));
    description_->setPlainText(ToQt(model.Description));

    auto* targetLabel = new QLabel(ToQt(model.TargetLabel()), this);
    targetLabel->setObjectName("lbTarget");
    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName("lbShortName");
    auto* descriptionLabel = new QLabel(this);
    descriptionLabel->setObjectName("lbDescription");
    auto* form = new QFormLayout;
    form->addRow(targetLabel, target_);
    form->addRow(nameLabel, name_);
    form->addRow(descriptionLabel, description_);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.row);
    resize(460, 260);
    TranslateWindow(*this, lang);
}

void TfrmLinks::accept() {
    // The model is overwritten before Confirm runs, so a refused confirmation still leaves the
    // typed values in the model.
    model_.Target = FromQt(target_->text());
    model_.ShortName = FromQt(name_->text());
    model_.Description = FromQt(description_->toPlainText());
    // When Confirm returns false the dialog stays open with the user's texts, so they can be
    // corrected.
    if (model_.Confirm(prompt_))
        QDialog::accept();
}

bool TfrmLinks::Edit(TLinkDialog& model, UserPrompt& prompt, const TLanguage& lang,
                     QWidget* parent) {
    TfrmLinks dialog(model, prompt, lang, parent);
    // True only when accept reached QDialog::accept; cancelling or closing gives false.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vlm
