#pragma once
// The Help menu's commands: help pages and web pages handed to the desktop's
// browser, the about window, the keyboard shortcuts and the update check.

namespace vlm {

class TGuiSession;
class TfrmMain;

void ConnectHelpActions(TfrmMain& window, TGuiSession& session);

} // namespace vlm
