#pragma once
// What property pages and action parameter pages share: the page prepared
// in the run's working folder, shown in an embedded browser with the bridge
// over a core table, at the size the page asks; a script run when it has
// loaded and one run on OK, whose failure keeps the dialog open.

#include "designer/ExternalTable.h"

#include <QDialog>

#include <filesystem>

class QWebEngineView;

namespace vlm {

class TGuiSession;
class TEditorBridgePage;

class TEditorPageDialog : public QDialog {
public:
    ~TEditorPageDialog() override;

    // The page has loaded and its start script has run.
    bool Ready() const { return ready_; }
    QWebEngineView& Browser() { return *browser_; }

    void accept() override;

protected:
    struct TScripts {
        QString start, finish;              // "getValues()", "setValues()"
        const char* startFailure = nullptr; // language keys of the messages
        const char* finishFailure = nullptr;
    };
    TEditorPageDialog(TGuiSession& session, const char* objectName, TScripts scripts,
                      QWidget* parent);
    // Prepares and loads the page; throws std::runtime_error when it cannot
    // be read or written. `table` must outlive the dialog.
    void Open(const TExternalTable& table, const std::filesystem::path& pageFile);

private:
    void Loaded(bool ok);
    void Tell(const char* key);

    TGuiSession& session_;
    TScripts scripts_;
    QWebEngineView* browser_;
    TEditorBridgePage* page_ = nullptr;
    bool ready_ = false;
};

} // namespace vlm
