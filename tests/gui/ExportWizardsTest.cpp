// The export commands driven through their wizards as a user would: the
// output equals the command line's for the same choices, the wizards
// remember the choices, and a run stopped on the progress window leaves
// nothing behind.

#include "GuiHarness.h"

#include "app/IniLang.h"
#include "common/DialogSelectDirectory.h"
#include "common/Encoding.h"
#include "common/ProgressForm.h"
#include "designer/DesignerSession.h"
#include "designer/EditorMain.h"
#include "designer/PaintElement.h"
#include "export/WizardSettings.h"
#include "project/CourseLifecycle.h"
#include "project/ExportActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <map>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

using test::Click;
using test::Find;
using test::OnDialog;
using test::Shot;

// What is in the folder the runs make their working folders in.
std::set<std::string> FolderEntries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

class ExportWizardsTest : public test::OpenCourseFixture {
protected:
    // Runs the command; `fill` sets the wizard's controls before Finish.
    void Export(const char* action, const char* wizard, std::function<void(QWidget&)> fill) {
        bool shown = false;
        OnDialog(wizard, [&shown, fill = std::move(fill)](QWidget& dialog) {
            shown = true;
            fill(dialog);
            while (auto* next = dialog.findChild<QPushButton*>("btnNext")) {
                if (!next->isVisible())
                    break;
                QTest::mouseClick(next, Qt::LeftButton);
            }
            Click(dialog, "btnFinish");
        });
        Trigger(action);
        EXPECT_TRUE(shown) << wizard;
    }
};

struct Target {
    const char* name;
    const char* action;
    const char* wizard;
    const char* destinationBox;
    const char* extension; // of the output file; empty for a folder
    std::vector<std::string> cliOptions;
    // Sets the remaining controls; adds what the command line needs to know.
    std::function<void(QWidget&, std::vector<std::string>&)> fill;
};

