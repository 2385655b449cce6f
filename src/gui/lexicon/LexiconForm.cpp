/*
 * Edits a lexicon loaded from the given file: a keyword list, the selected keyword's definition in
 * a memo, and an export check box. The TLexicon model holds all state. Show redraws every control
 * from the model, with showing_ set so that the list and memo signals it raises are ignored. Memo
 * typing only sets memoChanged_, and reaches the model through CommitMemo, which runs before a
 * selection change, an add, a remove, focus loss and OK. OK saves the file and keeps the window
 * open on failure; Edit runs the window for the open course and stores the export flag back.
 */
#include "lexicon/LexiconForm.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/UserPrompt.h"
#include "app/VLMXConfig.h"
#include "common/DialogButtons.h"
#include "common/HelpTools.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "project/CourseLifecycle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

namespace fs = std::filesystem;

namespace {

// With autoDefault off, a focused button does not become the default button that the dialog
// presses on Enter.
QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Commits the memo when it loses the focus, as the window's rule says.
class TMemoFocusOut : public QObject {
public:
    TMemoFocusOut(QObject* parent, std::function<void()> lost)
        : QObject(parent), lost_(std::move(lost)) {}
    // Returns false, so the memo still receives the focus-out event; the filter only observes it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            lost_();
        return false;
    }

private:
    std::function<void()> lost_;
};

} // namespace

TLexiconForm::TLexiconForm(const fs::path& file, int exportLexicon, TGuiSession& session,
                           QWidget* parent)
    : QDialog(parent), file_(file), session_(session), list_(new QListWidget(this)),
      memo_(new QPlainTextEdit(this)), remove_(Button("btnRemove", this)),
      export_(new QCheckBox(this)) {
    setObjectName("LexiconForm");
    list_->setObjectName("keywordsList");
    memo_->setObjectName("LexiconDesc");
    export_->setObjectName("AddLexiconCheckBox");
    // The model is loaded before any control is filled; the Show call at the end of the
    // constructor draws it.
    lexicon_.Load(file, exportLexicon);

    auto* keywordsLabel = new QLabel(this);
    keywordsLabel->setObjectName("lbKeywords");
    keywordsLabel->setBuddy(list_);
    auto* definitionLabel = new QLabel(this);
    definitionLabel->setObjectName("lbDefinition");
    definitionLabel->setBuddy(memo_);
    QPushButton* add = Button("btnAdd", this);
    auto* help = Button("btnHelp", this);

    auto* left = new QVBoxLayout;
    left->addWidget(keywordsLabel);
    left->addWidget(list_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(remove_);
    left->addLayout(listButtons);
    auto* right = new QVBoxLayout;
    right->addWidget(definitionLabel);
    right->addWidget(memo_, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    // The language file names the OK button of this window "btnOK".
    const TDialogButtons buttons = MakeDialogButtons(*this);
    buttons.ok->setObjectName("btnOK");
    buttons.row->insertWidget(0, help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(export_);
    layout->addLayout(buttons.row);

    // Show itself changes the current row, and showing_ stops that change from committing or
    // reselecting. For a user's change, the old definition is committed before the model moves to
    // the new row.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_)
            return;
        CommitMemo();
        lexicon_.Select(row);
        Show();
    });
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        // Only user typing counts as a change, because Show's setPlainText runs with showing_ set.
        if (!showing_)
            memoChanged_ = true;
    });
    // The filter is parented to the dialog, which deletes it.
    memo_->installEventFilter(new TMemoFocusOut(this, [this] { CommitMemo(); }));
    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    connect(remove_, &QPushButton::clicked, this, [this] { Remove(); });
    connect(export_, &QCheckBox::toggled, this, [this](bool on) { lexicon_.SetExportChecked(on); });
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelp("window_lexicon", session_.ProgramDir(), session_.Config().LanguageCode,
                 session_.Desktop());
    });
    resize(620, 420);
    TranslateWindow(*this, session.Language());
    Show();
}

void TLexiconForm::Show() {
    // showing_ covers the whole redraw, because clear, setCurrentRow and setPlainText each emit
    // signals that the handlers above must ignore.
    showing_ = true;
    list_->clear();
    for (const TLexiconUnit& unit : lexicon_.Units())
        list_->addItem(ToQt(unit.keyword));
    list_->setCurrentRow(lexicon_.Selected());
    memo_->setPlainText(ToQt(lexicon_.SelectedDefinition()));
    // The flag is reset after the memo is refilled, so a redraw never leaves a pending edit from
    // the previous definition.
    memoChanged_ = false;
    remove_->setEnabled(lexicon_.RemoveEnabled());
    memo_->setEnabled(lexicon_.MemoEnabled());
    export_->setEnabled(lexicon_.ExportEnabled());
    export_->setChecked(lexicon_.ExportChecked());
    showing_ = false;
}

void TLexiconForm::CommitMemo() {
    // Writes the memo at most once per change. The flag is cleared first, so a second call before
    // new typing does nothing.
    if (!memoChanged_)
        return;
    memoChanged_ = false;
    lexicon_.SetSelectedDefinition(FromQt(memo_->toPlainText()));
}

void TLexiconForm::Add() {
    CommitMemo();
    QInputDialog input(this);
    input.setObjectName("dlgInput");
    input.setWindowTitle(ToQt(LangText(kLexiconCaptionKey)));
    input.setLabelText(ToQt(LangText(kLexiconAddQuestionKey)));
    // Cancel leaves the lexicon untouched. An accepted name goes to the model, which may refuse it
    // through the prompt; only a true result redraws.
    if (input.exec() != QDialog::Accepted)
        return;
    if (lexicon_.Add(FromQt(input.textValue()), session_.Prompt()))
        Show();
}

void TLexiconForm::Remove() {
    CommitMemo();
    // After a successful remove, the focus goes back to the keyword list, so the keyboard keeps
    // working on it after the redraw.
    if (lexicon_.Remove(session_.Prompt())) {
        Show();
        list_->setFocus();
    }
}

void TLexiconForm::keyPressEvent(QKeyEvent* event) {
    // Delete, pressed anywhere in the window, removes the keyword.
    if (event->key() == Qt::Key_Delete && lexicon_.RemoveEnabled()) {
        Remove();
        return;
    }
    // All other keys, Escape and Enter among them, take the dialog's usual path.
    QDialog::keyPressEvent(event);
}

void TLexiconForm::accept() {
    // Committed first, so typing still in the focused memo is part of what gets saved.
    CommitMemo();
    if (!lexicon_.Save(file_)) {
        session_.Prompt().MessageDlg(LangText("ERROR_LEXICON_NOT_WRITTEN"), DialogType::Error,
                                     kButtonsOK);
        return; // nothing typed is lost: the window stays open
    }
    QDialog::accept();
}

void TLexiconForm::Edit(TCourseLifecycle& lifecycle, TGuiSession& session, QWidget* parent) {
    // With no open course there is no lexicon file to edit.
    if (!lifecycle.CourseOpen)
        return;
    TLexiconForm form(lifecycle.Paths.CourseDir / "lexicon.ini", lifecycle.Project.ExportLexicon,
                      session, parent);
    if (form.exec() != QDialog::Accepted)
        return;
    // Only a changed flag marks the course unsaved and autosaves it; the lexicon file itself was
    // already written by accept.
    if (lifecycle.Project.ExportLexicon != form.Lexicon().ExportLexiconFlag()) {
        lifecycle.Project.ExportLexicon = form.Lexicon().ExportLexiconFlag();
        lifecycle.CourseSaved = false;
        lifecycle.AutoSaveCourse();
    }
}

} // namespace vlm
