/*
 * Builds the one-page save-as-template wizard and turns its fields into a TXMTRequest. Finish is
 * offered when FinishAllowed holds, and that check runs again through UpdateButtons whenever the
 * name, the group or the all-courses box changes. Finish writes the template with
 * SaveAsPageTemplate and keeps the written path, which Run returns after the wizard is accepted.
 */
#include "designer/ExportToXMTWizard.h"

#include "app/GuiSession.h"
#include "app/UserPrompt.h"
#include "common/QtText.h"
#include "page/xmp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vlm {

namespace {

// The label is bound to its field as buddy, so its mnemonic moves focus to the field.
QLabel* Caption(const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TVLMExportToXMT::TVLMExportToXMT(const TXMPDocument& page, const TXMTPlaces& places,
                                 TGuiSession& session, QWidget* parent)
    : TWizardForm("VLMExportToXMT", session.Language(), parent), page_(page), places_(places),
      session_(session), name_(new QLineEdit(this)), author_(new QLineEdit(this)),
      version_(new QLineEdit(this)), description_(new QPlainTextEdit(this)),
      forAll_(new QCheckBox(this)), group_(new QLineEdit(this)) {
    name_->setObjectName("edName");
    author_->setObjectName("edAuthor");
    version_->setObjectName("edVersion");
    description_->setObjectName("memDescription");
    forAll_->setObjectName("cbForAllCourses");
    group_->setObjectName("edGroup");
    // The group applies only to templates for all courses; the box's toggle enables it.
    group_->setEnabled(false);

    QWidget* sheet = AddPage();
    auto* form = new QFormLayout;
    form->addRow(Caption("lbName", name_, sheet), name_);
    form->addRow(Caption("lbAuthor", author_, sheet), author_);
    form->addRow(Caption("lbVersion", version_, sheet), version_);
    form->addRow(Caption("lbDescription", description_, sheet), description_);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(form, 1);
    layout->addWidget(forAll_);
    auto* groupForm = new QFormLayout;
    groupForm->addRow(Caption("lbGroup", group_, sheet), group_);
    layout->addLayout(groupForm);

    // Only the name and the group trigger a fresh completeness check; author, version and
    // description do not.
    for (QLineEdit* edit : {name_, group_})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(forAll_, &QCheckBox::toggled, this, [this](bool on) {
        group_->setEnabled(on);
        UpdateButtons();
    });
    resize(520, 420);
    Translate();
}

TXMTRequest TVLMExportToXMT::Request() const {
    TXMTRequest request;
    request.Name = FromQt(name_->text());
    request.Author = FromQt(author_->text());
    request.Version = FromQt(version_->text());
    request.Description = FromQt(description_->toPlainText());
    request.ForAllCourses = forAll_->isChecked();
    // The group stays empty unless the template is for all courses, even when text remains in the
    // disabled field.
    if (request.ForAllCourses)
        request.Group = FromQt(group_->text());
    return request;
}

bool TVLMExportToXMT::FinishAllowed() const {
    return XMTRequestComplete(Request());
}

bool TVLMExportToXMT::Finish() {
    try {
        // written_ is set only when the save returns; any exception leaves it as it was.
        written_ = SaveAsPageTemplate(page_, Request(), places_, session_.guids, session_.Prompt(),
                                      session_.clock);
    } catch (const Abort&) {
        // Abort means the prompt has already dealt with it; the wizard stays open.
        return false; // told already
    } catch (const std::exception& e) {
        // Nothing typed is lost: the wizard stays open.
        session_.Prompt().MessageDlg(e.what(), DialogType::Error, kButtonsOK);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> TVLMExportToXMT::Run(const TXMPDocument& page,
                                                          const TXMTPlaces& places,
                                                          TGuiSession& session, QWidget* parent) {
    TVLMExportToXMT wizard(page, places, session, parent);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    return wizard.Written();
}

std::optional<std::filesystem::path> TVLMExportToXMT::Run(const std::filesystem::path& pageFile,
                                                          const TXMTPlaces& places,
                                                          TGuiSession& session, QWidget* parent) {
    // The document gets the library's definitions before the file is read.
    TXMPDocument page(session.guids, session.Prompt(), session.clock);
    page.SetDefinitions(session.Library().Definitions());
    page.LoadFromFile(pageFile);
    // A file that does not load leaves no document node, and the template wizard is not opened.
    if (!page.DocumentNode())
        return std::nullopt; // told by the document
    return Run(page, places, session, parent);
}

} // namespace vlm
