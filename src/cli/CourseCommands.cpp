/*
 * Implements the `new` and `open` course commands on top of TCourseLifecycle. RunNew picks a
 * project template by folder name or caption and creates the course file from it. A title given on
 * the command line is applied through the lifecycle's settings hook. RunOpen opens an existing
 * course, renumbers its tree and saves it back. Both follow the same order: build the lifecycle,
 * create or open, report through ReportOpening, close with CloseCourse, then map the outcome to an
 * exit code.
 */
#include "CourseCommands.h"
#include "common/AsciiText.h"

#include "CliSession.h"

#include "app/VLMXConfig.h"
#include "common/Encoding.h"
#include "project/CourseLifecycle.h"

#include <cctype>

namespace vlm::cli {

namespace fs = std::filesystem;

namespace {

const TProjectTemplateItem* FindTemplate(const std::vector<TProjectTemplateItem>& templates,
                                         const std::string& name) {
    // Matching is ASCII case-insensitive on the trimmed name, so "  Basic " finds a template whose
    // folder is "basic".
    const std::string wanted = LowerCaseAscii(TrimText(name));
    // Folder names are tried over every template before any caption. A folder name therefore wins
    // over another template's caption that reads the same.
    for (const TProjectTemplateItem& item : templates)
        if (LowerCaseAscii(PathToCp1250(item.Folder.filename())) == wanted)
            return &item;
    for (const TProjectTemplateItem& item : templates)
        if (LowerCaseAscii(TrimText(item.Caption)) == wanted)
            return &item;
    // Null makes the caller list the templates and end with a usage error.
    return nullptr;
}

} // namespace

void ReportOpening(TCliSession& session, const TCourseLifecycle& course) {
    // An empty backup path means no repair was needed.
    if (!course.RepairBackup.empty())
        session.output.Important(CliText("CLI_OPEN_REPAIRED",
                                         "The project file had to be repaired; it was kept as %s",
                                         PathToCp1250(fs::absolute(course.RepairBackup))));
    // One warning is printed for each resource the lifecycle renamed while opening.
    for (const TRenamedResource& file : course.RenamedResources) {
        // The old name is one cp1250 cannot hold: it is named in UTF-8.
        std::string message = Cp1250ToUtf8(
            CliText("CLI_RESOURCE_RENAMED",
                    "The course keeps file names in the Windows-1250 code page: the resource "
                    "%s was renamed %s.",
                    "\x01"));
        // Quoted by appending: GCC 12 warns falsely on "literal" + string.
        const auto quoted = [](const std::string& text) {
            std::string out(1, '"');
            out += text;
            out += '"';
            return out;
        };
        // The marker is replaced before the remaining %s is looked up. The old file name, inserted
        // first, could itself contain "%s".
        if (const std::size_t at = message.find('\x01'); at != std::string::npos)
            message.replace(at, 1, quoted(file.from.filename().string()));
        if (const std::size_t at = message.find("%s"); at != std::string::npos)
            message.replace(at, 2, quoted(Cp1250ToUtf8(file.to)));
        // The warning text has the old name as raw path bytes and the new name converted from
        // cp1250, both in quotes.
        session.output.Warning(message);
    }
}

int RunNew(TCliSession& session, const TNewOptions& options) {
    // Templates are listed for the configured program language, so their captions are the ones
    // that can match.
    const std::vector<TProjectTemplateItem> templates =
        ListProjectTemplates(session.programDir, ProgramConfig().LanguageCode);
    const TProjectTemplateItem* chosen =
        FindTemplate(templates, Utf8ToCp1250(options.templateName));
    if (!chosen) {
        std::string list;
        for (const TProjectTemplateItem& item : templates)
            list += "\n  " + PathToCp1250(item.Folder.filename()) + " - " + TrimText(item.Caption);
        session.output.Important(
            CliText("CLI_TEMPLATE_NOT_FOUND",
                    "No course template \"%s\". Templates:", Utf8ToCp1250(options.templateName)) +
            list);
        return kExitUsage;
    }

    // The folder of the new file is made, as a save dialog would offer it.
    std::error_code ec;
    // Any error is kept in `ec` and not checked, so a folder that cannot be made does not stop the
    // run here.
    fs::create_directories(fs::absolute(options.file).parent_path(), ec);
    TCourseLifecycle course(session.prompt, session.clock, session.random, *session.progress);
    const std::optional<std::string> title =
        options.title ? std::optional(CourseText(session.output, *options.title)) : std::nullopt;
    // The hook captures `title` by reference. This is valid because NewCourseFrom, which calls it,
    // runs inside this function. With no title it returns false, and the settings are left as the
    // template has them.
    course.Hooks.editSettings = [&title](TCourseSettings& values) {
        if (!title)
            return false;
        values.Title = *title;
        return true;
    };
    // False leaves the previously open course in place; nothing was created.
    if (!course.NewCourseFrom(*chosen, options.file))
        return kExitCancelled; // the existing course was kept
    ReportOpening(session, course);
    // A title the settings refuse was told about; the course keeps the template's.
    const bool titled = !title || course.Project.Title == *title;
    course.CloseCourse();
    return titled ? kExitDone : kExitFailed;
}

int RunOpen(TCliSession& session, const std::string& file) {
    TCourseLifecycle course(session.prompt, session.clock, session.random, *session.progress);
    // The result of opening is not checked here; whether the save succeeds decides the exit code.
    course.OpenCourse(file);
    // Tree positions are renumbered before the save, so the file is written with the new
    // numbering.
    course.Tree.Renumber();
    const bool saved = course.SaveCourse(true);
    // Reported after the save, so repairs and renames are told whether or not saving worked.
    ReportOpening(session, course);
    course.CloseCourse();
    if (saved)
        return kExitDone;
    // A failed save that the user declined at a prompt counts as cancelled rather than failed.
    return session.prompt.LastDeclined() ? kExitCancelled : kExitFailed;
}

} // namespace vlm::cli
