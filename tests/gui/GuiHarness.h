#pragma once
// What the GUI tests share: screenshots for people, answering a modal
// dialog once it shows, and one run of the program on the data folder in
// English with its questions answered by a script.

#include "app/GuiSession.h"
#include "app/QtSettingsStore.h"
#include "common/Shell.h"
#include "project/CourseActions.h"
#include "project/CourseLifecycle.h"
#include "project/MainWindow.h"

#include "cli/CliTestSupport.h"
#include "fakes/Fakes.h"
#include "fakes/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vlm::test {

// Saved under $VLM_SCREENSHOTS when it is set.
inline void Shot(QWidget& window, const char* name) {
    const QByteArray folder = qgetenv("VLM_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// Does `act` on the modal dialog of this name once it is shown.
inline void OnDialog(const QString& name, std::function<void(QWidget&)> act) {
    QTimer::singleShot(50, [name, act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->objectName() == name)
            act(*dialog);
        else
            OnDialog(name, act);
    });
}

inline void Click(QWidget& dialog, const char* button) {
    auto* found = dialog.findChild<QPushButton*>(button);
    ASSERT_TRUE(found) << button;
    ASSERT_TRUE(found->isVisible() && found->isEnabled()) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

template <class T> T& Find(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return *found;
}

// Records what would be handed to the desktop.
class RecordingShell : public Shell {
public:
    std::vector<std::filesystem::path>& opened;
    explicit RecordingShell(std::vector<std::filesystem::path>& into) : opened(into) {}
    bool Open(const std::filesystem::path& path) override {
        opened.push_back(path);
        return true;
    }
};

class MainWindowFixture : public ::testing::Test {
protected:
    void Start(std::vector<std::string> args = {}) {
        ::setenv("VELLUMAR_HOME", VLM_DATA_DIR, 1);
        std::filesystem::create_directories(courseFile.parent_path());
        session = std::make_unique<TGuiSession>(
            "/nonexistent/vellumar", ParseGuiArguments(args),
            std::make_unique<QtSettingsStore>(QString::fromStdString((dir / "s.conf").string())),
            &prompt);
        ASSERT_TRUE(session->Start());
        ASSERT_TRUE(session->SwitchLanguage("EN"));
        window = std::make_unique<TfrmMain>(*session);
        window->Course().AskFile = [this](const TFileQuestion& question) {
            asked.push_back(question);
            return std::optional<std::filesystem::path>(courseFile);
        };
        Idle();
    }
    void TearDown() override {
        window.reset();
        session.reset();
        ::unsetenv("VELLUMAR_HOME");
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

    TempFolder dir;
    std::filesystem::path courseFile = dir / "course" / "My course.vlmproject";
    FakeUserPrompt prompt;
    std::vector<TFileQuestion> asked;
    std::unique_ptr<TGuiSession> session;
    std::unique_ptr<TfrmMain> window;
};

// The program with a course of the shipped short template open, made by
// the real command line in its sandbox; user data kept in the test's folder.
class OpenCourseFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", (dir / "userdata").c_str(), 1);
        const CliRun made =
            box.Run({"new", "--template", "02_short", "--lang", "EN", "c.vlmproject"});
        ASSERT_EQ(made.code, 0) << made.err;
        courseFile = box.work / "c.vlmproject";
        Start();
        session->SetDesktop(std::make_unique<RecordingShell>(opened));
        Trigger("actLoadProject");
        ASSERT_TRUE(window->Lifecycle().CourseOpen);
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        ::unsetenv("XDG_DATA_HOME");
    }

    CliSandbox box{"EN"};
    std::vector<std::filesystem::path> opened;
};

} // namespace vlm::test
