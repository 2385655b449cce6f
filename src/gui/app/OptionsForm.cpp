/*
 * Provides the program options dialog and its cache-size field. TCacheSizeBox filters each key
 * with CacheSizeKeyAccepted and each typed text with CheckCacheSizeText, beeping and restoring
 * text as those rules decide. TfrmOptions shows the values from ReadProgramOptionsValues on two
 * tabs. Its Defaults button shows reset values, and only accept stores anything. The auto-save box
 * is shown disabled and is never read back.
 */
#include "app/OptionsForm.h"

#include "app/ProgramOptions.h"
#include "common/DialogButtons.h"
#include "common/WindowTranslation.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vlm {

TCacheSizeBox::TCacheSizeBox(QWidget* parent) : QSpinBox(parent) {
    setRange(kCacheSizeMin, kCacheSizeMax);
    // The field accepts at most three typed characters.
    lineEdit()->setMaxLength(3);
    setMinimumWidth(72);
    // The beep is a replaceable function, so the beep can be swapped out.
    beep = [] { QApplication::beep(); };
    // textEdited fires only for user edits, not for setText, so Edited reacts only to typing.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TCacheSizeBox::Edited);
}

// Anything but a whole number in range stays in the field unread until
// Edited has judged it; the spin box must not clamp it first.
QValidator::State TCacheSizeBox::validate(QString& text, int&) const {
    // Any text other than a whole number within the range is reported as Intermediate. For
    // example, a number above the maximum stays in the field as typed, unclamped, until Edited
    // judges it.
    bool number = false;
    const int value = text.toInt(&number);
    return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                              : QValidator::Intermediate;
}

void TCacheSizeBox::keyPressEvent(QKeyEvent* event) {
    // Enter is left to the dialog (its default button); keys without text
    // (arrows, ...) to the field.
    const QString text = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!text.isEmpty() && !enter) {
        // The locale's decimal point is used if it is a single character, otherwise '.'. The core
        // rule decides whether it is accepted.
        const QString point = QLocale().decimalPoint();
        const char separator = point.size() == 1 ? point.at(0).toLatin1() : '.';
        const char16_t key = text.at(0).unicode();
        // Multi-character text, non-ASCII keys and keys the rule rejects all beep. The event is
        // accepted so the spin box never sees them.
        if (text.size() != 1 || key >= 0x80 ||
            !CacheSizeKeyAccepted(static_cast<char>(key), separator)) {
            beep();
            event->accept();
            return;
        }
    }
    QSpinBox::keyPressEvent(event);
}

void TCacheSizeBox::Edited(const QString& text) {
    // The current value is passed as the fallback for the check. The field is rewritten only when
    // the checked text differs from what was typed.
    const TCacheSizeCheck check = CheckCacheSizeText(text.toStdString(), value());
    if (check.beep)
        beep();
    if (QString::fromStdString(check.text) != text) {
        // Blocking the line edit's signals keeps the rewrite from being reported as a fresh edit.
        const QSignalBlocker quiet(lineEdit());
        // The value is set before the text, so the field ends up showing check.text rather than
        // the spin box's formatting of the value.
        setValue(check.position);
        lineEdit()->setText(QString::fromStdString(check.text));
    }
}

namespace {

QLabel* Label(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TfrmOptions::TfrmOptions(TVLMXConfig& config, TOptions& options, std::filesystem::path programDir,
                         std::function<void()> clearCache, const TLanguage& lang, QWidget* parent)
    : QDialog(parent), config_(config), options_(options), programDir_(std::move(programDir)),
      autoUpdate_(new QCheckBox), autoSave_(new QCheckBox), cacheSize_(new TCacheSizeBox) {
    setObjectName("frmOptions");
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pcOptions");

    auto* general = new QWidget;
    general->setObjectName("tsGeneral");
    autoUpdate_->setObjectName("cbAutoUpdate");
    autoSave_->setObjectName("cbAutoSave");
    // The box is disabled, and accept never reads it, so its state is not stored.
    autoSave_->setEnabled(false);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(autoUpdate_);
    generalLayout->addWidget(autoSave_);
    generalLayout->addStretch();
    tabs->addTab(general, QString());

    auto* temp = new QWidget;
    temp->setObjectName("tsTempFiles");
    cacheSize_->setObjectName("udCacheSize");
    auto* caption = Label("lbCacheSize", temp);
    caption->setBuddy(cacheSize_);
    auto* clear = new QPushButton(temp);
    clear->setObjectName("btnClearCache");
    // An empty clearCache callback makes the button do nothing.
    connect(clear, &QPushButton::clicked, this, [clearCache = std::move(clearCache)] {
        if (clearCache)
            clearCache();
    });
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(cacheSize_);
    sizeRow->addWidget(Label("lbMb", temp));
    sizeRow->addStretch();
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(clear);
    clearRow->addStretch();
    auto* tempLayout = new QVBoxLayout(temp);
    tempLayout->addWidget(caption);
    tempLayout->addLayout(sizeRow);
    tempLayout->addLayout(clearRow);
    tempLayout->addStretch();
    tabs->addTab(temp, QString());

    auto* defaults = new QPushButton(this);
    defaults->setObjectName("btnDefaults");
    // Defaults reads the stored values, resets them with ResetProgramOptionsValues and shows the
    // result. Storing through options_ happens only in accept.
    connect(defaults, &QPushButton::clicked, this, [this] {
        TProgramOptionsValues values = ReadProgramOptionsValues(config_, options_);
        ResetProgramOptionsValues(values, config_, programDir_);
        Show(values);
    });
    const TDialogButtons buttons = MakeDialogButtons(*this);
    // Index 0 puts Defaults at the left end of the button row.
    buttons.row->insertWidget(0, defaults);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons.row);
    Show(ReadProgramOptionsValues(config_, options_));
    TranslateWindow(*this, lang);
    resize(sizeHint().expandedTo(QSize(440, 240)));
}

void TfrmOptions::Show(const TProgramOptionsValues& values) {
    autoUpdate_->setChecked(values.autoUpdate);
    autoSave_->setChecked(values.autoSave);
    cacheSize_->setValue(values.cacheSize);
}

void TfrmOptions::accept() {
    // autoSave keeps the default of TProgramOptionsValues, since the disabled box is not read.
    TProgramOptionsValues values;
    values.autoUpdate = autoUpdate_->isChecked();
    values.cacheSize = cacheSize_->value();
    StoreProgramOptionsValues(values, config_, options_);
    QDialog::accept();
}

} // namespace vlm
