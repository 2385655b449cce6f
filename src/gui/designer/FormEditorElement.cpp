#include "designer/FormEditorElement.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/QtText.h"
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

TFormEditorElement::TFormEditorElement(TGuiSession& session, TjanXMLNode& document,
                                       std::string elementKey,
                                       const std::filesystem::path& pageFile,
                                       std::string resourcesFolder, TDesignerDialogs dialogs,
                                       QWidget* parent)
    : QDialog(parent), session_(session), editor_(document, std::move(elementKey)),
      manager_(&editor_, std::move(resourcesFolder), std::move(dialogs)),
      browser_(new QWebEngineView(this)),
      page_(new TEditorBridgePage(manager_.Table(), BridgeFolders(session), browser_)) {
    setObjectName("FormEditorElement");
    const TPreparedPage prepared =
        PrepareEditorPage(pageFile, session.Paths().RunTempDir, ContentLanguage());
    page_->AllowFile(prepared.file);
    browser_->setObjectName("ewbProperties");
    browser_->setPage(page_);
    page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(browser_, 1);
    buttons.row->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(buttons.row);
    resize(prepared.size.width.value_or(kDesignedWidth),
           prepared.size.height.value_or(kDesignedHeight));
    TranslateWindow(*this, session.Language());
    connect(page_, &QWebEnginePage::loadFinished, this, &TFormEditorElement::Loaded);
    page_->load(QUrl::fromLocalFile(QString::fromStdString(prepared.file.string())));
}

TFormEditorElement::~TFormEditorElement() {
    // The page calls into the manager until it goes.
    browser_->setPage(nullptr);
    delete page_;
}

void TFormEditorElement::Loaded(bool ok) {
    if (!ok)
        return;
    setWindowTitle(page_->title());
    RunPageFunctionThen(*page_, QStringLiteral("getValues()"), this, [this](bool done) {
        ready_ = done;
        if (!done)
            Tell("ERROR_ELEMENT_PROPERTIES_HTC_INITIATION");
    });
}

void TFormEditorElement::Tell(const char* key) {
    session_.Prompt().MessageBox({}, WithLineBreaks(LangText(key)), DialogType::Error, kButtonsOK);
}

void TFormEditorElement::accept() {
    // A page whose setValues() fails may have written part of its values:
    // nothing is carried over and the author is told.
    RunPageFunctionThen(*page_, QStringLiteral("setValues()"), this, [this](bool done) {
        if (done)
            QDialog::accept();
        else
            Tell("ERROR_ELEMENT_PROPERTIES_SAVE");
    });
}

} // namespace vlm
