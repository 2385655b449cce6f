/*
 * A modal editor for one author's note: the memo starts with the given text, and Text reads it
 * back as a std::string. Dialog wraps the window in a callable. Each call shows a new window with
 * the passed text and returns the edited text on OK, or nothing on cancel.
 */
#include "project/AuthorDescriptionForm.h"

#include "app/GuiSession.h"
#include "app/VLMXConfig.h"
#include "common/DialogButtons.h"
#include "common/HelpTools.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmAuthorDescription::TfrmAuthorDescription(const std::string& text, TGuiSession& session,
                                             QWidget* parent)
    : QDialog(parent), memo_(new QPlainTextEdit(this)) {
    setObjectName("frmAuthorDescription");
    memo_->setObjectName("mmAuthorDesc");
    memo_->setPlainText(ToQt(text));
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* help = new QPushButton(this);
    help->setObjectName("btnHelp");
    help->setAutoDefault(false);
    buttons.row->insertWidget(0, help);
    // The lambda holds a reference to the session, so the session must outlive the dialog.
    connect(help, &QPushButton::clicked, this, [&session] {
        OpenHelp("window_author_desc", session.ProgramDir(), session.Config().LanguageCode,
                 session.Desktop());
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_, 1);
    layout->addLayout(buttons.row);
    resize(440, 300);
    TranslateWindow(*this, session.Language());
}

std::string TfrmAuthorDescription::Text() const {
    return FromQt(memo_->toPlainText());
}

AuthorDescriptionDialog TfrmAuthorDescription::Dialog(TGuiSession& session, QWidget* parent) {
    // A new dialog is built for every call, so no text carries over between notes. The session and
    // parent are captured and must outlive the returned callable.
    return [&session, parent](const std::string& text) -> std::optional<std::string> {
        TfrmAuthorDescription dialog(text, session, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Text();
    };
}

} // namespace vlm
