/*
 * Builds a two-page wizard whose controls are seeded from the TAiccWizard model: the profile and
 * design lists, the saved options, and the destination history. Changing the profile writes the
 * checkbox and the new profile into the model, then refreshes the checkbox from the model's rule.
 * Finish copies every control back into the model and then calls Accept with the settings store.
 */
#include "export/AiccWizardForm.h"

#include "common/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

namespace {

// Returns an empty group box with only its object name set, parented to `parent`.
QGroupBox* Group(const char* name, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    return group;
}

} // namespace

TfrmAiccWizard::TfrmAiccWizard(TAiccWizard& model, SettingsStore& store, const TLanguage& lang,
                               const TWizardDialogs& dialogs, QWidget* parent)
    : TWizardForm("frmAiccWizard", lang, parent), model_(model), store_(store),
      profile_(new QComboBox(this)), multiSCO_(new QCheckBox(this)),
      destination_(HistoryCombo("cmbDestPath", model.history, model.options.destination, this)),
      design_(new QComboBox(this)), url_(new QLineEdit(this)) {
    profile_->setObjectName("cmbAiccProfile");
    for (const std::string& text : model.profiles)
        profile_->addItem(ToQt(text));
    profile_->setCurrentIndex(model.options.profile);
    multiSCO_->setObjectName("cbAICCMultiSCO");
    design_->setObjectName("cmbTemplateDesignExport");
    for (const std::string& name : model.designs)
        design_->addItem(ToQt(name));
    design_->setCurrentIndex(model.designIndex);
    url_->setObjectName("edURL");
    url_->setText(ToQt(model.options.url));

    QWidget* first = AddPage();
    QGroupBox* profileGroup = Group("gbProfile", first);
    auto* profileLayout = new QVBoxLayout(profileGroup);
    profileLayout->addWidget(profile_);
    profileLayout->addWidget(multiSCO_);
    QGroupBox* destGroup = Group("gbDestPath", first);
    QPushButton* browse = BrowseButton(destGroup);
    // The picker opens without a start folder.
    BrowseForFolder(*browse, *destination_,
                    [ask = dialogs.askFolder](const std::filesystem::path&) { return ask({}); });
    auto* destLayout = new QGridLayout(destGroup);
    destLayout->addWidget(destination_, 0, 0);
    destLayout->addWidget(browse, 0, 1);
    destLayout->setColumnStretch(0, 1);
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->addWidget(profileGroup);
    firstLayout->addWidget(destGroup);
    firstLayout->addStretch(1);

    QWidget* second = AddPage();
    QGroupBox* designGroup = Group("gbTemplates", second);
    (new QVBoxLayout(designGroup))->addWidget(design_);
    QGroupBox* urlGroup = Group("gbURL", second);
    (new QVBoxLayout(urlGroup))->addWidget(url_);
    auto* secondLayout = new QVBoxLayout(second);
    secondLayout->addWidget(designGroup);
    secondLayout->addWidget(urlGroup);
    secondLayout->addStretch(1);

    connect(profile_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The checkbox state is stored before the profile changes, and ShowProfileRule then shows
        // the checked and enabled state the model settles on.
        model_.SetMultiSCO(multiSCO_->isChecked());
        model_.SetProfile(index);
        ShowProfileRule();
    });
    // Called once at construction so the checkbox matches the model's initial profile before any
    // change.
    ShowProfileRule();
    resize(560, 360);
    // Translate runs after every page and named control has been created.
    Translate();
}

void TfrmAiccWizard::ShowProfileRule() {
    multiSCO_->setChecked(model_.options.multiSCO);
    multiSCO_->setEnabled(model_.multiSCOEnabled);
}

bool TfrmAiccWizard::Finish() {
    // The profile is set before the multi-SCO value, so the checkbox state is the last one
    // written.
    model_.SetProfile(profile_->currentIndex());
    model_.SetMultiSCO(multiSCO_->isChecked());
    // With no design selected the index is -1 and an empty name is passed.
    model_.SelectDesign(design_->currentIndex() >= 0 ? FromQt(design_->currentText()) : "");
    model_.options.url = FromQt(url_->text());
    model_.options.destination = ComboText(*destination_);
    // Finish returns true whatever Accept does.
    model_.Accept(store_);
    return true;
}

} // namespace vlm
