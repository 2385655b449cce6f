#pragma once
// The main window's program commands: exit, the project panel, the
// language switch, the program and grid options, the stored view options and
// the program inspector.

namespace vlm {

class TGuiSession;
class TfrmMain;

void ConnectProgramActions(TfrmMain& window, TGuiSession& session);

} // namespace vlm
