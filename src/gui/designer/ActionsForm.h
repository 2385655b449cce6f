#pragma once
// The event actions editor: the subject's events, the targets and their
// actions, the connections as rows with their parameters, over the core's
// actions model. The page changes only when the caller confirms the model.

#include "designer/Actions.h"
#include "designer/DesignerDialogs.h"
#include "project/Project.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace vlm {

class TLanguage;

class TfrmActions : public QDialog {
public:
    // Asks for an action's parameter: the action definition and the current
    // parameter in, the new parameter out, nothing when the author cancelled.
    using TAskParameter = std::function<std::optional<std::string>(const TjanXMLNode& action,
                                                                   const std::string& current)>;

    TfrmActions(TActionsEditor& model, TAskParameter askParameter, const TLanguage& lang,
                QWidget* parent = nullptr);

    void accept() override;

private:
    void EventChosen();
    void TargetChosen();
    // False when the author cancelled the parameter question.
    bool AddChosen();
    void RowChosen();
    void EditParameter();
    void RemoveRow();
    void ShowRows();

    TActionsEditor& model_;
    TAskParameter askParameter_;
    QComboBox* events_;
    QComboBox* targets_;
    QComboBox* actions_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* editParam_;
    QTreeWidget* rows_;
    std::vector<TActionChoice> targetActions_;
};

} // namespace vlm
