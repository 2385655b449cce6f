/*
 * Builds the version-check window. It shows the running version inside a language text, the
 * product page's address as selectable text, and a button that hands the address to the caller's
 * openPage callback. The Close button accepts the dialog.
 */
#include "app/CheckVersionForm.h"

#include "app/IniLang.h"
#include "app/ProgramVersion.h"
#include "common/QtText.h"
#include "common/StringRoutines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmCheckVersion::TfrmCheckVersion(const TLanguage& lang,
                                   std::function<void(const std::string&)> openPage,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmCheckVersion");
    setWindowTitle(ToQt(lang.LangText("CHECK_VERSION_CAPTION")));
    const std::string address = lang.LangText("PRODUCT_WWW_ADRESS");
    // The first "%s" becomes the program version, then every "|" becomes a line break, so one
    // language entry can hold several lines. For example, "Version %s|See" with version X gives
    // "Version X" and "See" on two lines.
    const std::string text = ReplaceEvery(
        ReplaceFirst(lang.LangText("CHECK_VERSION_TEXT"), "%s", ProgramVersion()), "|", "\n");
    auto* info = new QLabel(ToQt(text), this);
    info->setObjectName("lbInfo");
    info->setWordWrap(true);
    auto* page = new QLabel(ToQt(address), this);
    page->setObjectName("lbAddress");
    page->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* open = new QPushButton(ToQt(lang.LangText("CHECK_VERSION_OPEN")), this);
    open->setObjectName("btnOpenPage");
    connect(open, &QPushButton::clicked, this,
            [openPage = std::move(openPage), address] { openPage(address); });
    auto* close = new QPushButton(ToQt(lang.LangText("ABOUT_CLOSE")), this);
    close->setObjectName("btnClose");
    // Close is the default button, so Enter closes the window rather than opening the page.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addStretch();
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(page);
    layout->addStretch();
    layout->addLayout(row);
    resize(480, 200);
}

} // namespace vlm
