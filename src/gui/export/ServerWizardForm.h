#pragma once
// The VLMServer wizard (frmServerWizard) of the server and exam packages:
// the package file; an existing one is confirmed before the window closes.

#include "common/WizardForm.h"
#include "export/PackageWizards.h"
#include "export/WizardControls.h"

class QComboBox;

namespace vlm {

class SettingsStore;
class UserPrompt;

class TfrmServerWizard : public TWizardForm {
    Q_OBJECT
public:
    TfrmServerWizard(TServerWizard& model, SettingsStore& store, UserPrompt& prompt,
                     const TLanguage& lang, const TWizardDialogs& dialogs,
                     QWidget* parent = nullptr);
    const TServerOptions& Options() const { return model_.options; }

protected:
    bool Finish() override;

private:
    TServerWizard& model_;
    SettingsStore& store_;
    UserPrompt& prompt_;
    QComboBox* destination_;
};

} // namespace vlm
