#pragma once
// The link dialog (frmLinks): the target (typed only for an internet
// address), the short name and the description of a page with further
// information. OK is accepted once the core's check passes.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace vlm {

class TLanguage;
class TLinkDialog;
class UserPrompt;

class TfrmLinks : public QDialog {
    Q_OBJECT
public:
    TfrmLinks(TLinkDialog& model, UserPrompt& prompt, const TLanguage& lang,
              QWidget* parent = nullptr);
    void accept() override;

    // Modal; true once the link was confirmed.
    static bool Edit(TLinkDialog& model, UserPrompt& prompt, const TLanguage& lang,
                     QWidget* parent);

private:
    TLinkDialog& model_;
    UserPrompt& prompt_;
    QLineEdit* target_;
    QLineEdit* name_;
    QPlainTextEdit* description_;
};

} // namespace vlm
