/*
 * Implements the grid options dialog: horizontal and vertical spacing plus a colour. Values are
 * read once with ReadGridOptionsValues into two spin boxes and color_. They are written back with
 * StoreGridOptionsValues only when OK runs accept. Colours are kept in their stored integer form
 * and converted to and from QColor for the swatch and the colour chooser. The chooser is a
 * replaceable function member.
 */
#include "app/GridOptionsForm.h"

#include "common/DialogButtons.h"
#include "common/WindowTranslation.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vlm {

// The low byte is red, the next green and the next blue; the top byte is ignored. For example,
// 0x00336699 gives red 0x99, green 0x66 and blue 0x33. Converting to unsigned first keeps the
// shifts of a negative value well defined.
QColor QColorFromTColor(std::int32_t color) {
    const auto c = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// This is the inverse of QColorFromTColor, and alpha is dropped. Red 0x99, green 0x66 and blue
// 0x33 give 0x00336699.
std::int32_t TColorFromQColor(const QColor& color) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}

namespace {

QSpinBox* Spacing(const char* name, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range is set before the value, so a stored value outside kGridSpaceMin..kGridSpaceMax is
    // clamped into it.
    box->setRange(kGridSpaceMin, kGridSpaceMax);
    box->setValue(value);
    return box;
}

QLabel* Caption(const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TVLMGridOptions::TVLMGridOptions(TOptions& options, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), options_(options) {
    setObjectName("VLMGridOptions");
    const TGridOptionsValues values = ReadGridOptionsValues(options_);
    spaceH_ = Spacing("spinedtH", values.spaceH, this);
    spaceV_ = Spacing("spinedtV", values.spaceV, this);
    // The colour stays in stored form, so an untouched colour goes back exactly as it was read.
    color_ = values.color;
    swatch_ = new QFrame(this);
    swatch_->setObjectName("shGridColor");
    swatch_->setFixedSize(48, 22);
    swatch_->setFrameShape(QFrame::Box);
    // Without auto-fill, the frame would not paint the palette's Window colour that ShowColor
    // sets.
    swatch_->setAutoFillBackground(true);
    ShowColor();
    // The default chooser uses QColorDialog. Cancelling returns an invalid colour, which becomes
    // nullopt, so the colour is left as it was.
    chooseColor = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, this);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    auto* change = new QPushButton(this);
    change->setObjectName("btnColor");
    connect(change, &QPushButton::clicked, this, [this] {
        // The current colour is the chooser's starting choice. Only an actual choice updates
        // color_ and repaints the swatch.
        if (const std::optional<QColor> chosen = chooseColor(QColorFromTColor(color_))) {
            color_ = TColorFromQColor(*chosen);
            ShowColor();
        }
    });

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(swatch_);
    colorRow->addWidget(change);
    colorRow->addStretch();
    auto* form = new QFormLayout;
    // The buddy link lets the caption's shortcut move focus to the field beside it.
    form->addRow(Caption("lbHorizontal", spaceH_, this), spaceH_);
    form->addRow(Caption("lbVertical", spaceV_, this), spaceV_);
    form->addRow(Caption("lbColor", change, this), colorRow);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.row);
    TranslateWindow(*this, lang);
    // The size hint is enlarged to at least 320 by 160.
    resize(sizeHint().expandedTo(QSize(320, 160)));
}

void TVLMGridOptions::ShowColor() {
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, QColorFromTColor(color_));
    swatch_->setPalette(palette);
}

void TVLMGridOptions::accept() {
    // The values go out in the order horizontal spacing, vertical spacing, colour. They are stored
    // before the dialog closes.
    StoreGridOptionsValues({spaceH_->value(), spaceV_->value(), color_}, options_);
    QDialog::accept();
}

} // namespace vlm
