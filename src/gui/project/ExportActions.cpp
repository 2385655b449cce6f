/*
 * Runs the main window's export commands. Each one first writes the designer's page, copies the
 * tree's order into the project and saves the course, then opens its target's wizard; once the
 * wizard is accepted, Run hands the wizard's options to a core command. Run snapshots every path
 * the target writes, makes the progress window application-modal and gives the command a progress
 * that throws TRunStopped at its next step once the window reports cancelled. A stopped run has
 * the snapshots remove what was added. A finished run offers to open its folder, and a failed
 * result ends without a further message.
 */
#include "project/ExportActions.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/UserPrompt.h"
#include "app/VLMXConfig.h"
#include "common/DialogSelectDirectory.h"
#include "common/Encoding.h"
#include "common/ProgressForm.h"
#include "export/AiccCommand.h"
#include "export/AiccWizardForm.h"
#include "export/ExplorerWizardForm.h"
#include "export/ExportEnvironment.h"
#include "export/ExportPipeline.h"
#include "export/ReportProfiles.h"
#include "export/ResourcesWizardForm.h"
#include "export/ScenarioWizardForm.h"
#include "export/ScormWizardForm.h"
#include "export/ServerWizardForm.h"
#include "export/VLMExplorerCommand.h"
#include "export/VLMProject.h"
#include "export/VLMScenarioCommand.h"
#include "export/VLMScorm11Command.h"
#include "export/VLMServerCommand.h"
#include "project/CourseLifecycle.h"
#include "project/MainWindow.h"

#include <QApplication>

#include <system_error>

