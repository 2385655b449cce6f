#pragma once
// The standard property grid: one row per property of the class definition,
// a text field, a list or a field with a "..." button by the row's kind;
// integer fields take only the keys the core allows.

#include "designer/DesignerDialogs.h"
#include "designer/ElementStd.h"

#include <QDialog>

#include <vector>

class QWidget;

namespace vlm {

class TLanguage;

class TfrmElementStd : public QDialog {
public:
    // Throws EStdGrid when the rows cannot be built.
    TfrmElementStd(const TjanXMLNode& classDefinition, const TjanXMLNode& element,
                   TDesignerDialogs dialogs, const TLanguage& lang, QWidget* parent = nullptr);

    // The rows with the values the fields show.
    std::vector<TStdRow> Rows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeField(const TStdRow& row, QWidget* box);

    std::vector<TStdRow> rows_;
    std::vector<QWidget*> fields_;
    TDesignerDialogs dialogs_;
};

} // namespace vlm
