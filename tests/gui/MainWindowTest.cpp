// The main window driven through its commands, as a user would, with the
// core's questions answered by a script.

#include "GuiHarness.h"
#include "MainWindowFixture.h"

#include "app/GuiSession.h"
#include "app/QtSettingsStore.h"
#include "app/SettingsStore.h"
#include "app/VLMXConfig.h"
#include "common/Encoding.h"
#include "common/QtText.h"
#include "common/Shell.h"
#include "designer/EditorMain.h"
#include "project/CourseActions.h"
#include "project/CourseLifecycle.h"
#include "project/CourseTreeView.h"
#include "project/MainWindow.h"

#include "fakes/Fakes.h"
#include "fakes/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

using namespace vlm;
using namespace vlm::test;
namespace fs = std::filesystem;

namespace {

using vlm::test::MainWindowTest;
using vlm::test::OnDialog;
using vlm::test::Shot;

// Collects the object names of the menu's enabled actions, skipping separators, in the menu's own
// order, so comparing the result with a vector checks both which commands are on and their order.
std::vector<QString> EnabledItems(QMenu& menu) {
    std::vector<QString> names;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled())
            names.push_back(action->objectName());
    return names;
}

TEST_F(MainWindowTest, WithoutACourseFileOffersOnlyNewOpenAndExit) {
    Start();
    auto* file = window->findChild<QMenu*>("mnuFile");
    ASSERT_TRUE(file);
    EXPECT_EQ(EnabledItems(*file),
              (std::vector<QString>{"actNewProject", "actLoadProject", "actExit"}));
    // With no course the left panel stays hidden and the command that would show it is disabled.
    EXPECT_TRUE(window->LeftPanel().isHidden());
    EXPECT_FALSE(Act("actViewProjectPanel").isEnabled());
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_EQ(Act("actSaveCourse").shortcut(), QKeySequence("Ctrl+S"));
    // The shortcut both commands carry belongs to the first of the list.
    EXPECT_EQ(Act("actOptions").shortcut(), QKeySequence("Ctrl+Shift+Alt+K"));
    EXPECT_TRUE(Act("actCourseProperties").shortcut().isEmpty());
}

TEST_F(MainWindowTest, TheDebugMenuComesOnlyWithTheDebugSwitch) {
    Start();
    EXPECT_FALSE(window->findChild<QMenu*>("mnuDebug"));
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Project", "&Tools", "&Help"}));
    // The window is dropped before the session because it was built on a reference to that
    // session; TearDown keeps the same order.
    window.reset();
    session.reset();
    Start({"Debug"});
    auto* debug = window->findChild<QMenu*>("mnuDebug");
    ASSERT_TRUE(debug);
    EXPECT_EQ(debug->title(), QStringLiteral("&Debug"));
    // With the switch on, the language command carries a submenu.
    EXPECT_TRUE(Act("actChoiseLanguage").menu());
}

