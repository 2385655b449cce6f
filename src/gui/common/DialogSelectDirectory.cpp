/*
 * Implements the folder picker over a QFileSystemModel that lists only folders, starting from the
 * file system root. SelectFolder positions the tree before exec, and SelectedFolder reads the
 * tree's current index back as a path. NewFolder creates a folder through the model under that
 * index. Choose ties these together into one modal call.
 */
#include "common/DialogSelectDirectory.h"

#include "app/IniLang.h"
#include "app/UserPrompt.h"
#include "common/DialogButtons.h"
#include "common/Encoding.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"

#include <QBoxLayout>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <system_error>

namespace vlm {

namespace fs = std::filesystem;

fs::path FreeFolderName(const fs::path& parent, const std::string& base) {
    std::error_code ec;
    fs::path candidate = parent / base;
    // A name whose existence check fails is treated as taken. Example: with "New folder" and "New
    // folder 1" present, the loop returns "New folder 2".
    for (int i = 1; fs::exists(candidate, ec) || ec; ++i)
        candidate = parent / (base + " " + std::to_string(i));
    return candidate;
}

TDialogSelectDirectory::TDialogSelectDirectory(const TLanguage& lang, UserPrompt& prompt,
                                               QWidget* parent)
    : QDialog(parent), prompt_(prompt), model_(new QFileSystemModel(this)),
      tree_(new QTreeView(this)) {
    setObjectName("DialogSelectDirectory");
    auto* text = new QLabel(this);
    text->setObjectName("lbText");
    // Folders only, without the . and .. entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(QDir::rootPath());
    // The model must be writable, or mkdir through it would be refused.
    model_->setReadOnly(false);
    tree_->setObjectName("tvFolders");
    tree_->setModel(model_);
    tree_->setRootIndex(model_->index(QDir::rootPath()));
    // Column 0 holds the name; every column after it is hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();

    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* newFolder = new QPushButton(this);
    newFolder->setObjectName("btnNewFolder");
    // Not auto-default, so Enter keeps going to OK.
    newFolder->setAutoDefault(false);
    // Inserted at index 0, left of the stretch, away from OK and Cancel.
    buttons.row->insertWidget(0, newFolder);
    connect(newFolder, &QPushButton::clicked, this, [this] { NewFolder(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons.row);
    resize(420, 460);
    // Called last, once every named child exists for the language file to reach.
    TranslateWindow(*this, lang);
}

void TDialogSelectDirectory::SelectFolder(const fs::path& start) {
    std::error_code ec;
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so a missing
    // tail is allowed.
    fs::path folder = start.empty() ? fs::path() : fs::weakly_canonical(start, ec);
    // Climbs until it reaches an existing folder or the root, whose parent is itself. Example:
    // /home/a/gone/x ends at /home/a when /home/a exists.
    while (!folder.empty() && !fs::is_directory(folder, ec) && folder != folder.parent_path())
        folder = folder.parent_path();
    // An empty start, or one with no existing ancestor, falls back to the file system root.
    if (folder.empty() || !fs::is_directory(folder, ec))
        folder = QDir::rootPath().toStdString();
    const QModelIndex index = model_->index(QString::fromStdString(folder.string()));
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

fs::path TDialogSelectDirectory::SelectedFolder() const {
    const QModelIndex index = tree_->currentIndex();
    // With no current index the result is an empty path, which NewFolder and Choose treat as
    // nothing selected.
    return index.isValid() ? fs::path(model_->filePath(index).toStdString()) : fs::path();
}

bool TDialogSelectDirectory::NewFolder() {
    const fs::path parent = SelectedFolder();
    const fs::path folder =
        FreeFolderName(parent, PathFromCp1250(LangText("NEW_FOLDER_NAME")).string());
    // Made through the model, so the tree shows it at once.
    const QModelIndex made =
        parent.empty() ? QModelIndex()
                       : model_->mkdir(tree_->currentIndex(),
                                       QString::fromStdString(folder.filename().string()));
    // An invalid index means either that nothing was selected or that the model could not make the
    // folder; both cases get the same message.
    if (!made.isValid()) {
        prompt_.MessageDlg(LangText("ERROR_NEW_FOLDER"), DialogType::Error, kButtonsOK);
        return false;
    }
    tree_->setCurrentIndex(made);
    tree_->scrollTo(made);
    return true;
}

std::optional<fs::path> TDialogSelectDirectory::Choose(const fs::path& start, const TLanguage& lang,
                                                       UserPrompt& prompt, QWidget* parent) {
    TDialogSelectDirectory dialog(lang, prompt, parent);
    dialog.SelectFolder(start);
    // An accepted dialog with nothing selected counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedFolder().empty())
        return std::nullopt;
    return dialog.SelectedFolder();
}

} // namespace vlm
