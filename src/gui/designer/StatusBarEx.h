#pragma once
// The main window's status bar: panels written by the designer's frames,
// child controls of its own (the build's progress bar), and an action's
// hint spanning the whole bar while it is shown.

#include <QColor>
#include <QStatusBar>

#include <vector>

class QLabel;

namespace vlm {

class TStatusBarEx : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QColor HintColor READ HintColor WRITE SetHintColor)
public:
    explicit TStatusBarEx(QWidget* parent = nullptr);

    // `count` panels named pnlStatus0.., `wide` of them 300 pixels wide.
    void AddPanels(int count, int wide);
    QLabel* Panel(int index) const;
    void SetPanelText(int index, const QString& text);

    // A control of the bar's own (not a panel), put away while a hint shows.
    void AddControl(QWidget* control);
    // Shows or hides a control; while a hint shows, only once it is gone.
    void ShowControl(QWidget* control, bool visible);
    bool HintShowing() const { return hintShowing_; }

    QColor HintColor() const { return hintColor_; }
    void SetHintColor(const QColor& color) { hintColor_ = color; }

signals:
    void MouseEnter();
    void MouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void HintShown(const QString& text);

    std::vector<QLabel*> panels_;
    std::vector<QWidget*> controls_;
    std::vector<QWidget*> hidden_; // controls put away while a hint shows
    bool hintShowing_ = false;
    QColor hintColor_;
    QColor savedHintColor_;
};

} // namespace vlm