TEST_F(MainWindowTest, ALanguageSwitchTranslatesTheMenusAgain) {
    Start({"DEBUG"});
    NewCourse();
    // Trigger asserts the command is enabled, so this also checks that the Polish command is
    // available in this run.
    Trigger("actLoadLangPL");
    EXPECT_EQ(window->findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&Plik"));
    EXPECT_EQ(Act("actSaveCourse").text(), QStringLiteral("Zapisz &kurs"));
    EXPECT_EQ(window->CreatePageBox().title(), QStringLiteral("Co ma zawierać ta strona?"));
    EXPECT_TRUE(ShownTree().front().starts_with("Kurs: "));
    Shot(*window, "main-pl");
    for (const char* menu : {"mnuFile", "mnuView", "mnuHelp"}) {
        auto* shown = window->findChild<QMenu*>(menu);
        // The menus are never popped up here, so adjustSize gives them their content size before
        // the grab.
        shown->adjustSize();
        Shot(*shown, (std::string(menu) + "-pl").c_str());
    }
    // The designer's palette speaks the language too.
    auto* button = window->Designer().findChild<QAction*>("tbComponent_button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Przycisk"));
    EXPECT_EQ(window->Designer().findChild<QAction*>("tbComponentArrow")->toolTip(),
              QStringLiteral("Zaznaczanie elementów"));
    Trigger("actLoadLangEN");
    EXPECT_EQ(window->findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&File"));
    EXPECT_EQ(Act("actExportScorm").text(), QStringLiteral("SCORM 1.2 package ..."));
    EXPECT_TRUE(ShownTree().front().starts_with("Course: "));
}

TEST_F(MainWindowTest, ACourseMadeEditedSavedAndOpenedAgainKeepsItsTree) {
    Start();
    // The window is shown and exposed because the move checks below depend on which widget has the
    // focus.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    NewCourse();
    TCourseLifecycle& course = window->Lifecycle();
    ASSERT_TRUE(course.CourseOpen);
    ASSERT_TRUE(fs::exists(courseFile));
    EXPECT_FALSE(window->LeftPanel().isHidden());
    EXPECT_TRUE(Act("actSaveCourse").isEnabled());
    EXPECT_TRUE(Act("actViewProjectPanel").isChecked());
    const std::vector<std::string> made = ShownTree();
    // ShownTree gives one line per node, so its length must match the model's node count.
    ASSERT_EQ(made.size(), static_cast<std::size_t>(course.Tree.NodeCount()));
    ASSERT_GE(made.size(), 3u);
    EXPECT_EQ(made.front(), "Course: Safety at work");
    EXPECT_TRUE(window->windowTitle().contains("Safety at work"));

    // Add a page under the root: it is selected, shows and is written at once.
    TCourseTreeView& tree = window->Tree();
    tree.Select(course.Tree.Root());
    // Idle lets the window react to the new selection before the command states are read.
    Idle();
    EXPECT_FALSE(Act("actProjectItemDelete").isEnabled()); // the root is no page
    EXPECT_FALSE(window->CreatePageBox().isVisible());
    Trigger("actProjectItemAdd");
    TCourseNode* added = tree.CurrentNode();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Parent(), course.Tree.Root());
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("New page"));
    EXPECT_TRUE(Act("actProjectItemDelete").isEnabled());
    // A newly chosen page shows the create-page box; the course itself does not.
    EXPECT_TRUE(window->CreatePageBox().isVisible());

    // Rename it in place.
    Trigger("actProjectItemRename");
    // Renaming opens an inline QLineEdit inside the tree; Return commits it, and the surrounding
    // spaces are dropped, so "  Closing words  " becomes "Closing words".
    auto* editor = tree.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText("  Closing words  ");
    QTest::keyClick(editor, Qt::Key_Return);
    Idle();
    EXPECT_EQ(added->Item().Name, "Closing words");
    EXPECT_EQ(tree.ItemOf(added)->text(0), QStringLiteral("Closing words"));

    // A move acts only while the tree has the focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tree.Select(added);
    // With the menu bar holding the focus, the first Up must leave the index unchanged; once the
    // tree has the focus, it moves one place, for example from 2 to 1.
    window->menuBar()->setFocus();
    Idle();
    const int index = added->Index();
    Trigger("actProjectItemUp");
    EXPECT_EQ(added->Index(), index);
    tree.setFocus();
    Idle();
    Trigger("actProjectItemUp");
    EXPECT_EQ(added->Index(), index - 1);

    // Delete the first page after Yes.
    TCourseNode* first = course.Tree.Root()->Child(0);
    const std::string firstName = first->Item().Name;
    tree.Select(first);
    Idle();
    // The scripted prompt answers the next question with Yes and records the call, which is why
    // exactly one call is expected.
    prompt.answers.push_back(mrYes);
    Trigger("actProjectItemDelete");
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].buttons, kButtonsYesNoCancel);
    for (int i = 0; i < course.Tree.Root()->ChildCount(); ++i)
        EXPECT_NE(course.Tree.Root()->Child(i)->Item().Name, firstName);

    Shot(*window, "main-en");
    EXPECT_FALSE(course.CourseSaved);
    Trigger("actSaveCourse");
    EXPECT_TRUE(course.CourseSaved);
    const std::vector<std::string> saved = ShownTree();
    // One page added and one deleted leave the shown tree with as many lines as right after
    // NewCourse.
    EXPECT_EQ(saved.size(), made.size());

    // Closing hides the panel, empties the tree and turns saving off.
    Trigger("actCloseCourse");
    EXPECT_FALSE(course.CourseOpen);
    EXPECT_TRUE(window->LeftPanel().isHidden());
    EXPECT_TRUE(ShownTree().empty());
    EXPECT_FALSE(Act("actSaveCourse").isEnabled());

    // AskFile answers with courseFile and records the question, which must be an open question,
    // not a save, titled "Open course".
    Trigger("actLoadProject");
    ASSERT_FALSE(asked.empty());
    EXPECT_FALSE(asked.back().save);
    EXPECT_EQ(asked.back().title, "Open course");
    EXPECT_TRUE(course.CourseOpen);
    EXPECT_EQ(ShownTree(), saved);
    // The delete confirmation is still the only question asked; if not, the last text is printed.
    EXPECT_EQ(prompt.calls.size(), 1u) << prompt.calls.back().text;
}

