/*
 * Connects the main window's program commands to handlers through TfrmMain::On. The handlers hold
 * the window and the session by reference, so both must outlive the window's actions. Each options
 * or inspector dialog is built on the stack and run modally with exec(), so it is gone when the
 * command returns.
 */
#include "project/ProgramActions.h"

#include "app/GridOptionsForm.h"
#include "app/GuiSession.h"
#include "app/OptionsForm.h"
#include "app/ProgramInspectorForm.h"
#include "app/ProgramOptions.h"
#include "app/VLMXConfig.h"
#include "project/CourseLifecycle.h"
#include "project/MainWindow.h"

namespace vlm {

void ConnectProgramActions(TfrmMain& window, TGuiSession& session) {
    window.On("actExit", [&window] { window.close(); });
    // Toggles the panel: it is shown when hidden and hidden when shown.
    window.On("actViewProjectPanel",
              [&window] { window.ShowLeftPanel(window.LeftPanel().isHidden()); });
    // Submenu holders: their commands are the submenus' items.
    window.On("actExport", {});
    window.On("actChoiseLanguage", {});
    // One handler per language code. The window is retranslated only when SwitchLanguage reports
    // success.
    for (const auto& [name, code] : {std::pair{"actLoadLangPL", "PL"}, {"actLoadLangEN", "EN"}})
        window.On(name, [&window, &session, code] {
            if (session.SwitchLanguage(code))
                window.Retranslate();
        });
    window.On("actOptions", [&window, &session] {
        TfrmOptions form(
            session.Config(), session.ProgramOptions(), session.ProgramDir(),
            [&session] { session.Renderer().Cache().ClearCache(); }, session.Language(), &window);
        form.exec();
    });
    window.On("actProgramInspector", [&window, &session] {
        TRunFacts facts{session.ProgramDir(),
                        session.Paths().UserDataDir,
                        session.Paths().RunTempDir,
                        session.Config().LanguageCode,
                        {}};
        // The course file is filled in only while a course is open. Otherwise it stays empty from
        // the `{}` above.
        if (window.Lifecycle().CourseOpen)
            facts.courseFile = window.Lifecycle().Project.FileName;
        TfrmProgramInspector inspector(window, facts, session.Language(), &window);
        inspector.exec();
    });
    window.On("actGridProperties", [&window, &session] {
        TVLMGridOptions form(session.ProgramOptions(), session.Language(), &window);
        form.exec();
    });
}

} // namespace vlm
