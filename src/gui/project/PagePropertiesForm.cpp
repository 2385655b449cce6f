/*
 * Builds the page properties dialog over a TPagePropertiesEditor, with four tabs (general fields,
 * two advanced check boxes, the links table, the author's note) filled from the editor's Values.
 * Colour and link changes go into Values at once, through the hooks, and are redrawn by ShowColor
 * and ShowLinks. The plain fields are copied into Values only in accept(), which closes the dialog
 * only when the editor's Apply succeeds. PagePropertiesDialogs supplies Qt dialogs for the hooks.
 * The page-number counter is held by reference and handed to the course-page link step.
 */
#include "project/PagePropertiesForm.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "project/CourseActions.h"
#include "project/CourseLifecycle.h"
#include "project/ImportPageForm.h"
#include "project/LinksForm.h"
#include "project/PageEditor.h"
#include "project/PagePicker.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vlm {

namespace {

// The label gets no text here, only an object name; its caption is left to the window's
// translation.
QLabel* Caption(const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

// Digits only, as many as the field takes.
QLineEdit* DigitsEdit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // A maxLength of 0 or less means no limit. For example, 3 gives [0-9]{0,3}, which takes "" up
    // to "999". The empty string always passes, so the field may be cleared.
    const QString pattern =
        maxLength > 0 ? QStringLiteral("[0-9]{0,%1}").arg(maxLength) : QStringLiteral("[0-9]*");
    // The validator is parented to the edit, so it is deleted with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // Not auto-default, so Enter in a field reaches the dialog's OK rather than a button that had
    // the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmPagePropertiesEditor::TfrmPagePropertiesEditor(TPagePropertiesEditor& editor,
                                                   TGuiSession& session,
                                                   const TPagePropertiesHooks& hooks,
                                                   int& idCounter, QWidget* parent)
    : QDialog(parent), editor_(editor), session_(session), hooks_(hooks), idCounter_(idCounter) {
    setObjectName("frmPagePropertiesEditor");
    // Only read here to fill the widgets; Values is written again by the colour and link handlers
    // and by accept().
    const TPageProperties& v = editor.Values;
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pcProperties");

    auto* general = new QWidget(tabs);
    general->setObjectName("tsProperties");
    name_ = new QLineEdit(ToQt(v.Name), general);
    name_->setObjectName("editName");
    tryCount_ = DigitsEdit("editTryCount", static_cast<int>(kTryCountLength), general);
    tryCount_->setText(ToQt(v.TryCount));
    // Passing 0 as the length lets the mastery score take any number of digits, unlike the try
    // count.
    score_ = DigitsEdit("scoreEdit", 0, general);
    score_->setText(ToQt(v.MasteryScore));
    color_ = Button("btnBgColor", general);
    // The button has no text; ShowColor paints its background with the page colour.
    color_->setFixedSize(60, 24);
    groups_ = new QLineEdit(ToQt(v.Groups), general);
    groups_->setObjectName("edtGroups");
    height_ = new QSpinBox(general);
    height_->setObjectName("JvSpinEdit1");
    // The range is set before the value, because QSpinBox clamps setValue to its range and its
    // default maximum is 99.
    height_->setRange(0, kMaxPageHeight * 10);
    height_->setValue(v.Height);
    auto* form = new QFormLayout(general);
    form->addRow(Caption("lbName", name_, general), name_);
    form->addRow(Caption("lbTryCount", tryCount_, general), tryCount_);
    form->addRow(Caption("lbScore", score_, general), score_);
    form->addRow(Caption("lbBgColor", color_, general), color_);
    form->addRow(Caption("lbGroups", groups_, general), groups_);
    form->addRow(Caption("lbHeight", height_, general), height_);
    // Tab titles are left empty here and come from TranslateWindow at the end.
    tabs->addTab(general, QString());

    auto* advanced = new QWidget(tabs);
    advanced->setObjectName("tsAdvanced");
    feedbacks_ = new QCheckBox(advanced);
    feedbacks_->setObjectName("cbFeedBacksShow");
    feedbacks_->setChecked(v.FeedbacksShow);
    remember_ = new QCheckBox(advanced);
    remember_->setObjectName("cbRememberAnswers");
    remember_->setChecked(v.RememberAnswers);
    auto* note = new QLabel(advanced);
    note->setObjectName("lbRememberNote");
    note->setWordWrap(true);
    auto* advancedLayout = new QVBoxLayout(advanced);
    advancedLayout->addWidget(feedbacks_);
    advancedLayout->addWidget(remember_);
    advancedLayout->addWidget(note);
    advancedLayout->addStretch(1);
    tabs->addTab(advanced, QString());

    auto* linksPage = new QWidget(tabs);
    linksPage->setObjectName("tsLinks");
    // Four columns, matching the four fields ShowLinks writes per row. The table cannot be edited
    // in place; links change only through the buttons below.
    links_ = new QTableWidget(0, 4, linksPage);
    links_->setObjectName("linksGrid");
    links_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    links_->setSelectionBehavior(QAbstractItemView::SelectRows);
    links_->verticalHeader()->hide();
    links_->horizontalHeader()->setStretchLastSection(true);
    links_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    links_->setWordWrap(false);
    QStringList headers;
    for (const std::string& caption : TLinksGrid::HeaderCaptions())
        headers << ToQt(caption);
    links_->setHorizontalHeaderLabels(headers);
    QPushButton* addPage = Button("btnAddPageLink", linksPage);
    QPushButton* addUrl = Button("btnAddUrlLink", linksPage);
    QPushButton* remove = Button("btnRemoveLink", linksPage);
    auto* linkButtons = new QHBoxLayout;
    linkButtons->addWidget(addPage);
    linkButtons->addWidget(addUrl);
    linkButtons->addStretch(1);
    linkButtons->addWidget(remove);
    auto* linksLayout = new QVBoxLayout(linksPage);
    linksLayout->addWidget(links_, 1);
    linksLayout->addLayout(linkButtons);
    tabs->addTab(linksPage, QString());

    auto* descPage = new QWidget(tabs);
    descPage->setObjectName("tsAuthorDesc");
    authorDesc_ = new QPlainTextEdit(ToQt(v.AuthorDescription), descPage);
    authorDesc_->setObjectName("authorDescMemo");
    (new QVBoxLayout(descPage))->addWidget(authorDesc_);
    tabs->addTab(descPage, QString());

    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons.row);

