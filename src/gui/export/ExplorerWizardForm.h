/*
 * The form keeps references to the model and the settings store, so both must outlive it. Options
 * reads the model's options, which Finish fills in before it calls Accept.
 */
#pragma once
// The offline browser wizard (frmExplorerWizard): output folder and design.

#include "common/WizardForm.h"
#include "export/ExplorerWizard.h"
#include "export/WizardControls.h"

class QComboBox;

namespace vlm {

class SettingsStore;

class TfrmExplorerWizard : public TWizardForm {
    Q_OBJECT
public:
    TfrmExplorerWizard(TExplorerWizard& model, SettingsStore& store, const TLanguage& lang,
                       const TWizardDialogs& dialogs, QWidget* parent = nullptr);
    const TExplorerOptions& Options() const { return model_.options; }

protected:
    bool Finish() override;

private:
    TExplorerWizard& model_;
    SettingsStore& store_;
    QComboBox* destination_;
    QComboBox* design_;
};

} // namespace vlm
