#pragma once
// The new name of an imported file whose normalised name is taken.

#include <QDialog>

#include <string>

class QLineEdit;

namespace vlm {

class TLanguage;

class TfrmResourcesNewName : public QDialog {
public:
    TfrmResourcesNewName(const std::string& oldName, const std::string& proposal,
                         const TLanguage& lang, QWidget* parent = nullptr);

    std::string NewName() const;

private:
    QLineEdit* oldName_;
    QLineEdit* newName_;
};

} // namespace vlm
