/*
 * Builds the two Qt dialogs that give a page its kind: one edits an internet address, the other an
 * external document's file name and has a browse button. Each constructor copies the model's
 * current value into a line edit, lays out the widgets with their object names, and calls
 * TranslateWindow last, once every widget exists. The model is written back only in accept(). The
 * document dialog also asks the model's Confirm, through the prompt, before it closes.
 */
#include "project/PageKindForms.h"

#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/Encoding.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "project/CourseMessages.h"
#include "project/PageKindDialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmURLEdit::TfrmURLEdit(TInternetAddressDialog& model, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), model_(model), address_(new QLineEdit(this)) {
    setObjectName("frmURLEdit");
    address_->setObjectName("edAddress");
    address_->setText(ToQt(model.Address));
    auto* label = new QLabel(this);
    label->setObjectName("lbAddress");
    label->setBuddy(address_);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(address_);
    layout->addLayout(buttons.row);
    // The width is fixed at 440 and the height comes from the layout's size hint, so the dialog is
    // only as tall as its rows.
    resize(440, sizeHint().height());
    TranslateWindow(*this, lang);
}

// Cancel never reaches this method, so the model keeps its old address unless OK is pressed.
void TfrmURLEdit::accept() {
    model_.Address = FromQt(address_->text());
    QDialog::accept();
}

TfrmEditDocFileName::TfrmEditDocFileName(
    TExternalDocumentDialog& model, const std::string& current, UserPrompt& prompt,
    const TLanguage& lang,
    std::function<std::optional<std::filesystem::path>(const TFileQuestion&)> askFile,
    QWidget* parent)
    : QDialog(parent), model_(model), prompt_(prompt), fileName_(new QLineEdit(this)) {
    setObjectName("frmEditDocFileName");
    fileName_->setObjectName("edFileName");
    fileName_->setText(ToQt(model.FileName));
    // The current document, in the window's language.
    auto* currentLabel = new QLabel(
        current.empty() ? QString() : ToQt(LangTextWith("CURRENT_DOCUMENT", current)), this);
    currentLabel->setObjectName("lbCurrent");
    auto* label = new QLabel(this);
    label->setObjectName("lbFileName");
    label->setBuddy(fileName_);
    auto* browse = new QPushButton(this);
    browse->setObjectName("btnBrowse");
    // Not auto-default, so Enter in the field still goes to the dialog's OK and not to Browse
    // after it has had the focus.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this, askFile = std::move(askFile)] {
        // The field's text is turned into a path with PathFromCp1250 to start the file question. A
        // chosen file is written back with PathToCp1250. An empty answer (cancel) leaves the field
        // as it was.
        if (const auto file = askFile({false,
                                       LangText("DIALOG_OPEN_TITLE_OPEN_DOCUMENT"),
                                       LangText("SFileFiltersAll"),
                                       {},
                                       PathFromCp1250(FromQt(fileName_->text()))}))
            fileName_->setText(ToQt(PathToCp1250(*file)));
    });
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* grid = new QGridLayout;
    grid->addWidget(currentLabel, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0, 1, 2);
    grid->addWidget(fileName_, 2, 0);
    grid->addWidget(browse, 2, 1);
    grid->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);
    resize(480, sizeHint().height());
    TranslateWindow(*this, lang);
}

void TfrmEditDocFileName::accept() {
    // The name is stored before Confirm so Confirm judges the edited name. If Confirm refuses, the
    // dialog stays open but the model already holds the new name.
    model_.FileName = FromQt(fileName_->text());
    if (model_.Confirm(prompt_))
        QDialog::accept();
}

} // namespace vlm
