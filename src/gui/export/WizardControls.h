#pragma once
// What the export wizards share: the file and folder questions they ask
// (replaceable, so tests answer them), the destination box with its history
// and the browse button beside it.

#include "project/CourseActions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QPushButton;
class QWidget;

namespace vlm {

using TAskFile = std::function<std::optional<std::filesystem::path>(const TFileQuestion&)>;
// The folder picker, opened at the given folder.
using TAskFolder =
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>;

struct TWizardDialogs {
    TAskFile askFile;
    TAskFolder askFolder;
};

// The user's documents folder (cp1250 path text), the wizards' default.
std::string DocumentsFolderText();

// An editable box holding the history, showing `text`.
QComboBox* HistoryCombo(const char* name, const std::vector<std::string>& history,
                        const std::string& text, QWidget* parent);
// The browse button of a destination box.
QPushButton* BrowseButton(QWidget* parent);
// Current text of a box as cp1250.
std::string ComboText(const QComboBox& box);
void SetComboText(QComboBox& box, const std::filesystem::path& path);

// The browse button asks for a package or report file (save question) and
// puts the answer into the box.
void BrowseForFile(QPushButton& button, QComboBox& box, TAskFile askFile, const char* filterKey,
                   const char* suffix);
// The browse button opens the folder picker at the box's folder.
void BrowseForFolder(QPushButton& button, QComboBox& box, TAskFolder askFolder,
                     std::function<void(const std::filesystem::path&)> chosen = {});

} // namespace vlm
