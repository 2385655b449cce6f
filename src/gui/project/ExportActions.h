#pragma once
// The export commands of the main window: the course tree is copied into
// the project and the course saved, the target's wizard asks, and the
// core's command runs with the progress window. Escape on the progress
// window stops the run and removes what it had written; a finished run
// names what it wrote and offers to open its folder.

#include "export/WizardControls.h"

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace vlm {

class Progress;
class TCourseLifecycle;
class TGuiSession;
class TfrmMain;
struct TExportEnvironment;
struct TExportResult;

// What was below an output path before a run, so that a stopped run can
// take away what it added: a path that did not exist goes whole (with the
// folders made for it); in an existing folder the entries that were not
// there before go.
class TOutputSnapshot {
public:
    explicit TOutputSnapshot(const std::filesystem::path& output);
    // Removes what was added; true when files there before were left as the
    // run wrote them (an existing folder written into).
    bool RemoveAdded() const;

private:
    std::filesystem::path output_;
    std::filesystem::path firstMade_; // the topmost folder or file the run may make
    std::set<std::filesystem::path> before_;
    bool existedAsFolder_ = false;
};

class TExportActions {
public:
    TExportActions(TfrmMain& window, TGuiSession& session, TCourseLifecycle& lifecycle);

    // The file and folder questions of the wizards; tests answer them instead.
    TWizardDialogs Dialogs;
    // Writes the designer's changed page first, so the export reads it.
    std::function<void()> SavePage = [] {};

private:
    // The course as the exports read it: tree order in the project, saved.
    void Prepare();
    // Runs the target with the progress window; `output` is the file or
    // folder it writes (and `alsoWritten` what else it writes beside it),
    // `folder` what to offer to open afterwards.
    void Run(const std::filesystem::path& output, const std::filesystem::path& folder,
             const std::function<TExportResult(const TExportEnvironment&)>& execute,
             const std::vector<std::filesystem::path>& alsoWritten = {});

    void Offline();
    void Aicc();
    void Scorm();
    void Server(bool exam);
    void Scenario();
    void Media();

    TfrmMain& window_;
    TGuiSession& session_;
    TCourseLifecycle& lifecycle_;
};

} // namespace vlm
