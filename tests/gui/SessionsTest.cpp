// Two runs of the desktop program in one process, as tests and a second
// window need: each keeps its own configuration, language and log.

#include "app/GuiSession.h"
#include "app/QtSettingsStore.h"
#include "project/MainWindow.h"

#include "fakes/Fakes.h"
#include "fakes/TempFolder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <fstream>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<TGuiSession> StartedSession(const fs::path& settings, const char* language,
                                            UserPrompt& prompt) {
    auto session = std::make_unique<TGuiSession>(
        "/nonexistent/vellumar", TGuiStartOptions{},
        std::make_unique<QtSettingsStore>(QString::fromStdString(settings.string())), &prompt);
    EXPECT_TRUE(session->Start());
    EXPECT_TRUE(session->SwitchLanguage(language));
    return session;
}

TEST(GuiSessions, TwoSessionsSideBySideEachSpeakTheirOwnLanguage) {
    ::setenv("VELLUMAR_HOME", VLM_DATA_DIR, 1);
    test::TempFolder dir;
    test::FakeUserPrompt prompt;
    auto polish = StartedSession(dir.path() / "pl.conf", "PL", prompt);
    auto english = StartedSession(dir.path() / "en.conf", "EN", prompt);
    // A window lives inside its run: it goes before its session does.
    auto plWindow = std::make_unique<TfrmMain>(*polish);
    auto enWindow = std::make_unique<TfrmMain>(*english);

    EXPECT_EQ(polish->Config().LanguageCode, "PL");
    EXPECT_EQ(english->Config().LanguageCode, "EN");
    EXPECT_NE(polish->Paths().RunTempDir, english->Paths().RunTempDir);
    EXPECT_EQ(plWindow->menuBar()->actions().front()->text().remove(QLatin1Char('&')),
              QStringLiteral("Plik"));
    EXPECT_EQ(enWindow->menuBar()->actions().front()->text().remove(QLatin1Char('&')),
              QStringLiteral("File"));

    // A command reads the core's texts of its own window's run, whichever
    // session was made last.
    std::string plCode, enCode;
    plWindow->RunCommand([&] { plCode = LangText("LANG_CODE"); });
    enWindow->RunCommand([&] { enCode = LangText("LANG_CODE"); });
    EXPECT_EQ(plCode, "PL");
    EXPECT_EQ(enCode, "EN");

    // The older run ends first; the newer one carries on in its language.
    // Another run may take the freed name: ours is the one with our file.
    const fs::path plWork = polish->Paths().RunTempDir / "ours";
    std::ofstream(plWork) << "x";
    plWindow.reset();
    polish.reset();
    EXPECT_FALSE(fs::exists(plWork));
    EXPECT_EQ(LangText("LANG_CODE"), "EN");
    enWindow.reset();
    english.reset();
    ::unsetenv("VELLUMAR_HOME");
}

} // namespace
