#pragma once
// The SCORM wizard (frmScorm11): the manifest's schema location, the server
// path, the CMI adapter, then the package file.

#include "common/WizardForm.h"
#include "export/PackageWizards.h"
#include "export/WizardControls.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace vlm {

class SettingsStore;

class TfrmScorm11 : public TWizardForm {
    Q_OBJECT
public:
    TfrmScorm11(TScormWizard& model, SettingsStore& store, const TLanguage& lang,
                const TWizardDialogs& dialogs, QWidget* parent = nullptr);
    const TScormOptions& Options() const { return model_.options; }

protected:
    bool Finish() override;

private:
    TScormWizard& model_;
    SettingsStore& store_;
    QPlainTextEdit* schema_;
    QComboBox* urlPath_;
    QCheckBox* cmiAdapter_;
    QComboBox* destination_;
};

} // namespace vlm