TEST_F(ExportWizardsTest, EachWizardWritesWhatTheCommandLineWritesAndRemembersItsChoices) {
    const std::vector<Target> targets = {
        {"offline",
         "actExportOfflineExplorer",
         "frmExplorerWizard",
         "cbxDestPath",
         "",
         {},
         [](QWidget& d, std::vector<std::string>& cli) {
             auto& design = Find<QComboBox>(d, "cbxTemplateDesignExport");
             ASSERT_GT(design.count(), 1);
             design.setCurrentIndex(design.count() - 1);
             cli.insert(cli.end(), {"--design", design.currentText().toStdString()});
         }},
        {"aicc",
         "actExportAICC",
         "frmAiccWizard",
         "cmbDestPath",
         "",
         {"--multi-sco", "--url", "http://lms.example.org/c/"},
         [](QWidget& d, std::vector<std::string>& cli) {
             Find<QCheckBox>(d, "cbAICCMultiSCO").setChecked(true);
             Find<QLineEdit>(d, "edURL").setText("http://lms.example.org/c/");
             cli.insert(
                 cli.end(),
                 {"--design",
                  Find<QComboBox>(d, "cmbTemplateDesignExport").currentText().toStdString()});
         }},
        {"scorm",
         "actExportScorm",
         "frmScorm11",
         "cbxDestFileName",
         ".zip",
         {"--url-path", "lms.example.org/courses", "--cmi-adapter"},
         [](QWidget& d, std::vector<std::string>&) {
             Find<QComboBox>(d, "cbURLPath").setEditText("lms.example.org/courses");
             Find<QCheckBox>(d, "chbOracleCMIAdapter").setChecked(true);
             // Typed without its extension: ".zip" is added.
             auto& file = Find<QComboBox>(d, "cbxDestFileName");
             file.setEditText(file.currentText().chopped(4));
         }},
        {"server", "actExportVLMServer", "frmServerWizard", "cbxDestFileName", ".zip", {}, {}},
        {"exam", "actExportVLMServerExam", "frmServerWizard", "cbxDestFileName", ".zip", {}, {}},
        {"scenario",
         "actExportScenario",
         "frmScenario",
         "cmbDestPath",
         ".rtf",
         {},
         [](QWidget& d, std::vector<std::string>& cli) {
             cli.insert(cli.end(),
                        {"--profile",
                         Find<QComboBox>(d, "cmbScenarioProfile").currentText().toStdString()});
         }},
        {"media", "actExportResources", "frmExportResourcesWizard", "cbDestPath", "", {}, {}},
    };
    // A sound file, so that the media export has something to copy.
    std::ofstream(window->Lifecycle().Paths.CourseResourcesDir / "voice.mp3") << "ID3 voice";
    // What each wizard shows again on the second run, beyond its history.
    const std::map<std::string, std::function<void(QWidget&, const QString&)>> remembered = {
        {"offline",
         [](QWidget& d, const QString&) {
             auto& design = Find<QComboBox>(d, "cbxTemplateDesignExport");
             EXPECT_EQ(design.currentIndex(), design.count() - 1);
         }},
        {"aicc",
         [](QWidget& d, const QString& out) {
             EXPECT_EQ(Find<QComboBox>(d, "cmbDestPath").currentText(), out);
             EXPECT_TRUE(Find<QCheckBox>(d, "cbAICCMultiSCO").isChecked());
             EXPECT_EQ(Find<QLineEdit>(d, "edURL").text(),
                       QStringLiteral("http://lms.example.org/c/"));
         }},
        {"scorm",
         [](QWidget& d, const QString& out) {
             EXPECT_EQ(Find<QComboBox>(d, "cbxDestFileName").currentText(), out);
             EXPECT_EQ(Find<QComboBox>(d, "cbURLPath").currentText(),
                       QStringLiteral("lms.example.org/courses"));
         }},
        {"server",
         [](QWidget& d, const QString& out) {
             EXPECT_EQ(Find<QComboBox>(d, "cbxDestFileName").currentText(), out);
         }},
        {"media",
         [](QWidget& d, const QString& out) {
             EXPECT_EQ(Find<QComboBox>(d, "cbDestPath").currentText(), out);
         }},
    };
    const std::string rootStamp = window->Lifecycle().Tree.Root()->Item().Stamp;
    ASSERT_FALSE(rootStamp.empty());
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        const fs::path out = dir / "gui" / (std::string(t.name) + t.extension);
        const QString outText = QString::fromStdString(out.string());
        std::vector<std::string> cli = {
            "export", t.name, "c.vlmproject", "-o",
            (box.work / "cli" / (std::string(t.name) + t.extension)).string()};
        cli.insert(cli.end(), t.cliOptions.begin(), t.cliOptions.end());
        prompt.calls.clear();
        prompt.defaultAnswer = mrNo; // the folder is not opened
        Export(t.action, t.wizard, [&](QWidget& d) {
            Find<QComboBox>(d, t.destinationBox).setEditText(outText);
            if (t.fill)
                t.fill(d, cli);
            Shot(d, (std::string("wizard-") + t.name).c_str());
        });
        ASSERT_TRUE(fs::exists(out));
        ASSERT_FALSE(prompt.calls.empty());
        EXPECT_EQ(Cp1250ToUtf8(prompt.calls.back().text),
                  test::EnglishText("EXPORT_DONE_OPEN_FOLDER", out.string())
                      .replace(test::EnglishText("EXPORT_DONE_OPEN_FOLDER", out.string()).find('|'),
                               1, "\r\n"));
        EXPECT_TRUE(opened.empty());

        const test::CliRun run = box.Run(cli);
        ASSERT_EQ(run.code, 0) << run.err;
        const fs::path cliOut = cli[4];
        if (std::string(t.extension) == ".zip")
            EXPECT_EQ(test::WithoutOpeningTime(test::ReadZip(out), rootStamp),
                      test::WithoutOpeningTime(test::ReadZip(cliOut), rootStamp));
        else if (std::string(t.extension) == ".rtf")
            EXPECT_EQ(test::ReadAll(out), test::ReadAll(cliOut));
        else
            EXPECT_EQ(test::TreeFiles(out), test::TreeFiles(cliOut));

        // Again: the wizard offers the destination it was given, and the
        // finished run opens the folder when asked to.
        prompt.defaultAnswer = mrYes;
        Export(t.action, t.wizard, [&](QWidget& d) {
            auto& destination = Find<QComboBox>(d, t.destinationBox);
            EXPECT_TRUE(Items(destination).contains(outText))
                << Items(destination).join(";").toStdString();
            if (const auto check = remembered.find(t.name); check != remembered.end())
                check->second(d, outText);
            destination.setEditText(outText);
        });
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.back(), *t.extension ? out.parent_path() : out);
        opened.clear();
    }
}

