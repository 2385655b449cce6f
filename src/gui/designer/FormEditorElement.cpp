/*
 * Sets up an element's page dialog with getValues() run once the page has loaded, setValues() run
 * on OK, and the language keys of their failure messages.
 */
#include "designer/FormEditorElement.h"

namespace vlm {

TFormEditorElement::TFormEditorElement(TGuiSession& session, TjanXMLNode& document,
                                       std::string elementKey,
                                       const std::filesystem::path& pageFile,
                                       std::string resourcesFolder, TDesignerDialogs dialogs,
                                       QWidget* parent)
    : TEditorPageDialog(session, "FormEditorElement",
                        {QStringLiteral("getValues()"), QStringLiteral("setValues()"),
                         "ERROR_ELEMENT_PROPERTIES_HTC_INITIATION",
                         "ERROR_ELEMENT_PROPERTIES_SAVE"},
                        parent),
      editor_(document, std::move(elementKey)),
      manager_(&editor_, std::move(resourcesFolder), std::move(dialogs)) {
    // editor_ is declared before manager_ and the manager holds a pointer to it, so both exist
    // before Open hands the manager's table to the page.
    Open(manager_.Table(), pageFile);
}

} // namespace vlm
