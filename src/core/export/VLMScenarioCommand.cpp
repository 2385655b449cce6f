/*
 * Writes the scenario report, an RTF file, from a profile's RTF and INI templates. Each page the
 * report shows is pictured by building a designer preview page and rendering it at 800×600.
 * Execute first guards the export and confirms an overwrite of an existing file, or creates the
 * destination folder. It then has WriteScenarioReport stream the lines that TCourseTemplate::Build
 * produces into an atomic writer. The renderer may be null, and then no page gets a picture.
 */
#include "export/VLMScenarioCommand.h"

#include "app/UserPrompt.h"
#include "common/Encoding.h"
#include "common/FileWrite.h"
#include "common/FilesTools.h"
#include "export/CourseGuard.h"
#include "export/ExportPipeline.h"
#include "render/PageOutputs.h"
#include "render/PageRenderer.h"

#include <system_error>

namespace vlm {

namespace fs = std::filesystem;

TVLMScenarioCommand::TVLMScenarioCommand(const TExportEnvironment& env, PageRenderer* renderer,
                                         const TjanXMLNode* definitions, const Clock& clock)
    : env_(env), renderer_(renderer), definitions_(definitions), clock_(clock) {}

std::optional<TRgbBitmap> TVLMScenarioCommand::Shoot(const fs::path& pageFile) {
    if (!renderer_)
        return std::nullopt;
    try {
        // The context is rebuilt on each call from the environment, and the preview page is
        // written below the course's temporary folder.
        TPageOutputContext context{env_.program, env_.components,
                                   TTemplateCourse{PathToCp1250(env_.course.CourseResourcesDir),
                                                   env_.course.CourseDir / "lexicon.ini",
                                                   env_.project.ExportLexicon},
                                   env_.course.CourseTempDir, nullptr};
        // The preview page file is what the renderer loads, so a page that cannot be written
        // throws and falls into the catch below.
        const fs::path html = WriteDesignerPreviewPage(context, pageFile);
        return renderer_->RenderHtml(html, 800, 600);
    } catch (const std::exception&) {
        return std::nullopt; // a page that cannot be built has no picture
    }
}

bool TVLMScenarioCommand::WriteScenarioReport(const fs::path& rtfTemplate,
                                              const fs::path& iniTemplate,
                                              const fs::path& outputFile) {
    TCourseTemplate report(env_.project, env_.course, definitions_, env_.prompt, env_.progress,
                           clock_);
    report.LoadTemplates(rtfTemplate, iniTemplate);
    // Whole or not at all: the report replaces an older one only when written.
    TAtomicFileWriter file(outputFile);
    // The buffer is reused across Build's line batches: each batch is cleared, joined with CRLF
    // endings and appended to the writer.
    std::string text;
    report.Build(
        outputFile.parent_path(), [this](const fs::path& page) { return Shoot(page); },
        [&](const StringList& lines) {
            text.clear();
            for (const std::string& line : lines)
                (text += line) += "\r\n";
            file.Write(text);
        });
    // Only Commit decides success. An exception from LoadTemplates or Build leaves this method
    // before Commit is reached.
    return file.Commit();
}

TExportResult TVLMScenarioCommand::Execute(const TScenarioOptions& options) {
    TProgressCloser closer(env_.progress);
    const fs::path file = PathFromCp1250(options.destination);
    if (TExportResult r = GuardExport(env_.project, env_.course, file, env_.prompt); !r.Ok())
        return r;
    std::error_code ec;
    // When the folder exists, an existing file prompts Yes/No/Cancel. Yes and No both go on to
    // write, and any other answer, such as Cancel or closing the box, cancels.
    if (fs::is_directory(file.parent_path(), ec)) {
        if (fs::exists(file, ec)) {
            const int answer =
                env_.prompt.MessageBox({}, FormatExportMessage("SFileExists", options.destination),
                                       DialogType::Confirmation, kButtonsYesNoCancel);
            if (answer != mrYes && answer != mrNo)
                return TExportResult::Cancelled();
        }
    } else {
        // Errors from create_directories are ignored. IsRealFolder afterwards decides whether the
        // folder is usable.
        fs::create_directories(file.parent_path(), ec);
        if (!IsRealFolder(file.parent_path()))
            return ReportFailure(env_.prompt, WriteFailedMessage(file));
    }
    if (!WriteScenarioReport(options.profile.RtfFile, options.profile.IniFile, file))
        return ReportFailure(env_.prompt, WriteFailedMessage(file));
    return TExportResult::Done();
}

} // namespace vlm
