/*
 * Builds the callbacks through which the designer opens dialogs: a colour chooser that converts
 * between TColor's packed bytes and QColor, and a resource picker that forwards to PickResource.
 * Both give their dialog the active modal widget as parent when there is one, else the window
 * passed in.
 */
#include "designer/EditorDialogs.h"

#include "app/GuiSession.h"
#include "resources/ResourcesForm.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>

namespace vlm {

namespace {

// The dialog that asked (an editor is modal), else the given parent.
QWidget* Owner(const QPointer<QWidget>& parent) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return parent.data();
}

} // namespace

TDesignerDialogs MakeDesignerDialogs(TGuiSession& session,
                                     const std::filesystem::path& courseResourcesDir,
                                     QWidget* parent) {
    TDesignerDialogs dialogs;
    // Held as a QPointer so that the lambdas see null instead of a dangling widget if the parent
    // goes first; Owner then yields no parent.
    QPointer<QWidget> owner(parent);
    dialogs.chooseColor = [owner](TColor initial) -> std::optional<TColor> {
        // TColor keeps red in the low byte.
        QColorDialog dialog(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF),
                            Owner(owner));
        dialog.setObjectName("dlgColor");
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QColor chosen = dialog.selectedColor();
        // Packs the choice back with red lowest, e.g. red 0x12, green 0x34, blue 0x56 gives
        // 0x563412.
        return static_cast<TColor>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
    };
    // The session is captured by reference and must outlive the dialogs; the resources folder is
    // captured by copy.
    dialogs.chooseResource = [&session, courseResourcesDir,
                              owner](const std::string& fileName,
                                     int mode) -> std::optional<std::string> {
        return PickResource(session, courseResourcesDir, fileName, mode, Owner(owner));
    };
    return dialogs;
}

std::vector<std::filesystem::path> BridgeFolders(const TGuiSession& session) {
    return {session.ProgramDir() / "components",
            session.ProgramDir() / "user_defined" / "components"};
}

} // namespace vlm
