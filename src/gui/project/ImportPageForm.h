#pragma once
// The page picker (frmImportPage): another course's tree, read only, from
// which the author picks a page to import or to link to.

#include <QDialog>

class QCheckBox;

namespace vlm {

class TCourseTreeView;
class TLanguage;
class TPagePicker;

class TfrmImportPage : public QDialog {
    Q_OBJECT
public:
    TfrmImportPage(TPagePicker& picker, const TLanguage& lang, QWidget* parent = nullptr);
    ~TfrmImportPage() override;
    void accept() override;
    TCourseTreeView& Tree() { return *tree_; }

    // Modal; true once a page was picked.
    static bool Pick(TPagePicker& picker, const TLanguage& lang, QWidget* parent);

private:
    TPagePicker& picker_;
    TCourseTreeView* tree_;
    QCheckBox* copyName_;
};

} // namespace vlm
