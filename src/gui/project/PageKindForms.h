#pragma once
// The two dialogs that give a course-tree page its kind: an internet
// address (frmURLEdit) or an external document (frmEditDocFileName).

#include "project/CourseActions.h"

#include <QDialog>

class QLineEdit;

namespace vlm {

class TExternalDocumentDialog;
class TInternetAddressDialog;
class TLanguage;
class UserPrompt;

class TfrmURLEdit : public QDialog {
    Q_OBJECT
public:
    TfrmURLEdit(TInternetAddressDialog& model, const TLanguage& lang, QWidget* parent = nullptr);
    void accept() override;

private:
    TInternetAddressDialog& model_;
    QLineEdit* address_;
};

class TfrmEditDocFileName : public QDialog {
    Q_OBJECT
public:
    // `askFile` answers the browse button.
    TfrmEditDocFileName(
        TExternalDocumentDialog& model, const std::string& current, UserPrompt& prompt,
        const TLanguage& lang,
        std::function<std::optional<std::filesystem::path>(const TFileQuestion&)> askFile,
        QWidget* parent = nullptr);
    void accept() override;

private:
    TExternalDocumentDialog& model_;
    UserPrompt& prompt_;
    QLineEdit* fileName_;
};

} // namespace vlm
