/*
 * Connects the Help menu's actions, by name, to handlers: help and FAQ pages for the configured
 * language, the two web addresses from the language file, and the about, shortcuts and
 * update-check windows, each shown modally over the main window. The handlers capture the session
 * and the window by reference, so both must outlive the window's actions.
 */
#include "project/HelpActions.h"

#include "app/AboutForm.h"
#include "app/CheckVersionForm.h"
#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/TextViewForm.h"
#include "app/UserPrompt.h"
#include "app/VLMXConfig.h"
#include "common/Encoding.h"
#include "common/HelpTools.h"
#include "common/QtText.h"
#include "common/StringRoutines.h"
#include "project/MainWindow.h"

#include <filesystem>

namespace vlm {

namespace {

// A page the desktop refused is told, so the command does not fail unseen.
void Hand(TGuiSession& session, const std::filesystem::path& page) {
    // The page's path replaces the first %s of the language text, and the error appears only when
    // opening fails.
    if (!OpenHelpPage(page, session.Desktop()))
        session.Prompt().MessageDlg(
            ReplaceFirst(LangText("ERROR_FILE_NOT_FOUND"), "%s", PathToCp1250(page)),
            DialogType::Error, kButtonsOK);
}

} // namespace

void ConnectHelpActions(TfrmMain& window, TGuiSession& session) {
    window.On("actHelp", [&session] {
        Hand(session, HelpIndexFile(session.ProgramDir(), session.Config().LanguageCode));
    });
    window.On("actFAQ", [&session] {
        Hand(session, FaqIndexFile(session.ProgramDir(), session.Config().LanguageCode));
    });
    // Both web commands share one handler, and the key is captured by value; an empty language
    // text opens nothing.
    for (const auto& [name, key] : {std::pair{"actHomePage", "AUTHOR_WWW_ADRESS"},
                                    {"actProductHomePage", "PRODUCT_WWW_ADRESS"}})
        window.On(name, [&session, key] {
            const std::string address = LangText(key);
            if (!address.empty())
                session.Desktop().Open(address);
        });
    window.On("actAbout", [&window, &session] {
        TfrmAbout about(session.Language(), &window);
        about.exec();
    });
    window.On("actKeyboardShortcuts", [&window, &session] {
        // The shortcuts file's name comes from the language file and is looked up below the
        // program folder.
        TfrmTextView view(ToQt(LangText("SKeyboardShortcuts")),
                          session.ProgramDir() / LangText("SKeyboardShortcutsFile"),
                          ToQt(LangText("ABOUT_CLOSE")), &window);
        view.exec();
    });
    window.On("actCheckNewVersion", [&window, &session] {
        TfrmCheckVersion check(
            session.Language(),
            [&session](const std::string& address) { session.Desktop().Open(address); }, &window);
        check.exec();
    });
}

} // namespace vlm
