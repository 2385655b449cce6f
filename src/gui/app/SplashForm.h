#pragma once
// The splash window shown while the program starts: borderless, on top,
// centred, 520 by 300, the program's picture and a status line. It closes
// itself at the second tick of its one-second timer, or at a click.

#include <QTimer>
#include <QWidget>

namespace vlm {

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 300;
    static constexpr int kTickMs = 1000;

    // `title`, `version` and `status` are shown as given (from the language file).
    TfrmSplash(QString title, QString version, QString status);

    // Starts the timer that closes it (once the main window is made).
    void StartClosing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString title_, version_, status_;
    QTimer timer_;
    int ticks_ = 0;
};

} // namespace vlm
