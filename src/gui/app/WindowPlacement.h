#pragma once
// A window's placement kept through TFormPlace: restored on the screens
// there are now, saved when the window goes.

#include "app/FormPlace.h"

#include <QObject>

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

// The program's other windows keep their places too, each under
// "Software\Orvanta\Vellumar 4\4.0\Windows\" + its name: restored when it
// is shown (once it has been placed before; otherwise the toolkit centres it
// on its parent), saved when it is hidden. Message boxes are laid out by
// their own rules and are left alone.
class TDialogPlacements : public QObject {
    Q_OBJECT
public:
    TDialogPlacements(SettingsStore& store, QObject* parent);
    static std::string KeyOf(const QString& windowName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsStore& store_;
};

} // namespace vlm