// The tree's pop-up menu edits the course's settings on the course and
// renames a page.
TEST_F(MainWindowTest, TheTreeMenusEditEntryFollowsTheNode) {
    Start();
    NewCourse();
    auto* menu = window->findChild<QMenu*>("popProjectTree");
    ASSERT_TRUE(menu);
    QAction& edit = Act("miProjectTreeEdit");
    window->Tree().Select(window->Lifecycle().Tree.Root());
    Idle();
    // Emitting aboutToShow runs the menu's update without popping it up; the edit entry's text
    // depends on the selected node.
    emit menu->aboutToShow();
    EXPECT_EQ(edit.text(), QStringLiteral("Course &settings"));
    bool asked = false;
    OnDialog("courseSettingsForm", [&asked](QWidget& dialog) {
        asked = true;
        // Cancel leaves the course's settings as they were.
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    edit.trigger();
    EXPECT_TRUE(asked);
    window->Tree().Select(window->Lifecycle().Tree.Root()->Child(0));
    Idle();
    emit menu->aboutToShow();
    EXPECT_EQ(edit.text(), QStringLiteral("Rename"));
    EXPECT_TRUE(edit.isEnabled());
}

// Closing the window ends the course as its command does: what changed is
// written, and the language in use is remembered.
TEST_F(MainWindowTest, ClosingTheWindowSavesTheCourse) {
    Start();
    NewCourse();
    TCourseLifecycle& course = window->Lifecycle();
    TCourseNode* first = course.Tree.Root()->Child(0);
    const std::string firstName = first->Item().Name;
    window->Tree().Select(first);
    Idle();
    prompt.answers.push_back(mrYes);
    Trigger("actProjectItemDelete");
    ASSERT_FALSE(course.CourseSaved);
    const std::vector<std::string> changed = ShownTree();
    // close returns true and ends the course; the language in use is then stored under the main
    // key as the configured language file in cp1250.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(course.CourseOpen);
    EXPECT_EQ(session->Settings().Read(kMainRegKey, "Language"),
              SettingValue(PathToCp1250(ProgramConfig().LanguageFile)));

    window.reset();
    // The new window has its own course actions, so AskFile has to be set again before the open
    // command can find the file.
    window = std::make_unique<TfrmMain>(*session);
    window->Course().AskFile = [this](const TFileQuestion&) {
        return std::optional<fs::path>(courseFile);
    };
    Idle();
    Trigger("actLoadProject");
    // Reopening shows the tree without the deleted page, so closing wrote the change.
    EXPECT_EQ(ShownTree(), changed);
}

// A course whose file cannot be read is reported and leaves no course open.
TEST_F(MainWindowTest, ABadCourseFileIsToldAndNothingOpens) {
    Start();
    // AskFile hands back this file, now holding text that cannot be read as a course.
    std::ofstream(courseFile) << "not a course";
    Trigger("actLoadProject");
    EXPECT_FALSE(window->Lifecycle().CourseOpen);
    EXPECT_TRUE(window->LeftPanel().isHidden());
    // A single message is told, and it must name the file.
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_NE(prompt.calls[0].text.find("My course.vlmproject"), std::string::npos)
        << prompt.calls[0].text;
}

} // namespace

namespace {

using test::RecordingShell;

TEST_F(MainWindowTest, HelpAndQuestionsOpenTheLanguagesPagesInTheBrowser) {
    Start();
    std::vector<fs::path> opened;
    // The recording desktop keeps the paths it is handed instead of opening them.
    session->SetDesktop(std::make_unique<RecordingShell>(opened));
    ASSERT_TRUE(Act("actHelp").isVisible());
    Trigger("actHelp");
    Trigger("actFAQ");
    const fs::path help = fs::path(VLM_DATA_DIR) / "help" / "EN";
    // Both pages come from the English help folder, in the order of the two commands.
    EXPECT_EQ(opened,
              (std::vector<fs::path>{help / "help" / "index.html", help / "faq" / "index.html"}));
    // Neither command asks or tells the user anything.
    EXPECT_TRUE(prompt.calls.empty());
}

} // namespace
