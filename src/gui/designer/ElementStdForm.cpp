/*
 * Builds the standard property grid as widgets placed at fixed positions inside a scrolling box,
 * one label and one field per TStdRow, and reads the fields back into rows. fields_ is filled in
 * the same order as rows_, so Rows() pairs them by index. Boolean and set rows get a drop-down
 * list; colour and path rows get a line edit with a "..." button; the other rows get a plain line
 * edit. Integer-only edits have this dialog as their event filter.
 */
#include "designer/ElementStdForm.h"

#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "designer/HtmlColor.h"
#include "resources/ResourceKinds.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vlm {

namespace {

// Column positions and widths in pixels; each row's vertical position comes from its `top`.
constexpr int kLabelLeft = 8;
constexpr int kFieldLeft = 150;
constexpr int kFieldWidth = 121;
constexpr int kButtonLeft = 276;
constexpr int kLabelWidth = 137;

} // namespace

TfrmElementStd::TfrmElementStd(const TjanXMLNode& classDefinition, const TjanXMLNode& element,
                               TDesignerDialogs dialogs, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), rows_(BuildStdRows(classDefinition, element)), dialogs_(std::move(dialogs)) {
    setObjectName("frmElementStd");
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("ScrollProperties");
    auto* box = new QWidget;
    int bottom = 0;
    for (const TStdRow& row : rows_) {
        auto* label = new QLabel(ToQt(row.caption), box);
        label->setObjectName(ToQt(row.name + "Caption"));
        // Colour captions stay on one line; the others may wrap within the label's width.
        label->setWordWrap(row.kind != TStdRowKind::Color);
        label->setGeometry(kLabelLeft, row.top + 3, kLabelWidth, 21);
        label->setEnabled(row.enabled);
        QWidget* field = MakeField(row, box);
        field->setObjectName(ToQt(row.name));
        field->setEnabled(row.enabled);
        fields_.push_back(field);
        // Each row is 21 pixels high; `bottom` is the last row's top plus 24, so a last row at 48
        // ends at 72 and the box is at least 88 high.
        bottom = row.top + 24;
    }
    // At least 316 pixels wide, which covers the button column (276 to 297), so the scroll area
    // scrolls rather than clipping once the dialog is narrower.
    box->setMinimumSize(kButtonLeft + 40, bottom + 16);
    scroll->setWidget(box);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons.row);
    resize(350, 420);
    TranslateWindow(*this, lang);
}

QWidget* TfrmElementStd::MakeField(const TStdRow& row, QWidget* box) {
    if (row.kind == TStdRowKind::Boolean || row.kind == TStdRowKind::Set) {
        auto* list = new QComboBox(box);
        for (const std::string& item : row.items)
            list->addItem(ToQt(item));
        // The row's `selected` index picks the shown item; -1 shows none.
        list->setCurrentIndex(row.selected);
        list->setGeometry(kFieldLeft, row.top, kFieldWidth, 21);
        return list;
    }
    auto* edit = new QLineEdit(ToQt(row.value), box);
    // The filter sits on the edit itself, so eventFilter sees each key press typed into it.
    if (row.integerOnly)
        edit->installEventFilter(this);
    if (row.kind != TStdRowKind::Color && row.kind != TStdRowKind::Path) {
        // Rows without a button stretch over the button column too: 276 + 21 − 150 = 147 pixels.
        edit->setGeometry(kFieldLeft, row.top, kButtonLeft + 21 - kFieldLeft, 21);
        return edit;
    }
    edit->setGeometry(kFieldLeft, row.top, kFieldWidth, 21);
    auto* pick = new QPushButton(QStringLiteral("..."), box);
    pick->setObjectName(ToQt(row.name + "Pick"));
    pick->setGeometry(kButtonLeft, row.top, 21, 21);
    pick->setEnabled(row.enabled);
    const bool color = row.kind == TStdRowKind::Color;
    connect(pick, &QPushButton::clicked, this, [this, edit, color] {
        if (color) {
            // A missing colour dialog leaves the button doing nothing.
            if (!dialogs_.chooseColor)
                return;
            // The field's text is parsed as the starting colour; the chosen colour is written back
            // as "#" followed by TextFromColor's text.
            if (const auto chosen = dialogs_.chooseColor(ColorFromText(FromQt(edit->text())))) {
                // Appended, not "#" + text: GCC 12 warns falsely (-Wrestrict) on that.
                std::string text = "#";
                text += TextFromColor(*chosen);
                edit->setText(ToQt(text));
            }
        } else if (dialogs_.chooseResource) {
            // Path rows choose an image resource, starting from the field's text.
            if (const auto chosen =
                    dialogs_.chooseResource(FromQt(edit->text()), ModeOfKind("image")))
                edit->setText(ToQt(*chosen));
        }
    });
    return edit;
}

bool TfrmElementStd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without text (arrows, Tab, Delete) pass; typed characters
        // and backspace go through the core's filter.
        if (key->key() == Qt::Key_Backspace)
            return QDialog::eventFilter(watched, event);
        // A single printable character is refused when it is outside ASCII or
        // StdIntegerKeyAccepted rejects it: beep, and the key is swallowed. Text of more than one
        // character passes.
        if (text.size() == 1 && text.at(0).isPrint() &&
            (text.at(0).unicode() > 127 ||
             !StdIntegerKeyAccepted(static_cast<char>(text.at(0).unicode())))) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::vector<TStdRow> TfrmElementStd::Rows() const {
    std::vector<TStdRow> rows = rows_;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A list gives its current text, or empty when nothing is selected; a widget of any other
        // type keeps the row's original value.
        if (auto* list = qobject_cast<QComboBox*>(fields_[i]))
            rows[i].value = list->currentIndex() >= 0 ? FromQt(list->currentText()) : std::string();
        else if (auto* edit = qobject_cast<QLineEdit*>(fields_[i]))
            rows[i].value = FromQt(edit->text());
    }
    return rows;
}

} // namespace vlm
