/*
 * Implements each `export` target as one Run function over a shared TExportRun. Constructing
 * TExportRun loads the component library, checks the course file, opens the course and syncs its
 * tree. Its destructor closes the course again. Each Run function opens the target's wizard on the
 * session settings and overrides the defaults the wizard chose with any command-line options. It
 * then executes the target's command with the options the wizard accepts. ExitCodeOf reports
 * skipped pages and turns the result status into an exit code. An unknown design or profile name
 * lists the valid ones and ends with kExitUsage.
 */
#include "ExportCommands.h"
#include "RenderCommand.h"

#include "CheckCommand.h"
#include "CliSession.h"
#include "CourseCommands.h"

#include "app/IniLang.h"
#include "app/VLMXConfig.h"
#include "common/Encoding.h"
#include "export/AiccCommand.h"
#include "export/ExportPipeline.h"
#include "export/ExportResources.h"
#include "export/PackageWizards.h"
#include "export/ReportProfiles.h"
#include "export/ScenarioWizard.h"
#include "export/VLMExplorerCommand.h"
#include "export/VLMProject.h"
#include "export/VLMScenarioCommand.h"
#include "export/VLMScorm11Command.h"
#include "export/VLMServerCommand.h"
#include "page/ClassDefinitions.h"
#include "page/ComponentsManager.h"
#include "project/CourseLifecycle.h"

namespace vlm::cli {

namespace fs = std::filesystem;

namespace {

// The open course and what every target is handed.
class TExportRun {
public:
    // The members are initialised in declaration order: session_, course_, then definitions_ (null
    // until the body), then library_. The body then fills definitions_ from the library.
    TExportRun(TCliSession& session, const TExportOptions& options)
        : session_(session),
          course_(session.prompt, session.clock, session.random, *session.progress),
          library_(session.prompt) {
        // Pages are built with the class defaults of what their elements lack.
        definitions_ = LoadComponentLibrary(library_, session.programDir, session.prompt,
                                            CurrentLanguage(), session.paths.UserDataDir);
        // A constructor that throws never runs ~TExportRun, so CloseCourse is not called for a
        // course that was never opened.
        if (!definitions_)
            throw Abort(); // told why; before the course is open, so nothing to close
        // One absolute path is used both for the check and for opening, so both read the same
        // file.
        const fs::path file = fs::absolute(options.file);
        // The check runs before the course is opened. With --strict, a finding throws here, before
        // anything is opened or written.
        CheckFirst(file, options.strict);
        // No export reads a digest: hashing the media again would cost more
        // than the export itself.
        course_.OpenCourse(file, TRegisterOnOpen::AsStored);
        ReportOpening(session, course_);
        // The tree is brought in line with the project before any target reads either of them.
        course_.Tree.SyncToProject(course_.Project);
    }
    // Every Run function ends through this destructor, including early kExitUsage returns and
    // exceptions from Execute. The course is therefore always closed once it was opened.
    ~TExportRun() { course_.CloseCourse(); }

    // A fresh environment is built from the open course, the session's paths and prompt, the
    // program config and the library on each call.
    TExportEnvironment Env() {
        return {course_.Project, course_.Paths,   session_.paths,    ProgramConfig(),
                &library_,       session_.prompt, *session_.progress};
    }
    const TCoursePaths& Paths() const { return course_.Paths; }
    const TProject& Project() const { return course_.Project; }
    const TjanXMLTree& Definitions() const { return *definitions_; }

private:
    // The course check of `check`, on the file as it is: its findings are
    // warnings here; with `strict` any of them ends the run before it writes.
    void CheckFirst(const fs::path& file, bool strict) {
        // The check uses its own TProject loaded from disk, separate from course_, which is not
        // open yet.
        TProject project(session_.prompt);
        project.LoadFromFile(file);
        const std::vector<TFinding> findings =
            CheckProject(project, {library_, definitions_.get(), session_.guids, session_.clock});
        // A course without findings passes silently.
        if (findings.empty())
            return;
        const std::string text = FindingsText(findings);
        if (!strict) {
            // Without --strict the findings are printed only as a message, and the export goes on.
            session_.output.Message(text);
            return;
        }
        session_.output.Important(text);
        // The count goes into the text, for example "(3)" for three findings. The exception leaves
        // the constructor, so the course is never opened.
        throw std::runtime_error(CliText("CLI_EXPORT_STRICT",
                                         "The course check found problems (%s); nothing "
                                         "was exported.",
                                         std::to_string(findings.size())));
    }

