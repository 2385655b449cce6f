#pragma once
// The main window sees every key first: character keys go to the page
// designer's surface unless the course tree has the focus, and releasing
// Delete deletes the designer's element, wherever the focus is.

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace vlm {

class TKeyRouting : public QObject {
    Q_OBJECT
public:
    // `surface` gives the designer's surface, or nullptr when none is docked.
    TKeyRouting(QWidget& window, QWidget& tree, QAction& deleteElement,
                std::function<QWidget*()> surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QWidget& tree_;
    QAction& deleteElement_;
    std::function<QWidget*()> surface_;
};

} // namespace vlm
