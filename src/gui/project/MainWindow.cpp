/*
 * Builds the main window and keeps its commands' states. The constructor creates the actions, lays
 * out the widgets, then makes the command groups, which register their work through On. Action
 * triggers, tree changes, focus changes, clipboard changes and option changes all call
 * CommandsChanged, which merges them into one UpdateCommands on the next idle turn. UpdateCommands
 * reads a snapshot of the course, tree, clipboard, designer and settings and enables an action
 * only if a handler was registered through On. The destructor closes the page and cuts every
 * connection back into the window before its parts are destroyed.
 */
#include "project/MainWindow.h"

#include "app/AppStartup.h"
#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/ProgramOptions.h"
#include "app/UserPrompt.h"
#include "app/VLMXConfig.h"
#include "app/WindowPlacement.h"
#include "common/ProgressForm.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "designer/ClipboardRecord.h"
#include "designer/DesignerActions.h"
#include "designer/EditorMain.h"
#include "designer/PaintElement.h"
#include "designer/StatusBarEx.h"
#include "lexicon/LexiconForm.h"
#include "project/CourseActions.h"
#include "project/CourseLifecycle.h"
#include "project/CourseTreeView.h"
#include "project/ExportActions.h"
#include "project/HelpActions.h"
#include "project/KeyRouting.h"
#include "project/PageActions.h"
#include "project/ProgramActions.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace vlm {

