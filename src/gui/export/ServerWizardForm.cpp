/*
 * Builds the server wizard's single page: one group holding a destination box filled from the
 * model's history and a browse button that asks for a zip package file. Finish copies the box's
 * text into the model's options and lets the model finish with the settings store and the prompt.
 * It then writes the model's destination back into the box, so any name the model changed shows.
 * The model's result decides whether the window closes.
 */
#include "export/ServerWizardForm.h"

#include "common/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmServerWizard::TfrmServerWizard(TServerWizard& model, SettingsStore& store, UserPrompt& prompt,
                                   const TLanguage& lang, const TWizardDialogs& dialogs,
                                   QWidget* parent)
    : TWizardForm("frmServerWizard", lang, parent), model_(model), store_(store), prompt_(prompt),
      destination_(
          HistoryCombo("cbxDestFileName", model.history, model.options.destination, this)) {
    QWidget* page = AddPage();
    auto* group = new QGroupBox(page);
    group->setObjectName("gbDestFileName");
    auto* label = new QLabel(group);
    label->setObjectName("lbDestFileName");
    QPushButton* browse = BrowseButton(group);
    BrowseForFile(*browse, *destination_, dialogs.askFile, "frmServerWizardSaveDialogFilter",
                  "zip");
    auto* grid = new QGridLayout(group);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(destination_, 1, 0);
    grid->addWidget(browse, 1, 1);
    grid->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    resize(560, 300);
    Translate();
}

bool TfrmServerWizard::Finish() {
    model_.options.destination = ComboText(*destination_);
    const bool close = model_.Finish(store_, prompt_);
    // The box is refreshed even when the window stays open, so the user sees the name the model
    // kept.
    destination_->setEditText(ToQt(model_.options.destination));
    return close;
}

} // namespace vlm
