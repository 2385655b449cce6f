#pragma once
// The author's note of a page or an element (frmAuthorDescription): one
// memo, OK, Cancel and Help.

#include "project/AuthorDescription.h"

#include <QDialog>

class QPlainTextEdit;

namespace vlm {

class TGuiSession;

class TfrmAuthorDescription : public QDialog {
    Q_OBJECT
public:
    TfrmAuthorDescription(const std::string& text, TGuiSession& session, QWidget* parent = nullptr);
    std::string Text() const;

    // The dialog as the core's note commands take it.
    static AuthorDescriptionDialog Dialog(TGuiSession& session, QWidget* parent);

private:
    QPlainTextEdit* memo_;
};

} // namespace vlm
