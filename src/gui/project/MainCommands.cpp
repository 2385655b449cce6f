/*
 * Holds the command layout as fixed name lists for the menu bar, submenus, toolbars and popups,
 * where "|" marks a separator. CreateCommands makes one QAction for each command CommandStates
 * lists, with its shortcut, check mark and icon, and hangs the submenus under their holder
 * actions. FillMenu, FillToolbar and FillMenuBar then place those same actions by name and skip
 * names with no action, so CreateCommands must run first.
 */
#include "project/MainCommands.h"

#include "common/CommandIcons.h"
#include "designer/CommandEnabling.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

#include <set>
#include <string>

namespace vlm {

// Menus in menu bar order; each item names an action from the map.
const std::vector<TCommandList>& MainMenus() {
    static const std::vector<TCommandList> menus = {
        {"mnuFile",
         {"actNewProject", "actLoadProject", "actCloseCourse", "|", "actSaveCourse",
          "actSaveCourseAs", "actSaveToXMT", "|", "actExport", "|", "actExit"}},
        {"mnuEdit",
         {"actUndo", "actRedo", "|", "actCut", "actCopy", "actPaste", "|", "actBringToFront",
          "actSendToBack", "|", "actProperties"}},
        {"mnuView",
         {"actPagePreview", "|", "actViewProjectPanel", "|", "actSnapToGrid", "actGrid",
          "actElementFrame", "|", "actShowFeedback", "actShowPopups", "|", "actGridProperties"}},
        {"mnuProject", {"actResourcesForm"}},
        {"mnuTools", {"actLexicon", "|", "actCourseProperties", "actOptions"}},
        {"mnuHelp",
         {"actHelp", "actKeyboardShortcuts", "actFAQ", "|", "actHomePage", "actProductHomePage",
          "actCheckNewVersion", "|", "actAbout"}},
        {"mnuDebug", {"actProgramInspector", "|", "actChoiseLanguage", "actElementPaint"}},
    };
    return menus;
}

// Each list's name is the action that holds the submenu; CreateCommands fills the submenu from the
// same action map, so its entries are the same objects the menus and toolbars show.
const std::vector<TCommandList>& CommandSubmenus() {
    static const std::vector<TCommandList> submenus = {
        {"actExport",
         {"actExportOfflineExplorer", "actExportVLMServer", "actExportVLMServerExam",
          "actExportResources", "actExportScenario", "actExportScorm", "actExportAICC"}},
        {"actChoiseLanguage", {"actLoadLangPL", "actLoadLangEN"}},
    };
    return submenus;
}

// Built in this order from left to right by FillToolbar; unknown names leave no gap.
const TCommandList& MainToolbar() {
    static const TCommandList bar = {
        "tbrMain",
        {"actNewProject", "actLoadProject", "|", "actPaste", "actCut", "actCopy", "|",
         "actPagePreview", "|", "actViewProjectPanel", "|", "actGrid", "actSnapToGrid",
         "actShowPopups", "actShowFeedback", "|", "actProperties", "actEditStyle", "actActions"}};
    return bar;
}

const TCommandList& TreeToolbar() {
    static const TCommandList bar = {"ToolBar1",
                                     {"actProjectItemLeft", "actProjectItemRight",
                                      "actProjectItemUp", "actProjectItemDown", "|",
                                      "actProjectItemAdd", "actProjectItemDelete"}};
    return bar;
}

// popProjectTree's edit entry (miProjectTreeEdit) stands for the course
// settings on the course and for renaming on a page.
const std::vector<TCommandList>& PopupMenus() {
    // miProjectTreeEdit is not made by CreateCommands; the entry is found only because the main
    // window adds that action to the map before filling these popups.
    static const std::vector<TCommandList> menus = {
        {"popProjectTree",
         {"actProjectItemAdd", "|", "miProjectTreeEdit", "actImportPage", "|",
          "actProjectItemDelete", "actProjectItemRename"}},
        {"popElement",
         {"actCut", "actCopy", "actPaste", "|", "actBringToFront", "actSendToBack", "|",
          "actDeleteElement", "|", "actElementAuthorDesc", "|", "actProperties", "actEditStyle",
          "actActions"}},
        {"popPage",
         {"actPaste", "|", "actPageAuthorDesc", "|", "actPageProperties", "actPageActions"}},
    };
    return menus;
}

namespace {

// Commands with a check mark.
const std::set<std::string> kCheckCommands = {
    "actViewProjectPanel", "actGrid",       "actSnapToGrid",  "actElementFrame",
    "actShowFeedback",     "actShowPopups", "actElementPaint"};

// Toolbar pictures where the style has a fitting one; the others show text.
QStyle::StandardPixmap Picture(const std::string& name, bool& found) {
    // found tells the caller whether the result means anything: an unknown name returns
    // SP_CustomBase, which is no real picture.
    static const std::map<std::string, QStyle::StandardPixmap> pictures = {
        {"actNewProject", QStyle::SP_FileIcon},
        {"actLoadProject", QStyle::SP_DirOpenIcon},
        {"actSaveCourse", QStyle::SP_DialogSaveButton},
        {"actProjectItemLeft", QStyle::SP_ArrowLeft},
        {"actProjectItemRight", QStyle::SP_ArrowRight},
        {"actProjectItemUp", QStyle::SP_ArrowUp},
        {"actProjectItemDown", QStyle::SP_ArrowDown},
        {"actProjectItemAdd", QStyle::SP_FileDialogNewFolder},
        {"actProjectItemDelete", QStyle::SP_TrashIcon},
    };
    const auto it = pictures.find(name);
    found = it != pictures.end();
    return found ? it->second : QStyle::SP_CustomBase;
}

QAction* Find(const TActionMap& actions, const char* name) {
    // A name missing from the map gives nullptr, which the fill functions treat as an item to
    // skip.
    const auto it = actions.find(QString::fromLatin1(name));
    return it == actions.end() ? nullptr : it->second;
}

} // namespace

TActionMap CreateCommands(QWidget& owner) {
    TActionMap actions;
    // An empty snapshot serves here only to list the commands with their names and shortcuts;
    // enabled, checked and visible states are applied later by the window.
    for (const TCommandState& command : CommandStates(TCommandSnapshot{})) {
        auto* action = new QAction(&owner);
        const QString name = QString::fromStdString(command.name);
        action->setObjectName(name);
        if (!command.shortcut.empty()) {
            // The command list writes keys as menus show them; the toolkit
            // knows Page Down by another name.
            QString keys = QString::fromStdString(command.shortcut);
            // For example "Ctrl+PgDn" becomes "Ctrl+PgDown" before parsing.
            keys.replace(QStringLiteral("PgDn"), QStringLiteral("PgDown"));
            action->setShortcut(QKeySequence(keys));
        }
        // Checkability comes from the fixed set alone; whether the mark is shown is set later from
        // the command's state.
        action->setCheckable(kCheckCommands.contains(command.name));
        bool found = false;
        // A style picture wins; a drawn icon is used only when there is none and it is not null;
        // otherwise the action has no icon and a toolbar shows its text.
        const QStyle::StandardPixmap picture = Picture(command.name, found);
        if (found)
            action->setIcon(owner.style()->standardIcon(picture));
        else if (QIcon drawn = DrawnCommandIcon(command.name); !drawn.isNull())
            action->setIcon(drawn);
        // Shortcuts work while the action sits in no visible menu too.
        owner.addAction(action);
        actions[name] = action;
    }
    for (const TCommandList& submenu : CommandSubmenus()) {
        // The holder is looked up by the submenu list's name, which must be an action created in
        // the loop above.
        QAction* holder = Find(actions, submenu.name);
        auto* menu = new QMenu(&owner);
        FillMenu(*menu, submenu.items, actions);
        holder->setMenu(menu);
    }
    return actions;
}

void FillMenu(QMenu& menu, const std::vector<const char*>& items, const TActionMap& actions) {
    for (const char* item : items) {
        // Compares text, not pointers, so any "|" literal counts as a separator.
        if (std::string(item) == "|")
            menu.addSeparator();
        else if (QAction* action = Find(actions, item))
            menu.addAction(action);
    }
}

void FillToolbar(QToolBar& bar, const std::vector<const char*>& items, const TActionMap& actions) {
    for (const char* item : items) {
        if (std::string(item) == "|")
            bar.addSeparator();
        else if (QAction* action = Find(actions, item))
            bar.addAction(action);
    }
}

void FillMenuBar(QMenuBar& bar, const TActionMap& actions, bool debug) {
    for (const TCommandList& list : MainMenus()) {
        // The debug menu is left out unless debug is on, yet its actions and their shortcuts still
        // exist, since CreateCommands added every action to the owner.
        if (!debug && std::string(list.name) == "mnuDebug")
            continue;
        auto* menu = new QMenu(&bar);
        menu->setObjectName(QString::fromLatin1(list.name));
        // The menu and its menu action both carry the list's name so either can be found by name.
        menu->menuAction()->setObjectName(QString::fromLatin1(list.name));
        FillMenu(*menu, list.items, actions);
        bar.addMenu(menu);
    }
}

} // namespace vlm
