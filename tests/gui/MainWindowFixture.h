#pragma once
// One run of the program's main window on the data folder, in English,
// driven through its commands as a user would, with the core's questions
// answered by a script; shared by the main window's test files.

#include "app/GuiSession.h"
#include "app/QtSettingsStore.h"
#include "project/CourseActions.h"
#include "project/CourseLifecycle.h"
#include "project/CourseTreeView.h"
#include "project/MainWindow.h"

#include "EditorsTestSupport.h"
#include "fakes/Fakes.h"
#include "fakes/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlm::test {

namespace fs = std::filesystem;

// One run of the program on the data folder, in English.
class MainWindowFixture : public ::testing::Test {
protected:
    void Start(std::vector<std::string> args = {}) {
        ::setenv("VELLUMAR_HOME", VLM_DATA_DIR, 1);
        // The preview cache of this run only.
        if (const char* data = std::getenv("XDG_DATA_HOME"))
            savedDataHome = data;
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        fs::create_directories(courseFile.parent_path());
        session = std::make_unique<TGuiSession>(
            "/nonexistent/vellumar", ParseGuiArguments(args),
            std::make_unique<QtSettingsStore>(QString::fromStdString((dir / "s.conf").string())),
            &prompt);
        ASSERT_TRUE(session->Start());
        ASSERT_TRUE(session->SwitchLanguage("EN"));
        window = std::make_unique<TfrmMain>(*session);
        window->Course().AskFile = [this](const TFileQuestion& question) {
            asked.push_back(question);
            return std::optional<fs::path>(courseFile);
        };
        Idle();
    }
    void TearDown() override {
        window.reset();
        session.reset();
        ::unsetenv("VELLUMAR_HOME");
        if (savedDataHome)
            ::setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    static void Idle() { QApplication::processEvents(); }

    QAction& Act(const char* name) {
        QAction* action = window->Action(QString::fromLatin1(name));
        EXPECT_TRUE(action) << name;
        return *action;
    }
    // Runs an enabled command, then lets the window settle.
    void Trigger(const char* name) {
        QAction& action = Act(name);
        ASSERT_TRUE(action.isEnabled()) << name;
        action.trigger();
        Idle();
    }

    // The tree as shown: one line per item, indented by level.
    std::vector<std::string> ShownTree() const {
        std::vector<std::string> lines;
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int level) {
            lines.push_back(std::string(static_cast<std::size_t>(level), ' ') +
                            item->text(0).toStdString());
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), level + 1);
        };
        QTreeWidget& tree = window->Tree();
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return lines;
    }

    // A new course from the short template, through the templates window.
    void NewCourse() {
        OnDialog("frmProjectTemplates", [](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Course templates"));
            auto* list = dialog.findChild<QListWidget*>("lvTemplates");
            ASSERT_TRUE(list);
            ASSERT_EQ(list->count(), 3);
            list->setCurrentRow(1);
            Shot(dialog, "course-templates-en");
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        // The new course's settings come next.
        OnDialog("courseSettingsForm", [](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("edCourseName");
            ASSERT_TRUE(name);
            EXPECT_FALSE(name->text().isEmpty());
            name->setText(QStringLiteral("Safety at work"));
            Shot(dialog, "course-settings-en");
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        Trigger("actNewProject");
        for (const auto& call : prompt.calls)
            ADD_FAILURE() << "told: " << call.text;
        ASSERT_TRUE(window->Lifecycle().CourseOpen);
    }

    TempFolder dir;
    std::optional<std::string> savedDataHome;
    fs::path courseFile = dir / "course" / "My course.vlmproject";
    FakeUserPrompt prompt;
    std::vector<TFileQuestion> asked;
    std::unique_ptr<TGuiSession> session;
    std::unique_ptr<TfrmMain> window;
};

// The main window's own tests and those that build on them.
class MainWindowTest : public MainWindowFixture {};

} // namespace vlm::test