namespace vlm {

namespace fs = std::filesystem;

namespace {

// Thrown through the core's command when the user stops the run; not a
// std::exception, so no step of the run takes it for a failure of its own.
struct TRunStopped {};

// The progress window, ending the run at its next step once stopped.
class TStoppingProgress : public Progress {
public:
    // Only the four calls that move the bar check for a stop, after forwarding; Close and
    // Cancelled just forward and never throw.
    explicit TStoppingProgress(Progress& shown) : shown_(shown) {}
    void SetMax(int value) override {
        shown_.SetMax(value);
        Check();
    }
    void SetMin(int value) override {
        shown_.SetMin(value);
        Check();
    }
    void SetPosition(int value) override {
        shown_.SetPosition(value);
        Check();
    }
    void Step() override {
        shown_.Step();
        Check();
    }
    void Close() override { shown_.Close(); }
    bool Cancelled() const override { return shown_.Cancelled(); }

private:
    void Check() const {
        if (shown_.Cancelled())
            throw TRunStopped{};
    }
    Progress& shown_;
};

// Wizard options hold paths as text in code page 1250; this turns that text back into a path.
fs::path FromText(const std::string& text) {
    return PathFromCp1250(text);
}

} // namespace

// The path is made absolute so that the entries listed now and those listed later in RemoveAdded
// are spelled alike, whatever the working folder is by then.
TOutputSnapshot::TOutputSnapshot(const fs::path& output) : output_(fs::absolute(output)) {
    std::error_code ec;
    // For an existing folder, every entry below it is recorded; an error ends the listing early,
    // keeping what was read so far.
    existedAsFolder_ = fs::is_directory(output_, ec);
    if (existedAsFolder_) {
        for (auto it = fs::recursive_directory_iterator(output_, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            before_.insert(it->path());
        return;
    }
    if (fs::exists(output_, ec))
        return; // an existing package stays until a whole new one replaces it
    // For a missing path, this climbs to its topmost missing ancestor so that the folders the run
    // makes for it go too: output D:/out/course/pkg with only D:/out present gives D:/out/course.
    // The parent_path comparison stops the climb at a root, whose parent is itself.
    firstMade_ = output_;
    while (firstMade_.has_parent_path() && firstMade_.parent_path() != firstMade_ &&
           !fs::exists(firstMade_.parent_path(), ec))
        firstMade_ = firstMade_.parent_path();
}

bool TOutputSnapshot::RemoveAdded() const {
    std::error_code ec;
    // Nothing existed before the run, so the whole made tree goes, no earlier file is left, and
    // the result is false.
    if (!firstMade_.empty()) {
        fs::remove_all(firstMade_, ec);
        return false;
    }
    // An existing file that is not a folder: nothing is removed.
    if (!existedAsFolder_)
        return false;
    std::vector<fs::path> added;
    // Entries are collected first and removed afterwards, so the iterator never walks a tree being
    // deleted; an added folder is not descended into, because remove_all takes its contents with
    // it.
    for (auto it = fs::recursive_directory_iterator(output_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!before_.contains(it->path())) {
            added.push_back(it->path());
            if (it->is_directory(ec))
                it.disable_recursion_pending();
        }
    for (const fs::path& path : added)
        fs::remove_all(path, ec);
    return true;
}

TExportActions::TExportActions(TfrmMain& window, TGuiSession& session, TCourseLifecycle& lifecycle)
    : window_(window), session_(session), lifecycle_(lifecycle) {
    // The wizards' file and folder questions open real dialogs over the main window unless these
    // members are replaced.
    Dialogs.askFile = [this](const TFileQuestion& question) {
        return AskFileWithDialog(question, &window_);
    };
    Dialogs.askFolder = [this](const fs::path& start) {
        return TDialogSelectDirectory::Choose(start, session_.Language(), session_.Prompt(),
                                              &window_);
    };
    // Each menu action, found by its name, starts one export; both server actions share Server and
    // differ only in the exam flag.
    window_.On("actExportOfflineExplorer", [this] { Offline(); });
    window_.On("actExportAICC", [this] { Aicc(); });
    window_.On("actExportScorm", [this] { Scorm(); });
    window_.On("actExportVLMServer", [this] { Server(false); });
    window_.On("actExportVLMServerExam", [this] { Server(true); });
    window_.On("actExportScenario", [this] { Scenario(); });
    window_.On("actExportResources", [this] { Media(); });
}

void TExportActions::Prepare() {
    // The order matters: the page is saved before the tree is synced into the project, and both
    // before the course is saved, so the saved course holds the page and the tree order.
    SavePage();
    lifecycle_.Tree.SyncToProject(lifecycle_.Project);
    lifecycle_.AutoSaveCourse();
}

void TExportActions::Run(const fs::path& output, const fs::path& folder,
                         const std::function<TExportResult(const TExportEnvironment&)>& execute,
                         const std::vector<fs::path>& alsoWritten) {
    QApplication::processEvents(); // the wizard's window goes before the work starts
    // The output's snapshot is taken before the command can write anything; the snapshots of the
    // extra paths follow, all before execute starts.
    std::vector<TOutputSnapshot> snapshots{TOutputSnapshot(output)};
    // One export at a time: while it runs and lets events through, only the
    // progress window takes input (Escape), so no command can close the
    // course or start another export under it.
    struct TModalProgress {
        QWidget& form;
        explicit TModalProgress(QWidget& f) : form(f) {
            form.setWindowModality(Qt::ApplicationModal);
        }
        ~TModalProgress() { form.setWindowModality(Qt::NonModal); }
    } modal{window_.Progress()};
    for (const fs::path& path : alsoWritten)
        snapshots.emplace_back(path);
    // The command gets this wrapper, so its progress calls raise TRunStopped once the window is
    // cancelled.
    TStoppingProgress progress(window_.Progress());
    const TExportEnvironment env{
        lifecycle_.Project,  lifecycle_.Paths,  session_.Paths(), session_.Config(),
        &session_.Library(), session_.Prompt(), progress};
    UserPrompt& prompt = session_.Prompt();
    TExportResult result;
    try {
        result = execute(env);
    } catch (const TRunStopped&) {
        window_.Progress().Close();
        bool kept = false;
        // RemoveAdded comes first in the or, so every snapshot is cleaned even after one has
        // reported kept files; any kept folder selects the message that says so.
        for (const TOutputSnapshot& snapshot : snapshots)
            kept = snapshot.RemoveAdded() || kept;
        prompt.MessageDlg(LangText(kept ? "EXPORT_STOPPED_FOLDER_KEPT" : "EXPORT_STOPPED"),
                          DialogType::Information, kButtonsOK);
        return;
    }
    if (!result.Ok())
        return; // ended by the user's answer, or the failure was told
    // The message names output, while Yes opens folder; for the SCORM, server and scenario exports
    // that folder is output's parent.
    if (prompt.MessageDlg(FormatExportMessage("EXPORT_DONE_OPEN_FOLDER", PathToCp1250(output)),
                          DialogType::Information, kButtonsYesNo) == mrYes)
        session_.Desktop().Open(folder);
}

void TExportActions::Offline() {
    Prepare();
    TExplorerWizard model =
        TExplorerWizard::Open(session_.Settings(), DesignTemplateNames(session_.ProgramDir()),
                              session_.Config().DefaultTemplatesDesign, DocumentsFolderText());
    TfrmExplorerWizard wizard(model, session_.Settings(), session_.Language(), Dialogs, &window_);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // The destination is both the path written and the folder offered afterwards.
    const fs::path output = FromText(wizard.Options().destination);
    // The lambda holds wizard by reference, which stays valid because Run calls it before
    // returning.
    Run(output, output, [&](const TExportEnvironment& env) {
        TVLMExplorerCommand command(env);
        return command.Execute(wizard.Options());
    });
}

void TExportActions::Aicc() {
    Prepare();
    TAiccWizard model = TAiccWizard::Open(
        session_.Settings(), DesignTemplateNames(session_.ProgramDir()),
        session_.Config().DefaultTemplatesDesign, DocumentsFolderText(),
        {LangText("EXPORT_AICC_PROFILE_DEFAULT"), LangText("EXPORT_AICC_PROFILE_LEO")});
    TfrmAiccWizard wizard(model, session_.Settings(), session_.Language(), Dialogs, &window_);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const fs::path output = FromText(wizard.Options().destination);
    Run(output, output, [&](const TExportEnvironment& env) {
        TVLMAicc command(env);
        return command.Execute(wizard.Options());
    });
}

void TExportActions::Scorm() {
    Prepare();
    TScormWizard model = TScormWizard::Open(session_.Settings(), DocumentsFolderText());
    TfrmScorm11 wizard(model, session_.Settings(), session_.Language(), Dialogs, &window_);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const fs::path output = FromText(wizard.Options().destination);
    // The folder offered is the one that holds the destination.
    Run(output, output.parent_path(), [&](const TExportEnvironment& env) {
        TVLMScorm11Command command(env, session_.random);
        return command.Execute(wizard.Options());
    });
}

void TExportActions::Server(bool exam) {
    Prepare();
    TServerWizard model = TServerWizard::Open(session_.Settings(), DocumentsFolderText());
    TfrmServerWizard wizard(model, session_.Settings(), session_.Prompt(), session_.Language(),
                            Dialogs, &window_);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const fs::path output = FromText(wizard.Options().destination);
    Run(output, output.parent_path(), [&](const TExportEnvironment& env) {
        // The exam flag, fixed by the action that started the export, picks the exam variant of
        // the server command.
        if (exam)
            return TVLMServerExamCommand(env, session_.random).Execute(wizard.Options());
        return TVLMServerCommand(env, session_.random).Execute(wizard.Options());
    });
}

void TExportActions::Scenario() {
    Prepare();
    TScenarioWizard model = TScenarioWizard::Open(
        session_.Settings(),
        ListReportProfiles(session_.ProgramDir(), session_.Config().LanguageCode,
                           session_.Paths().UserDataDir),
        ScenarioPresetDestination(PathToCp1250(lifecycle_.Project.Folder),
                                  lifecycle_.Project.Title),
        CourseLanguageCode(session_.Config()));
    TfrmScenario wizard(model, session_.Settings(), session_.Language(), Dialogs, &window_);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const fs::path output = FromText(wizard.Options().destination);
    // The report's pictures go to a folder beside it.
    Run(output, output.parent_path(),
        [&](const TExportEnvironment& env) {
            TVLMScenarioCommand command(env, &session_.Renderer(), session_.Library().Definitions(),
                                        session_.clock);
            return command.Execute(wizard.Options());
        },
        {output.parent_path() / "images"});
}

void TExportActions::Media() {
    Prepare();
    TExportResourcesWizard model = TExportResourcesWizard::Open(session_.Settings());
    TfrmExportResourcesWizard wizard(model, session_.Settings(), session_.Language(), Dialogs,
                                     &window_);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const fs::path output = FromText(wizard.Options().destination);
    Run(output, output, [&](const TExportEnvironment& env) {
        // The resources command is built from the project directly but gets env.progress, the
        // stopping wrapper, so Escape stops it as well.
        TExportResources command(lifecycle_.Project, lifecycle_.Paths, session_.Prompt(),
                                 env.progress);
        return command.Execute(wizard.Options());
    });
}

} // namespace vlm