    TCliSession& session_;
    TCourseLifecycle course_;
    std::unique_ptr<TjanXMLTree> definitions_; // outlives the library that points into it
    TComponentsCollection library_;
};

std::string Destination(const std::string& output) {
    // Made absolute against the current directory and handed to the wizards in cp1250.
    return PathToCp1250(fs::absolute(output));
}

// A name the list does not hold is bad usage: the list is shown.
bool NameKnown(TCliSession& session, const std::vector<std::string>& names, const std::string& name,
               const std::string& key, const std::string& fallback) {
    // Matching is exact and case-sensitive on cp1250 names.
    for (const std::string& known : names)
        if (known == name)
            return true;
    std::string list;
    for (const std::string& known : names)
        list += "\n  " + known;
    // The message carries the unknown name and then one indented line for each known name.
    session.output.Important(CliText(key, fallback, name) + list);
    return false;
}

bool DesignKnown(TCliSession& session, const std::vector<std::string>& designs,
                 const std::string& name) {
    return NameKnown(session, designs, name, "CLI_DESIGN_NOT_FOUND",
                     "No export design \"%s\". Designs:");
}

int ExitCodeOf(TCliSession& session, const TExportResult& result,
               const TExportPagesReport* pages = nullptr) {
    // Skipped pages are reported whatever the status, so a Done export can still print this.
    if (pages && !pages->skippedIds.empty()) {
        std::string ids;
        for (int id : pages->skippedIds)
            ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        session.output.Important(
            CliText("CLI_EXPORT_PAGES_SKIPPED", "Pages not exported: %s", ids));
    }
    switch (result.status) {
    case TExportStatus::Done:
        return kExitDone;
    case TExportStatus::Cancelled:
        return kExitCancelled;
    case TExportStatus::Failed:
        // Failed, and any status not listed, gives kExitFailed.
        break;
    }
    return kExitFailed;
}

} // namespace

int RunExportOffline(TCliSession& session, const TExportOptions& options) {
    TExportRun run(session, options);
    TVLMExplorerCommand command(run.Env());
    // The wizard is opened on the course's design list, with the configured default design
    // preselected.
    TExplorerWizard wizard =
        TExplorerWizard::Open(session.settings, DesignTemplateList(command.Project()),
                              ProgramConfig().DefaultTemplatesDesign, {});
    if (options.design) {
        // Design names are compared in cp1250, as the wizard lists them.
        const std::string design = Utf8ToCp1250(*options.design);
        if (!DesignKnown(session, wizard.designs, design))
            return kExitUsage;
        wizard.SelectDesign(design);
    }
    // The destination is set last, so the value from -o replaces whatever the wizard restored from
    // settings.
    wizard.options.destination = Destination(options.output);
    // Accept hands over the options the wizard holds, which are passed straight to Execute.
    const TExportResult result = command.Execute(wizard.Accept(session.settings));
    return ExitCodeOf(session, result, &command.PagesReport());
}

int RunExportAicc(TCliSession& session, const TExportOptions& options) {
    TExportRun run(session, options);
    TVLMAicc command(run.Env());
    // Two AICC profiles are offered, default and "leo", in that order.
    TAiccWizard wizard = TAiccWizard::Open(
        session.settings, DesignTemplateList(command.Project()),
        ProgramConfig().DefaultTemplatesDesign, {},
        {LangText("EXPORT_AICC_PROFILE_DEFAULT"), LangText("EXPORT_AICC_PROFILE_LEO")});
    if (options.design) {
        const std::string design = Utf8ToCp1250(*options.design);
        if (!DesignKnown(session, wizard.designs, design))
            return kExitUsage;
        wizard.SelectDesign(design);
    }
    if (!options.profile.empty())
        wizard.SetProfile(options.profile == "leo" ? apLeo : apDefault);
    // multiSCO is changed only when given; otherwise the wizard's value stands.
    if (options.multiSCO)
        wizard.SetMultiSCO(*options.multiSCO);
    if (options.url)
        wizard.options.url = CourseText(session.output, *options.url);
    wizard.options.destination = Destination(options.output);
    const TExportResult result = command.Execute(wizard.Accept(session.settings));
    return ExitCodeOf(session, result, &command.PagesReport());
}

int RunExportScorm(TCliSession& session, const TExportOptions& options) {
    TExportRun run(session, options);
    // The SCORM wizard has no design choice; only the destination and the three SCORM options are
    // overridden.
    TScormWizard wizard = TScormWizard::Open(session.settings, {});
    wizard.options.destination = Destination(options.output);
    if (options.schemaLocation)
        wizard.options.schemaLocation = CourseText(session.output, *options.schemaLocation);
    if (options.urlPath)
        wizard.options.urlPath = CourseText(session.output, *options.urlPath);
    // cmiAdapter is always copied, so the flag's absence turns the adapter off.
    wizard.options.cmiAdapter = options.cmiAdapter;
    TVLMScorm11Command command(run.Env(), session.random);
    const TExportResult result = command.Execute(wizard.Accept(session.settings));
    return ExitCodeOf(session, result, &command.PagesReport());
}

int RunExportServer(TCliSession& session, const TExportOptions& options, bool exam) {
    TExportRun run(session, options);
    TServerWizard wizard = TServerWizard::Open(session.settings, {});
    wizard.options.destination = Destination(options.output);
    // No to replacing an existing package leaves the wizard open: here the run ends.
    if (!wizard.Finish(session.settings, session.prompt))
        return kExitCancelled;
    // The exam and the plain server package share the wizard and its options and differ only in
    // the command run.
    if (exam) {
        TVLMServerExamCommand command(run.Env(), session.random);
        const TExportResult result = command.Execute(wizard.options);
        return ExitCodeOf(session, result, &command.PagesReport());
    }
    TVLMServerCommand command(run.Env(), session.random);
    const TExportResult result = command.Execute(wizard.options);
    return ExitCodeOf(session, result, &command.PagesReport());
}

int RunExportScenario(TCliSession& session, const TExportOptions& options) {
    TExportRun run(session, options);
    TScenarioWizard wizard =
        TScenarioWizard::Open(session.settings,
                              ListReportProfiles(session.programDir, ProgramConfig().LanguageCode,
                                                 session.paths.UserDataDir),
                              Destination(options.output), CourseLanguageCode(ProgramConfig()));
    // The profile is looked up by its cp1250 name among the profiles the wizard listed.
    if (options.reportProfile) {
        const std::string name = Utf8ToCp1250(*options.reportProfile);
        std::vector<std::string> names;
        for (const TReportObj& profile : wizard.profiles)
            names.push_back(profile.Name);
        if (!NameKnown(session, names, name, "CLI_PROFILE_NOT_FOUND",
                       "No report profile \"%s\". Profiles:"))
            return kExitUsage;
        // The loop does not stop at the first match. With two profiles of the same name, the last
        // one is selected.
        for (std::size_t i = 0; i < wizard.profiles.size(); ++i)
            if (wizard.profiles[i].Name == name) {
                wizard.profileIndex = static_cast<int>(i);
                wizard.options.profile = wizard.profiles[i];
            }
    }
    // The destination from -o is set on the options, whatever the wizard took from the value it
    // was opened with.
    wizard.options.destination = Destination(options.output);
    // Accept fails when no profile is available to take.
    if (!wizard.Accept(session.settings)) {
        session.output.Important(CliText("CLI_PROFILE_NONE", "There is no report profile."));
        return kExitFailed;
    }
    // The scenario command gets the session renderer and the class definitions in addition to the
    // environment.
    TVLMScenarioCommand command(run.Env(), SessionRenderer(session), &run.Definitions(),
                                session.clock);
    // No pages report is passed, so no skipped ids are printed for this target.
    return ExitCodeOf(session, command.Execute(wizard.options));
}

int RunExportMedia(TCliSession& session, const TExportOptions& options) {
    TExportRun run(session, options);
    TExportResourcesWizard wizard = TExportResourcesWizard::Open(session.settings);
    wizard.options.destination = Destination(options.output);
    // The media copy runs on the course project and its paths directly, not on the export
    // environment.
    TExportResources command(run.Project(), run.Paths(), session.prompt, *session.progress);
    const TExportResult result = command.Execute(wizard.Accept(session.settings));
    const TMediaExportReport& report = command.Report();
    // The copied count is always printed; the kept and failed counts only when they are non-zero.
    session.output.Message(
        CliText("CLI_MEDIA_COPIED", "Media files copied: %s", std::to_string(report.copied)));
    if (report.kept)
        session.output.Message(
            CliText("CLI_MEDIA_KEPT", "Existing files kept: %s", std::to_string(report.kept)));
    if (report.failed)
        session.output.Important(
            CliText("CLI_MEDIA_FAILED", "Files not copied: %s", std::to_string(report.failed)));
    // The counts above are informational; the exit code comes from the result status alone.
    return ExitCodeOf(session, result);
}

} // namespace vlm::cli
