#pragma once
// One element's frame on the design surface: it paints the element's
// picture (or a placeholder) with the selection or element outline, and
// hands mouse and key events to the designer's gesture rules.

#include "designer/ElementFrame.h"

#include <QImage>
#include <QWidget>

namespace vlm {

class TfrmEditorMain;

class TPaintElement : public QWidget {
    Q_OBJECT
public:
    TPaintElement(TfrmEditorMain& editor, int index, QWidget* parent);

    // The frame's place in the designer's frames' list.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    // The picture drawn at the top-left corner; parts of the frame it does
    // not cover are white (a resize not released yet).
    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    // The grey hatching with the element's name and class, at the frame's size.
    void ShowPlaceholder();
    // The red hatching with the missing class's message, at the frame's size.
    void ShowLost();
    // False while the picture is still being rendered.
    bool IsPreview() const { return isPreview_; }
    void SetPreview(bool done) { isPreview_ = done; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Press(QMouseEvent* event, bool isDouble);

    TfrmEditorMain& editor_;
    int index_;
    QImage picture_;
    bool isPreview_ = false;
};

// The gesture rules' modifier bits for Qt's.
unsigned ShiftState(Qt::KeyboardModifiers modifiers, bool isDouble = false);
TMouseButton MouseButton(Qt::MouseButton button);

} // namespace vlm
