/*
 * Builds the about dialog from language texts: a large program title, the version filled into a
 * template, the licence, and a table of linked libraries. LinkedLibraries supplies the table's
 * rows, one per library. Each row carries the version the library reports at run time, or its
 * header's version number where no run-time call is used. The constructor reads those rows once
 * into a tree widget and stacks every part in a single vertical layout with the close row last.
 */
#include "app/AboutForm.h"

#include "app/IniLang.h"
#include "app/ProgramVersion.h"
#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/StringRoutines.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <jpeglib.h>
#include <openssl/crypto.h>
#include <zip.h>

namespace vlm {

namespace {

// Stringizing takes two steps so that VLM_TEXT expands its argument first;
// VLM_TEXT(LIBJPEG_TURBO_VERSION) then gives the macro's expansion as text, not the macro's name.
#define VLM_TEXT_OF(x) #x
#define VLM_TEXT(x) VLM_TEXT_OF(x)

} // namespace

// The list order is the table's row order. libjpeg-turbo is listed when its header defines
// LIBJPEG_TURBO_VERSION; otherwise the row shows JPEG_LIB_VERSION as decimal text.
std::vector<TLibraryVersion> LinkedLibraries() {
    return {
        {"Qt", qVersion(), "LGPL 3"},
        {"Chromium (Qt WebEngine)", qWebEngineChromiumVersion(), "LGPL 3, BSD"},
        {"libzip", zip_libzip_version(), "BSD 3-Clause"},
#ifdef LIBJPEG_TURBO_VERSION
        {"libjpeg-turbo", VLM_TEXT(LIBJPEG_TURBO_VERSION), "IJG, BSD 3-Clause"},
#else
        {"libjpeg", std::to_string(JPEG_LIB_VERSION), "IJG"},
#endif
        {"OpenSSL (libcrypto)", OpenSSL_version(OPENSSL_VERSION_STRING), "Apache 2.0"},
    };
}

TfrmAbout::TfrmAbout(const TLanguage& lang, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(ToQt(lang.LangText("ABOUT_CAPTION")));
    auto* title = new QLabel(ToQt(lang.LangText("PROGRAM_NAME")), this);
    title->setObjectName("lbProgram");
    QFont big = title->font();
    // The title is 1.8 times the label's default size, so a 9 pt default becomes 16.2 pt.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(
        ToQt(ReplaceFirst(lang.LangText("ABOUT_VERSION"), "%s", ProgramVersion())), this);
    version->setObjectName("lbVersion");
    auto* licence = new QLabel(ToQt(lang.LangText("ABOUT_LICENCE")), this);
    licence->setObjectName("lbLicence");
    licence->setWordWrap(true);
    auto* librariesCaption = new QLabel(ToQt(lang.LangText("ABOUT_LIBRARIES")), this);
    librariesCaption->setObjectName("lbLibraries");

    auto* libraries = new QTreeWidget(this);
    libraries->setObjectName("lvLibraries");
    libraries->setRootIsDecorated(false);
    // The column headers come from one comma-separated language text, one header per piece. Each
    // row supplies name, version and licence in that order.
    libraries->setHeaderLabels(ToQt(lang.LangText("ABOUT_LIBRARY_COLUMNS")).split(','));
    for (const TLibraryVersion& library : LinkedLibraries())
        new QTreeWidgetItem(libraries, {QString::fromStdString(library.name),
                                        QString::fromStdString(library.version),
                                        QString::fromStdString(library.licence)});
    // Widths are fitted only after every row is in, so each column fits its longest entry.
    for (int column = 0; column < libraries->columnCount(); ++column)
        libraries->resizeColumnToContents(column);

    QBoxLayout* row = MakeCloseButtonRow(*this, ToQt(lang.LangText("ABOUT_CLOSE")));

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(48, 48));
    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->addWidget(title);
    names->addWidget(version);
    head->addLayout(names, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(licence);
    layout->addWidget(librariesCaption);
    // A stretch factor of 1 gives the library table all spare height when the dialog grows.
    layout->addWidget(libraries, 1);
    layout->addLayout(row);
    resize(520, 380);
}

} // namespace vlm
