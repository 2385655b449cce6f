/*
 * Builds a two-page wizard: the first page holds the schema text, the URL path with its history
 * and the CMI adapter checkbox; the second holds the destination file with its own history and a
 * browse button. Finish copies every control into the model's options and then calls Accept with
 * the settings store.
 */
#include "export/ScormWizardForm.h"

#include "common/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmScorm11::TfrmScorm11(TScormWizard& model, SettingsStore& store, const TLanguage& lang,
                         const TWizardDialogs& dialogs, QWidget* parent)
    : TWizardForm("frmScorm11", lang, parent), model_(model), store_(store),
      schema_(new QPlainTextEdit(this)),
      urlPath_(HistoryCombo("cbURLPath", model.urlHistory, model.options.urlPath, this)),
      cmiAdapter_(new QCheckBox(this)),
      destination_(
          HistoryCombo("cbxDestFileName", model.fileHistory, model.options.destination, this)) {
    schema_->setObjectName("memXSISchema");
    cmiAdapter_->setObjectName("chbOracleCMIAdapter");
    cmiAdapter_->setChecked(model.options.cmiAdapter);

    QWidget* first = AddPage();
    auto* schemaLabel = new QLabel(first);
    schemaLabel->setObjectName("lbXSISchema");
    auto* urlLabel = new QLabel(first);
    urlLabel->setObjectName("lbURLPath");
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->addWidget(schemaLabel);
    // Stretch 1 gives the memo all leftover height on the first page.
    firstLayout->addWidget(schema_, 1);
    firstLayout->addWidget(urlLabel);
    firstLayout->addWidget(urlPath_);
    firstLayout->addWidget(cmiAdapter_);

    QWidget* second = AddPage();
    auto* destLabel = new QLabel(second);
    destLabel->setObjectName("lbDestFileName");
    QPushButton* browse = BrowseButton(second);
    // The save dialog uses the frmServerWizardSaveDialogFilter text key and the default extension
    // zip.
    BrowseForFile(*browse, *destination_, dialogs.askFile, "frmServerWizardSaveDialogFilter",
                  "zip");
    auto* secondLayout = new QGridLayout(second);
    secondLayout->addWidget(destLabel, 0, 0, 1, 2);
    secondLayout->addWidget(destination_, 1, 0);
    secondLayout->addWidget(browse, 1, 1);
    // The empty row 2 stretches so the label, combo and button stay at the top.
    secondLayout->setRowStretch(2, 1);
    secondLayout->setColumnStretch(0, 1);

    resize(560, 400);
    Translate();
    // The memo starts with the standard location when the texts left it empty.
    if (schema_->toPlainText().isEmpty())
        schema_->setPlainText(ToQt(model.options.schemaLocation));
}

bool TfrmScorm11::Finish() {
    model_.options.schemaLocation = FromQt(schema_->toPlainText());
    model_.options.urlPath = ComboText(*urlPath_);
    // The schema text, URL path, checkbox and destination are all written before Accept, and
    // Finish returns true whatever Accept does.
    model_.options.cmiAdapter = cmiAdapter_->isChecked();
    model_.options.destination = ComboText(*destination_);
    model_.Accept(store_);
    return true;
}

} // namespace vlm
