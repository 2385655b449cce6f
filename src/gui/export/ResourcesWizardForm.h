#pragma once
// The media export's wizard (frmExportResourcesWizard): the folder the
// sound and video files are copied to.

#include "common/WizardForm.h"
#include "export/ExportResources.h"
#include "export/WizardControls.h"

class QComboBox;

namespace vlm {

class SettingsStore;

class TfrmExportResourcesWizard : public TWizardForm {
    Q_OBJECT
public:
    TfrmExportResourcesWizard(TExportResourcesWizard& model, SettingsStore& store,
                              const TLanguage& lang, const TWizardDialogs& dialogs,
                              QWidget* parent = nullptr);
    const TMediaExportOptions& Options() const { return model_.options; }

protected:
    bool Finish() override;

private:
    void ShowHistory();

    TExportResourcesWizard& model_;
    SettingsStore& store_;
    QComboBox* destination_;
};

} // namespace vlm
