#pragma once
// A text file shown read-only in a window of its own (the keyboard
// shortcuts): the file is cp1250 text, as the program's help files are.

#include <QDialog>

#include <filesystem>

namespace vlm {

class TfrmTextView : public QDialog {
    Q_OBJECT
public:
    TfrmTextView(const QString& caption, const std::filesystem::path& file,
                 const QString& closeText, QWidget* parent = nullptr);
};

} // namespace vlm
