/*
 * Builds the wizard frame that derived forms fill in: a header with a bold caption and wrapped
 * text, a stack of pages, and a bar with Help, Back, Next, Finish and Cancel. Derived forms call
 * AddPage for each page and then Translate. Every page change runs UpdateButtons, which decides
 * which buttons show and which one is the default. It also rebuilds the title from the translated
 * caption plus the step text.
 */
#include "common/WizardForm.h"

#include "app/IniLang.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vlm {

namespace {

QFrame* Bevel(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // Not auto-default, so only the button that UpdateButtons makes the default answers Enter.
    button->setAutoDefault(false);
    return button;
}

// The mask's two "%d" in turn: the page's number and the number of pages.
QString StepText(QString mask, int page, int pages) {
    // Example: "Step %d of %d" with 2 and 5 gives "Step 2 of 5". With one %d only the page number
    // goes in; with none the mask is returned unchanged.
    for (int value : {page, pages}) {
        const qsizetype at = mask.indexOf(QStringLiteral("%d"));
        if (at < 0)
            break;
        // The inserted number is digits only, so the next search cannot land inside it.
        mask.replace(at, 2, QString::number(value));
    }
    return mask;
}

} // namespace

TWizardForm::TWizardForm(const char* name, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), lbCaption(new QLabel(this)), lbText(new QLabel(this)), lang_(lang),
      pages_(new QStackedWidget(this)), buttonBar_(new QWidget(this)) {
    setObjectName(name);
    lbCaption->setObjectName("lbCaption");
    lbText->setObjectName("lbText");
    QFont bold = lbCaption->font();
    bold.setBold(true);
    lbCaption->setFont(bold);
    lbText->setWordWrap(true);
    auto* header = new QWidget(this);
    header->setObjectName("pnlHeader");
    header->setAutoFillBackground(true);
    // Filled with the base colour, the header stands out from the dialog's own background.
    header->setBackgroundRole(QPalette::Base);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(lbCaption);
    headerLayout->addWidget(lbText);

    // The base's own section names the buttons: the bar carries its name.
    buttonBar_->setObjectName("WizardForm");
    btnHelp_ = Button("btnHelp", buttonBar_);
    btnCancel_ = Button("btnCancel", buttonBar_);
    btnBack_ = Button("btnBack", buttonBar_);
    btnNext_ = Button("btnNext", buttonBar_);
    btnFinish_ = Button("btnFinish", buttonBar_);
    // Help stays hidden until SetVisibleButtonHelp shows it.
    btnHelp_->hide();
    auto* row = new QHBoxLayout(buttonBar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(btnHelp_);
    row->addStretch(1);
    row->addWidget(btnBack_);
    row->addWidget(btnNext_);
    row->addWidget(btnFinish_);
    row->addSpacing(8);
    row->addWidget(btnCancel_);

    auto* layout = new QVBoxLayout(this);
    // No side margins, so the header and the bevels run the full width; the body and the button
    // row add their own margins.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(header);
    layout->addWidget(Bevel(this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 6);
    body->addWidget(pages_, 1);
    layout->addLayout(body, 1);
    layout->addWidget(Bevel(this));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    bottom->addWidget(buttonBar_);
    layout->addLayout(bottom);

    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp_, &QPushButton::clicked, this, [this] { HelpRequested(); });
    // Back and Next go through SetPage, which ignores indices past either end.
    connect(btnBack_, &QPushButton::clicked, this, [this] { SetPage(PageIndex() - 1); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { SetPage(PageIndex() + 1); });
    // The dialog closes with accept only when both FinishAllowed and Finish return true; otherwise
    // the wizard stays open.
    connect(btnFinish_, &QPushButton::clicked, this, [this] {
        if (FinishAllowed() && Finish())
            accept();
    });
    // The mask is read once, when the wizard is made.
    CaptionStepsMask = ToQt(LangText("CAPTION_STEP_MASK"));
}

QWidget* TWizardForm::AddPage() {
    auto* page = new QWidget(pages_);
    // Pages are named tsPage1, tsPage2, and so on, in the order they are added.
    page->setObjectName(QStringLiteral("tsPage%1").arg(pages_->count() + 1));
    // The first page added becomes the current one.
    pages_->addWidget(page);
    UpdateButtons();
    return page;
}

int TWizardForm::PageCount() const {
    return pages_->count();
}

int TWizardForm::PageIndex() const {
    return pages_->currentIndex();
}

void TWizardForm::SetPage(int index) {
    // An out-of-range index leaves the page as it is.
    if (index < 0 || index >= pages_->count())
        return;
    pages_->setCurrentIndex(index);
    UpdateButtons();
}

void TWizardForm::SetVisibleButtonHelp(bool visible) {
    btnHelp_->setVisible(visible);
}

void TWizardForm::UpdateButtons() {
    const int index = PageIndex();
    // With no pages the index is -1, which counts as last, so Finish is shown.
    const bool last = index >= PageCount() - 1;
    // Back is hidden altogether in a single-page wizard; on the first page of a longer one it is
    // only disabled.
    btnBack_->setVisible(PageCount() > 1);
    btnBack_->setEnabled(index > 0);
    btnNext_->setVisible(!last);
    btnFinish_->setVisible(last);
    btnFinish_->setEnabled(FinishAllowed());
    (last ? btnFinish_ : btnNext_)->setDefault(true);
    (last ? btnNext_ : btnFinish_)->setDefault(false);
    // Example: caption "Import", mask "Step %d of %d", on the second of three pages gives "Import
    // Step 2 of 3".
    QString caption = caption_;
    if (CaptionSteps && PageCount() > 0)
        caption += QLatin1Char(' ') + StepText(CaptionStepsMask, index + 1, PageCount());
    setWindowTitle(caption);
}

void TWizardForm::Translate() {
    TranslateWindow(*this, lang_);
    // Runs second, over the bar alone under the bar's own name. The first pass also reached the
    // buttons, so the texts from this pass are the ones that stay.
    TranslateWindow(*buttonBar_, lang_);
    // Stored without the step text, which UpdateButtons appends to it each time.
    caption_ = windowTitle();
    UpdateButtons();
}

} // namespace vlm
