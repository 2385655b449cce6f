#pragma once
// The AICC wizard (frmAiccWizard): profile, multi-SCO and the output
// folder, then the design and the base address.

#include "common/WizardForm.h"
#include "export/AiccWizard.h"
#include "export/WizardControls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vlm {

class SettingsStore;

class TfrmAiccWizard : public TWizardForm {
    Q_OBJECT
public:
    TfrmAiccWizard(TAiccWizard& model, SettingsStore& store, const TLanguage& lang,
                   const TWizardDialogs& dialogs, QWidget* parent = nullptr);
    const TAiccOptions& Options() const { return model_.options; }

protected:
    bool Finish() override;

private:
    void ShowProfileRule();

    TAiccWizard& model_;
    SettingsStore& store_;
    QComboBox* profile_;
    QCheckBox* multiSCO_;
    QComboBox* destination_;
    QComboBox* design_;
    QLineEdit* url_;
};

} // namespace vlm
