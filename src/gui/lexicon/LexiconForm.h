#pragma once
// The lexicon window (LexiconForm): the course's keywords, kept sorted, with
// the selected one's definition, and whether exports carry the lexicon.
// Works on its own copy; OK writes the lexicon file and the course's flag.

#include "lexicon/Lexicon.h"

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vlm {

class TCourseLifecycle;
class TGuiSession;

class TLexiconForm : public QDialog {
    Q_OBJECT
public:
    TLexiconForm(const std::filesystem::path& file, int exportLexicon, TGuiSession& session,
                 QWidget* parent = nullptr);
    void accept() override;

    const TLexicon& Lexicon() const { return lexicon_; }

    // actLexicon: the window on the open course's lexicon; on OK the file is
    // written and the course's flag changed and saved.
    static void Edit(TCourseLifecycle& lifecycle, TGuiSession& session, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show();
    void CommitMemo();
    void Add();
    void Remove();

    std::filesystem::path file_;
    TGuiSession& session_;
    TLexicon lexicon_;
    QListWidget* list_;
    QPlainTextEdit* memo_;
    QPushButton* remove_;
    QCheckBox* export_;
    bool memoChanged_ = false;
    bool showing_ = false;
};

} // namespace vlm
