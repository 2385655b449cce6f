#pragma once
// The dialog of an element's property page or advanced page: the page,
// prepared in the run's working folder, in an embedded browser with the
// `external` object over the editor's copy of the page. OK runs the page's
// setValues(); the caller then carries the copy over as one change.

#include "designer/EditorElement.h"
#include "designer/HTMLPropertyManager.h"

#include <QDialog>

#include <filesystem>
#include <memory>

class QWebEngineView;

namespace vlm {

class TGuiSession;
class TEditorBridgePage;

class TFormEditorElement : public QDialog {
public:
    // Throws std::runtime_error when the page cannot be read or prepared.
    TFormEditorElement(TGuiSession& session, TjanXMLNode& document, std::string elementKey,
                       const std::filesystem::path& pageFile, std::string resourcesFolder,
                       TDesignerDialogs dialogs, QWidget* parent = nullptr);
    ~TFormEditorElement() override;

    // The page has loaded and its getValues() has run.
    bool Ready() const { return ready_; }
    QWebEngineView& Browser() { return *browser_; }
    TEditorBridgePage& Page() { return *page_; }
    // Carries the page copy's changes into the page; the top-level elements
    // that changed ("globalIndex" texts).
    std::vector<std::string> Confirm() { return editor_.Confirm(); }

    void accept() override;

private:
    void Loaded(bool ok);
    void Tell(const char* key);

    TGuiSession& session_;
    TEditorElement editor_;
    THTMLPropertyManager manager_;
    QWebEngineView* browser_;
    TEditorBridgePage* page_;
    bool ready_ = false;
};

} // namespace vlm
