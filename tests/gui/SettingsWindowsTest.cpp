// The program and grid options dialogs opened from the main window, over the
// stored options, and what their changes set off.

#include "MainWindowFixture.h"

#include "app/GridOptionsForm.h"
#include "app/IniLang.h"
#include "app/OptionsForm.h"
#include "app/ProgramOptions.h"
#include "app/ProgramVersion.h"
#include "app/VLMXConfig.h"
#include "common/QtText.h"
#include "common/Shell.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <fstream>
#include <functional>
#include <map>

namespace vlm::test {
namespace {

// Files of the given sizes in kilobytes, oldest first.
void FillCache(const fs::path& folder, std::initializer_list<int> kilobytes) {
    // Creates the folder with any missing parents, then writes one file per size, named p0.png,
    // p1.png and so on. The first file is back-dated the most, so the list order is age order. For
    // {700, 700, 700}: p0 is three hours old, p1 two and p2 one, and each holds 716800 bytes.
    fs::create_directories(folder);
    // Starts at the file count and drops by one after each file, so the last file is back-dated by
    // one hour and no two files share a time.
    int age = static_cast<int>(kilobytes.size());
    int i = 0;
    for (int size : kilobytes) {
        const fs::path file = folder / ("p" + std::to_string(i++) + ".png");
        // The stream is a temporary, so it is closed at the end of this statement. The write is
        // therefore finished before the next line sets the time, and a later flush cannot reset
        // it.
        std::ofstream(file, std::ios::binary)
            << std::string(static_cast<std::size_t>(size) * 1024, 'x');
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(age--));
    }
}

// Counts only the direct entries of the folder, without descending. The folder must exist, or the
// directory iterator throws.
std::size_t FileCount(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST_F(MainWindowTest, OptionsDialogStoresTheCacheSizeWhichTrimsTheCache) {
    Start();
    std::vector<std::string> told;
    // The returned id is handed back to UnwatchOptions at the end. The lambda holds a reference to
    // the local `told`, so it must not outlive the test.
    const int watch = session->WatchOptions([&told](const TOption& o) { told.push_back(o.Name); });
    const fs::path cache = session->Renderer().Cache().CacheFolder();
    // Three 700 KB files make 2150400 bytes, about twice the 1 MB limit set below.
    FillCache(cache, {700, 700, 700});
    // Kept so the end of the test can put it back, because the dialog below turns AutoUpdate on in
    // the session's configuration.
    const bool autoUpdate = session->Config().AutoUpdate;

    int beeps = 0;
    // The handler is registered before Trigger opens the dialog; it then drives the open dialog
    // and closes it.
    OnDialog("frmOptions", [&beeps](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
        auto* tabs = dialog.findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("General"));
        EXPECT_EQ(tabs->tabText(1), QStringLiteral("Temporary files"));
        auto* autoSave = dialog.findChild<QCheckBox*>("cbAutoSave");
        EXPECT_TRUE(autoSave->isChecked());
        EXPECT_FALSE(autoSave->isEnabled());
        tabs->setCurrentIndex(1);
        auto* size = dialog.findChild<TCacheSizeBox*>("udCacheSize");
        ASSERT_TRUE(size);
        EXPECT_EQ(size->value(), 40);
        // Replaces the field's beep with a counter, so each refused keystroke can be counted.
        size->beep = [&beeps] { ++beeps; };
        size->setFocus();
        // A letter is dropped; 600 is out of range: the field keeps 60.
        size->selectAll();
        // Traced: '6' gives 6, 'x' is refused (beep 1), '0' gives 60, and the last '0' would make
        // 600, which is refused (beep 2).
        QTest::keyClicks(size, "6x00");
        EXPECT_EQ(beeps, 2);
        EXPECT_EQ(size->value(), 60);
        EXPECT_EQ(size->text(), QStringLiteral("60"));
        size->selectAll();
        // Typing over the selection replaces the whole text, so the value becomes 1, a limit below
        // what the cache now holds.
        QTest::keyClicks(size, "1");
        EXPECT_EQ(size->value(), 1);
        Shot(dialog, "options-en");
        dialog.findChild<QCheckBox*>("cbAutoUpdate")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    Trigger("actOptions");
    // Still 2, so nothing after the typing beeped, including pressing OK.
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(OptionInteger(session->ProgramOptions().GetOption(kOptCacheSize)), 1);
    // Only the cache size is announced, although AutoUpdate also changed. That change is checked
    // through Config on the next line instead.
    EXPECT_EQ(told, std::vector<std::string>{kOptCacheSize});
    EXPECT_TRUE(session->Config().AutoUpdate);
    // 2.1 MB in the cache, 1 MB allowed: the oldest pictures went.
    EXPECT_LE(session->Renderer().Cache().TotalSize(), 1024u * 1024u);
    EXPECT_GE(FileCount(cache), 1u);

    // Clearing empties the cache at once; Cancel keeps the stored size even
    // after the reset to the standard settings.
    OnDialog("frmOptions", [](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnClearCache"), Qt::LeftButton);
        // The defaults only reset the fields, to 40 and unchecked; Escape then discards them.
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnDefaults"), Qt::LeftButton);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("udCacheSize")->value(), 40);
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("cbAutoUpdate")->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actOptions");
    // The cache is empty even though the dialog was cancelled, because the clear button acts at
    // once.
    EXPECT_EQ(FileCount(cache), 0u);
    EXPECT_EQ(OptionInteger(session->ProgramOptions().GetOption(kOptCacheSize)), 1);
    // Cancel stored and announced nothing, so the list still holds only the first announcement.
    EXPECT_EQ(told.size(), 1u);
    // Done before `told` goes out of scope, so later option changes don't write to a dead vector.
    session->UnwatchOptions(watch);
    session->Config().AutoUpdate = autoUpdate;
}

TEST_F(MainWindowTest, GridOptionsStoreOnlyOnOkAndOnlyWhatChanged) {
    Start();
    std::vector<std::string> told;
    const int watch = session->WatchOptions([&told](const TOption& o) { told.push_back(o.Name); });
    // The first open changes a field and then cancels. The checks below show that neither a store
    // nor an announcement happened.
    OnDialog("VLMGridOptions", [](QWidget& dialog) {
        dialog.findChild<QSpinBox*>("spinedtH")->setValue(40);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actGridProperties");
    EXPECT_TRUE(told.empty());

    OnDialog("VLMGridOptions", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grid settings"));
        auto* spaceH = dialog.findChild<QSpinBox*>("spinedtH");
        // Back at 25, so the 40 from the cancelled open was not kept.
        EXPECT_EQ(spaceH->value(), 25);
        EXPECT_EQ(spaceH->maximum(), 999);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("spinedtV")->minimum(), 2);
        spaceH->setValue(40);
        auto* form = qobject_cast<TVLMGridOptions*>(&dialog);
        ASSERT_TRUE(form);
        // Swaps out the colour picker. The hook receives the current colour (green) and returns
        // red, so no real colour dialog opens.
        form->chooseColor = [](const QColor& initial) -> std::optional<QColor> {
            EXPECT_EQ(initial, QColor(0, 128, 0));
            return QColor(255, 0, 0);
        };
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnColor"), Qt::LeftButton);
        Shot(dialog, "grid-options-en");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    Trigger("actGridProperties");
    const TOptions& options = session->ProgramOptions();
    EXPECT_EQ(OptionInteger(options.GetOption(kOptGridSpaceH)), 40);
    EXPECT_EQ(OptionInteger(options.GetOption(kOptGridSpaceV)), 25);
    // Red (255, 0, 0) is stored as 0x0000FF, so the red component sits in the lowest byte of the
    // stored value.
    EXPECT_EQ(OptionInteger(options.GetOption(kOptGridColor)), 0x0000FF);
    // The vertical spacing was not touched, so it is neither announced nor changed from 25. Only
    // the two edited options are reported, in this order.
    EXPECT_EQ(told, (std::vector<std::string>{kOptGridSpaceH, kOptGridColor}));
    session->UnwatchOptions(watch);
}

} // namespace
} // namespace vlm::test

namespace vlm::test {
namespace {

// Writes a window placement into the settings file before a session reads it. The window state is
// written as 0. The values are stored as 32-bit integers, the same type the checks below read
// back.
void StorePlacement(const fs::path& file, int left, int top, int width, int height) {
    QtSettingsStore store(QString::fromStdString(file.string()));
    // The first entry's type is deduced as pair<const char*, int>; the later braced entries take
    // that same type.
    for (const auto& [name, value] : {std::pair{"_left", left},
                                      {"_top", top},
                                      {"_width", width},
                                      {"_height", height},
                                      {"_windowstate", 0}})
        store.Write(kMainRegKey, name, std::int32_t{value});
}

TEST_F(MainWindowTest, TheWindowComesBackWhereItWasOrCentredWhenThatScreenIsGone) {
    // Written before Start, so the window opens at exactly this rectangle.
    StorePlacement(dir / "s.conf", 30, 40, 500, 400);
    Start();
    EXPECT_EQ(window->geometry(), QRect(30, 40, 500, 400));
    // Moved, then closed: the place is kept for the next run.
    window->setGeometry(60, 70, 520, 410);
    // Destroying the window saves its placement into the session's settings. They are read back
    // while the session is still alive.
    window.reset();
    const SettingsStore& store = session->Settings();
    EXPECT_EQ(store.Read(kMainRegKey, "_left"), SettingValue{std::int32_t{60}});
    EXPECT_EQ(store.Read(kMainRegKey, "_height"), SettingValue{std::int32_t{410}});
    // The session ends before the file is rewritten, so the next Start reads the new placement.
    session.reset();

    // Kept on a screen to the right that is no longer there.
    StorePlacement(dir / "s.conf", 5000, 40, 500, 400);
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->size(), QSize(500, 400));
    EXPECT_EQ(window->geometry().center(), screen.center());

    // A dialog comes back where it was closed.
    window->show();
    const QRect moved(40, 50, 400, 220);
    // The dialog is moved and then cancelled. The next open still comes back at the moved
    // rectangle, so the placement is kept on Escape as well.
    OnDialog("VLMGridOptions", [&moved](QWidget& dialog) {
        dialog.setGeometry(moved);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actGridProperties");
    QRect shown;
    OnDialog("VLMGridOptions", [&shown](QWidget& dialog) {
        shown = dialog.geometry();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actGridProperties");
    EXPECT_EQ(shown, moved);
}

} // namespace
} // namespace vlm::test

namespace vlm::test {
namespace {

// The about window, the keyboard shortcuts and the update check, in the
// language in use; the update check hands its page to the browser only.
TEST_F(MainWindowTest, PeripheryWindowsShowVersionLibrariesShortcutsAndWhereUpdatesAre) {
    Start();
    // Records every path handed to Open and reports success. It replaces the session's desktop, so
    // no browser is started.
    struct Opened : Shell {
        std::vector<fs::path>& into;
        explicit Opened(std::vector<fs::path>& i) : into(i) {}
        bool Open(const fs::path& path) override {
            into.push_back(path);
            return true;
        }
    };
    std::vector<fs::path> opened;
    session->SetDesktop(std::make_unique<Opened>(opened));

    OnDialog("frmAbout", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Vellumar"));
        EXPECT_EQ(dialog.findChild<QLabel*>("lbVersion")->text(),
                  QStringLiteral("Version ") + QString::fromStdString(ProgramVersion()));
        auto* libraries = dialog.findChild<QTreeWidget*>("lvLibraries");
        QStringList names;
        for (int i = 0; i < libraries->topLevelItemCount(); ++i) {
            names << libraries->topLevelItem(i)->text(0);
            EXPECT_FALSE(libraries->topLevelItem(i)->text(1).isEmpty());
        }
        EXPECT_TRUE(names.contains("Qt"));
        EXPECT_TRUE(names.contains("libzip"));
        // The first library row is Qt, and it shows the runtime Qt version.
        EXPECT_EQ(libraries->topLevelItem(0)->text(1), QString::fromLatin1(qVersion()));
        Shot(dialog, "about-en");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    });
    Trigger("actAbout");

    // Checked first because a disabled action would not open the dialog, and the handler would
    // never run.
    ASSERT_TRUE(Act("actKeyboardShortcuts").isEnabled());
    OnDialog("frmTextView", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Keyboard shortcuts"));
        auto* text = dialog.findChild<QPlainTextEdit*>("memText");
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->toPlainText().contains("Ctrl+N")) << text->toPlainText().toStdString();
        // cp1250's dash read as such.
        EXPECT_TRUE(text->toPlainText().contains(QChar(0x2013)));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actKeyboardShortcuts");

    OnDialog("frmCheckVersion", [](QWidget& dialog) {
        EXPECT_TRUE(dialog.findChild<QLabel*>("lbInfo")->text().contains(
            QString::fromStdString(ProgramVersion())));
        Shot(dialog, "check-version-en");
        // The page button hands the address to the fake desktop. Close then ends the dialog.
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOpenPage"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    });
    Trigger("actCheckNewVersion");
    // Exactly one path was opened: the product address from the language texts.
    EXPECT_EQ(opened, std::vector<fs::path>{fs::path(LangText("PRODUCT_WWW_ADRESS"))});
    // No question or error reached the user prompt during any of the three dialogs.
    EXPECT_TRUE(prompt.calls.empty());
}

} // namespace
} // namespace vlm::test

namespace vlm::test {
namespace {

// In Polish nothing English is left in the options, the course templates
// or a question.
TEST_F(MainWindowTest, InPolishTheDialogsSpeakPolish) {
    Start({"DEBUG"});
    // The language is switched through its menu command before any dialog opens, so every check
    // below expects Polish texts.
    Trigger("actLoadLangPL");
    window->show();
    Shot(*window, "main-empty-pl");
    OnDialog("frmOptions", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opcje"));
        auto* tabs = dialog.findChild<QTabWidget*>();
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Ogólne"));
        // The '&' marks the mnemonic letter, so it is part of the expected text.
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnCancel")->text(), QStringLiteral("&Anuluj"));
        Shot(dialog, "options-pl");
        tabs->setCurrentIndex(1);
        Shot(dialog, "options-cache-pl");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actOptions");
    OnDialog("frmProjectTemplates", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Szablony projektów"));
        EXPECT_GT(dialog.findChild<QListWidget*>("lvTemplates")->count(), 0);
        Shot(dialog, "course-templates-pl");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actNewProject");
    // Escape on the templates dialog leaves the program without a course.
    EXPECT_FALSE(window->Lifecycle().CourseOpen);
    // Registered before the call because MessageDlg does not return until the dialog closes.
    // Clicking No makes it return mrNo.
    OnDialog("frmVLMMessage", [](QWidget& dialog) {
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnYes")->text(), QStringLiteral("&Tak"));
        Shot(dialog, "message-pl");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnNo"), Qt::LeftButton);
    });
    EXPECT_EQ(session->Dialogs().MessageDlg(LangText("MESSAGE_SAVE_CURRENT_PROJECT"),
                                            DialogType::Confirmation, kButtonsYesNoCancel),
              mrNo);
}

} // namespace
} // namespace vlm::test

namespace vlm::test {
namespace {

// The items of a tree, depth first.
std::vector<QTreeWidgetItem*> AllItems(QTreeWidget& tree) {
    std::vector<QTreeWidgetItem*> items;
    // A std::function lets the lambda call itself. Each item is added before its children, so
    // parents come first.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        items.push_back(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i));
    return items;
}

// The debug menu's inspector: the main window's widgets with where they
// are and whether they show, and where this run keeps its files, in the
// language in use.
TEST_F(MainWindowTest, TheProgramInspectorShowsTheWidgetsAndTheRunsFolders) {
    Start({"DEBUG"});
    window->show();
    // Waits until the window is shown, so widget geometries are real when the inspector reports
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    NewCourse();
    // Refreshes the commands' states and lets events run, so the inspector action can show up
    // after the course is made.
    window->CommandsChanged();
    Idle();
    ASSERT_TRUE(Act("actProgramInspector").isVisible());
    const QString runDir = QString::fromStdString(session->Paths().RunTempDir.string());
    const QString courseFile =
        QString::fromStdString(window->Lifecycle().Project.FileName.string());
    ASSERT_FALSE(courseFile.isEmpty());
    struct Language {
        const char* command;
        QString title, runFact, classColumn;
    };
    // The same dialog is checked once per language, English first. SCOPED_TRACE marks which pass a
    // failure comes from.
    for (const Language& language :
         {Language{"actLoadLangEN", "Program inspector", "This run's working folder", "Class"},
          Language{"actLoadLangPL", "Inspektor programu", "Folder roboczy tego uruchomienia",
                   "Klasa"}}) {
        SCOPED_TRACE(language.command);
        Trigger(language.command);
        // Proves the handler ran; otherwise the checks inside could be skipped silently.
        bool shown = false;
        OnDialog("frmProgramInspector", [&](QWidget& dialog) {
            shown = true;
            EXPECT_EQ(dialog.windowTitle(), language.title);
            auto* widgets = dialog.findChild<QTreeWidget*>("tvWidgets");
            auto* facts = dialog.findChild<QTreeWidget*>("lvFacts");
            ASSERT_TRUE(widgets && facts);
            EXPECT_EQ(widgets->headerItem()->text(0), language.classColumn);
            // The window at the top, the course tree somewhere below, shown.
            ASSERT_GT(widgets->topLevelItemCount(), 0);
            EXPECT_EQ(widgets->topLevelItem(0)->text(0), QStringLiteral("vlm::TfrmMain"));
            QTreeWidgetItem* tree = nullptr;
            for (QTreeWidgetItem* item : AllItems(*widgets)) {
                // The inspector's own dialog must not appear among the listed widgets.
                EXPECT_NE(item->text(1), QStringLiteral("frmProgramInspector"));
                if (item->text(1) == QStringLiteral("tvProject"))
                    tree = item;
            }
            ASSERT_TRUE(tree);
            EXPECT_EQ(tree->text(0), QStringLiteral("vlm::TCourseTreeView"));
            EXPECT_EQ(tree->checkState(3), Qt::Checked);
            const QRect at = window->Tree().geometry();
            // Expected text, for example: at (0, 30), 200 wide and 400 high gives "0, 30  200 x
            // 400", with two spaces before the size.
            EXPECT_EQ(tree->text(2), QStringLiteral("%1, %2  %3 x %4")
                                         .arg(at.x())
                                         .arg(at.y())
                                         .arg(at.width())
                                         .arg(at.height()));
            // Flattens the facts tree into a label-to-value map. A missing label reads back as an
            // empty string, so it fails the checks below.
            std::map<QString, QString> values;
            for (QTreeWidgetItem* item : AllItems(*facts))
                values[item->text(0)] = item->text(1);
            EXPECT_EQ(values[language.runFact], runDir);
            // These labels come from LangText, so they follow the language of the current pass.
            // The course file is non-empty, so an empty match cannot pass.
            EXPECT_EQ(values[ToQt(LangText("INSPECTOR_COURSE_FILE"))], courseFile);
            EXPECT_EQ(values[ToQt(LangText("INSPECTOR_PROGRAM_DIR"))],
                      QString::fromStdString(session->ProgramDir().string()));
            EXPECT_EQ(values[ToQt(LangText("INSPECTOR_LANGUAGE"))],
                      QString::fromStdString(session->Config().LanguageCode));
            Shot(dialog, "program-inspector");
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        });
        Trigger("actProgramInspector");
        EXPECT_TRUE(shown);
    }
}

} // namespace
} // namespace vlm::test
