// The desktop program: configuration and language, the splash window, the
// main window, the message loop. "vellumar [DEBUG] [LOG] [course.vlmproject]".

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/ProgramVersion.h"
#include "app/QuitOnSignal.h"
#include "app/SplashForm.h"
#include "app/StartupProbe.h"
#include "common/QtText.h"
#include "common/StringRoutines.h"
#include "project/CourseActions.h"
#include "project/MainWindow.h"
#include "render/WebEngineSetup.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    vlm::WithoutEngineSanitizerReports(argv);
    const vlm::TWebEngineSetup engine = vlm::PrepareWebEngine();
    QApplication app(argc, argv);
    // From the first moment: a signal during start-up still ends the run
    // through the event loop, so its working folder goes too.
    vlm::QuitOnTerminationSignals(&app);
    // The desktop entry's name, so the desktop shows its icon for the window.
    QGuiApplication::setDesktopFileName("org.orvanta.Vellumar");
    QApplication::setWindowIcon(QIcon(":/icons/vellumar-256.png"));
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    vlm::TGuiStartOptions options = vlm::ParseGuiArguments(args);
    options.engine = engine;
    vlm::TGuiSession session(vlm::ExecutablePath(argc > 0 ? argv[0] : "vellumar"), options);
    session.ReadConfiguration();

    const vlm::TLanguage& lang = session.Language();
    auto splash = std::make_unique<vlm::TfrmSplash>(
        vlm::ToQt(lang.LangText("PROGRAM_NAME")),
        vlm::ToQt(vlm::ReplaceFirst(lang.LangText("ABOUT_VERSION"), "%s", vlm::ProgramVersion())),
        vlm::ToQt(lang.LangText("SPLASH_STATUS")));
    splash->show();
    QApplication::processEvents();
    QApplication::setApplicationName("Vellumar4");

    if (!session.Start())
        return 1;
    vlm::TfrmMain window(session);
    session.Dialogs().SetParent(&window);
    splash->StartClosing();
    // Once the splash has closed itself it goes.
    QTimer splashGone;
    splashGone.setInterval(vlm::TfrmSplash::kTickMs);
    QObject::connect(&splashGone, &QTimer::timeout, [&splash, &splashGone] {
        if (splash->isVisible())
            return;
        splashGone.stop();
        splash.reset();
    });
    splashGone.start();
    vlm::ReportFirstPaint(window, [&session] { return session.Renderer().EngineStarted(); });
    window.show();
    if (!options.course.empty())
        QTimer::singleShot(0, &window, [&window, course = options.course] {
            window.RunCommand([&window, &course] {
                window.Course().OpenCourseFile(std::filesystem::absolute(course));
            });
        });
    const int code = app.exec();
    session.Finish();
    return code;
}
