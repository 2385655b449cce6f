#pragma once
// What the dialog tests share beyond the main window's fixture: clicking
// and finding a dialog's controls, a recording desktop, and the program
// with a course of the short template open.

#include "MainWindowFixture.h"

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
