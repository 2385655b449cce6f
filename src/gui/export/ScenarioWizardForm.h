/*
 * The form keeps references to the model and the settings store, so both must outlive it.
 * FinishAllowed and Finish override the base wizard's hooks, and Options reads the options that
 * Finish fills in.
 */
#pragma once
// The scenario report's wizard (frmScenario): report profile and RTF file.

#include "common/WizardForm.h"
#include "export/ScenarioWizard.h"
#include "export/WizardControls.h"

class QComboBox;

namespace vlm {

class SettingsStore;

class TfrmScenario : public TWizardForm {
    Q_OBJECT
public:
    TfrmScenario(TScenarioWizard& model, SettingsStore& store, const TLanguage& lang,
                 const TWizardDialogs& dialogs, QWidget* parent = nullptr);
    const TScenarioOptions& Options() const { return model_.options; }

protected:
    // True only while a profile is selected.
    bool FinishAllowed() const override;
    bool Finish() override;

private:
    TScenarioWizard& model_;
    SettingsStore& store_;
    QComboBox* profile_;
    QComboBox* destination_;
};

} // namespace vlm
