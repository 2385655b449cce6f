#pragma once
// The main window's program commands: exit, the project panel, the
// language switch, the program and grid options and the stored view options.

namespace vlm {

class TGuiSession;
class TfrmMain;

void ConnectProgramActions(TfrmMain& window, TGuiSession& session);

} // namespace vlm
