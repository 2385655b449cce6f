#pragma once
// The page properties dialog (frmPagePropertiesEditor): the page's name,
// scoring, colour and height; answer feedback; the links to pages with
// further information; the author's note. OK is accepted once the core's
// editor wrote the page.

#include "project/Links.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vlm {

class TGuiSession;
class TPagePropertiesEditor;

// The questions the dialog asks beyond its own fields; tests answer them.
struct TPagePropertiesHooks {
    // A colour ("#RRGGBB") starting from the current one; nothing on cancel.
    std::function<std::optional<std::string>(const std::string& current)> askColor;
    // The course file of the page to link to; nothing on cancel.
    std::function<std::optional<std::filesystem::path>(const std::string& filter)> askProjectFile;
    // The page picker and the link dialog; true on OK.
    std::function<bool(TPagePicker& picker)> showPicker;
    std::function<bool(TLinkDialog& dialog)> showLinkDialog;
};

class TfrmPagePropertiesEditor : public QDialog {
    Q_OBJECT
public:
    // `idCounter` is the open course's page-number counter (the picker may
    // renumber the other course's pages from it).
    TfrmPagePropertiesEditor(TPagePropertiesEditor& editor, TGuiSession& session,
                             const TPagePropertiesHooks& hooks, int& idCounter,
                             QWidget* parent = nullptr);
    void accept() override;

private:
    void ShowColor();
    void ShowLinks();

    TPagePropertiesEditor& editor_;
    TGuiSession& session_;
    TPagePropertiesHooks hooks_;
    int& idCounter_;
    QLineEdit* name_;
    QLineEdit* tryCount_;
    QLineEdit* score_;
    QPushButton* color_;
    QLineEdit* groups_;
    QSpinBox* height_;
    QCheckBox* feedbacks_;
    QCheckBox* remember_;
    QTableWidget* links_;
    QPlainTextEdit* authorDesc_;
};

// The toolkit's dialogs for the hooks, parented to `parent`.
TPagePropertiesHooks PagePropertiesDialogs(TGuiSession& session, QWidget* parent);

} // namespace vlm
