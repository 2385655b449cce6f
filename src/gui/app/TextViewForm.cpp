/*
 * Builds a dialog that shows one file's contents in a read-only, fixed-width text box above a
 * single close button that accepts the dialog.
 */
#include "app/TextViewForm.h"

#include "common/DialogButtons.h"
#include "common/FileWrite.h"
#include "common/QtText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmTextView::TfrmTextView(const QString& caption, const std::filesystem::path& file,
                           const QString& closeText, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmTextView");
    setWindowTitle(caption);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName("memText");
    text->setReadOnly(true);
    // The list lines its columns up with spaces.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A file that cannot be read shows as an empty box instead of failing.
    text->setPlainText(ToQt(ReadFileBytes(file).value_or(std::string())));
    // The row has no parent until the layout below adopts it.
    QBoxLayout* row = MakeCloseButtonRow(*this, closeText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
    resize(620, 480);
}

} // namespace vlm
