#include "app/WindowPlacement.h"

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
    const TPlacement p = PlaceOnScreens(place_.RestorePlacement(PlacementOf(window_)), Screens());
    window_.setGeometry(p.Left, p.Top, p.Width, p.Height);
    Qt::WindowStates state = window_.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (p.WindowState == TWindowState::Maximized)
        state |= Qt::WindowMaximized;
    window_.setWindowState(state);
}

void TWindowPlace::Save() {
    place_.SavePlacement(PlacementOf(window_));
}

} // namespace vlm
