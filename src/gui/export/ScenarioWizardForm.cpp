/*
 * Builds a one-page wizard with a profile combo listing the model's report profile names and an
 * RTF file picker. FinishAllowed requires a selected profile, and each selection change calls
 * UpdateButtons so it is checked again. Finish copies the chosen profile object and the file path
 * into the model's options and returns Accept's result.
 */
#include "export/ScenarioWizardForm.h"

#include "common/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmScenario::TfrmScenario(TScenarioWizard& model, SettingsStore& store, const TLanguage& lang,
                           const TWizardDialogs& dialogs, QWidget* parent)
    : TWizardForm("frmScenario", lang, parent), model_(model), store_(store),
      profile_(new QComboBox(this)),
      destination_(HistoryCombo("cmbDestPath", model.history, model.options.destination, this)) {
    profile_->setObjectName("cmbScenarioProfile");
    for (const TReportObj& profile : model.profiles)
        profile_->addItem(ToQt(profile.Name));
    profile_->setCurrentIndex(model.profileIndex);

    QWidget* page = AddPage();
    auto* profileGroup = new QGroupBox(page);
    profileGroup->setObjectName("gbProfile");
    (new QVBoxLayout(profileGroup))->addWidget(profile_);
    auto* destGroup = new QGroupBox(page);
    destGroup->setObjectName("gbDestPath");
    QPushButton* browse = BrowseButton(destGroup);
    // The save dialog uses the text key frmScenarioSaveDialogFilter and the default extension rtf.
    BrowseForFile(*browse, *destination_, dialogs.askFile, "frmScenarioSaveDialogFilter", "rtf");
    auto* destLayout = new QGridLayout(destGroup);
    destLayout->addWidget(destination_, 0, 0);
    destLayout->addWidget(browse, 0, 1);
    destLayout->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(profileGroup);
    layout->addWidget(destGroup);
    layout->addStretch(1);
    // Each selection change calls UpdateButtons, which checks FinishAllowed again.
    connect(profile_, &QComboBox::currentIndexChanged, this, [this] { UpdateButtons(); });
    resize(560, 300);
    Translate();
}

// Without a profile there is nothing to fill.
bool TfrmScenario::FinishAllowed() const {
    return profile_->currentIndex() >= 0;
}

bool TfrmScenario::Finish() {
    const int index = profile_->currentIndex();
    model_.profileIndex = index;
    // The cast relies on the non-negative index that FinishAllowed requires; the whole TReportObj
    // is copied, not just its name.
    model_.options.profile = model_.profiles[static_cast<std::size_t>(index)];
    model_.options.destination = ComboText(*destination_);
    // Unlike the other wizards, Finish returns Accept's result.
    return model_.Accept(store_);
}

} // namespace vlm
