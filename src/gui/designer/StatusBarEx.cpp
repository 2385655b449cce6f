/*
 * Builds the status panels as labels added in order and keeps a list of the bar's own controls.
 * The messageChanged signal drives HintShown, which hides whichever controls are visible while a
 * message shows and brings back just those once it clears; ShowControl puts visibility changes
 * made meanwhile into that same pending list. Entering the bar swaps the application-wide tooltip
 * base colour for HintColor, and leaving restores the colour saved on entry.
 */
#include "designer/StatusBarEx.h"

#include <QLabel>
#include <QToolTip>

namespace vlm {

TStatusBarEx::TStatusBarEx(QWidget* parent) : QStatusBar(parent) {
    // Until SetHintColor is called, the hint colour is the tooltip base colour at construction.
    hintColor_ = QToolTip::palette().color(QPalette::ToolTipBase);
    // The bar's own message area shows hints over the panels; controls that
    // are merely its children are put away meanwhile.
    connect(this, &QStatusBar::messageChanged, this, &TStatusBarEx::HintShown);
}

void TStatusBarEx::AddPanels(int count, int wide) {
    for (int i = 0; i < count; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("pnlStatus%1").arg(i));
        // With AddPanels(4, 1), panel 1 is fixed at 300 pixels, the others are at least 60, and
        // panel 3, the last, gets stretch 1 to take the remaining width.
        panel->setMinimumWidth(i == wide ? 300 : 60);
        if (i == wide)
            panel->setMaximumWidth(300);
        addWidget(panel, i == count - 1 ? 1 : 0);
        panels_.push_back(panel);
    }
}

QLabel* TStatusBarEx::Panel(int index) const {
    // An index out of range gives null, so SetPanelText does nothing for it.
    return index >= 0 && index < static_cast<int>(panels_.size()) ? panels_[index] : nullptr;
}

void TStatusBarEx::SetPanelText(int index, const QString& text) {
    if (QLabel* panel = Panel(index))
        panel->setText(text);
}

void TStatusBarEx::AddControl(QWidget* control) {
    control->setParent(this);
    controls_.push_back(control);
}

void TStatusBarEx::ShowControl(QWidget* control, bool visible) {
    if (!hintShowing_) {
        control->setVisible(visible);
        return;
    }
    // Erasing first keeps a control listed at most once; a visible one is queued to be shown when
    // the hint ends, and a hidden one stays hidden.
    std::erase(hidden_, control);
    if (visible)
        hidden_.push_back(control);
}

void TStatusBarEx::HintShown(const QString& text) {
    // A whitespace-only message counts as no hint, and a message that leaves the state unchanged
    // returns early, so a control is never queued twice.
    const bool showing = !text.trimmed().isEmpty();
    if (showing == hintShowing_)
        return;
    hintShowing_ = showing;
    if (showing) {
        for (QWidget* control : controls_)
            if (control->isVisible()) {
                control->hide();
                hidden_.push_back(control);
            }
        return;
    }
    for (QWidget* control : hidden_)
        control->show();
    hidden_.clear();
}

void TStatusBarEx::enterEvent(QEnterEvent* event) {
    QPalette palette = QToolTip::palette();
    // The current colour is saved on every entry because the tooltip palette is shared by the
    // whole application, and leaveEvent puts it back.
    savedHintColor_ = palette.color(QPalette::ToolTipBase);
    palette.setColor(QPalette::ToolTipBase, hintColor_);
    QToolTip::setPalette(palette);
    QStatusBar::enterEvent(event);
    emit MouseEnter();
}

void TStatusBarEx::leaveEvent(QEvent* event) {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, savedHintColor_);
    QToolTip::setPalette(palette);
    QStatusBar::leaveEvent(event);
    emit MouseLeave();
}

} // namespace vlm
