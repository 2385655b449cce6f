#pragma once
// The folder picker: the file system's folders as a tree, OK, Cancel and
// "New folder", which makes a folder of the language's name below the
// selected one ("New folder", then "New folder 1", "New folder 2", ...).

#include <QDialog>

#include <filesystem>
#include <optional>

class QFileSystemModel;
class QTreeView;

namespace vlm {

class TLanguage;
class UserPrompt;

// The first of base, "base 1", "base 2", ... that names nothing in `parent`.
std::filesystem::path FreeFolderName(const std::filesystem::path& parent, const std::string& base);

class TDialogSelectDirectory : public QDialog {
    Q_OBJECT
public:
    TDialogSelectDirectory(const TLanguage& lang, UserPrompt& prompt, QWidget* parent = nullptr);

    // Selects the folder, or the nearest one above it that exists.
    void SelectFolder(const std::filesystem::path& start);
    std::filesystem::path SelectedFolder() const;
    // Makes the new folder below the selected one and selects it; told and
    // false when it cannot be made.
    bool NewFolder();

    // Modal; the chosen folder, nothing on cancel.
    static std::optional<std::filesystem::path> Choose(const std::filesystem::path& start,
                                                       const TLanguage& lang, UserPrompt& prompt,
                                                       QWidget* parent);

private:
    UserPrompt& prompt_;
    QFileSystemModel* model_;
    QTreeView* tree_;
};

} // namespace vlm
