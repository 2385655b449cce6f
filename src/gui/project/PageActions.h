#pragma once
// The page commands of the main window that need no designer: an internet
// address or an external document for the selected page, and a page taken
// from another course. The designer's own page commands (properties,
// author's note) are offered as functions for it to call.

#include <functional>

class QWidget;

namespace vlm {

class TCourseLifecycle;
class TCourseTreeView;
class TGuiSession;
class TXMPDocument;
class TfrmMain;

class TPageActions {
public:
    TPageActions(TfrmMain& window, TGuiSession& session, TCourseLifecycle& lifecycle,
                 TCourseTreeView& tree);

    // Closes the page the designer shows before an import replaces it; the
    // designer sets it.
    std::function<void()> ClosePage = [] {};

private:
    void ChooseKind(int kind);
    void Import();

    TfrmMain& window_;
    TGuiSession& session_;
    TCourseLifecycle& lifecycle_;
    TCourseTreeView& tree_;
};

// actPageProperties on the designer's page: the dialog; true on OK, with the
// height for the surface in `appliedHeight`.
bool EditPagePropertiesWithDialog(TXMPDocument& page, int contentHeight, TGuiSession& session,
                                  int& idCounter, QWidget* parent, int* appliedHeight);

} // namespace vlm
