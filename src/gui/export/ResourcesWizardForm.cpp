/*
 * Builds a one-page folder picker whose entries come from the model rather than the combo. The
 * combo is created empty and filled by ShowHistory from model_.history and model_.index. After
 * each browse, model_.Browse receives the folder and ShowHistory runs again. Finish stores the
 * combo's text and calls Accept with the settings store.
 */
#include "export/ResourcesWizardForm.h"

#include "common/Encoding.h"
#include "common/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmExportResourcesWizard::TfrmExportResourcesWizard(TExportResourcesWizard& model,
                                                     SettingsStore& store, const TLanguage& lang,
                                                     const TWizardDialogs& dialogs, QWidget* parent)
    : TWizardForm("frmExportResourcesWizard", lang, parent), model_(model), store_(store),
      destination_(HistoryCombo("cbDestPath", {}, {}, this)) {
    ShowHistory();
    QWidget* page = AddPage();
    auto* group = new QGroupBox(page);
    group->setObjectName("gbDestPath");
    QPushButton* browse = BrowseButton(group);
    // A chosen folder enters the history at once and is selected.
    BrowseForFolder(*browse, *destination_, dialogs.askFolder,
                    [this](const std::filesystem::path& folder) {
                        // The folder is converted to a CP1250 string before it enters the model.
                        model_.Browse(PathToCp1250(folder));
                        ShowHistory();
                    });
    auto* grid = new QGridLayout(group);
    grid->addWidget(destination_, 0, 0);
    grid->addWidget(browse, 0, 1);
    grid->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    resize(560, 280);
    Translate();
}

void TfrmExportResourcesWizard::ShowHistory() {
    // Clearing and re-adding makes the list mirror the model's history, with no stale entries.
    destination_->clear();
    for (const std::string& entry : model_.history)
        destination_->addItem(ToQt(entry));
    destination_->setCurrentIndex(model_.index);
    // A negative index selects no entry, so the edit text shows the saved destination instead.
    if (model_.index < 0)
        destination_->setEditText(ToQt(model_.options.destination));
}

bool TfrmExportResourcesWizard::Finish() {
    model_.options.destination = ComboText(*destination_);
    model_.Accept(store_);
    return true;
}

} // namespace vlm
