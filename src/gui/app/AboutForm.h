#pragma once
// The about window (frmAbout): the program, its version and licence, and
// the libraries it runs on with their versions and licences.

#include <QDialog>

#include <string>
#include <vector>

namespace vlm {

class TLanguage;

struct TLibraryVersion {
    std::string name;
    std::string version;
    std::string licence;
};

// The libraries this build uses, with the versions they report at run time.
std::vector<TLibraryVersion> LinkedLibraries();

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(const TLanguage& lang, QWidget* parent = nullptr);
};

} // namespace vlm
