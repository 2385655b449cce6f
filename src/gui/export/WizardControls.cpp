/*
 * Helpers the export wizards share for a destination box. HistoryCombo builds an editable box
 * prefilled with past entries, and BrowseButton builds the button beside it. BrowseForFile and
 * BrowseForFolder wire that button to an injected question and put the answer into the box. Text
 * crosses between the box and file system paths as cp1250, through ComboText, SetComboText and the
 * path conversions.
 */
#include "export/WizardControls.h"

#include "app/IniLang.h"
#include "common/Encoding.h"
#include "common/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace vlm {

namespace fs = std::filesystem;

std::string DocumentsFolderText() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents folder.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return PathToCp1250(fs::path(folder.toStdString()));
}

QComboBox* HistoryCombo(const char* name, const std::vector<std::string>& history,
                        const std::string& text, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // NoInsert keeps typed text out of the item list, so the only items are the history entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(30);
    for (const std::string& entry : history)
        box->addItem(ToQt(entry));
    // The text is set after the items are added, because adding to an editable box makes the first
    // history entry the shown text; this makes `text` the one shown.
    box->setEditText(ToQt(text));
    return box;
}

QPushButton* BrowseButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName("btnBrowse");
    button->setAutoDefault(false);
    return button;
}

std::string ComboText(const QComboBox& box) {
    return FromQt(box.currentText());
}

void SetComboText(QComboBox& box, const fs::path& path) {
    box.setEditText(ToQt(PathToCp1250(path)));
}

void BrowseForFile(QPushButton& button, QComboBox& box, TAskFile askFile, const char* filterKey,
                   const char* suffix) {
    // The box is the connection's context object, so the connection ends with the box. filterKey
    // and suffix are kept as raw pointers and must outlive the button.
    QObject::connect(&button, &QPushButton::clicked, &box,
                     [&box, askFile = std::move(askFile), filterKey, suffix] {
                         // A save question, titled from the language file. Its filter is looked up
                         // by filterKey at click time, and the box's current text is the
                         // preselected file.
                         const std::optional<fs::path> file =
                             askFile({true, LangText("DIALOG_SAVE_TITLE_SAVE_AS"),
                                      LangText(filterKey), suffix, PathFromCp1250(ComboText(box))});
                         if (file)
                             SetComboText(box, *file);
                     });
}

void BrowseForFolder(QPushButton& button, QComboBox& box, TAskFolder askFolder,
                     std::function<void(const fs::path&)> chosen) {
    QObject::connect(&button, &QPushButton::clicked, &box,
                     [&box, askFolder = std::move(askFolder), chosen = std::move(chosen)] {
                         const std::optional<fs::path> folder =
                             askFolder(PathFromCp1250(ComboText(box)));
                         if (!folder)
                             return;
                         // With a chosen callback, the picked folder goes to it and the box is
                         // left for the callback to set.
                         if (chosen)
                             chosen(*folder);
                         else
                             SetComboText(box, *folder);
                     });
}

} // namespace vlm
