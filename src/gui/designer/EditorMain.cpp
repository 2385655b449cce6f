/*
 * Mirrors the core's TDesignerSession as Qt widgets. The session's change notifications create,
 * place, delete or queue frames on the surface panel and repaint the background image. Presses,
 * moves and keys from the frames and the panel go back to the session, whose returned effects set
 * cursors, status panels and commands. Pictures are rendered from a queue of guarded frame
 * pointers, drained in short time slices by zero-delay timers. When the queue runs dry, Settled
 * hides the progress bar and drops the wait cursor that OpenPage set.
 */
#include "designer/EditorMain.h"

#include "app/GuiSession.h"
#include "app/VLMXConfig.h"
#include "common/QtText.h"
#include "designer/PaintElement.h"
#include "render/PageOutputs.h"
#include "render/VLMHTMLRender.h"

#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace vlm {

namespace fs = std::filesystem;

namespace {
// About one display frame.
constexpr int kRenderSliceMs = 15;
} // namespace

// A separator is added only to a non-empty path that lacks one: "c/res" becomes "c/res/", and an
// empty path stays empty.
TTemplateCourse TemplateCourse(const TCoursePaths& paths, int exportLexicon) {
    std::string resources = paths.CourseResourcesDir.string();
    if (!resources.empty() && resources.back() != '/')
        resources += '/';
    return {resources, paths.CourseDir / "lexicon.ini", exportLexicon};
}

void TSurfaceScroll::wheelEvent(QWheelEvent* event) {
    // A wheel delta below 120 (fine-grained wheels) gives 0 notches and the event is ignored, so
    // it goes on to the parent.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        event->ignore();
        return;
    }
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    const bool vShown = vertical->isVisible() && vertical->maximum() > 0;
    const bool hShown = horizontal->isVisible() && horizontal->maximum() > 0;
    // Below the box (the horizontal bar's strip and a little more) the wheel
    // scrolls sideways.
    const int pointerY = event->globalPosition().toPoint().y();
    // Global y of the box's bottom edge plus 50 pixels. With both bars shown, a pointer above this
    // line scrolls vertically and one at or below it scrolls sideways; with one bar shown, that
    // bar scrolls.
    const int limit = mapToGlobal(QPoint(0, 0)).y() + height() + 50;
    QScrollBar* bar = nullptr;
    if (vShown && (!hShown || pointerY < limit))
        bar = vertical;
    else if (hShown)
        bar = horizontal;
    if (!bar)
        return;
    // The step is a hundredth of the range, rounded: maximum 850 gives 9, so one notch up from 400
    // lands on 391.
    const int step = static_cast<int>(std::lround(bar->maximum() / 100.0));
    // A positive notch count (wheel turned away) lowers the value and moves the view up; the clamp
    // keeps it within 0..maximum.
    bar->setValue(std::clamp(bar->value() - notches * step, 0, bar->maximum()));
    event->accept();
}

