/*
 * Registers the page commands on the main window through On: making a page of a chosen kind,
 * importing a page and editing the current page. ChooseKind copies the designer's kind steps, adds
 * the internet address and external document dialogs, and hands them to ChoosePageKind for the
 * current page. Import builds a fresh page document and context and runs ImportPage with callbacks
 * for choosing a file, picking a page, closing the designer's page and selecting the imported
 * node. Every path returns early when no page, or only the course root, is selected.
 */
#include "project/PageActions.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/ProgressForm.h"
#include "page/xmp.h"
#include "project/CourseActions.h"
#include "project/CourseLifecycle.h"
#include "project/CourseTreeView.h"
#include "project/ImportPageForm.h"
#include "project/MainWindow.h"
#include "project/PageEditor.h"
#include "project/PageImport.h"
#include "project/PageKind.h"
#include "project/PageKindDialogs.h"
#include "project/PageKindForms.h"
#include "project/PagePropertiesForm.h"

namespace vlm {

namespace fs = std::filesystem;

TPageActions::TPageActions(TfrmMain& window, TGuiSession& session, TCourseLifecycle& lifecycle,
                           TCourseTreeView& tree)
    : window_(window), session_(session), lifecycle_(lifecycle), tree_(tree) {
    window_.On("actEditContent", [this] {
        // Only the designed page kind marks the course unsaved before choosing.
        lifecycle_.CourseSaved = false;
        ChooseKind(ptContent);
    });
    window_.On("actEditURLLink", [this] { ChooseKind(ptURLLink); });
    window_.On("actEditOutsideDocument", [this] { ChooseKind(ptOutsideDocument); });
    window_.On("actImportPage", [this] { Import(); });
    // The page's own kind; a page without one is offered a designed page.
    for (const char* name : {"actEditPage", "actCreateNewPage"})
        window_.On(name, [this] {
            TCourseNode* node = tree_.CurrentNode();
            if (!node || node->IsRoot())
                return;
            // The tree comes back even when a step is abandoned.
            struct Disabled {
                TCourseTreeView& tree;
                ~Disabled() { tree.setEnabled(true); }
            } disabled{tree_};
            tree_.setEnabled(false);
            ChooseKind(node->Item().PageType);
            // Reached only when ChooseKind returns normally.
            lifecycle_.AutoSaveCourse();
        });
}

void TPageActions::ChooseKind(int kind) {
    TCourseNode* node = tree_.CurrentNode();
    if (!node || node->IsRoot())
        return;
    // A designed page is made and opened by the designer.
    TPageKindSteps steps = window_.DesignerHooks().kind;
    UsePageKindDialogs(
        steps, lifecycle_.Tree,
        [this](TInternetAddressDialog& dialog) {
            TfrmURLEdit form(dialog, session_.Language(), &window_);
            return form.exec() == QDialog::Accepted;
        },
        [this, node](TExternalDocumentDialog& dialog) {
            TfrmEditDocFileName form(dialog, node->Item().Address, session_.Prompt(),
                                     session_.Language(), window_.Course().AskFile, &window_);
            return form.exec() == QDialog::Accepted;
        });
    // The page's own kind or the kind chosen by the command, with the dialogs above deciding the
    // details.
    ChoosePageKind(lifecycle_.Tree, *node, kind, steps);
    tree_.Select(node);
}

void TPageActions::Import() {
    TCourseNode* node = tree_.CurrentNode();
    // Returns early when importing is not allowed for the chosen node.
    if (!ImportPageEnabled(node))
        return;
    // A fresh document for each import, using the library's current definitions.
    TXMPDocument page(session_.guids, session_.Prompt(), session_.clock);
    page.SetDefinitions(session_.Library().Definitions());
    const TImportPageContext context{
        lifecycle_.Tree,   lifecycle_.Project, lifecycle_.Resources, page,
        session_.Prompt(), session_.clock,     session_.random,      window_.Progress()};
    TImportPageSteps steps;
    steps.askProjectFile = [this](const std::string& title, const std::string& filter) {
        return window_.Course().AskFile({false, title, filter, "vlmproject", {}});
    };
    steps.showPicker = [this](TPagePicker& picker) {
        return TfrmImportPage::Pick(picker, session_.Language(), &window_);
    };
    steps.closePage = [this] { ClosePage(); };
    steps.clickNode = [this](TCourseNode& imported) { tree_.Select(&imported); };
    ImportPage(*node, context, steps);
    // The import may add a node and change the selection, so the states are refreshed.
    window_.CommandsChanged();
}

// Runs EditPageProperties with a properties dialog built on the session's hooks; idCounter is
// passed on by reference to the dialog, and the result is EditPageProperties' own.
bool EditPagePropertiesWithDialog(TXMPDocument& page, int contentHeight, TGuiSession& session,
                                  int& idCounter, QWidget* parent, int* appliedHeight) {
    const TPagePropertiesHooks hooks = PagePropertiesDialogs(session, parent);
    return EditPageProperties(
        page, contentHeight, session.Prompt(),
        [&](TPagePropertiesEditor& editor) {
            TfrmPagePropertiesEditor dialog(editor, session, hooks, idCounter, parent);
            return dialog.exec() == QDialog::Accepted;
        },
        appliedHeight);
}

} // namespace vlm
