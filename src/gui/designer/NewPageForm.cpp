/*
 * The new-page dialog lists page templates from the program, course and user data folders, grouped
 * into tabs, shows the selected template's info and, on request, a drawn preview, and returns the
 * chosen template's file. items_ holds every template; shown_ points into it for the current tab,
 * and list rows index shown_. ShowTab refills the list and clears the choice; Selected then sets
 * OK, the info text and the preview. A preview writes the template as preview.xmp in the course's
 * temp folder, turns it into HTML and draws it at page size.
 */
#include "designer/NewPageForm.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/VLMXConfig.h"
#include "common/DialogButtons.h"
#include "common/Encoding.h"
#include "common/HelpTools.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "page/xmp.h"
#include "project/CoursePaths.h"
#include "render/PageOutputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace vlm {

namespace fs = std::filesystem;

namespace {

// Size of the preview picture; the drawn page is scaled down to fit inside it.
constexpr int kPreviewWidth = 400;
constexpr int kPreviewHeight = 300;

// The hourglass while something slow runs.
struct TBusyCursor {
    // Restored in the destructor, so the cursor comes back on every exit, exceptions included.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TfrmNewPage::TfrmNewPage(TGuiSession& session, const TCoursePaths& course, QWidget* parent)
    : QDialog(parent), session_(session), course_(course), tabs_bar_(new QTabBar(this)),
      list_(new QListWidget(this)), info_(new QLabel(this)), previewBox_(new QCheckBox(this)),
      picture_(new QLabel(this)) {
    setObjectName("frmNewPage");
    tabs_bar_->setObjectName("tcGroups");
    list_->setObjectName("lvTemplates");
    info_->setObjectName("memInfo");
    info_->setWordWrap(true);
    info_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    info_->setMinimumHeight(80);
    previewBox_->setObjectName("cbPreview");
    picture_->setObjectName("imgPreview");
    picture_->setFixedSize(kPreviewWidth, kPreviewHeight);
    picture_->setFrameShape(QFrame::StyledPanel);
    // Hidden until the preview box is checked.
    picture_->hide();

    {
        // The braces end the busy cursor as soon as the templates are listed.
        TBusyCursor busy;
        items_ =
            ListPageTemplates({session.ProgramDir(), course.CourseDir, session.Paths().UserDataDir},
                              ContentLanguage());
    }
    tabs_ = TemplateTabs(items_);
    for (const std::string& tab : tabs_)
        tabs_bar_->addTab(ToQt(tab));

    const TDialogButtons buttons = MakeDialogButtons(*this);
    ok_ = buttons.ok;
    auto* help = new QPushButton(this);
    help->setObjectName("btnHelp");
    help->setAutoDefault(false);
    // Help and the preview box go before the dialog's own buttons in the row.
    buttons.row->insertWidget(0, help);
    buttons.row->insertWidget(1, previewBox_);
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelp("window_new_page", session_.ProgramDir(), session_.Config().LanguageCode,
                 session_.Desktop());
    });

    tabs_bar_->setExpanding(false);
    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addWidget(info_);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(picture_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_bar_);
    layout->addLayout(body, 1);
    layout->addLayout(buttons.row);

    // Connected after the tabs were added, so adding them shows nothing; the first tab is shown by
    // the call at the end.
    connect(tabs_bar_, &QTabBar::currentChanged, this, [this](int index) { ShowTab(index); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { Selected(); });
    // A double-click accepts only while OK is enabled, that is, while a template is chosen.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (ok_->isEnabled())
            accept();
    });
    connect(previewBox_, &QCheckBox::toggled, this, [this](bool on) {
        picture_->setVisible(on);
        // Checking the box draws the current template at once; unchecking only hides the picture.
        if (on)
            RenderPreview();
    });
    resize(760, 440);
    TranslateWindow(*this, session.Language());
    // With no tabs the index is -1 and ShowTab shows an empty list with OK disabled.
    ShowTab(tabs_bar_->currentIndex());
}

