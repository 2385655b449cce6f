/*
 * Connects the main window's course commands and its course tree view to the course lifecycle and
 * the core tree. The constructor installs the lifecycle's hooks for the save name, template
 * choice, settings and caption. The save-name and template hooks go through AskFile and
 * ChooseTemplate, which tests can replace. It also binds the window's actions and the tree's
 * signals. A chosen node runs through TCourseTreeClick, with steps built from the designer's
 * hooks, while the tree is disabled. New, open and close end by letting the window show whichever
 * course is then open.
 */
#include "project/CourseActions.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/DialogFilter.h"
#include "common/QtText.h"
#include "project/CourseLifecycle.h"
#include "project/CourseSettingsForm.h"
#include "project/CourseTreeView.h"
#include "project/MainWindow.h"
#include "project/ProjectTemplatesForm.h"

#include <QAction>
#include <QFileDialog>

namespace vlm {

namespace fs = std::filesystem;

// A save question accepts any name, while an open question accepts only an existing file. The
// language file's filter is converted to the toolkit's form. The first selected file is returned,
// and nothing on cancel or an empty selection.
std::optional<fs::path> AskFileWithDialog(const TFileQuestion& question, QWidget* parent) {
    QFileDialog dialog(parent, ToQt(question.title));
    dialog.setObjectName(question.save ? "dlgSave" : "dlgOpen");
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(ToQt(ToolkitFileFilter(question.filter)));
    // The suffix is set only when one is given; the dialog appends it to a name typed without one.
    if (!question.defaultSuffix.empty())
        dialog.setDefaultSuffix(ToQt(question.defaultSuffix));
    if (!question.preselected.empty())
        dialog.selectFile(QString::fromStdString(question.preselected.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return fs::path(dialog.selectedFiles().constFirst().toStdString());
}

TCourseActions::TCourseActions(TfrmMain& window, TGuiSession& session, TCourseLifecycle& lifecycle,
                               TCourseTreeView& tree)
    : window_(window), session_(session), lifecycle_(lifecycle), tree_(tree),
      click_(lifecycle.Tree) {
    // The defaults open the real dialogs over the main window. The hooks below call AskFile and
    // ChooseTemplate through this object rather than the dialogs directly, so replacing them also
    // answers the lifecycle's questions.
    AskFile = [this](const TFileQuestion& question) {
        return AskFileWithDialog(question, &window_);
    };
    ChooseTemplate = [this](const std::vector<TProjectTemplateItem>& templates) {
        return TfrmProjectTemplates::Choose(templates, session_.Language(), &window_);
    };

    TCourseHooks& hooks = lifecycle_.Hooks;
    hooks.askSaveFileName = [this](const fs::path& preselected, const std::string& title) {
        // A save question with the project filter and the vlmproject suffix, starting at the path
        // the lifecycle passes.
        return AskFile({true, title, TCourseLifecycle::ProjectFilter(), "vlmproject", preselected});
    };
    hooks.chooseTemplate = [this](const std::vector<TProjectTemplateItem>& templates) {
        return ChooseTemplate(templates);
    };
    hooks.editSettings = [this](TCourseSettings& values) {
        return TcourseSettingsForm::Edit(values, session_.Language(), &window_);
    };
    hooks.captionChanged = [this](const std::string& caption) {
        window_.setWindowTitle(ToQt(caption));
    };

    window_.On("actNewProject", [this] { NewCourse(); });
    window_.On("actLoadProject", [this] { OpenCourse(); });
    window_.On("actSaveCourse", [this] { lifecycle_.SaveCourse(true); });
    window_.On("actSaveCourseAs", [this] { lifecycle_.SaveCourseAs(); });
    window_.On("actCloseCourse", [this] {
        lifecycle_.CloseCourse();
        window_.CourseShown();
    });
    window_.On("actCourseProperties", [this] { lifecycle_.EditCourseSettings(); });
    window_.On("actProjectItemAdd", [this] { lifecycle_.Tree.Add(tree_.CurrentNode()); });
    window_.On("actProjectItemRename", [this] { tree_.StartRename(); });
    window_.On("actProjectItemDelete", [this] {
        TCourseNode* node = tree_.CurrentNode();
        // Deleting does nothing without a current node and never deletes the root.
        if (node && !node->IsRoot())
            lifecycle_.Tree.Delete(node);
    });
    // The selection stays while a click runs or the designer still draws.
    tree_.SelectionLocked = [this] {
        const TDesignerHooks& designer = window_.DesignerHooks();
        // A missing previewsPending hook counts as no previews pending; the click handler then
        // decides alone whether the selection may change.
        return !click_.CanChangeSelection(designer.previewsPending && designer.previewsPending());
    };
    QObject::connect(&tree_, &QTreeWidget::currentItemChanged, &window_,
                     [this] { NodeChosen(false); });
    QObject::connect(&tree_, &TCourseTreeView::EnterPressed, &window_,
                     [this] { NodeChosen(true); });
    QObject::connect(&tree_, &QTreeWidget::itemDoubleClicked, &window_, [this] {
        if (QAction* edit = window_.Action("actEditPage"); edit && edit->isEnabled())
            edit->trigger();
    });
    // Each move passes the core tree's member function to Move, which applies it to the current
    // node.
    window_.On("actProjectItemUp", [this] { Move(&TCourseTree::MoveUp); });
    window_.On("actProjectItemDown", [this] { Move(&TCourseTree::MoveDown); });
    window_.On("actProjectItemLeft", [this] { Move(&TCourseTree::MoveLeft); });
    window_.On("actProjectItemRight", [this] { Move(&TCourseTree::MoveRight); });
}

void TCourseActions::NewCourse() {
    // Whatever happens, the window shows the course that is open afterwards.
    struct Shown {
        TfrmMain& window;
        ~Shown() { window.CourseShown(); }
    } shown{window_};
    // The root is selected only when the lifecycle reports that a new course was made.
    if (lifecycle_.NewCourse(session_.ProgramDir(), session_.Context().contentLanguage))
        tree_.Select(lifecycle_.Tree.Root());
}

void TCourseActions::OpenCourse() {
    // An open question with no default suffix and no preselected file; cancel leaves the current
    // course as it is.
    const std::optional<fs::path> file = AskFile({false,
                                                  LangText("DIALOG_OPEN_TITLE_OPEN_PROJECT"),
                                                  TCourseLifecycle::ProjectFilter(),
                                                  {},
                                                  {}});
    if (file)
        OpenCourseFile(*file);
}

void TCourseActions::OpenCourseFile(const fs::path& file) {
    struct Shown {
        TfrmMain& window;
        ~Shown() { window.CourseShown(); }
    } shown{window_};
    // The root is selected whatever OpenCourse did; Select ignores a node that has no item in the
    // view.
    lifecycle_.OpenCourse(file);
    tree_.Select(lifecycle_.Tree.Root());
}

// Built anew on each choice, so it uses the designer's hooks as they are at that moment. editPage
// triggers the edit action only if it exists and is enabled; openSettings triggers the properties
// action only if it is enabled.
TClickSteps TCourseActions::ClickSteps() {
    const TDesignerHooks& designer = window_.DesignerHooks();
    TClickSteps steps;
    steps.clearStatus = [this] { window_.ClearStatus(); };
    steps.closePage = designer.closePage;
    steps.kind = designer.kind;
    steps.editPage = [this](TCourseNode&) {
        if (QAction* edit = window_.Action("actEditPage"); edit && edit->isEnabled())
            edit->trigger();
    };
    steps.openSettings = [this] {
        if (QAction* settings = window_.Action("actCourseProperties"); settings->isEnabled())
            settings->trigger();
    };
    return steps;
}

void TCourseActions::NodeChosen(bool enter) {
    TCourseNode* node = tree_.CurrentNode();
    // A choice made while the click handler is busy is dropped, so click handling never nests.
    if (!node || click_.ClickBusy())
        return;
    // Disabling the tree keeps further choices out while the click runs. The guard below enables
    // it again and gives it the focus on every way out of this method.
    tree_.setEnabled(false);
    struct Enable {
        TCourseTreeView& tree;
        ~Enable() {
            tree.setEnabled(true);
            tree.setFocus();
        }
    } enable{tree_};
    // The node read above is passed into RunCommand, and enter picks between the enter and click
    // paths of the click handler.
    window_.RunCommand([&] {
        if (enter)
            click_.Enter(node, ClickSteps());
        else
            click_.Click(node, ClickSteps());
    });
    window_.UpdateCreatePageBox();
}

void TCourseActions::Move(bool (TCourseTree::*move)(TCourseNode*)) {
    TCourseNode* node = tree_.CurrentNode();
    if (!node || !tree_.hasFocus())
        return;
    (lifecycle_.Tree.*move)(node);
    // The node is selected again by its pointer, so it stays current wherever the move put it;
    // Select skips this while the view is locked.
    tree_.Select(node);
}

} // namespace vlm