// An element moved in the designer and not saved is in the export: the
// page is written before the export reads the course.
TEST_F(ExportWizardsTest, AnExportTakesTheDesignersUnsavedChange) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TCourseNode* page = window->Lifecycle().Tree.Root()->Child(0);
    ASSERT_EQ(page->Item().PageType, ptContent);
    window->Tree().Select(page);
    Idle();
    TfrmEditorMain& editor = window->Designer();
    TDesignerSession& designer = editor.Session();
    ASSERT_TRUE(designer.Visible());
    QElapsedTimer clock;
    clock.start();
    while (designer.PreviewsPending() && clock.elapsed() < 60000)
        QTest::qWait(10);
    ASSERT_FALSE(designer.PreviewsPending());
    const auto textX = [&designer] {
        const TjanXMLNode* text =
            designer.Document().DocumentNode()->FindChildByAttribute("name", "text1");
        return text ? text->GetAttributeText("x") : std::string("none");
    };
    ASSERT_EQ(textX(), "40");

    TPaintElement* frame = editor.FrameOf("text1");
    ASSERT_TRUE(frame);
    QTest::mouseClick(frame, Qt::LeftButton, {}, {20, 10});
    QTest::mousePress(frame, Qt::LeftButton, {}, {20, 10});
    QTest::mouseMove(frame, {20 + 57, 10});
    QTest::mouseRelease(frame, Qt::LeftButton, {}, {20 + 57, 10});
    Idle();
    ASSERT_EQ(textX(), "97");
    ASSERT_TRUE(designer.Modified());
    const fs::path pageFile = window->Lifecycle().Paths.PageFile(page->Item().Id);
    ASSERT_EQ(test::ReadAll(pageFile).find("x=\"97\""), std::string::npos); // not saved yet

    const fs::path out = dir / "unsaved";
    prompt.defaultAnswer = mrNo;
    Export("actExportOfflineExplorer", "frmExplorerWizard", [&out](QWidget& d) {
        Find<QComboBox>(d, "cbxDestPath").setEditText(QString::fromStdString(out.string()));
    });
    // The page's folder has the name of its folder in the course.
    const fs::path exported = out / "pages" / pageFile.parent_path().filename() / "_page.html";
    ASSERT_TRUE(fs::exists(exported));
    // The element's "x" in the script that makes it.
    const std::string html = test::ReadAll(exported);
    const std::size_t made = html.find("name: \"text1\"");
    ASSERT_NE(made, std::string::npos);
    const std::size_t x = html.find("x: \"", made);
    ASSERT_NE(x, std::string::npos);
    EXPECT_EQ(html.substr(x + 4, html.find('"', x + 4) - x - 4), "97");
    EXPECT_FALSE(designer.Modified());
    EXPECT_NE(test::ReadAll(pageFile).find("x=\"97\""), std::string::npos);
}

