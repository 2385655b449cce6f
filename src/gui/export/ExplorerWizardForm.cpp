/*
 * Builds a single-page wizard with a destination history combo and browse button above a design
 * combo filled from the model's design list. Finish writes the selected design's name and the
 * destination text back into the model and then calls Accept with the settings store.
 */
#include "export/ExplorerWizardForm.h"

#include "common/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmExplorerWizard::TfrmExplorerWizard(TExplorerWizard& model, SettingsStore& store,
                                       const TLanguage& lang, const TWizardDialogs& dialogs,
                                       QWidget* parent)
    : TWizardForm("frmExplorerWizard", lang, parent), model_(model), store_(store),
      destination_(HistoryCombo("cbxDestPath", model.history, model.options.destination, this)),
      design_(new QComboBox(this)) {
    design_->setObjectName("cbxTemplateDesignExport");
    for (const std::string& name : model.designs)
        design_->addItem(ToQt(name));
    design_->setCurrentIndex(model.designIndex);

    QWidget* page = AddPage();
    auto* destGroup = new QGroupBox(page);
    destGroup->setObjectName("gbDestPath");
    auto* destLabel = new QLabel(destGroup);
    destLabel->setObjectName("lbDestPath");
    QPushButton* browse = BrowseButton(destGroup);
    // Unlike the AICC wizard, askFolder is passed straight through and gets whatever start path
    // BrowseForFolder supplies.
    BrowseForFolder(*browse, *destination_, dialogs.askFolder);
    auto* destLayout = new QGridLayout(destGroup);
    // The label spans both columns above the combo and the button, and column 0 stretches so the
    // combo takes the spare width.
    destLayout->addWidget(destLabel, 0, 0, 1, 2);
    destLayout->addWidget(destination_, 1, 0);
    destLayout->addWidget(browse, 1, 1);
    destLayout->setColumnStretch(0, 1);
    auto* designGroup = new QGroupBox(page);
    designGroup->setObjectName("gbTemplates");
    auto* designLabel = new QLabel(designGroup);
    designLabel->setObjectName("lbTemplates");
    auto* designLayout = new QVBoxLayout(designGroup);
    designLayout->addWidget(designLabel);
    designLayout->addWidget(design_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(destGroup);
    layout->addWidget(designGroup);
    layout->addStretch(1);
    resize(560, 380);
    Translate();
}

bool TfrmExplorerWizard::Finish() {
    // An empty name is passed when no design is selected.
    model_.SelectDesign(design_->currentIndex() >= 0 ? FromQt(design_->currentText()) : "");
    model_.options.destination = ComboText(*destination_);
    model_.Accept(store_);
    // Finish returns true whatever Accept does.
    return true;
}

} // namespace vlm
