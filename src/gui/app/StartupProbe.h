#pragma once
// For the start-up benchmark: when VLM_STARTUP_REPORT names a file, the
// program writes "painted engine=<0|1>" to it once the main window has been
// painted for the first time (engine: whether the web engine had started by
// then), and closes the window.

#include <functional>

class QWidget;

namespace vlm {

void ReportFirstPaint(QWidget& window, std::function<bool()> engineStarted);

} // namespace vlm