void TfrmNewPage::ShowTab(int index) {
    info_->clear();
    list_->clear();
    shown_.clear();
    if (index >= 0 && index < static_cast<int>(tabs_.size()))
        shown_ = TemplatesOfTab(items_, tabs_[static_cast<std::size_t>(index)]);
    for (const TVLMNewPageItem* item : shown_)
        list_->addItem(ToQt(item->Caption));
    // Nothing is chosen until the author picks a template.
    list_->setCurrentRow(-1);
    // Called directly because clearing the choice need not emit currentRowChanged when no row was
    // current.
    Selected();
}

const TVLMNewPageItem* TfrmNewPage::Current() const {
    const int row = list_->currentRow();
    // Null when no row is current or the row lies outside shown_.
    return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(row)]
                                                             : nullptr;
}

void TfrmNewPage::Selected() {
    const TVLMNewPageItem* item = Current();
    ok_->setEnabled(item != nullptr);
    info_->setText(item ? ToQt(TemplateInfoText(*item)) : QString());
    if (previewBox_->isChecked())
        RenderPreview();
}

void TfrmNewPage::RenderPreview() {
    // The old picture goes first, so any failure or early return below leaves the picture empty.
    preview_ = QImage();
    picture_->clear();
    const TVLMNewPageItem* item = Current();
    if (!item)
        return;
    TBusyCursor busy;
    try {
        // The template as a page would be made of it, written as the course's preview page.
        TXMPDocument page(session_.guids, session_.Prompt(), session_.clock);
        page.SetDefinitions(session_.Library().Definitions());
        page.LoadFromFile(item->FileName);
        // A template that does not load shows no picture.
        if (!page.DocumentNode())
            return;
        page.ApplyLanguage(ContentLanguage());
        fs::create_directories(course_.CourseTempDir);
        const fs::path previewPage = course_.CourseTempDir / "preview.xmp";
        page.SaveToFile(previewPage);
        // The page's "id" is the key the renderer draws it under.
        const std::string key = page.DocumentNode()->GetAttributeText("id");
        const TPageOutputContext context{session_.Paths(),
                                         &session_.Library(),
                                         {PathToCp1250(course_.CourseResourcesDir), {}, 0},
                                         course_.CourseTempDir,
                                         nullptr};
        const fs::path html = WriteDesignerPreviewPage(context, previewPage,
                                                       item->FileName.parent_path() / "resources");
        // Drawn at the page's size; the picture shows the whole of it, smaller.
        TRgbBitmap bitmap;
        bitmap.Width = TVLMHTMLRender::PageWidth;
        bitmap.Height = TVLMHTMLRender::PageHeight;
        // A white page, three bytes per pixel, for the renderer to draw into.
        bitmap.Pixels.assign(static_cast<std::size_t>(bitmap.Width) * bitmap.Height * 3, 0xFF);
        // Only a successful render is counted; the bitmap is shown either way.
        if (session_.Renderer().Render(key, html, true, bitmap))
            ++cachedPreviews_;
        preview_ = ImageFromBitmap(bitmap);
    } catch (const std::exception&) {
        return; // a template that cannot be drawn shows no picture
    }
    // Scaled to fit the picture while keeping the page's proportions.
    picture_->setPixmap(QPixmap::fromImage(
        preview_.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

std::optional<fs::path> TfrmNewPage::ChosenTemplate() const {
    const TVLMNewPageItem* item = Current();
    if (!item)
        return std::nullopt;
    return item->FileName;
}

std::optional<fs::path> TfrmNewPage::Choose(TGuiSession& session, const TCoursePaths& course,
                                            QWidget* parent) {
    TfrmNewPage dialog(session, course, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The chosen path is read while the dialog still exists, since it comes from its list.
    return dialog.ChosenTemplate();
}

} // namespace vlm
