#pragma once
// The update check (frmCheckVersion). The program makes no network call:
// the window shows the version in use and the page where new versions are
// published, with a button that opens it in the browser.

#include <QDialog>

#include <functional>
#include <string>

namespace vlm {

class TLanguage;

class TfrmCheckVersion : public QDialog {
    Q_OBJECT
public:
    // `openPage` hands the address to the desktop's browser.
    TfrmCheckVersion(const TLanguage& lang, std::function<void(const std::string&)> openPage,
                     QWidget* parent = nullptr);
};

} // namespace vlm
