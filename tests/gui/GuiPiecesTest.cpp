// The Qt ports and the small windows, driven as a user would.

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/ProgramOptions.h"
#include "app/QtSettingsStore.h"
#include "app/QtUserPrompt.h"
#include "app/SplashForm.h"
#include "common/ProgressForm.h"
#include "designer/EditorBridge.h"
#include "render/PagePreview.h"

#include "fakes/TempFolder.h"

#include "EditorsTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <fstream>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

TLanguage Language(int index) {
    TLanguage lang;
    lang.file = LoadLanguageFile(fs::path(VLM_DATA_DIR) / "configuration" / "lang" / "lang.lang");
    lang.languageIndex = index;
    return lang;
}

// With VLM_SCREENSHOTS set (a folder), windows are saved there as a person
// would see them: run the tests under Xvfb with QT_QPA_PLATFORM=xcb.
void Shot(QWidget& window, const char* name) {
    const QByteArray folder = qgetenv("VLM_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// Does `act` on the next modal dialog once it is shown.
void OnNextDialog(std::function<void(QWidget&)> act) {
    QTimer::singleShot(50, [act = std::move(act)] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            act(*dialog);
        else
            OnNextDialog(act);
    });
}

TEST(QtSettingsStoreTest, ValuesKeepTypeOrderAndKeyRules) {
    test::TempFolder dir;
    const QString file = QString::fromStdString((dir / "s.conf").string());
    {
        QtSettingsStore store(file);
        EXPECT_FALSE(store.KeyExists("Software\\A"));
        EXPECT_TRUE(store.Write("Software\\A\\Main", "Zeta", std::string("tekst \xB9\xEA")));
        EXPECT_TRUE(store.Write("Software\\A\\Main", "alpha", std::int32_t{-42}));
        EXPECT_TRUE(store.Write("Software\\A\\Main", "Bin", std::vector<std::uint8_t>{0, 255, 7}));
        EXPECT_TRUE(store.Write("Software\\A\\Main", "Zeta", std::string("again")));
        store.DeleteValue("software/a/main", "Bin");
    }
    const QtSettingsStore reopened(file);
    EXPECT_TRUE(reopened.KeyExists("/SOFTWARE/a/MAIN"));
    EXPECT_EQ(reopened.ValueNames("Software\\A\\Main"),
              (std::vector<std::string>{"Zeta", "alpha"}));
    EXPECT_EQ(reopened.Read("Software/A/Main", "Zeta"), SettingValue(std::string("again")));
    EXPECT_EQ(reopened.Read("Software\\A\\Main", "alpha"), SettingValue(std::int32_t{-42}));
    EXPECT_FALSE(reopened.Read("Software\\A\\Main", "Bin"));
    QtSettingsStore store(file);
    store.Write("K", "B", std::vector<std::uint8_t>{1, 2});
    EXPECT_EQ(store.Read("K", "B"), SettingValue(std::vector<std::uint8_t>{1, 2}));
}

TEST(QtUserPromptTest, AnswersComeFromThePressedButtonOrEscape) {
    const TLanguage lang = Language(1);
    QtUserPrompt prompt(lang, "Vellumar 4");
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirm"));
        auto* no = dialog.findChild<QPushButton*>("btnNo");
        ASSERT_TRUE(no);
        EXPECT_EQ(no->text(), QStringLiteral("&No"));
        Shot(dialog, "message-confirm-en");
        QTest::mouseClick(no, Qt::LeftButton);
    });
    EXPECT_EQ(prompt.MessageBox({}, "Save?", DialogType::Confirmation, kButtonsYesNoCancel), mrNo);

    OnNextDialog([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(prompt.MessageBox({}, "Save?", DialogType::Confirmation, kButtonsYesNoCancel),
              mrCancel);

    // The check box shows only when asked for; ticked, the flag comes back false.
    bool again = true;
    OnNextDialog([](QWidget& dialog) {
        auto* box = dialog.findChild<QCheckBox*>("cbDontShowAgain");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QStringLiteral("Do not show this message again"));
        box->setChecked(true);
        Shot(dialog, "message-dont-show-again-en");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    EXPECT_EQ(prompt.MessageBox({}, "Note", DialogType::Information, kButtonsOK, {}, &again), mrOK);
    EXPECT_FALSE(again);

    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Error"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    EXPECT_EQ(prompt.MessageDlg("Broken", DialogType::Error, kButtonsOK), mrOK);
}

TEST(ProgressFormTest, TranslatedCountsAndEscapeAsksToStop) {
    for (const auto& [index, caption] :
         {std::pair{0, QStringLiteral("Postęp")}, std::pair{1, QStringLiteral("Progress")}}) {
        const TLanguage lang = Language(index);
        TProgressForm form(lang);
        EXPECT_EQ(form.windowTitle(), caption);
        form.SetMax(4);
        form.Step();
        form.Step();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Bar().value(), 2);
        Shot(form, index == 0 ? "progress-pl" : "progress-en");
        EXPECT_FALSE(form.Cancelled());
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.Cancelled());
        EXPECT_TRUE(form.isVisible()); // the operation closes it
        form.Close();
        EXPECT_FALSE(form.isVisible());
        // The next operation counts from the start and may be stopped again.
        form.SetMax(3);
        EXPECT_EQ(form.Bar().value(), 0);
        EXPECT_FALSE(form.Cancelled());
        form.Step();
        EXPECT_EQ(form.Bar().value(), 1);
        form.Close();
    }
}