TfrmMain::TfrmMain(TGuiSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session),
      progress_(new TProgressForm(session.Language(), this)),
      lifecycle_(std::make_unique<TCourseLifecycle>(session.Prompt(), session.clock, session.random,
                                                    *progress_)) {
    setObjectName("frmMain");
    EnsureMainRegKey(session_.Settings());
    // The actions must exist before BuildLayout, because the menus and toolbars only place actions
    // already in the map.
    actions_ = CreateCommands(*this);
    BuildLayout();
    // tree_ and designer_ are made in BuildLayout, so the command groups must come after it.
    course_ = std::make_unique<TCourseActions>(*this, session_, *lifecycle_, *tree_);
    designerActions_ = std::make_unique<TDesignerActions>(*this, session_, *lifecycle_, *designer_);
    // The lambda reads surface_ on each call, so a surface set later through SetDesignerSurface is
    // used.
    new TKeyRouting(*this, *tree_, *Action("actDeleteElement"), [this] { return surface_; });
    export_ = std::make_unique<TExportActions>(*this, session_, *lifecycle_);
    pages_ = std::make_unique<TPageActions>(*this, session_, *lifecycle_, *tree_);
    On("actLexicon", [this] { TLexiconForm::Edit(*lifecycle_, session_, this); });
    // The designer's page is written before an export reads the course and
    // put away before a page is imported over the tree.
    export_->SavePage = [this] {
        TDesignerSession& d = designer_->Session();
        if (d.Visible() && d.Modified())
            d.SavePage();
    };
    // designerHooks_ is read when the page is closed, not now, so a hook the designer sets later
    // takes effect.
    pages_->ClosePage = [this] { designerHooks_.closePage(); };
    ConnectProgramActions(*this, session_);
    ConnectHelpActions(*this, session_);
    // Every trigger schedules a refresh; RunCommand also schedules one, and CommandsChanged merges
    // the two.
    for (const auto& [name, action] : actions_)
        connect(action, &QAction::triggered, this, [this] { CommandsChanged(); });
    connect(tree_, &TCourseTreeView::Changed, this, [this] { CommandsChanged(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { CommandsChanged(); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { CommandsChanged(); });
    // The returned token is kept so the destructor can stop the watch.
    optionsWatch_ = session_.WatchOptions([this](const TOption&) { CommandsChanged(); });
    resize(1024, 700);
    Retranslate();
    CourseShown();
    // CourseShown and Retranslate only schedule an update; this direct call makes the states right
    // before the window is first shown.
    UpdateCommands();
    place_ = std::make_unique<TWindowPlace>(*this, session_.Settings(), kMainRegKey);
    // Restored after the resize above, so a saved geometry overrides the 1024 by 700 default.
    place_->Restore();
    new TDialogPlacements(session_.Settings(), this);
}

TfrmMain::~TfrmMain() {
    // A run ended without closing the window (a signal) keeps the page too.
    if (designer_->Session().Visible())
        designer_->ClosePage();
    // Focus moves while the child widgets go: nothing may reach this half
    // destroyed window any more.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
    // The lifecycle's tree must not call back into this window once it is gone.
    lifecycle_->Tree.ClosePage = nullptr;
    place_->Save();
    session_.UnwatchOptions(optionsWatch_);
    // The tree view observes the lifecycle's tree: it goes first.
    disconnect(tree_, nullptr, this, nullptr);
    // Qt deletes child widgets only in the base class destructor, after members such as lifecycle_
    // are already destroyed, so the tree view is deleted by hand here first.
    delete tree_;
    tree_ = nullptr;
}

QAction* TfrmMain::Action(const QString& name) const {
    const auto it = actions_.find(name);
    // Unknown names give nullptr; On relies on this to ignore them.
    return it == actions_.end() ? nullptr : it->second;
}

void TfrmMain::BuildLayout() {
    auto* toolbar = addToolBar(QString());
    toolbar->setObjectName(MainToolbar().name);
    toolbar->setMovable(false);
    FillToolbar(*toolbar, MainToolbar().items, actions_);
    FillMenuBar(*menuBar(), actions_, session_.Options().debug);
    auto* treeEdit = new QAction(this);
    treeEdit->setObjectName("miProjectTreeEdit");
    // Stored in the map before the popups are filled so popProjectTree's edit entry finds it.
    actions_[treeEdit->objectName()] = treeEdit;
    for (const TCommandList& list : PopupMenus()) {
        // The popups are kept only as children of the window and are found again by object name,
        // as at 447.
        auto* menu = new QMenu(this);
        menu->setObjectName(list.name);
        FillMenu(*menu, list.items, actions_);
    }

    left_ = new QWidget;
    left_->setObjectName("pnlLeft");
    auto* treeBar = new QToolBar(left_);
    treeBar->setObjectName(TreeToolbar().name);
    treeBar->setIconSize(QSize(16, 16));
    FillToolbar(*treeBar, TreeToolbar().items, actions_);
    tree_ = new TCourseTreeView(lifecycle_->Tree, left_);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* treeMenu = findChild<QMenu*>("popProjectTree");
    connect(tree_, &QWidget::customContextMenuRequested, this, [this, treeMenu](const QPoint& at) {
        treeMenu->popup(tree_->viewport()->mapToGlobal(at));
    });
    // Each time the popup opens the edit entry copies text and enabled state from its target: the
    // course root maps to actCourseProperties, a page or no node maps to actProjectItemRename.
    connect(treeMenu, &QMenu::aboutToShow, this, [this, treeEdit] {
        const TCourseNode* node = tree_->CurrentNode();
        QAction* bound =
            Action(node && node->IsRoot() ? "actCourseProperties" : "actProjectItemRename");
        treeEdit->setText(bound->text());
        treeEdit->setEnabled(bound->isEnabled());
        treeEdit->setData(bound->objectName());
    });
    connect(treeEdit, &QAction::triggered, this, [this, treeEdit] {
        // The target is looked up again from the stored name and fired only if it is still
        // enabled.
        if (QAction* bound = Action(treeEdit->data().toString()); bound && bound->isEnabled())
            bound->trigger();
    });
    // The create-page box offers the page kinds of a newly chosen page.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { UpdateCreatePageBox(); });
    auto* leftLayout = new QVBoxLayout(left_);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(treeBar);
    leftLayout->addWidget(tree_);

    dock_ = new QWidget;
    dock_->setObjectName("pnlDock");
    createPage_ = new QGroupBox(dock_);
    createPage_->setObjectName("gbCreateNewPage");
    auto* boxLayout = new QVBoxLayout(createPage_);
    for (const char* name :
         {"actEditContent", "actEditURLLink", "actEditOutsideDocument", "actImportPage"}) {
        auto* button = new QToolButton(createPage_);
        // The buttons share the actions, so their text and enabled state follow UpdateCommands.
        button->setDefaultAction(Action(name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        boxLayout->addWidget(button);
    }
    designer_ = new TfrmEditorMain(session_, dock_);
    designer_->ShowStatus = [this](int panel, const QString& text) {
        status_->SetPanelText(panel, text);
    };
    designer_->ShowProgress = [this](int position, int maximum) {
        // A negative maximum hides the bar and leaves its range alone; for example (3, 10) shows 3
        // of 10, while (3, -1) only hides it.
        if (maximum >= 0) {
            statusProgress_->setRange(0, maximum);
            statusProgress_->setValue(position);
        }
        status_->ShowControl(statusProgress_, maximum >= 0);
    };
    designer_->StateChanged = [this] {
        // Showing the designer hides the create-page box; only UpdateCreatePageBox shows it again.
        if (!designer_->isHidden())
            createPage_->hide();
        CommandsChanged();
    };
    auto* dockLayout = new QVBoxLayout(dock_);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    dockLayout->addWidget(designer_, 1);
    dockLayout->addWidget(createPage_, 0, Qt::AlignCenter);

    splitter_ = new QSplitter(this);
    splitter_->setObjectName("Splitter1");
    splitter_->addWidget(left_);
    splitter_->addWidget(dock_);
    splitter_->setStretchFactor(1, 1);
    // 260 plus 764 matches the 1024 width set in the constructor; extra width later goes to the
    // dock through the stretch factor.
    splitter_->setSizes({260, 764});
    setCentralWidget(splitter_);
    BuildStatusBar();
}

void TfrmMain::BuildStatusBar() {
    status_ = new TStatusBarEx(this);
    status_->setObjectName("StatusBar1");
    setStatusBar(status_);
    status_->AddPanels(6, 4);
    // Long operations show their progress here; placed over the panels.
    statusProgress_ = new QProgressBar;
    status_->AddControl(statusProgress_);
    statusProgress_->setObjectName("pbStatus");
    // The position is fixed in the status bar's own coordinates, over the panels.
    statusProgress_->setGeometry(500, 3, 250, 14);
    statusProgress_->setTextVisible(false);
    statusProgress_->hide();
}

void TfrmMain::On(const char* name, std::function<void()> handler) {
    QAction* action = Action(name);
    if (!action)
        return;
    // The name is marked handled even when handler is empty, so such a command can be enabled
    // without any work connected.
    handled_.insert(action->objectName());
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler = std::move(handler)] { RunCommand(handler); });
}

void TfrmMain::RunCommand(const std::function<void()>& command) {
    // The core's texts and settings are this window's session's, whichever
    // session was made last.
    const TUseContext use(session_.Context());
    // Abort is swallowed, since the failure has been told already; only failures derived from
    // std::exception are shown here.
    try {
        command();
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        session_.Prompt().MessageDlg(e.what(), DialogType::Error, kButtonsOK);
    }
    // States are refreshed after every command, whether it succeeded or not.
    CommandsChanged();
}

void TfrmMain::CommandsChanged() {
    // Calls before the next idle turn collapse into one update: an action's own trigger and the
    // RunCommand that follows it give a single UpdateCommands.
    if (updatePending_)
        return;
    updatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before updating, so a change made during the update schedules another one.
        updatePending_ = false;
        UpdateCommands();
    });
}

TCommandSnapshot TfrmMain::Snapshot() const {
    TCommandSnapshot s;
    s.courseOpen = lifecycle_->CourseOpen;
    if (const TCourseNode* node = tree_->CurrentNode()) {
        s.nodeSelected = true;
        // The course root counts as a selected node but not a selected page.
        s.pageSelected = !node->IsRoot();
        s.pageKind = node->Item().PageType;
    }
    s.treeFocused = tree_->hasFocus();
    // With no clipboard data clipboardHasElement keeps its default.
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        s.clipboardHasElement = data->hasFormat(kClipboardFormat);
    s.helpFile = session_.AppliedLanguage().helpVisible;
    s.faqFile = session_.AppliedLanguage().faqVisible;
    const std::string shortcuts = LangText("SKeyboardShortcutsFile");
    std::error_code ec;
    // An empty file name gives false without touching the disk; the error_code overload yields
    // false on a filesystem error instead of throwing.
    s.shortcutsFile = !shortcuts.empty() &&
                      std::filesystem::is_regular_file(session_.ProgramDir() / shortcuts, ec);
    s.projectPanelVisible = !left_->isHidden();
    const TDesignerSession& d = designer_->Session();
    s.designerVisible = d.Visible();
    s.elementSelected = d.HasSelection();
    if (const TjanXMLNode* record = d.CurrentRecord()) {
        // Only the exact text "true" allows deleting.
        s.elementCanDelete = record->GetAttributeText("canDelete") == "true";
        if (const TComponentItem* item = session_.Library().FindByName(record->Name())) {
            std::error_code error;
            s.advancedPropertiesFile = !item->StyleFile.empty() &&
                                       std::filesystem::is_regular_file(item->StyleFile, error);
        }
    }
    s.gridShown = d.GridShown();
    s.snapping = d.Snapping();
    s.elementFrame = d.ElementFrame();
    s.showFeedbacks = d.ShowFeedbacks();
    s.showPopups = d.ShowPopups();
    s.paintElements = session_.Config().PaintElements;
    s.canUndo = d.CanUndo();
    s.canRedo = d.CanRedo();
    s.debug = session_.Options().debug;
    // The designer's hook runs last and may override anything set above.
    if (designerHooks_.snapshot)
        designerHooks_.snapshot(s);
    return s;
}

void TfrmMain::UpdateCommands() {
    for (const TCommandState& state : CommandStates(Snapshot())) {
        QAction* action = Action(QString::fromStdString(state.name));
        if (!action)
            continue;
        // Both conditions are needed: the core's state and a handler registered through On.
        action->setEnabled(state.enabled && handled_.contains(action->objectName()));
        if (action->isCheckable())
            action->setChecked(state.checked);
        action->setVisible(state.visible);
    }
}

void TfrmMain::ClearStatus() {
    // Clears panels pnlStatus0 to pnlStatus4; a panel not found is skipped.
    for (int i = 0; i < 5; ++i)
        if (auto* panel = findChild<QLabel*>(QStringLiteral("pnlStatus%1").arg(i)))
            panel->clear();
}

void TfrmMain::CourseShown() {
    // A course opened or closed: the page designed before is saved and put away.
    if (designer_->Session().Visible())
        designer_->ClosePage();
    // The left panel is shown only while a course is open.
    ShowLeftPanel(lifecycle_->CourseOpen);
    createPage_->hide();
    setWindowTitle(ToQt(lifecycle_->CaptionText()));
    CommandsChanged();
}

void TfrmMain::ShowLeftPanel(bool visible) {
    left_->setVisible(visible);
    CommandsChanged();
}

void TfrmMain::Retranslate() {
    TranslateWindow(*this, session_.Language());
    TranslateWindow(*designer_, session_.Language());
    designer_->RefreshTexts();
    setWindowTitle(ToQt(lifecycle_->CaptionText()));
    tree_->RefreshTexts();
    CommandsChanged();
}

void TfrmMain::UpdateCreatePageBox() {
    const TCourseNode* node = tree_->CurrentNode();
    // Shown only for a chosen page, not the root, while the designer is hidden.
    createPage_->setVisible(node && !node->IsRoot() && designer_->isHidden());
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (designer_->Session().Visible())
        designer_->ClosePage();
    // Closing ends the course as its own command does: a changed course is saved.
    RunCommand([this] { lifecycle_->CloseCourse(); });
    CourseShown();
    WriteLanguageValue(session_.Settings(), session_.Config());
    event->accept();
}

} // namespace vlm
