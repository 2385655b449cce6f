#pragma once
// The designer's commands of the main window: the clipboard, ordering,
// deletion, the surface switches, undo and redo, the page preview and the
// pop-up menus; and, through the main window's designer hooks, the page
// shown when another course-tree page is chosen.

#include "designer/ElementFrame.h"

#include <QPoint>

#include <filesystem>
#include <functional>
#include <optional>

namespace vlm {

class TCourseLifecycle;
class TCourseNode;
class TDesignerSession;
class TGuiSession;
class TfrmEditorMain;
class TfrmMain;
class TjanXMLNode;

class TDesignerActions {
public:
    TDesignerActions(TfrmMain& window, TGuiSession& session, TCourseLifecycle& lifecycle,
                     TfrmEditorMain& editor);

    // The element editors (properties, advanced properties, actions, the
    // standard grid); their commands stay disabled until it is set.
    using ElementEditor =
        std::function<void(TDesignerSession& designer, TjanXMLNode& element, TFrameCommand which)>;
    void SetElementEditor(ElementEditor editor);

    // The template of a new page's document: the new-page dialog's choice
    // unless set. Nothing: no page is made.
    std::function<std::optional<std::filesystem::path>()> ChoosePageTemplate;

    void Copy();
    void Paste();

private:
    bool EnsurePageDocument(const std::filesystem::path& pageFile);
    // The actions of an element, or of the page when null.
    void EditActions(const TjanXMLNode* element);
    void Preview();
    void FrameCommand(TFrameCommand command, const QPoint& globalPos);

    TfrmMain& window_;
    TGuiSession& session_;
    TCourseLifecycle& lifecycle_;
    TfrmEditorMain& editor_;
    ElementEditor elementEditor_;
};

} // namespace vlm