TEST(PagePreviewTest, TranslatedToolbarShowsThePageAndCloses) {
    test::TempFolder dir;
    const fs::path page = dir.Write("preview.html", "<html><body>Hello</body></html>");
    const TLanguage lang = Language(0);
    TfrmPagePreview preview(page, lang);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Podgląd strony"));
    auto* refresh = preview.findChild<QAction*>("actRefresh");
    auto* close = preview.findChild<QAction*>("actClose");
    ASSERT_TRUE(refresh && close);
    EXPECT_EQ(refresh->text(), QStringLiteral("Odśwież"));
    EXPECT_EQ(close->text(), QStringLiteral("Zamknij"));
    EXPECT_EQ(preview.Browser().page()->requestedUrl(),
              QUrl::fromLocalFile(QString::fromStdString(page.string())));
    preview.show();
    EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
    QTest::qWait(300);
    Shot(preview, "preview-pl");
    close->trigger();
    EXPECT_FALSE(preview.isVisible());

    // Escape closes it too, wherever the focus is: here inside the page.
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.Browser().setFocus();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused &&
                (focused == &preview.Browser() || preview.Browser().isAncestorOf(focused)));
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&preview] { return !preview.isVisible(); }, 5000));
}

// A sound the page starts by itself plays in the preview, with no click:
// the learner hears it as the page opens.
TEST(PagePreviewTest, ASoundThePageStartsByItselfPlays) {
    test::TempFolder dir;
    dir.Write("tone.wav", test::ToneWav());
    const fs::path page = dir.Write(
        "sound.html", "<html><body><audio id=\"a\" src=\"tone.wav\" autoplay loop></audio>"
                      "</body></html>");
    TfrmPagePreview preview(page, Language(1));
    preview.show();
    bool playing = false;
    QString state;
    (void)QTest::qWaitFor(
        [&] {
            const auto answer = RunScriptAndWait(
                *preview.Browser().page(),
                "(function(){var a=document.getElementById('a');if(!a)return 'none';"
                "return (a.paused?'paused':'playing')+' '+a.currentTime+' '+a.readyState+"
                "' '+(a.error?a.error.code:0);})()",
                2000);
            state = answer ? answer->toString() : QStringLiteral("no answer");
            playing = state.startsWith("playing") && state.section(' ', 1, 1).toDouble() > 0;
            return playing;
        },
        15000);
    EXPECT_TRUE(playing) << state.toStdString();
    preview.close();
}

// The program's run as it starts: configuration, language, library and
// renderer from the data folder; the working folder goes with the session.
TEST(GuiSessionTest, StartsFromTheDataFolderAndCleansUp) {
    ::setenv("VELLUMAR_HOME", VLM_DATA_DIR, 1);
    test::TempFolder dir;
    fs::path workDir;
    const QString settings = QString::fromStdString((dir / "s.conf").string());
    QtSettingsStore(settings).Write(ProgramOptionsKey(), kOptCacheSize, std::int32_t{7});
    {
        TGuiSession session("/nonexistent/vellumar", ParseGuiArguments({"log", "x"}),
                            std::make_unique<QtSettingsStore>(settings));
        EXPECT_TRUE(session.Options().log);
        EXPECT_FALSE(session.Options().debug);
        EXPECT_EQ(session.Options().course, fs::path("x")); // the course to open
        ASSERT_TRUE(session.Start());
        // The web engine waits for the first picture.
        EXPECT_FALSE(session.Renderer().EngineStarted());
        EXPECT_EQ(session.ProgramDir(), fs::path(VLM_DATA_DIR));
        EXPECT_GE(session.Library().Items().size(), 18u);
        EXPECT_NE(session.Library().Definitions(), nullptr);
        workDir = session.Paths().RunTempDir;
        EXPECT_TRUE(fs::is_directory(workDir));
        std::ofstream(workDir / "ours") << "x";
        // The stored cache size is the renderer's, and a new one takes effect at once.
        EXPECT_EQ(session.Renderer().Cache().CacheSize(), 7);
        session.ProgramOptions().SetOption(kOptCacheSize, std::int32_t{3});
        EXPECT_EQ(session.Renderer().Cache().CacheSize(), 3);
    }
    // The options go back to the store with the session.
    EXPECT_EQ(QtSettingsStore(settings).Read(ProgramOptionsKey(), kOptCacheSize),
              SettingValue(std::int32_t{3}));
    // Another run may have taken the freed name since: ours is the one with
    // our file in it.
    EXPECT_FALSE(fs::exists(workDir / "ours"));
    ::unsetenv("VELLUMAR_HOME");
}

// The splash window: 520 by 300, gone at the second tick of its timer or at
// a click.
TEST(SplashTest, ClosesAtItsSecondTickOrAClick) {
    TfrmSplash clicked("Vellumar 4", "Version 4.0.0", "Starting ...");
    clicked.show();
    EXPECT_EQ(clicked.size(), QSize(520, 300));
    const QByteArray shots = qgetenv("VLM_SCREENSHOTS");
    if (!shots.isEmpty())
        clicked.grab().save(QString::fromUtf8(shots) + "/splash.png");
    QTest::mouseClick(&clicked, Qt::LeftButton);
    EXPECT_FALSE(clicked.isVisible());

    TfrmSplash ticking("Vellumar 4", "Version 4.0.0", "Starting ...");
    ticking.show();
    ticking.StartClosing();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ticking.isVisible(); }, 5000));
    // Not at the first tick.
    EXPECT_GE(clock.elapsed(), 2 * TfrmSplash::kTickMs - 100);
}

} // namespace