    connect(color_, &QPushButton::clicked, this, [this] {
        // askColor starts from the stored colour. The answer goes through PageColorText before it
        // is stored, and the button is repainted only when a colour was chosen.
        if (const std::optional<std::string> chosen = hooks_.askColor(editor_.Values.BgColor)) {
            editor_.Values.BgColor = PageColorText(*chosen, true);
            ShowColor();
        }
    });
    // The steps are copied into each handler from hooks_, which is this dialog's own copy, so the
    // caller's hooks need not outlive the constructor.
    const TLinkSteps steps{hooks_.askProjectFile, hooks_.showPicker, hooks_.showLinkDialog};
    connect(addPage, &QPushButton::clicked, this, [this, steps] {
        // A new picker is made for each click from the session's prompt, clock and random source.
        TPagePicker picker(session_.Prompt(), session_.clock, session_.random);
        try {
            // The table is redrawn only when the add step reports a link added.
            if (AddCoursePageLink(editor_.Values.Links, picker, idCounter_, steps))
                ShowLinks();
        } catch (const Abort&) {
            // the other course could not be read; told already
        }
    });
    connect(addUrl, &QPushButton::clicked, this, [this, steps] {
        if (AddInternetLink(editor_.Values.Links, steps))
            ShowLinks();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no row is current. The table is redrawn only when RemoveRow
        // reports a change.
        if (editor_.Values.Links.RemoveRow(links_->currentRow()))
            ShowLinks();
    });
    // The first paint of the colour and the links runs after the handlers are connected and before
    // translation.
    ShowColor();
    ShowLinks();
    resize(680, 440);
    TranslateWindow(*this, session.Language());
}

void TfrmPagePropertiesEditor::ShowColor() {
    // For example, a BgColor of "#FF8000" gives "background-color: #FF8000;". The tooltip shows
    // the same text.
    color_->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(ToQt(editor_.Values.BgColor)));
    color_->setToolTip(ToQt(editor_.Values.BgColor));
}

// Rebuilds the whole table from Values each time. setRowCount drops rows past the new count, and
// each cell gets a new item that the table owns.
void TfrmPagePropertiesEditor::ShowLinks() {
    const std::vector<TPageLink>& rows = editor_.Values.Links.Rows;
    links_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TPageLink& link = rows[static_cast<std::size_t>(r)];
        int column = 0;
        // The field order fixes the columns: short name 0, description 1, target 2, kind 3.
        for (const std::string* text :
             {&link.ShortName, &link.Description, &link.Target, &link.KindText})
            links_->setItem(r, column++, new QTableWidgetItem(ToQt(*text)));
    }
}

void TfrmPagePropertiesEditor::accept() {
    // All fields are written into Values before Apply. If Apply fails, the dialog stays open and
    // Values keeps the edited fields.
    TPageProperties& v = editor_.Values;
    v.Name = FromQt(name_->text());
    v.TryCount = FromQt(tryCount_->text());
    v.MasteryScore = FromQt(score_->text());
    v.Groups = FromQt(groups_->text());
    v.Height = height_->value();
    v.FeedbacksShow = feedbacks_->isChecked();
    v.RememberAnswers = remember_->isChecked();
    v.AuthorDescription = FromQt(authorDesc_->toPlainText());
    if (editor_.Apply())
        QDialog::accept();
}

// The lambdas hold `parent` and a reference to `session`, so both must outlive the hooks returned.
TPagePropertiesHooks PagePropertiesDialogs(TGuiSession& session, QWidget* parent) {
    TPagePropertiesHooks hooks;
    hooks.askColor = [parent](const std::string& current) -> std::optional<std::string> {
        const QColor chosen = QColorDialog::getColor(QColor(ToQt(current)), parent);
        // QColorDialog returns an invalid colour on cancel, which becomes an empty answer.
        if (!chosen.isValid())
            return std::nullopt;
        // QColor::name() gives lowercase "#rrggbb"; upper-casing turns "#ff8000" into "#FF8000",
        // the form the hook promises.
        return FromQt(chosen.name().toUpper());
    };
    hooks.askProjectFile = [parent](const std::string& filter) {
        return AskFileWithDialog(
            {false, LangText("DIALOG_OPEN_TITLE_OPEN_PROJECT"), filter, "vlmproject", {}}, parent);
    };
    hooks.showPicker = [&session, parent](TPagePicker& picker) {
        return TfrmImportPage::Pick(picker, session.Language(), parent);
    };
    hooks.showLinkDialog = [&session, parent](TLinkDialog& dialog) {
        return TfrmLinks::Edit(dialog, session.Prompt(), session.Language(), parent);
    };
    return hooks;
}

} // namespace vlm
