#pragma once
// The grid options dialog (VLMGridOptions): the designer's grid spacing in
// both directions and its colour.

#include "app/OptionsDialogs.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QFrame;
class QSpinBox;

namespace vlm {

class TLanguage;
class TOptions;

// A stored colour value (0x00BBGGRR) and the toolkit's colour.
QColor QColorFromTColor(std::int32_t color);
std::int32_t TColorFromQColor(const QColor& color);

class TVLMGridOptions : public QDialog {
    Q_OBJECT
public:
    TVLMGridOptions(TOptions& options, const TLanguage& lang, QWidget* parent = nullptr);

    // The colour dialog; tests answer it instead.
    std::function<std::optional<QColor>(const QColor& initial)> chooseColor;

    // OK stores the three values; Cancel nothing.
    void accept() override;

private:
    void ShowColor();

    TOptions& options_;
    QSpinBox* spaceH_;
    QSpinBox* spaceV_;
    QFrame* swatch_;
    std::int32_t color_;
};

} // namespace vlm
