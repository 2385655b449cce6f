#include "designer/EditorPageDialog.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/WindowTranslation.h"
#include "designer/EditorBridge.h"
#include "designer/EditorDialogs.h"
#include "designer/EditorPageText.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vlm {

namespace {

// The dialog's own size for a page that does not ask for one.
constexpr int kDesignedWidth = 480;
constexpr int kDesignedHeight = 400;

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2))
        text.replace(at, 1, "\r\n");
    return text;
}

} // namespace

TEditorPageDialog::TEditorPageDialog(TGuiSession& session, const char* objectName, TScripts scripts,
                                     QWidget* parent)
    : QDialog(parent), session_(session), scripts_(std::move(scripts)),
      browser_(new QWebEngineView(this)) {
    setObjectName(objectName);
    browser_->setObjectName("ewbProperties");
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(browser_, 1);
    buttons.row->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(buttons.row);
    resize(kDesignedWidth, kDesignedHeight);
    TranslateWindow(*this, session.Language());
}

TEditorPageDialog::~TEditorPageDialog() {
    // The page calls into the table until it goes.
    browser_->setPage(nullptr);
    delete page_;
}

void TEditorPageDialog::Open(const TExternalTable& table, const std::filesystem::path& pageFile) {
    const TPreparedPage prepared =
        PrepareEditorPage(pageFile, session_.Paths().RunTempDir, ContentLanguage());
    page_ = new TEditorBridgePage(table, BridgeFolders(session_));
    page_->AllowFile(prepared.file);
    page_->SetDeferredMembers({QStringLiteral("ColorDialog"), QStringLiteral("ResourcesForm")});
    page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    browser_->setPage(page_);
    resize(prepared.size.width.value_or(width()), prepared.size.height.value_or(height()));
    connect(page_, &QWebEnginePage::loadFinished, this, &TEditorPageDialog::Loaded);
    page_->load(QUrl::fromLocalFile(QString::fromStdString(prepared.file.string())));
}

void TEditorPageDialog::Loaded(bool ok) {
    if (!ok)
        return;
    setWindowTitle(page_->title());
    // Not waited for: inside the engine's load notification the page's
    // calls back through prompt() would not be answered.
    RunPageFunctionThen(*page_, scripts_.start, this, [this](bool done) {
        ready_ = done;
        if (!done)
            Tell(scripts_.startFailure);
    });
}

void TEditorPageDialog::Tell(const char* key) {
    session_.Prompt().MessageBox({}, WithLineBreaks(LangText(key)), DialogType::Error, kButtonsOK);
}

void TEditorPageDialog::accept() {
    // A page whose finishing script fails may have handed over part of its
    // values: nothing is taken and the author is told.
    RunPageFunctionThen(*page_, scripts_.finish, this, [this](bool done) {
        if (!done) {
            Tell(scripts_.finishFailure);
            return;
        }
        setWindowTitle(page_->title());
        QDialog::accept();
    });
}

} // namespace vlm
