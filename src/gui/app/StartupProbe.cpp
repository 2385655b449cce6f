/*
 * Implements the start-up report. ReportFirstPaint does nothing unless the environment variable
 * names a file; otherwise it attaches a TFirstPaint filter to the window. The filter waits for the
 * window's first paint. On the next event-loop pass it writes one line with the engine flag and
 * then closes the window.
 */
#include "app/StartupProbe.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace vlm {

namespace {

class TFirstPaint : public QObject {
public:
    // Parented to the window, so it is deleted together with the window.
    TFirstPaint(QWidget& window, QString file, std::function<bool()> engineStarted)
        : QObject(&window), window_(window), file_(std::move(file)),
          engineStarted_(std::move(engineStarted)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // seen_ makes only the first paint count.
        if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children are painted in the same pass, before this runs.
            QTimer::singleShot(0, this, [this] {
                QFile out(file_);
                if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    out.write(engineStarted_() ? "painted engine=1\n" : "painted engine=0\n");
                out.close();
                window_.close();
            });
        }
        // Never consumes the event, so the paint itself goes ahead.
        return false;
    }

private:
    QWidget& window_;
    QString file_;
    std::function<bool()> engineStarted_;
    bool seen_ = false;
};

} // namespace

void ReportFirstPaint(QWidget& window, std::function<bool()> engineStarted) {
    const char* file = std::getenv("VLM_STARTUP_REPORT");
    // An unset or empty variable turns the probe off.
    if (!file || !*file)
        return;
    new TFirstPaint(window, QString::fromLocal8Bit(file), std::move(engineStarted));
}

} // namespace vlm
