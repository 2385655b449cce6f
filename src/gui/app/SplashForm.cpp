/*
 * Draws and runs the start-up splash. The constructor fixes the window's size, flags and position
 * and wires up the timer. StartClosing starts that timer, and its handler closes the window on the
 * second tick, about two seconds after the call. A click closes it at once. paintEvent draws
 * everything by hand from the stored title, version and status, so the window has no child
 * widgets.
 */
#include "app/SplashForm.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace vlm {

TfrmSplash::TfrmSplash(QString title, QString version, QString status)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(std::move(title)), version_(std::move(version)), status_(std::move(status)) {
    setObjectName("frmSplash");
    // Closing only hides the window; the owner keeps the object and is the one that deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kWidth, kHeight);
    // Without a primary screen the window stays wherever the toolkit puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The first tick leaves the window up; the second, one interval later, stops the timer and
        // closes the window.
        if (++ticks_ >= 2) {
            timer_.stop();
            close();
        }
    });
}

void TfrmSplash::StartClosing() {
    timer_.start();
}

void TfrmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    sky.setColorAt(1, QColor(0x2e, 0x75, 0xb6));
    painter.fillRect(rect(), sky);
    // A page with a few lines: what the program makes.
    const QRect page(40, 60, 110, 140);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(page, 6, 6);
    painter.setBrush(QColor(0x2e, 0x75, 0xb6));
    // Five bars, 22 px apart, starting 20 px below the page's top. The last bar is 50 px wide and
    // the others 82, like a paragraph with a short last line.
    for (int i = 0; i < 5; ++i)
        painter.drawRect(page.left() + 14, page.top() + 20 + i * 22, i == 4 ? 50 : 82, 8);

    painter.setPen(Qt::white);
    QFont big = font();
    big.setPixelSize(40);
    big.setBold(true);
    painter.setFont(big);
    // The text starts to the right of the page picture, at x 180, and stops 20 px short of the
    // right edge.
    painter.drawText(QRect(180, 70, width() - 200, 60), Qt::AlignLeft | Qt::AlignVCenter, title_);
    QFont small = font();
    small.setPixelSize(15);
    painter.setFont(small);
    painter.drawText(QRect(182, 130, width() - 200, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     version_);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(QRect(20, height() - 40, width() - 40, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     status_);
}

void TfrmSplash::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Stopping the timer keeps a later tick from closing the window a second time.
    timer_.stop();
    close();
}

} // namespace vlm
