#pragma once
// A window's placement kept through TFormPlace: restored on the screens
// there are now, saved when the window goes.

#include "app/FormPlace.h"

class QWidget;

namespace vlm {

class TWindowPlace {
public:
    TWindowPlace(QWidget& window, SettingsStore& store, std::string regKey);

    void Restore();
    void Save();

private:
    QWidget& window_;
    TFormPlace place_;
};

} // namespace vlm
