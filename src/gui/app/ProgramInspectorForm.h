#pragma once
// The program inspector (frmProgramInspector, Debug menu): the widgets of a
// window as a tree (class, object name, geometry, visible) and the facts of
// this run, for finding out what a user's program is doing.

#include <QDialog>

#include <filesystem>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace vlm {

class TLanguage;

struct TRunFacts {
    std::filesystem::path programDir;
    std::filesystem::path userDataDir;
    std::filesystem::path runDir;
    std::string languageCode;
    std::filesystem::path courseFile; // empty when no course is open
};

class TfrmProgramInspector : public QDialog {
    Q_OBJECT
public:
    TfrmProgramInspector(const QWidget& inspected, const TRunFacts& facts, const TLanguage& lang,
                         QWidget* parent = nullptr);

    QTreeWidget& Widgets() { return *widgets_; }
    QTreeWidget& Facts() { return *facts_; }

private:
    void AddWidget(const QWidget& widget, QTreeWidgetItem* parent);

    QTreeWidget* widgets_;
    QTreeWidget* facts_;
};

} // namespace vlm
