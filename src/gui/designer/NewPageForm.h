#pragma once
// The new page dialog (frmNewPage): the page templates of the four template
// folders under their tabs, the chosen one's description and, while
// "Preview" is ticked, its picture drawn by the renderer (kept in the
// picture cache under the template's document id).

#include "designer/NewPage.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;

namespace vlm {

class TGuiSession;
struct TCoursePaths;

class TfrmNewPage : public QDialog {
    Q_OBJECT
public:
    TfrmNewPage(TGuiSession& session, const TCoursePaths& course, QWidget* parent = nullptr);

    // The chosen template's file; nothing while none is selected.
    std::optional<std::filesystem::path> ChosenTemplate() const;
    // The picture shown, null while there is none.
    const QImage& Preview() const { return preview_; }
    // Previews taken from the picture cache rather than drawn.
    int CachedPreviews() const { return cachedPreviews_; }

    // Modal: the chosen template, nothing on cancel.
    static std::optional<std::filesystem::path> Choose(TGuiSession& session,
                                                       const TCoursePaths& course, QWidget* parent);

private:
    void ShowTab(int index);
    void Selected();
    void RenderPreview();
    const TVLMNewPageItem* Current() const;

    TGuiSession& session_;
    const TCoursePaths& course_;
    std::vector<TVLMNewPageItem> items_;
    std::vector<std::string> tabs_;
    std::vector<const TVLMNewPageItem*> shown_;
    QTabBar* tabs_bar_;
    QListWidget* list_;
    QLabel* info_;
    QCheckBox* previewBox_;
    QLabel* picture_;
    QPushButton* ok_;
    QImage preview_;
    int cachedPreviews_ = 0;
};

} // namespace vlm
