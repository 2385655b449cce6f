/*
 * Opens the editors the design surface offers on an element and carries an accepted editor's
 * result into the designer's document. The property, style and grid editors look up the element's
 * class in the component library and build a modal dialog. The actions editor builds a model over
 * the document and its definitions. Only when a dialog is accepted does the edit go through
 * ApplyAsOneStep, which wraps it in one designer.Change call, marks each returned "globalIndex"
 * key changed and refreshes those frames. A dialog that fails to build is reported in an error
 * message box and gives false.
 */
#include "designer/ElementEditors.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/Encoding.h"
#include "designer/DesignerSession.h"
#include "designer/EditorDialogs.h"
#include "designer/FormEditorElement.h"

#include "designer/ActionDefinitions.h"
#include "designer/ActionProjectListForm.h"
#include "designer/ActionsForm.h"
#include "designer/ActionsParamForm.h"
#include "designer/ElementStdForm.h"

#include <QApplication>

#include <filesystem>

namespace vlm {

namespace {

// The editor's changes as one undo step; the changed elements' frames follow.
bool ApplyAsOneStep(TDesignerSession& designer,
                    const std::function<std::vector<std::string>()>& apply) {
    // The keys are filled inside the Change callback, so they come from the same pass that forms
    // the undo step; marking and refreshing wait until that step has closed.
    std::vector<std::string> changed;
    designer.Change([&] { changed = apply(); });
    for (const std::string& key : changed)
        designer.MarkChanged(key);
    designer.RefreshChangedElements();
    // True only when at least one key came back: an accepted editor that changed nothing still
    // passes through Change but gives false.
    return !changed.empty();
}

// Used by the property and style editors alike: the form works over the document for the element's
// "globalIndex", and the resources folder is passed as CP1250 text.
bool EditWithPage(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                  const std::filesystem::path& pageFile, QWidget* parent) {
    TjanXMLNode* document = designer.Document().DocumentNode();
    // With no loaded document there is nothing to edit and no dialog is shown.
    if (!document)
        return false;
    const std::filesystem::path resources = designer.CoursePaths().CourseResourcesDir;
    std::unique_ptr<TFormEditorElement> form;
    // The form's constructor prepares and loads the page, so a page that cannot be read or
    // prepared throws here and is reported before any dialog appears.
    try {
        form = std::make_unique<TFormEditorElement>(
            session, *document, element.GetAttributeText("globalIndex"), pageFile,
            PathToCp1250(resources), MakeDesignerDialogs(session, resources, parent), parent);
    } catch (const std::exception& failure) {
        session.Prompt().MessageBox({}, failure.what(), DialogType::Error, kButtonsOK);
        return false;
    }
    // Cancel leaves the document untouched; Confirm runs only after OK.
    if (form->exec() != QDialog::Accepted)
        return false;
    return ApplyAsOneStep(designer, [&] { return form->Confirm(); });
}

} // namespace

bool EditElementProperties(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                           QWidget* parent) {
    // An element whose name matches no library class has no property page: false, with no message.
    const TComponentItem* item = session.Library().FindByName(element.Name());
    if (!item)
        return false;
    return EditWithPage(session, designer, element, item->EditorFile, parent);
}

bool EditElementStyle(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                      QWidget* parent) {
    const TComponentItem* item = session.Library().FindByName(element.Name());
    // A class may have no style page; a missing style file gives a quiet false.
    if (!item || !std::filesystem::is_regular_file(item->StyleFile))
        return false;
    return EditWithPage(session, designer, element, item->StyleFile, parent);
}

bool EditElementStd(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                    QWidget* parent) {
    const TComponentItem* item = session.Library().FindByName(element.Name());
    // The grid's rows are built from the class definition node, so a class without one cannot be
    // edited this way.
    if (!item || !item->ClassNode)
        return false;
    std::unique_ptr<TfrmElementStd> form;
    try {
        form = std::make_unique<TfrmElementStd>(
            *item->ClassNode, element,
            MakeDesignerDialogs(session, designer.CoursePaths().CourseResourcesDir, parent),
            session.Language(), parent);
    } catch (const std::exception& failure) {
        session.Prompt().MessageBox({}, failure.what(), DialogType::Error, kButtonsOK);
        return false;
    }
    if (form->exec() != QDialog::Accepted)
        return false;
    // The grid edits this one element only, so at most this key is reported, and only when
    // ApplyStdRows says a value differed.
    const std::string key = element.GetAttributeText("globalIndex");
    return ApplyAsOneStep(designer, [&] {
        return ApplyStdRows(element, form->Rows()) ? std::vector<std::string>{key}
                                                   : std::vector<std::string>{};
    });
}

bool EditElementActions(TGuiSession& session, TDesignerSession& designer,
                        const TjanXMLNode* element, const std::vector<TProjectItem>& items,
                        std::size_t selected, QWidget* parent) {
    TjanXMLNode* document = designer.Document().DocumentNode();
    const TjanXMLNode* definitions = designer.Document().Definitions();
    if (!document || !definitions)
        return false;
    // For a null element the key stays empty, which points the model at the page record.
    std::optional<std::string> key;
    if (element)
        key = element->GetAttributeText("globalIndex");
    TActionsEditor model(*document, *definitions, session.Library(), key, ContentLanguage());
    // A null subject means the element or page record named by the key was not found.
    if (!model.Subject())
        return false;
    const TDesignerDialogs dialogs =
        MakeDesignerDialogs(session, designer.CoursePaths().CourseResourcesDir, parent);
    // Called by the actions form for one action's parameter; gives the new parameter text, or
    // nullopt to keep `current`.
    const auto ask = [&](const TjanXMLNode& action,
                         const std::string& current) -> std::optional<std::string> {
        // Nested dialogs take the active modal widget as owner, normally the actions form, rather
        // than `parent`, so they open above it.
        QWidget* owner = QApplication::activeModalWidget();
        if (ActionJumpsToPage(action)) {
            // Jump actions pick a page from the course tree's items, starting at the tree's
            // selection.
            TfrmActionProjectList picker(items, selected, current, session.Language(), owner);
            if (picker.exec() != QDialog::Accepted)
                return std::nullopt;
            return picker.Result();
        }
        // Any other action's parameter page is the file named by its "editorName", under
        // components/actions in the program folder.
        const std::filesystem::path page = session.ProgramDir() / "components" / "actions" /
                                           PathFromCp1250(action.GetAttributeText("editorName"));
        try {
            TfrmActionsParam form(session, page, current, items, dialogs, owner);
            if (form.exec() != QDialog::Accepted)
                return std::nullopt;
            return form.Value();
        } catch (const std::exception& failure) {
            session.Prompt().MessageBox({}, failure.what(), DialogType::Error, kButtonsOK);
            return std::nullopt;
        }
    };
    TfrmActions form(model, ask, session.Language(), parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The subject's key is read after the form has closed, the one element the actions change
    // reports.
    const std::string subject = model.Subject()->GetAttributeText("globalIndex");
    return ApplyAsOneStep(designer, [&] {
        return model.Confirm(*document) ? std::vector<std::string>{subject}
                                        : std::vector<std::string>{};
    });
}

} // namespace vlm
