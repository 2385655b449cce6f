#pragma once
// An action's parameter page (components/actions/) with the parameter
// page's `external` object: setValue("...") when loaded, getValue() on OK,
// which hands the value back through external.Result.

#include "designer/ActionsParam.h"
#include "designer/EditorPageDialog.h"

namespace vlm {

class TfrmActionsParam : public TEditorPageDialog {
public:
    // Throws std::runtime_error when the page cannot be read or prepared.
    TfrmActionsParam(TGuiSession& session, const std::filesystem::path& pageFile,
                     const std::string& parameter, std::vector<TProjectItem> items,
                     TDesignerDialogs dialogs, QWidget* parent = nullptr);

    // The value the page returned on OK.
    std::string Value() const { return external_.Value(); }

private:
    TMSHTMLExternalAction external_;
};

} // namespace vlm
