/*
 * Maps Qt's mouse buttons and modifiers onto the designer's own values, paints a frame's picture
 * with white filling any part it does not cover, and adds an outline on top. Every mouse event and
 * each handled key release goes to the editor window together with the frame itself. The
 * placeholder and lost pictures are drawn at the frame's current size from the element record
 * found at index_ in the session's frames list, so index_ must stay in step with that list.
 */
#include "designer/PaintElement.h"

#include "common/QtText.h"
#include "designer/EditorMain.h"
#include "project/CourseMessages.h"

#include <QMouseEvent>
#include <QPainter>

namespace vlm {

// The double-click bit goes in first and each held modifier is OR'd on top; a Ctrl+Shift double
// click gives ssDouble | ssShift | ssCtrl.
unsigned ShiftState(Qt::KeyboardModifiers modifiers, bool isDouble) {
    unsigned shift = isDouble ? ssDouble : 0u;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    return shift;
}

// Every button other than right and middle maps to Left, including extra buttons and NoButton.
TMouseButton MouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return TMouseButton::Left;
    }
}

TPaintElement::TPaintElement(TfrmEditorMain& editor, int index, QWidget* parent)
    : QWidget(parent), editor_(editor), index_(index) {
    // Only the frame's own painting reaches the screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tracking lets moves with no button held reach FrameMoved too.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::SizeAllCursor);
}

void TPaintElement::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

namespace {

// A hatched rectangle over the whole picture in `color`, outlined by `pen`.
QImage Hatched(const QSize& size, const QColor& color, const QColor& pen) {
    // Growing the size to at least 1x1 keeps width() - 1 and height() - 1 from going negative on a
    // zero-sized frame.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(QBrush(color, Qt::BDiagPattern));
    p.setPen(pen);
    // The rectangle is inset by one pixel so its right and bottom edges fall inside the image.
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

} // namespace

void TPaintElement::ShowPlaceholder() {
    // index_ must be a valid place in the frames list; the record supplies the name attribute and
    // the class name.
    const TjanXMLNode* record = editor_.Session().Frames().Frames()[index_].record;
    QImage image = Hatched(size(), QColor(0x80, 0x80, 0x80), Qt::black);
    QPainter p(&image);
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    // Each baseline sits one ascent below its top, so the name's glyphs start 5 pixels down and
    // the class name's 15 pixels down.
    const int ascent = p.fontMetrics().ascent();
    p.drawText(5, 5 + ascent, ToQt(record->GetAttributeText("name")));
    p.drawText(5, 15 + ascent, ToQt(record->Name()));
    // The painter is ended before the image is moved into SetPicture.
    p.end();
    SetPicture(std::move(image));
}

void TPaintElement::ShowLost() {
    const TjanXMLNode* record = editor_.Session().Frames().Frames()[index_].record;
    QImage image = Hatched(size(), Qt::red, Qt::red);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               ToQt(LangTextWith("ERROR_COMPONENT_LOST", record->Name())));
    p.end();
    SetPicture(std::move(image));
}

void TPaintElement::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    // A resize not released yet shows white where the old picture ends.
    const int w = width(), h = height();
    // For a 200x100 frame with a 150x80 picture, the first fill covers x 150..199 at full height
    // and the second covers x 0..149, y 80..99; the min keeps the two strips from overlapping.
    if (picture_.width() < w)
        p.fillRect(picture_.width(), 0, w - picture_.width(), h, Qt::white);
    if (picture_.height() < h)
        p.fillRect(0, picture_.height(), std::min(picture_.width(), w), h - picture_.height(),
                   Qt::white);
    const TDesignerSession& session = editor_.Session();
    const bool marked = session.Frames().Frames()[index_].marked;
    // The outline is drawn only for a marked frame or while the session's ElementFrame is set;
    // otherwise the picture stands alone.
    if (!marked && !session.ElementFrame())
        return;
    p.setBrush(Qt::NoBrush);
    // Width and height minus one keep the outline inside the widget.
    const QRect outline(0, 0, w - 1, h - 1);
    // The solid white line under the dotted one makes the dots' gaps white, so the outline shows
    // over any picture; it is blue when marked and grey otherwise.
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    p.drawRect(outline);
    p.setPen(QPen(marked ? QColor(0, 0, 0xFF) : QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
    p.drawRect(outline);
}

void TPaintElement::Press(QMouseEvent* event, bool isDouble) {
    // The editor gets both the point within the frame and the screen point.
    editor_.FramePressed(*this, MouseButton(event->button()),
                         ShiftState(event->modifiers(), isDouble), event->position().toPoint(),
                         event->globalPosition().toPoint());
}

void TPaintElement::mousePressEvent(QMouseEvent* event) {
    Press(event, false);
}

void TPaintElement::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, true);
}

void TPaintElement::mouseMoveEvent(QMouseEvent* event) {
    editor_.FrameMoved(*this, event->position().toPoint());
}

void TPaintElement::mouseReleaseEvent(QMouseEvent*) {
    editor_.FrameReleased(*this);
}

void TPaintElement::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeated releases, and keys the editor does not handle, are ignored so they pass on to
    // the parent.
    if (event->isAutoRepeat() || !editor_.FrameKeyReleased(*this, event->key(), event->modifiers()))
        event->ignore();
}

} // namespace vlm
