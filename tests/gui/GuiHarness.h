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

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>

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

// Every file below the folder by relative path, with its bytes.
inline std::map<std::string, std::string> TreeFiles(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = ReadAll(entry.path());
    return files;
}

// The course item's identifier ends in the time its course was last
// opened, which differs between two programs opening it: that part goes.
// UTF-16 texts (the manifests) are read as their low bytes.
inline std::map<std::string, std::string>
WithoutOpeningTime(std::map<std::string, std::string> files, const std::string& rootStamp) {
    const std::string created = rootStamp.substr(0, rootStamp.rfind('_') + 1);
    const std::regex stamp(created + "[0-9]+");
    for (auto& [name, bytes] : files) {
        if (bytes.starts_with("\xFF\xFE")) {
            std::string low;
            for (std::size_t i = 2; i < bytes.size(); i += 2)
                low += bytes[i];
            bytes = low;
        }
        bytes = std::regex_replace(bytes, stamp, created);
    }
    return files;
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