// Escape on the progress window stops the run at its next step: nothing it
// made stays, and the user is told so.
TEST_F(ExportWizardsTest, AStoppedExportLeavesNothingBehind) {
    struct Case {
        const char* action;
        const char* wizard;
        const char* destinationBox;
        fs::path output;
        bool existing; // written into a folder that holds a file already
    };
    const std::vector<Case> cases = {
        {"actExportScorm", "frmScorm11", "cbxDestFileName", dir / "stop" / "a" / "c.zip", false},
        {"actExportOfflineExplorer", "frmExplorerWizard", "cbxDestPath", dir / "stop" / "b", false},
        {"actExportAICC", "frmAiccWizard", "cmbDestPath", dir / "keep", true},
        {"actExportScenario", "frmScenario", "cmbDestPath", dir / "stop" / "c" / "report.rtf",
         false},
        {"actExportVLMServer", "frmServerWizard", "cbxDestFileName", dir / "stop" / "d" / "s.zip",
         false},
        {"actExportVLMServerExam", "frmServerWizard", "cbxDestFileName",
         dir / "stop" / "e" / "x.zip", false},
        {"actExportResources", "frmExportResourcesWizard", "cbDestPath", dir / "stop" / "f", false},
    };
    // The media export steps once a file: five files, stopped at the second.
    for (int i = 1; i <= 5; ++i)
        std::ofstream(window->Lifecycle().Paths.CourseResourcesDir /
                      ("clip" + std::to_string(i) + ".mp3"))
            << "ID3 clip " << i;
    // The runs' working folders are made in a temporary folder of this test's own.
    const fs::path temp = dir / "tmp";
    fs::create_directories(temp);
    const char* oldTemp = std::getenv("TMPDIR");
    const std::string restore = oldTemp ? oldTemp : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    TProgressForm& progress = window->Progress();
    QObject::connect(&progress.Bar(), &QProgressBar::valueChanged, &progress, [&progress](int v) {
        // Nothing but the progress window takes input while the run goes on.
        EXPECT_EQ(QApplication::activeModalWidget(), &progress);
        if (v == 2)
            QTest::keyClick(&progress, Qt::Key_Escape);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.existing) {
            fs::create_directories(c.output);
            std::ofstream(c.output / "mine.txt") << "mine";
            prompt.answers.push_back(mrYes); // write into the existing folder
        }
        prompt.calls.clear();
        Export(c.action, c.wizard, [&](QWidget& d) {
            Find<QComboBox>(d, c.destinationBox)
                .setEditText(QString::fromStdString(c.output.string()));
        });
        if (c.existing) {
            EXPECT_EQ(test::TreeFiles(c.output),
                      (std::map<std::string, std::string>{{"mine.txt", "mine"}}));
        } else {
            EXPECT_FALSE(fs::exists(dir / "stop"));
        }
        EXPECT_TRUE(FolderEntries(temp).empty());
        ASSERT_FALSE(prompt.calls.empty());
        EXPECT_EQ(prompt.calls.back().text,
                  LangText(c.existing ? "EXPORT_STOPPED_FOLDER_KEPT" : "EXPORT_STOPPED"));
        EXPECT_FALSE(progress.isVisible());
    }
    if (restore.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", restore.c_str(), 1);
}

} // namespace

