#pragma once
// The page designer (frmEditorMain): the palette toolbar, the scroll box
// with the surface panel, its background image and one TPaintElement per
// drawn element. It shows the core's designer session and follows it
// through its observer; element pictures are rendered one after another
// when the event loop is free, so the window stays alive while they come.

#include "designer/DesignerObserver.h"
#include "designer/DesignerSession.h"
#include "render/HTMLTemplate.h"
#include "render/SnippetCache.h"

#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QActionGroup;
class QFrame;
class QToolBar;

namespace vlm {

class TGuiSession;
class TPaintElement;

// The course as the page template sees it: its resources folder with a
// trailing separator and its lexicon.
TTemplateCourse TemplateCourse(const TCoursePaths& paths, int exportLexicon);

// The scroll box: the wheel moves one bar by a hundredth of its range.
class TSurfaceScroll : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class TfrmEditorMain : public QWidget, private TDesignerObserver {
    Q_OBJECT
public:
    TfrmEditorMain(TGuiSession& session, QWidget* parent = nullptr);
    ~TfrmEditorMain() override;

    TDesignerSession& Session() { return *designer_; }
    const TDesignerSession& Session() const { return *designer_; }
    TGuiSession& Gui() { return session_; }

    // Saves the page shown (when changed), then shows this one; the hourglass
    // stays until its last picture is drawn. False when it could not be shown.
    bool OpenPage(const std::filesystem::path& pageFile, const std::string& nodeCaption,
                  const TCoursePaths& paths);
    // Saves and hides the page.
    void ClosePage();
    // Whether some frame still waits for its picture.
    bool PreviewsPending() const { return Session().PreviewsPending(); }
    // The palette's hints in the language now loaded.
    void RefreshTexts();
    // Draws every picture again (the draw-contents switch).
    void RepaintContents();

    QWidget& Surface() { return *panel_; }
    QScrollArea& ScrollBox() { return *scroll_; }
    QToolBar& Palette() { return *palette_; }
    const QImage& GridImage() const { return grid_; }
    // The frames in the frames' list's order.
    const std::vector<TPaintElement*>& Frames() const { return frames_; }
    TPaintElement* FrameOf(const std::string& name) const;

    // What the main window does for the designer.
    std::function<void(int panel, const QString& text)> ShowStatus;
    // The build's progress; a negative maximum hides the bar.
    std::function<void(int position, int maximum)> ShowProgress;
    std::function<void(TFrameCommand command, const QPoint& globalPos)> FrameCommand;
    std::function<void(TSurfaceCommand command, const QPoint& globalPos)> SurfaceCommand;
    // Selection, history, clipboard-relevant or visibility state changed.
    std::function<void()> StateChanged;

    // Called by the frames.
    void FramePressed(TPaintElement& frame, TMouseButton button, unsigned shift, const QPoint& at,
                      const QPoint& globalPos);
    void FrameMoved(TPaintElement& frame, const QPoint& at);
    void FrameReleased(TPaintElement& frame);
    bool FrameKeyReleased(TPaintElement& frame, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DesignerChanged(const TDesignerChange& change) override;
    void BuildPalette();
    void PaletteChanged();
    void PaintGrid();
    void RebuildFrames();
    TPaintElement* AddFrame(int index);
    void PlaceFrame(int index);
    void ApplyVisibility();
    void ApplyEffects(TPaintElement& frame, const TFrameEffects& effects);
    void WriteStatus(int index, unsigned panels);
    void QueueRender(int index);
    void RenderNext();
    void RenderFrame(TPaintElement& frame);
    void Settled();

    TGuiSession& session_;
    std::unique_ptr<TDesignerSession> designer_;
    QToolBar* palette_ = nullptr;
    QActionGroup* paletteGroup_ = nullptr;
    QAction* arrow_ = nullptr;
    TSurfaceScroll* scroll_ = nullptr;
    QFrame* panel_ = nullptr;
    QWidget* gridView_ = nullptr;
    QImage grid_;
    std::vector<TPaintElement*> frames_;
    std::deque<QPointer<TPaintElement>> renderQueue_;
    TCoursePaths paths_;
    TSnippetCache snippets_; // the component files of the page open
    int builtCount_ = 0;     // frames of the running build, for the progress bar
    bool renderScheduled_ = false;
    bool rendering_ = false;
    bool waitCursor_ = false;
    int optionTicket_ = 0;
};

} // namespace vlm
