/*
 * Filters every key press and release in the application that is aimed at the main window. Typing
 * fields and the design surface keep their own keys, and a plain Delete release triggers the
 * delete-element action. Printable characters and releases meant for widgets other than the tree
 * are copied to the surface. The filter is installed on the application at construction, and the
 * object is owned by the window.
 */
#include "project/KeyRouting.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace vlm {

namespace {

bool Within(const QWidget* widget, const QWidget& area) {
    // A null widget never counts as inside.
    return widget && (widget == &area || area.isAncestorOf(widget));
}

// A field the user types into keeps its keys, Delete included (renaming a
// page in place must not delete the designer's element).
bool TypingField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool CharacterKey(const QKeyEvent& key) {
    const QString text = key.text();
    // Shift is allowed, so a capital letter is forwarded; combinations with Ctrl, Alt or Meta are
    // not.
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TKeyRouting::TKeyRouting(QWidget& window, QWidget& tree, QAction& deleteElement,
                         std::function<QWidget*()> surface)
    : QObject(&window), window_(window), tree_(tree), deleteElement_(deleteElement),
      surface_(std::move(surface)) {
    qApp->installEventFilter(this);
}

bool TKeyRouting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    // Keys sent to other top-level windows, dialogs included, pass untouched.
    if (!receiver || receiver->window() != &window_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QWidget* focus = QApplication::focusWidget();
    if (TypingField(focus))
        return false;
    QWidget* surface = surface_();
    // What the surface has been given already is its own.
    if (surface && Within(receiver, *surface))
        return false;
    const bool release = event->type() == QEvent::KeyRelease;
    // Only a plain Delete: Shift+Delete deletes the page.
    if (release && key.key() == Qt::Key_Delete &&
        (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!key.isAutoRepeat() && deleteElement_.isEnabled())
            deleteElement_.trigger();
        return true;
    }
    if (!surface || Within(focus, tree_) || Within(focus, *surface))
        return false;
    if (release || CharacterKey(key)) {
        // A new event is built and sent straight to the surface, and the original is consumed so
        // that the focused widget does not get it as well.
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                       static_cast<quint16>(key.count()));
        QApplication::sendEvent(surface, &copy);
        return true;
    }
    return false;
}

} // namespace vlm
