/*
 * A dialog that asks for a new name when an imported file's name is taken. It shows the old name
 * read-only and the proposed name editable. A button copies the old name back into the edit.
 * NewName returns whatever is in the edit when the caller reads it.
 */
#include "resources/ResourcesNewNameForm.h"

#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vlm {

TfrmResourcesNewName::TfrmResourcesNewName(const std::string& oldName, const std::string& proposal,
                                           const TLanguage& lang, QWidget* parent)
    : QDialog(parent), oldName_(new QLineEdit(ToQt(oldName), this)),
      newName_(new QLineEdit(ToQt(proposal), this)) {
    setObjectName("frmResourcesNewName");
    oldName_->setObjectName("edOldName");
    oldName_->setReadOnly(true);
    newName_->setObjectName("edNewName");
    auto* info = new QLabel(this);
    info->setObjectName("lbInfo");
    info->setWordWrap(true);
    auto* oldLabel = new QLabel(this);
    oldLabel->setObjectName("lbOldName");
    auto* newLabel = new QLabel(this);
    newLabel->setObjectName("lbNewName");
    // The buddy links the new-name label's shortcut to the edit.
    newLabel->setBuddy(newName_);
    auto* useOld = new QPushButton(this);
    useOld->setObjectName("btnOldName");
    // Putting the old name back lets the caller go on to its overwrite confirmation.
    connect(useOld, &QPushButton::clicked, this, [this] { newName_->setText(oldName_->text()); });
    auto* form = new QFormLayout;
    form->addRow(oldLabel, oldName_);
    form->addRow(newLabel, newName_);
    form->addRow(QString(), useOld);
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(form);
    layout->addLayout(buttons.row);
    resize(440, 200);
    // The labels and button are created without text. Translation runs last, once every object
    // name is set.
    TranslateWindow(*this, lang);
}

std::string TfrmResourcesNewName::NewName() const {
    // The text is returned as typed; the caller checks whether the name is usable.
    return FromQt(newName_->text());
}

} // namespace vlm
