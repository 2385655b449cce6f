#pragma once
// The resource manager: the kind tree, the files of the course's resources
// folder of the chosen kind with their sizes, a preview of the selected
// file, and the import of new files under a normalised, non-clashing name.
// OK picks the selected file.

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QTreeWidget;
class QWebEngineProfile;
class QWebEngineView;

namespace vlm {

class TGuiSession;
class TProjectResources;

class TfrmResources : public QDialog {
public:
    // `resources` (may be null) is the course's register, refreshed by actRefresh.
    TfrmResources(TGuiSession& session, std::filesystem::path resourcesDir,
                  TProjectResources* resources = nullptr, QWidget* parent = nullptr);
    ~TfrmResources() override;

    // The kind shown (1 .. 6, 0 none); setting it selects its node and refills the list.
    void SetMode(int mode);
    int Mode() const { return mode_; }
    // The file selected when the list is next filled.
    void SetRememberedName(std::string name) { remembered_ = std::move(name); }
    // The selected entry's file name (cp1250), empty when none is selected.
    std::string SelectedName() const;

    QTreeWidget& Kinds() { return *kinds_; }
    QTreeWidget& Files() { return *files_; }
    QWebEngineView& Preview() { return *preview_; }
    QAction& ImportAction() { return *import_; }

    // The import's file question; tests answer it instead of the file dialog.
    std::function<std::optional<std::filesystem::path>(const QString& filter)> AskFile;

    void Import();
    void Refresh();

private:
    void Fill();
    void ShowPreview();

    TGuiSession& session_;
    std::filesystem::path folder_;
    TProjectResources* resources_;
    int mode_ = 0;
    std::string remembered_;
    bool filling_ = false;
    bool previewTurn_ = false;
    QTreeWidget* kinds_;
    QTreeWidget* files_;
    QWebEngineView* preview_;
    QWebEngineProfile* previewProfile_ = nullptr;
    QAction* import_;
    QAction* refresh_;
};

// The resource manager in pick mode with `fileName` preselected: the chosen
// file name, or nothing on Cancel.
std::optional<std::string> PickResource(TGuiSession& session,
                                        const std::filesystem::path& resourcesDir,
                                        const std::string& fileName, int mode, QWidget* parent);

} // namespace vlm
