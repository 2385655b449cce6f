/*
 * Builds the server package, either a course or an exam, in a temporary work folder and packs it
 * into the destination. It follows the same path as the SCORM 1.1 export and reuses its folder
 * preparation. Page facts are collected while the pages are built and handed to the manifest
 * writer, which then does not read the pages again. The exam flag picks the page template kind,
 * the LMS script and the manifest files together.
 */
#include "export/VLMServerCommand.h"

#include "app/UserPrompt.h"
#include "app/VLMVars.h"
#include "common/Encoding.h"
#include "export/CourseGuard.h"
#include "export/ExportPipeline.h"
#include "export/ImsManifest.h"
#include "export/PackageRun.h"
#include "export/PageSpool.h"
#include "export/VLMScorm11Command.h"

#include <system_error>

namespace vlm {

namespace fs = std::filesystem;

TVLMServerCommand::TVLMServerCommand(const TExportEnvironment& env, Random& random, bool exam)
    : env_(env), random_(random), exam_(exam),
      project_(env.project, env.course, env.program, env.config, env.components) {
    project_.LeaveMediaInCourse();
    project_.CollectPageFacts();
}

TExportResult TVLMServerCommand::Execute(const TServerOptions& options) {
    TProgressCloser closer(env_.progress);
    return RunWritingFiles(env_.prompt, [&]() -> TExportResult {
        const fs::path file = PathFromCp1250(options.destination);
        // An existing package was confirmed by the wizard; it is replaced when
        // the new one is whole.
        if (TExportResult r = GuardExport(env_.project, env_.course, file, env_.prompt); !r.Ok())
            return r;
        // Four steps are announced, and Assemble moves the position up to 3.
        env_.progress.SetMax(4);
        fs::path workDir;
        if (TExportResult r = PreparePackageFolders(file, random_, env_.prompt, workDir); !r.Ok())
            return r;
        TWorkFolder work(workDir);
        TPageSpool pages(work.Path());
        project_.SpoolPages(&pages);
        if (TExportResult r = Assemble(work.Path()); !r.Ok())
            return r;
        // Replace is always true, because the wizard already confirmed any existing file.
        return PackPackage(work.Path(), file, env_.prompt, true, env_.course.CourseResourcesDir,
                           pages);
    });
}

TExportResult TVLMServerCommand::Assemble(const fs::path& root) {
    Progress& progress = env_.progress;
    const fs::path exports = env_.program.ProgramDir / "exports";
    project_.CopyLayoutFolder(exports / "VLMServer" / "default", root);
    progress.SetPosition(1);
    project_.CopyLayoutFolder(exports / "_common_exports_files" / "default", root);
    try {
        if (!project_.WriteLexicon(root, progress))
            return ReportFailure(env_.prompt, WriteFailedMessage(root / "lexicon"));
        progress.SetPosition(2);
        // An exam uses template kind 5 and the exam LMS script; a course uses kind 4 and the SCORM
        // script.
        const LmsFilter filter = MakeLmsFilter(exam_ ? kExamLmsScript : kScormLmsScript);
        pages_ = project_.ExportPages(root, exam_ ? 5 : 4, filter);
        TImsManifest manifest(env_.project, env_.course.CourseDir, env_.prompt,
                              MetadataLanguage(project_.LanguageCode()));
        // The facts are moved out, so pages_.facts is empty afterwards.
        manifest.UsePageFacts(std::move(pages_.facts));
        manifest.WriteLom(root, root / "lom.xml");
        // An exam package gets the exam manifest plus imstype.xml; a course gets the server
        // manifest.
        if (exam_) {
            manifest.WriteExamManifest(root, root / "imsmanifest.xml");
            manifest.WriteExamTypeFile(root, "imstype.xml");
        } else {
            manifest.WriteServerManifest(root, root / "imsmanifest.xml");
        }
        // The request page is filtered with the same script as the pages.
        if (!project_.CopyLmsRequest(root, filter))
            return ReportFailure(
                env_.prompt, WriteFailedMessage(root / "pages" / "lmsrequest" / "lmsrequest.html"));
    } catch (const std::exception& e) {
        return ReportFailure(env_.prompt, e.what());
    }
    progress.SetPosition(3);
    // The scripts go to the folder that the filter's script tag points at: ../lms/ for an exam and
    // ../scorm/ for a course.
    if (exam_)
        CopyFixedFolder(exports / "js" / "vlmexam", root / "pages" / "lms");
    else
        CopyFixedFolder(exports / "js" / "scorm", root / "pages" / "scorm");
    return TExportResult::Done();
}

} // namespace vlm
