#pragma once
// The wizard base window: a header (lbCaption, lbText), pages without tabs
// and the row Help, Cancel, < Back, Next >, Finish. The caption carries the
// step ("step 1 of 2") while CaptionSteps is on. Descendants fill the pages
// and read their controls in Finish().

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vlm {

class TLanguage;

class TWizardForm : public QDialog {
    Q_OBJECT
public:
    TWizardForm(const char* name, const TLanguage& lang, QWidget* parent = nullptr);

    // A new page at the end; the caller gives it its layout.
    QWidget* AddPage();
    int PageCount() const;
    int PageIndex() const;
    void SetPage(int index);

    void SetVisibleButtonHelp(bool visible);
    bool CaptionSteps = true;
    QString CaptionStepsMask;

    // Finish is enabled while the descendant allows it; call after a change.
    void UpdateButtons();

protected:
    // The window's texts from its section and the buttons' from the base's;
    // called by descendants once their controls exist.
    void Translate();
    virtual bool FinishAllowed() const { return true; }
    // Reads the controls before the window closes with OK; false keeps it open.
    virtual bool Finish() { return true; }
    virtual void HelpRequested() {}

    QLabel* lbCaption;
    QLabel* lbText;

private:
    const TLanguage& lang_;
    QString caption_; // as designed, before the step is added
    QStackedWidget* pages_;
    QWidget* buttonBar_;
    QPushButton* btnHelp_;
    QPushButton* btnCancel_;
    QPushButton* btnBack_;
    QPushButton* btnNext_;
    QPushButton* btnFinish_;
};

} // namespace vlm
