/*
 * Sets the process-wide attribute and environment variables that Qt WebEngine reads when it
 * starts, and reports which of the sandbox and off-screen choices it made.
 */
#include "render/WebEngineSetup.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

namespace vlm {

TWebEngineSetup PrepareWebEngine() {
    TWebEngineSetup setup;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine prints its whole configuration at every start otherwise.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.webenginecontext.debug=false");
    // An effective user id of 0 is root.
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        setup.sandboxOff = true;
    }
    // A platform the user chose, or any X11 or Wayland display, leaves the choice to Qt.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        setup.offscreen = true;
    }
    return setup;
}

} // namespace vlm
