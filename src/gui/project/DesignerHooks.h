#pragma once
// What the main window asks of the page designer, which docks into it: its
// part of the commands' state, whether it still draws element contents,
// and closing and opening its page when the tree's selection changes. All
// are empty while no designer is docked.

#include "designer/CommandEnabling.h"
#include "project/PageKind.h"

#include <functional>

namespace vlm {

struct TDesignerHooks {
    // Fills the designer's fields of the snapshot (visible, element selected, ...).
    std::function<void(TCommandSnapshot&)> snapshot;
    // Element frames are still being drawn: the tree keeps its selection.
    std::function<bool()> previewsPending;
    // Saves and closes the page it shows.
    std::function<void()> closePage;
    // Makes and opens a designed page.
    TPageKindSteps kind;
};

} // namespace vlm
