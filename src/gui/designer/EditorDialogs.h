#pragma once
// The dialogs page scripts may open: Qt's colour dialog and the resource
// manager in pick mode, parented to the editor that asks.

#include "designer/DesignerDialogs.h"

#include <filesystem>

class QWidget;

namespace vlm {

class TGuiSession;

TDesignerDialogs MakeDesignerDialogs(TGuiSession& session,
                                     const std::filesystem::path& courseResourcesDir,
                                     QWidget* parent);

// The folders whose pages get the `external` object: the program's and the
// user's components.
std::vector<std::filesystem::path> BridgeFolders(const TGuiSession& session);

} // namespace vlm
