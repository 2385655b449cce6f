/*
 * Connects Qt windows to the stored placements. PlacementOf reads a window's geometry and state,
 * and Screens lists the usable desktop areas. TWindowPlace passes both to TFormPlace and
 * PlaceOnScreens. TDialogPlacements listens to the whole application and runs that round trip for
 * dialogs as they are shown and hidden.
 */
#include "app/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vlm {

namespace {

TPlacement PlacementOf(const QWidget& window) {
    // A maximised window gives its maximised bounds.
    const QRect r = window.geometry();
    TPlacement p{r.x(), r.y(), r.width(), r.height(), TWindowState::Normal};
    if (window.isMaximized())
        p.WindowState = TWindowState::Maximized;
    else if (window.isMinimized())
        p.WindowState = TWindowState::Minimized;
    return p;
}

// The primary screen first.
std::vector<TScreenArea> Screens() {
    std::vector<TScreenArea> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    auto add = [&areas](const QScreen* screen) {
        // Uses the available geometry, so areas taken by task bars and docks are left out.
        const QRect r = screen->availableGeometry();
        areas.push_back({r.x(), r.y(), r.width(), r.height()});
    };
    if (primary)
        add(primary);
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            add(screen);
    return areas;
}

} // namespace

TWindowPlace::TWindowPlace(QWidget& window, SettingsStore& store, std::string regKey)
    : window_(window), place_(store, std::move(regKey)) {}

void TWindowPlace::Restore() {
    // The stored placement, given the current one as its starting point, is fitted to the screens
    // that exist now.
    const TPlacement p = PlaceOnScreens(place_.RestorePlacement(PlacementOf(window_)), Screens());
    window_.setGeometry(p.Left, p.Top, p.Width, p.Height);
    // Clears the maximised and minimised bits and keeps the other state bits. Only maximised is
    // put back, so a window saved while minimised comes back in the normal state.
    Qt::WindowStates state = window_.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (p.WindowState == TWindowState::Maximized)
        state |= Qt::WindowMaximized;
    window_.setWindowState(state);
}

void TWindowPlace::Save() {
    place_.SavePlacement(PlacementOf(window_));
}

TDialogPlacements::TDialogPlacements(SettingsStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    // Installed on the application, so it sees the events of every object, not only those of its
    // parent.
    qApp->installEventFilter(this);
}

std::string TDialogPlacements::KeyOf(const QString& windowName) {
    return "Software\\Orvanta\\Vellumar 4\\4.0\\Windows\\" + windowName.toStdString();
}

bool TDialogPlacements::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || dialog->objectName().isEmpty() ||
        dialog->objectName() == QLatin1String("frmVLMMessage"))
        return false;
    // A fresh TWindowPlace is made for each event; nothing is kept between a dialog's show and its
    // hide.
    const std::string key = KeyOf(dialog->objectName());
    TWindowPlace place(*dialog, store_, key);
    if (event->type() == QEvent::Hide)
        place.Save();
    else if (store_.KeyExists(key))
        place.Restore();
    // Returns false in every case so the dialog still receives the event.
    return false;
}

} // namespace vlm
