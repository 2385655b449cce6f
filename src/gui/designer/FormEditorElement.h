#pragma once
// The dialog of an element's property page or advanced page, over the
// editor's copy of the page. OK runs the page's setValues(); the caller then
// carries the copy over as one change.

#include "designer/EditorElement.h"
#include "designer/EditorPageDialog.h"
#include "designer/HTMLPropertyManager.h"

namespace vlm {

class TFormEditorElement : public TEditorPageDialog {
public:
    // Throws std::runtime_error when the page cannot be read or prepared.
    TFormEditorElement(TGuiSession& session, TjanXMLNode& document, std::string elementKey,
                       const std::filesystem::path& pageFile, std::string resourcesFolder,
                       TDesignerDialogs dialogs, QWidget* parent = nullptr);

    // Carries the page copy's changes into the page; the top-level elements
    // that changed ("globalIndex" texts).
    std::vector<std::string> Confirm() { return editor_.Confirm(); }

private:
    TEditorElement editor_;
    THTMLPropertyManager manager_;
};

} // namespace vlm