namespace {

// The folder picker makes "New folder", then "New folder 1" beside it, and
// selects what it made.
TEST_F(ExportWizardsTest, TheFolderPickerNamesNewFoldersFromTheLanguage) {
    const fs::path parent = dir / "pick";
    fs::create_directories(parent);
    TDialogSelectDirectory picker(session->Language(), session->Prompt(), window.get());
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Choose a folder"));
    for (const char* made : {"New folder", "New folder 1"}) {
        picker.SelectFolder(parent);
        EXPECT_EQ(picker.SelectedFolder(), parent);
        Click(picker, "btnNewFolder");
        EXPECT_TRUE(fs::is_directory(parent / made)) << made;
        EXPECT_EQ(picker.SelectedFolder(), parent / made);
    }
    Shot(picker, "folder-picker-en");
    EXPECT_TRUE(prompt.calls.empty());
}

// The wizards step through their pages, browse through the replaceable
// questions, keep their rules, and Cancel writes and exports nothing.
TEST_F(ExportWizardsTest, WizardsStepBrowseAndCancelAsTheirWindowsSay) {
    const fs::path chosen = dir / "chosen.zip";
    window->Export().Dialogs.askFile = [&chosen](const TFileQuestion& question) {
        EXPECT_TRUE(question.save);
        EXPECT_EQ(question.defaultSuffix, "zip");
        return std::optional<fs::path>(chosen);
    };
    OnDialog("frmScorm11", [&chosen](QWidget& wizard) {
        const QString caption = QStringLiteral("SCORM 1.2 / IMS 1.1 export wizard");
        EXPECT_EQ(wizard.windowTitle(), caption + QStringLiteral(" : step 1 of 2"));
        auto& back = Find<QPushButton>(wizard, "btnBack");
        EXPECT_TRUE(back.isVisible() && !back.isEnabled());
        EXPECT_FALSE(Find<QPushButton>(wizard, "btnFinish").isVisible());
        EXPECT_FALSE(Find<QPlainTextEdit>(wizard, "memXSISchema").toPlainText().isEmpty());
        Click(wizard, "btnNext");
        EXPECT_EQ(wizard.windowTitle(), caption + QStringLiteral(" : step 2 of 2"));
        EXPECT_TRUE(back.isEnabled());
        EXPECT_FALSE(Find<QPushButton>(wizard, "btnNext").isVisible());
        Click(wizard, "btnBrowse");
        EXPECT_EQ(Find<QComboBox>(wizard, "cbxDestFileName").currentText().toStdString(),
                  chosen.string());
        Click(wizard, "btnCancel");
    });
    Trigger("actExportScorm");
    EXPECT_FALSE(fs::exists(chosen));

    // An existing package is confirmed; No keeps the wizard open.
    std::ofstream(dir / "old.zip") << "old";
    prompt.answers = {mrNo};
    OnDialog("frmServerWizard", [this](QWidget& wizard) {
        Find<QComboBox>(wizard, "cbxDestFileName")
            .setEditText(QString::fromStdString((dir / "old").string()));
        Click(wizard, "btnFinish");
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_EQ(Find<QComboBox>(wizard, "cbxDestFileName").currentText().toStdString(),
                  (dir / "old.zip").string());
        Click(wizard, "btnCancel");
    });
    Trigger("actExportVLMServer");
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].buttons, kButtonsYesNo);
    EXPECT_EQ(test::ReadAll(dir / "old.zip"), "old");

    // The LEO profile ticks the multi-SCO box and locks it.
    OnDialog("frmAiccWizard", [](QWidget& wizard) {
        auto& multi = Find<QCheckBox>(wizard, "cbAICCMultiSCO");
        multi.setChecked(false);
        Find<QComboBox>(wizard, "cmbAiccProfile").setCurrentIndex(1);
        EXPECT_TRUE(multi.isChecked());
        EXPECT_FALSE(multi.isEnabled());
        Find<QComboBox>(wizard, "cmbAiccProfile").setCurrentIndex(0);
        EXPECT_TRUE(multi.isEnabled());
        Click(wizard, "btnCancel");
    });
    Trigger("actExportAICC");
    // Cancel remembered nothing.
    EXPECT_TRUE(TWizardSettings(session->Settings(), kScormSettingsKey)
                    .ReadHistory("ExportFileName")
                    .empty());
    EXPECT_TRUE(opened.empty());
}

} // namespace

namespace {

// In Polish the wizard's texts, the step and the base's buttons are Polish.
TEST_F(ExportWizardsTest, TheWizardSpeaksTheProgramsLanguage) {
    ASSERT_TRUE(session->SwitchLanguage("PL"));
    OnDialog("frmScorm11", [](QWidget& wizard) {
        EXPECT_EQ(
            wizard.windowTitle(),
            QStringLiteral("Kreator eksportu kursu do standardu SCORM 1.2 IMS 1.1 : krok 1 z 2"));
        EXPECT_EQ(Find<QPushButton>(wizard, "btnNext").text(), QStringLiteral("&Dalej >"));
        EXPECT_EQ(Find<QPushButton>(wizard, "btnCancel").text(), QStringLiteral("Anuluj"));
        EXPECT_EQ(Find<QLabel>(wizard, "lbCaption").text(), QStringLiteral("Pakiet SCORM 1.2"));
        Shot(wizard, "wizard-scorm-pl");
        Click(wizard, "btnNext");
        EXPECT_EQ(Find<QPushButton>(wizard, "btnFinish").text(), QStringLiteral("Zakończ"));
        Shot(wizard, "wizard-scorm-pl-2");
        Click(wizard, "btnCancel");
    });
    Trigger("actExportScorm");
}

} // namespace
