/*
 * Wires the designer into the main window. The constructor registers handlers by action name
 * through window_.On. It fills the window's designer hooks and the tree's ClosePage, so that
 * choosing a course-tree page closes and opens the page in editor_. It also routes element-frame
 * and surface commands. Most handlers act on editor_'s TDesignerSession, and dialog edits run
 * inside d.Change. The commands of the element editors are registered on the first call to
 * SetElementEditor. Copy and Paste move bytes through the system clipboard under kClipboardFormat.
 */
#include "designer/DesignerActions.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/ProgramOptions.h"
#include "app/VLMXConfig.h"
#include "common/Progress.h"
#include "designer/ClipboardRecord.h"
#include "designer/EditorMain.h"
#include "designer/ElementEditors.h"
#include "designer/ExportToXMTWizard.h"
#include "designer/NewPage.h"
#include "designer/NewPageForm.h"
#include "project/AuthorDescription.h"
#include "project/AuthorDescriptionForm.h"
#include "project/CourseLifecycle.h"
#include "project/CourseTree.h"
#include "project/CourseTreeView.h"
#include "project/MainWindow.h"
#include "project/PageActions.h"
#include "render/PageOutputs.h"
#include "render/PagePreview.h"
#include "resources/ResourcesForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

namespace vlm {

namespace fs = std::filesystem;

TDesignerActions::TDesignerActions(TfrmMain& window, TGuiSession& session,
                                   TCourseLifecycle& lifecycle, TfrmEditorMain& editor)
    : window_(window), session_(session), lifecycle_(lifecycle), editor_(editor) {
    // A new page's template comes from the new-page dialog.
    ChoosePageTemplate = [this] {
        // The default chooser. The member is public and may be replaced; EnsurePageDocument checks
        // that it is set.
        return TfrmNewPage::Choose(session_, lifecycle_.Paths, &window_);
    };
    // The tree's clicks close and open pages through the main window's hooks.
    TDesignerHooks& hooks = window_.DesignerHooks();
    hooks.previewsPending = [this] {
        // Previews count as pending only while the designer is shown.
        return editor_.Session().Visible() && editor_.PreviewsPending();
    };
    hooks.closePage = [this] {
        if (editor_.Session().Visible())
            editor_.ClosePage();
    };
    hooks.kind.createPage = [this](const fs::path& pageFile) {
        // False when the author picked no template, in which case no page file is made.
        return EnsurePageDocument(pageFile);
    };
    hooks.kind.openPage = [this](TProjectItem& item) {
        // The page file is found by the item's Id; its Name is passed for display.
        editor_.OpenPage(lifecycle_.Paths.PageFile(item.Id), item.Name, lifecycle_.Paths);
    };
    // A page is put away before its folder goes.
    lifecycle_.Tree.ClosePage = [this] {
        if (editor_.Session().Visible())
            editor_.ClosePage();
    };
    // d refers to editor_'s session and is captured by reference by the handlers below.
    TDesignerSession& d = editor_.Session();
    window_.On("actCopy", [this] { Copy(); });
    window_.On("actCut", [this, &d] {
        // What was copied stays on the clipboard whatever the question answers.
        Copy();
        d.DeleteCommand();
    });
    window_.On("actPaste", [this] { Paste(); });
    window_.On("actBringToFront", [&d] { d.BringToFront(); });
    window_.On("actSendToBack", [&d] { d.SendToBack(); });
    window_.On("actDeleteElement", [&d] { d.DeleteCommand(); });
    window_.On("actUndo", [&d] { d.Undo(); });
    window_.On("actRedo", [&d] { d.Redo(); });
    // The action's checked state has already flipped when the handler runs, so the new state is
    // passed on as it stands.
    window_.On("actGrid", [this, &d] { d.SetGridShown(window_.Action("actGrid")->isChecked()); });
    window_.On("actSnapToGrid",
               [this, &d] { d.SetSnapping(window_.Action("actSnapToGrid")->isChecked()); });
    // Stores the opposite of what the session reports. For example, ElementFrame() true stores
    // false under kOptElementFrame.
    auto toggle = [this](const char* option, bool current) {
        session_.ProgramOptions().SetOption(option, !current);
    };
    window_.On("actElementFrame", [toggle, &d] { toggle(kOptElementFrame, d.ElementFrame()); });
    window_.On("actShowPopups", [toggle, &d] { toggle(kOptShowPopups, d.ShowPopups()); });
    window_.On("actShowFeedback", [toggle, &d] { toggle(kOptShowFeedbacks, d.ShowFeedbacks()); });
    window_.On("actElementPaint", [this] {
        // The flag lives in the shared config, and the contents are repainted at once so the
        // change shows.
        session_.Config().PaintElements = !session_.Config().PaintElements;
        editor_.RepaintContents();
    });
    window_.On("actPagePreview", [this] { Preview(); });
    // The page's and its elements' dialogs; each change is one undo step.
    window_.On("actPageProperties", [this, &d] {
        d.Change([&] {
            // The record is marked changed only when the dialog reports an edit.
            if (EditPagePropertiesWithDialog(d.Document(), d.ContentHeight(), session_,
                                             lifecycle_.Tree.IdCounter, &window_, nullptr))
                d.PageRecordChanged();
        });
    });
    window_.On("actPageAuthorDesc", [this, &d] {
        d.Change([&] {
            if (EditPageAuthorDescription(d.Document(), session_.Prompt(),
                                          TfrmAuthorDescription::Dialog(session_, &window_)))
                d.SetModified(true);
        });
    });
    window_.On("actElementAuthorDesc", [this, &d] {
        d.Change([&] {
            if (EditAuthorDescription(d.CurrentRecord(), session_.Prompt(),
                                      TfrmAuthorDescription::Dialog(session_, &window_)))
                d.SetModified(true);
        });
    });
    // The element editors: property pages, the standard grid, event actions.
    SetElementEditor([this](TDesignerSession& designer, TjanXMLNode& element, TFrameCommand which) {
        switch (which) {
        case TFrameCommand::Properties:
            EditElementProperties(session_, designer, element, &window_);
            break;
        case TFrameCommand::AdvancedProperties:
            EditElementStyle(session_, designer, element, &window_);
            break;
        case TFrameCommand::StandardEditor:
            EditElementStd(session_, designer, element, &window_);
            break;
        case TFrameCommand::Actions:
            EditActions(&element);
            break;
        default:
            break;
        }
    });
    // A null element edits the page's own actions.
    window_.On("actPageActions", [this] { EditActions(nullptr); });
    window_.On("actResourcesForm", [this] {
        // Modal, on the stack; it is given the course's resources folder and lifecycle's
        // resources.
        TfrmResources form(session_, lifecycle_.Paths.CourseResourcesDir, &lifecycle_.Resources,
                           &window_);
        form.exec();
    });
    window_.On("actSaveToXMT", [this, &d] {
        // The export is given the course folder, the course resources folder and the user data
        // folder.
        TXMTPlaces places{lifecycle_.Paths.CourseDir, lifecycle_.Paths.CourseResourcesDir,
                          session_.Paths().UserDataDir};
        TVLMExportToXMT::Run(d.Document(), places, session_, &window_);
    });

    // Saving the course saves the page designed when it changed.
    QObject::connect(window_.Action("actSaveCourse"), &QAction::triggered, &editor_, [&d] {
        if (d.Visible() && d.Modified())
            d.SavePage();
    });

    editor_.FrameCommand = [this](TFrameCommand command, const QPoint& at) {
        // Each frame command is passed to FrameCommand through window_.RunCommand.
        window_.RunCommand([&] { FrameCommand(command, at); });
    };
    editor_.SurfaceCommand = [this](TSurfaceCommand command, const QPoint& at) {
        // The page menu pops up at the given point. Any other surface command opens the page
        // properties, but only while that action is enabled.
        if (command == TSurfaceCommand::PageMenu) {
            if (auto* menu = window_.findChild<QMenu*>("popPage"))
                menu->popup(at);
        } else if (QAction* properties = window_.Action("actPageProperties");
                   properties && properties->isEnabled()) {
            properties->trigger();
        }
    };
}

void TDesignerActions::SetElementEditor(ElementEditor editor) {
    // True when no editor was set before this call. Later calls only swap the function, because
    // the handlers call elementEditor_ through this and pick up the new one.
    const bool first = !elementEditor_;
    elementEditor_ = std::move(editor);
    if (!first)
        return;
    const std::pair<const char*, TFrameCommand> commands[] = {
        {"actProperties", TFrameCommand::Properties},
        {"actEditStyle", TFrameCommand::AdvancedProperties},
        {"actActions", TFrameCommand::Actions}};
    for (const auto& [name, which] : commands)
        window_.On(name, [this, which] {
            if (TjanXMLNode* record = editor_.Session().CurrentRecord())
                elementEditor_(editor_.Session(), *record, which);
        });
    // Lets the window refresh the enabled state of the newly registered actions.
    window_.CommandsChanged();
}

void TDesignerActions::FrameCommand(TFrameCommand command, const QPoint& globalPos) {
    const char* name = nullptr;
    // The element menu and the standard editor act directly. Properties, advanced properties and
    // actions go through their named actions, so the same enabled rules apply.
    switch (command) {
    case TFrameCommand::ElementMenu:
        if (auto* menu = window_.findChild<QMenu*>("popElement"))
            menu->popup(globalPos);
        return;
    case TFrameCommand::StandardEditor:
        if (elementEditor_)
            if (TjanXMLNode* record = editor_.Session().CurrentRecord())
                elementEditor_(editor_.Session(), *record, command);
        return;
    case TFrameCommand::Properties:
        name = "actProperties";
        break;
    case TFrameCommand::AdvancedProperties:
        name = "actEditStyle";
        break;
    case TFrameCommand::Actions:
        name = "actActions";
        break;
    default:
        return;
    }
    // The command's state may lag behind the press that selected the element.
    window_.CommandsChanged();
    // Pending events, such as the selection change from the press, are handled before isEnabled is
    // checked.
    QApplication::processEvents();
    if (QAction* action = window_.Action(name); action && action->isEnabled())
        action->trigger();
}

void TDesignerActions::Copy() {
    const std::string bytes = editor_.Session().CopyToClipboard();
    // An empty copy leaves the clipboard as it was.
    if (bytes.empty())
        return;
    auto* data = new QMimeData;
    data->setData(kClipboardFormat, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the QMimeData.
    QApplication::clipboard()->setMimeData(data);
}

void TDesignerActions::Paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Content in any other format is ignored.
    if (!data || !data->hasFormat(kClipboardFormat))
        return;
    const QByteArray bytes = data->data(kClipboardFormat);
    editor_.Session().PasteFromClipboard(std::string_view(bytes.constData(), bytes.size()));
}

void TDesignerActions::Preview() {
    TDesignerSession& d = editor_.Session();
    // The preview is built from the saved file, so a failed save cancels the preview.
    if (!d.SavePage())
        return;
    std::string resources = lifecycle_.Paths.CourseResourcesDir.string();
    // The resources path must end in a separator: "/course/res" becomes "/course/res/".
    if (!resources.empty() && resources.back() != '/')
        resources += '/';
    TPageOutputContext context{session_.Paths(), &session_.Library(),
                               TTemplateCourse{resources,
                                               lifecycle_.Paths.CourseDir / "lexicon.ini",
                                               lifecycle_.Project.ExportLexicon},
                               lifecycle_.Paths.CourseTempDir};
    // The page is written without showing progress.
    NullProgress progress;
    const fs::path page = WritePreviewWindowPage(context, d.PageFile(), progress);
    TfrmPagePreview preview(page, session_.Language(), &window_);
    preview.exec();
}

void TDesignerActions::EditActions(const TjanXMLNode* element) {
    // The page picker offers the course's pages in tree order, the one
    // designed chosen.
    std::vector<TProjectItem> items;
    // Stays 0, the first page, when the tree's current node is the root or is not among the nodes.
    // Skipping the root keeps selected aligned with items.
    std::size_t selected = 0;
    for (const TCourseNode* node : lifecycle_.Tree.Nodes()) {
        if (node->IsRoot())
            continue;
        if (node == window_.Tree().CurrentNode())
            selected = items.size();
        items.push_back(node->Item());
    }
    EditElementActions(session_, editor_.Session(), element, items, selected, &window_);
}

bool TDesignerActions::EnsurePageDocument(const fs::path& pageFile) {
    std::error_code ec;
    // An existing file is left as it is. An error from the check counts as a missing file.
    if (fs::is_regular_file(pageFile, ec))
        return true;
    // No chooser, or a cancelled choice: no page is made.
    const std::optional<fs::path> chosen = ChoosePageTemplate ? ChoosePageTemplate() : std::nullopt;
    if (!chosen)
        return false;
    TNewPageContext context{&session_.Definitions(), session_.Context().contentLanguage,
                            session_.guids, session_.Prompt(), session_.clock};
    return CreatePageFromTemplate(*chosen, pageFile, lifecycle_.Paths.CourseResourcesDir, context);
}

} // namespace vlm