namespace {

QColor ToColor(const TRgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Any value not listed falls back to the arrow; ApplyEffects never passes Unchanged here.
Qt::CursorShape CursorShape(TCursor cursor) {
    switch (cursor) {
    case TCursor::SizeAll:
        return Qt::SizeAllCursor;
    case TCursor::SizeWE:
        return Qt::SizeHorCursor;
    case TCursor::SizeNS:
        return Qt::SizeVerCursor;
    case TCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// A palette picture: the class's 24-pixel icon centred on a transparent
// square. The bitmap's bottom-left pixel is its transparent colour.
QIcon PaletteIcon(const fs::path& file) {
    constexpr int kSize = 24;
    QImage source(QString::fromStdString(file.string()));
    // An unreadable file gives an empty icon; BuildPalette still adds the button, with its text.
    if (source.isNull())
        return {};
    // ARGB32 lets each scan line be read as QRgb values and lets alpha be written.
    source = source.convertToFormat(QImage::Format_ARGB32);
    // Only pixels exactly equal to this value become fully transparent.
    const QRgb key = source.pixel(0, source.height() - 1);
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.drawImage(PaletteIconOffset(kSize, source.width()), PaletteIconOffset(kSize, source.height()),
                source);
    return QIcon(pixmap);
}

} // namespace

TfrmEditorMain::TfrmEditorMain(TGuiSession& session, QWidget* parent)
    : QWidget(parent), session_(session),
      designer_(std::make_unique<TDesignerSession>(session.Prompt(), session.guids, session.clock,
                                                   session.Definitions(), &session.Library())) {
    setObjectName("frmEditorMain");
    designer_->ReadOptions(session_.ProgramOptions());
    // Registered here and removed in the destructor, so notifications never reach a destroyed
    // window.
    designer_->Frames().AddObserver(this);
    optionTicket_ =
        session_.WatchOptions([this](const TOption& option) { designer_->OptionChanged(option); });

    palette_ = new QToolBar(this);
    palette_->setObjectName("tbComponents");
    palette_->setIconSize(QSize(24, 24));
    palette_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BuildPalette();

    scroll_ = new TSurfaceScroll(this);
    scroll_->setObjectName("sbComponents");
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    panel_ = new QFrame;
    panel_->setObjectName("pnlComponents");
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(1);
    // The filter turns presses on the panel into surface commands (see eventFilter).
    panel_->installEventFilter(this);
    gridView_ = new QWidget(panel_);
    gridView_->setObjectName("GridImage");
    // Presses on the background reach the panel in its own coordinates.
    gridView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The grid widget draws nothing itself; eventFilter paints grid_ onto it.
    gridView_->installEventFilter(this);
    gridView_->move(1, 1);
    scroll_->setWidget(panel_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(palette_);
    layout->addWidget(scroll_, 1);
    // Sizes the panel from the session's background before any page is shown.
    PaintGrid();
    // Stays hidden until a page change sets visibility from the session.
    hide();
}

// Runs before the members are destroyed, so the observers are removed while designer_ still
// exists.
TfrmEditorMain::~TfrmEditorMain() {
    session_.UnwatchOptions(optionTicket_);
    designer_->Frames().RemoveObserver(this);
    // A page whose pictures never finished would otherwise leave the wait cursor on the
    // application's stack.
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
}

void TfrmEditorMain::BuildPalette() {
    paletteGroup_ = new QActionGroup(this);
    // Exclusive: checking one button unchecks the rest, so the arrow and the classes share one
    // selection.
    paletteGroup_->setExclusive(true);
    arrow_ = new QAction(paletteGroup_);
    arrow_->setObjectName("tbComponentArrow");
    arrow_->setCheckable(true);
    arrow_->setChecked(true);
    {
        // A drawn arrow: the themes of a bare system may have none.
        QPixmap pixmap(24, 24);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        const QPointF arrow[] = {{7, 3},     {7, 19},    {11, 15}, {14, 21},
                                 {16.5, 20}, {13.5, 14}, {19, 14}};
        p.drawPolygon(arrow, 7);
        arrow_->setIcon(QIcon(pixmap));
    }
    // The arrow clears the class to place, i.e. plain selection.
    connect(arrow_, &QAction::triggered, this, [this] { designer_->SetPaletteClass({}); });
    palette_->addAction(arrow_);
    palette_->addSeparator();
    for (const TPaletteEntry& entry : session_.Library().PaletteEntries("api")) {
        auto* button = new QAction(paletteGroup_);
        const QString name = QString::fromStdString(entry.ClassName);
        // RefreshTexts finds the buttons again by this object name.
        button->setObjectName("tbComponent_" + name);
        button->setText(ToQt(entry.ClassName));
        button->setCheckable(true);
        // The class name in the data is what PaletteChanged compares with the session's choice.
        button->setData(name);
        if (!entry.IconFile.empty())
            button->setIcon(PaletteIcon(entry.IconFile));
        connect(button, &QAction::triggered, this,
                [this, cls = entry.ClassName] { designer_->SetPaletteClass(cls); });
        palette_->addAction(button);
    }
    RefreshTexts();
}

void TfrmEditorMain::RefreshTexts() {
    for (const TPaletteEntry& entry : session_.Library().PaletteEntries("api")) {
        auto* button = findChild<QAction*>(QStringLiteral("tbComponent_") +
                                           QString::fromStdString(entry.ClassName));
        // Entries without a button are skipped.
        if (!button)
            continue;
        // A missing hint falls back to the class name.
        button->setToolTip(ToQt(entry.Hint.empty() ? entry.ClassName : entry.Hint));
        button->setStatusTip(button->toolTip());
    }
}

// Reflects the session's choice on the toolbar. setChecked does not emit triggered, so this does
// not loop back into SetPaletteClass. An empty or unknown class checks the arrow.
void TfrmEditorMain::PaletteChanged() {
    const QString chosen = QString::fromStdString(designer_->PaletteClass());
    for (QAction* button : paletteGroup_->actions())
        if (button != arrow_ && button->data().toString() == chosen && !chosen.isEmpty()) {
            button->setChecked(true);
            return;
        }
    arrow_->setChecked(true);
}

bool TfrmEditorMain::OpenPage(const fs::path& pageFile, const std::string& nodeCaption,
                              const TCoursePaths& paths) {
    paths_ = paths;
    designer_->SetCoursePaths(paths);
    // Component files are read again for every page opened.
    snippets_.Clear();
    // Only one override cursor is pushed per wait, so the single restore in Settled balances it.
    if (!waitCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
    }
    const bool opened = designer_->OpenPage(pageFile, nodeCaption);
    // Renders queued while the page opened keep the cursor until RenderNext drains them; with none
    // queued, or on failure, the wait ends here.
    if (!opened || renderQueue_.empty())
        Settled();
    return opened;
}

void TfrmEditorMain::ClosePage() {
    // A page deleted from the course is not written back into being.
    std::error_code ec;
    // The error code makes a failing check count as "not a folder" instead of throwing.
    designer_->ClosePage(fs::is_directory(designer_->PageFile().parent_path(), ec));
}

void TfrmEditorMain::RepaintContents() {
    // Each queued frame loses its preview mark until its new picture is drawn.
    for (TPaintElement* frame : frames_)
        QueueRender(frame->Index());
}

// Linear search by the record's "name" attribute; the first match wins, nullptr when none matches.
TPaintElement* TfrmEditorMain::FrameOf(const std::string& name) const {
    for (TPaintElement* frame : frames_)
        if (designer_->Frames().Frames()[frame->Index()].record->GetAttributeText("name") == name)
            return frame;
    return nullptr;
}

void TfrmEditorMain::DesignerChanged(const TDesignerChange& change) {
    // Each flag is handled in turn, in this fixed order, so one change may add, place, render and
    // select together.
    const unsigned f = change.flags;
    if (f & dcPage)
        setVisible(designer_->Visible());
    if (f & dcFrames) {
        // An index equal to the current count means one element appended at the end, e.g. 5 frames
        // and frame 5; only that one is added. Any other frame change rebuilds all.
        if (change.frame >= 0 && change.frame == static_cast<int>(frames_.size())) {
            // A new element: the author goes on with it, selected.
            TPaintElement* added = AddFrame(change.frame);
            QueueRender(added->Index());
            designer_->PressSelect(added->Index());
            WriteStatus(added->Index(), kPanelsAll);
            added->setFocus(Qt::OtherFocusReason);
        } else
            RebuildFrames();
    }
    // Deletes the widget and renumbers the rest, so each frame's Index stays its position in the
    // session's list.
    if (f & dcRemoved && change.frame >= 0 && change.frame < static_cast<int>(frames_.size())) {
        delete frames_[change.frame];
        frames_.erase(frames_.begin() + change.frame);
        for (std::size_t i = 0; i < frames_.size(); ++i)
            frames_[i]->SetIndex(static_cast<int>(i));
    }
    if (f & dcBackground)
        PaintGrid();
    if (f & dcBounds && change.frame >= 0)
        PlaceFrame(change.frame);
    if (f & dcContents && change.frame >= 0)
        QueueRender(change.frame);
    // Every frame repaints, since both the old and the new selection must redraw.
    if (f & dcSelection)
        for (TPaintElement* frame : frames_)
            frame->update();
    if (f & dcVisibility)
        ApplyVisibility();
    if (f & dcPalette)
        PaletteChanged();
    // The owner is told about these kinds of change only.
    if (f & (dcSelection | dcHistory | dcPage | dcFrames | dcRemoved | dcModified) && StateChanged)
        StateChanged();
}

void TfrmEditorMain::PaintGrid() {
    const TBackground bg = designer_->Background();
    // The image is recreated at the background's size on every change.
    grid_ = QImage(bg.width, bg.height, QImage::Format_RGB32);
    QPainter p(&grid_);
    p.fillRect(grid_.rect(), ToColor(bg.color));
    const QColor marker = ToColor(bg.markerColor);
    p.setPen(QPen(marker, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Two-point QRect is inclusive, hence the -1 on the far corner.
    p.drawRect(QRect(QPoint(bg.markerRect.x1, bg.markerRect.y1),
                     QPoint(bg.markerRect.x2 - 1, bg.markerRect.y2 - 1)));
    QFont font("Arial");
    font.setPointSize(8);
    p.setFont(font);
    p.setPen(marker);
    // Text is drawn at its baseline, so adding the ascent puts its top at markerTextY.
    p.drawText(bg.markerTextX, bg.markerTextY + p.fontMetrics().ascent(),
               QStringLiteral("1024x768"));
    p.setPen(QPen(ToColor(bg.gridColor), 1, Qt::SolidLine));
    for (const TLine& line : bg.gridLines)
        p.drawLine(line.x1, line.y1, line.x2, line.y2);
    p.end();
    gridView_->resize(grid_.size());
    // Two extra pixels hold the panel's one-pixel frame on each side, matching the grid's (1,1)
    // offset.
    panel_->setFixedSize(bg.width + 2, bg.height + 2);
    gridView_->update();
}

bool TfrmEditorMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gridView_ && event->type() == QEvent::Paint) {
        QPainter p(gridView_);
        p.drawImage(0, 0, grid_);
        return true;
    }
    if (watched == panel_ && (event->type() == QEvent::MouseButtonPress ||
                              event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Focus moves to the scroll box, away from any frame.
        scroll_->setFocus();
        const QPoint at = mouse->position().toPoint();
        const TSurfaceCommand command = designer_->SurfaceMouseDown(
            MouseButton(mouse->button()),
            ShiftState(mouse->modifiers(), event->type() == QEvent::MouseButtonDblClick), at.x(),
            at.y());
        if (command != TSurfaceCommand::None && SurfaceCommand)
            SurfaceCommand(command, mouse->globalPosition().toPoint());
        // Presses are consumed here whether or not they produced a command.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Appends, so `index` must equal the current count for position and Index to agree.
TPaintElement* TfrmEditorMain::AddFrame(int index) {
    auto* frame = new TPaintElement(*this, index, panel_);
    frames_.push_back(frame);
    PlaceFrame(index);
    frame->ShowPlaceholder();
    frame->setVisible(designer_->Frames().Frames()[index].visible);
    // Raised so that later frames lie above earlier ones.
    frame->raise();
    return frame;
}

void TfrmEditorMain::PlaceFrame(int index) {
    // Out-of-range indices are ignored.
    if (index < 0 || index >= static_cast<int>(frames_.size()))
        return;
    const TFrameBounds& b = designer_->Frames().Frames()[index].state.bounds;
    frames_[index]->setGeometry(b.left, b.top, b.width, b.height);
}

void TfrmEditorMain::RebuildFrames() {
    for (TPaintElement* frame : frames_)
        delete frame;
    frames_.clear();
    // Pending renders belong to the deleted frames and are dropped.
    renderQueue_.clear();
    const int count = static_cast<int>(designer_->Frames().Frames().size());
    // The frame count becomes the progress bar's maximum for this build.
    builtCount_ = count;
    if (ShowProgress && count > 0)
        ShowProgress(0, count);
    for (int i = 0; i < count; ++i)
        QueueRender(AddFrame(i)->Index());
}

void TfrmEditorMain::ApplyVisibility() {
    for (TPaintElement* frame : frames_)
        frame->setVisible(designer_->Frames().Frames()[frame->Index()].visible);
}

void TfrmEditorMain::WriteStatus(int index, unsigned panels) {
    if (!ShowStatus || !panels)
        return;
    const TjanXMLNode* record = designer_->Frames().Frames()[index].record;
    const TFrameStatus status = FrameStatusTexts(designer_->Frames().Frames()[index].state.bounds,
                                                 record->Name(), record->GetAttributeText("name"));
    // Each of the low five bits selects a panel: 0b00101 writes panels 0 and 2.
    for (int panel = 0; panel < 5; ++panel)
        if (panels & (1u << panel))
            ShowStatus(panel, ToQt(status.text[panel]));
}

void TfrmEditorMain::ApplyEffects(TPaintElement& frame, const TFrameEffects& effects) {
    if (effects.cursor != TCursor::Unchanged)
        frame.setCursor(CursorShape(effects.cursor));
    WriteStatus(frame.Index(), effects.panels);
}

void TfrmEditorMain::FramePressed(TPaintElement& frame, TMouseButton button, unsigned shift,
                                  const QPoint& at, const QPoint& globalPos) {
    const int index = frame.Index();
    const TFrameEffects effects = designer_->FramePress(index, button, shift, at.x(), at.y());
    if (effects.command == TFrameCommand::PassToSurface)
        return; // the press made an element; the frames may be new
    ApplyEffects(frame, effects);
    if (effects.select)
        frame.setFocus(Qt::MouseFocusReason);
    if (effects.command != TFrameCommand::None && FrameCommand)
        FrameCommand(effects.command, globalPos);
}

void TfrmEditorMain::FrameMoved(TPaintElement& frame, const QPoint& at) {
    ApplyEffects(frame, designer_->FrameMove(frame.Index(), at.x(), at.y()));
}

void TfrmEditorMain::FrameReleased(TPaintElement& frame) {
    ApplyEffects(frame, designer_->FrameRelease(frame.Index()));
}

bool TfrmEditorMain::FrameKeyReleased(TPaintElement& frame, int key,
                                      Qt::KeyboardModifiers modifiers) {
    TArrowKey arrow = TArrowKey::None;
    switch (key) {
    case Qt::Key_Left:
        arrow = TArrowKey::Left;
        break;
    case Qt::Key_Right:
        arrow = TArrowKey::Right;
        break;
    case Qt::Key_Up:
        arrow = TArrowKey::Up;
        break;
    case Qt::Key_Down:
        arrow = TArrowKey::Down;
        break;
    default:
        break;
    }
    const TFrameEffects effects =
        designer_->FrameKeyRelease(frame.Index(), arrow, ShiftState(modifiers));
    ApplyEffects(frame, effects);
    // The session's verdict on whether the key was used; non-arrow keys reach it as None.
    return effects.consumed;
}

void TfrmEditorMain::QueueRender(int index) {
    if (index < 0 || index >= static_cast<int>(frames_.size()))
        return;
    frames_[index]->SetPreview(false);
    renderQueue_.emplace_back(frames_[index]);
    // At most one timer is pending; a frame queued twice is rendered twice.
    if (!renderScheduled_) {
        renderScheduled_ = true;
        QTimer::singleShot(0, this, [this] { RenderNext(); });
    }
}

void TfrmEditorMain::RenderNext() {
    renderScheduled_ = false;
    // The renderer lets events through while it waits; a render asked for
    // meanwhile waits for this one.
    if (rendering_)
        return;
    // Pictures from the cache come many to a slice; the window is painted
    // and answers between slices.
    QElapsedTimer slice;
    slice.start();
    // A do-while, so each call renders at least one frame even if the slice is already used up.
    do {
        // Frames deleted since they were queued have become null and are skipped.
        while (!renderQueue_.empty() && !renderQueue_.front())
            renderQueue_.pop_front();
        if (renderQueue_.empty()) {
            Settled();
            return;
        }
        QPointer<TPaintElement> frame = renderQueue_.front();
        renderQueue_.pop_front();
        rendering_ = true;
        RenderFrame(*frame);
        rendering_ = false;
        // The frame may have been destroyed while the renderer let events through.
        if (frame) {
            frame->SetPreview(true);
            designer_->FrameRendered(frame->Index());
            if (ShowProgress && builtCount_ > 0)
                ShowProgress(frame->Index() + 1, builtCount_);
        }
    } while (slice.elapsed() < kRenderSliceMs);
    // Left over after the slice: the rest continues on the next turn of the event loop.
    renderScheduled_ = true;
    QTimer::singleShot(0, this, [this] { RenderNext(); });
}

void TfrmEditorMain::RenderFrame(TPaintElement& frame) {
    QPointer<TPaintElement> alive(&frame);
    const TFrame& model = designer_->Frames().Frames()[frame.Index()];
    const TjanXMLNode& record = *model.record;
    // A class missing from the library shows the lost marker and is not rendered.
    if (!session_.Library().FindByName(record.Name())) {
        frame.ShowLost();
        return;
    }
    // Without contents drawn every frame shows its placeholder; with them, a
    // frame of its old size keeps its picture until the new one comes.
    const bool paint = session_.Config().PaintElements && !paths_.CourseTempDir.empty();
    if (!paint || frame.Picture().size() != frame.size())
        frame.ShowPlaceholder();
    if (!paint)
        return;
    fs::path page;
    try {
        // Page writing may throw; the frame then keeps its placeholder.
        TPageOutputContext context{session_.Paths(), &session_.Library(), TemplateCourse(paths_, 0),
                                   paths_.CourseTempDir, &snippets_};
        std::error_code ec;
        // A failure to create the folder is not reported here.
        fs::create_directories(paths_.CourseTempDir, ec);
        page = WriteElementPage(context, record);
    } catch (const std::exception&) {
        return; // the placeholder stays
    }
    TRgbBitmap bitmap;
    bitmap.Width = frame.width();
    bitmap.Height = frame.height();
    // The element's id is the key the renderer is given.
    const std::string key = record.GetAttributeText("id");
    session_.Renderer().Render(key, page, false, bitmap);
    // A rebuild during the wait may have destroyed the frame.
    if (alive && bitmap.Valid())
        alive->SetPicture(ImageFromBitmap(bitmap).convertToFormat(QImage::Format_RGB32));
}

void TfrmEditorMain::Settled() {
    // Cleared so that later single renders report no progress.
    builtCount_ = 0;
    if (ShowProgress)
        ShowProgress(0, -1);
    if (waitCursor_) {
        waitCursor_ = false;
        QApplication::restoreOverrideCursor();
    }
    if (StateChanged)
        StateChanged();
}

} // namespace vlm
