#include "designer/ElementEditors.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/Encoding.h"
#include "designer/DesignerSession.h"
#include "designer/EditorDialogs.h"
#include "designer/FormEditorElement.h"

#include <QApplication>

#include <filesystem>

namespace vlm {

namespace {

// The editor's changes as one undo step; the changed elements' frames follow.
bool ApplyAsOneStep(TDesignerSession& designer,
                    const std::function<std::vector<std::string>()>& apply) {
    std::vector<std::string> changed;
    designer.Change([&] { changed = apply(); });
    for (const std::string& key : changed)
        designer.MarkChanged(key);
    designer.RefreshChangedElements();
    return !changed.empty();
}

bool EditWithPage(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                  const std::filesystem::path& pageFile, QWidget* parent) {
    TjanXMLNode* document = designer.Document().DocumentNode();
    if (!document)
        return false;
    const std::filesystem::path resources = designer.CoursePaths().CourseResourcesDir;
    std::unique_ptr<TFormEditorElement> form;
    try {
        form = std::make_unique<TFormEditorElement>(
            session, *document, element.GetAttributeText("globalIndex"), pageFile,
            PathToCp1250(resources), MakeDesignerDialogs(session, resources, parent), parent);
    } catch (const std::exception& failure) {
        session.Prompt().MessageBox({}, failure.what(), DialogType::Error, kButtonsOK);
        return false;
    }
    if (form->exec() != QDialog::Accepted)
        return false;
    return ApplyAsOneStep(designer, [&] { return form->Confirm(); });
}

} // namespace

bool EditElementProperties(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                           QWidget* parent) {
    const TComponentItem* item = session.Library().FindByName(element.Name());
    if (!item)
        return false;
    return EditWithPage(session, designer, element, item->EditorFile, parent);
}

bool EditElementStyle(TGuiSession& session, TDesignerSession& designer, TjanXMLNode& element,
                      QWidget* parent) {
    const TComponentItem* item = session.Library().FindByName(element.Name());
    if (!item || !std::filesystem::is_regular_file(item->StyleFile))
        return false;
    return EditWithPage(session, designer, element, item->StyleFile, parent);
}

} // namespace vlm
