/*
 * Opens an action's parameter page as an editor page dialog: setValue with the current parameter
 * runs when the page loads, getValue() runs on OK, and two message keys name the load and save
 * failures. external_ supplies the page's external table.
 */
#include "designer/ActionsParamForm.h"

#include "common/QtText.h"

namespace vlm {

TfrmActionsParam::TfrmActionsParam(TGuiSession& session, const std::filesystem::path& pageFile,
                                   const std::string& parameter, std::vector<TProjectItem> items,
                                   TDesignerDialogs dialogs, QWidget* parent)
    : TEditorPageDialog(session, "frmActionsParam",
                        {ToQt(SetValueScript(parameter)), QStringLiteral("getValue()"),
                         "ERROR_ELEMENT_PROPERTIES_HTC_INITIATION",
                         "ERROR_ELEMENT_PROPERTIES_SAVE"},
                        parent),
      external_(std::move(items), std::move(dialogs)) {
    // The base class is built before external_, so the table can only be handed over here, not in
    // the base initializer.
    Open(external_.Table(), pageFile);
}

} // namespace vlm
