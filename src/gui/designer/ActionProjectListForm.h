#pragma once
// The page picker of page jumps: the course tree as a tree, the course
// itself not acceptable; the chosen page's number is the parameter.

#include "project/Project.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace vlm {

class TLanguage;

class TfrmActionProjectList : public QDialog {
public:
    // `items` in tree order, the course first; `selected` the course tree's
    // selection among them.
    TfrmActionProjectList(std::vector<TProjectItem> items, std::size_t selected,
                          const std::string& parameter, const TLanguage& lang,
                          QWidget* parent = nullptr);

    QTreeWidget& Tree() { return *tree_; }
    const std::optional<std::string>& Result() const { return result_; }

    void accept() override;

private:
    std::vector<TProjectItem> items_;
    QTreeWidget* tree_;
    std::vector<QTreeWidgetItem*> nodes_; // by index into items_
    std::optional<std::string> result_;
};

} // namespace vlm
