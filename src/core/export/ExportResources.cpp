/*
 * Exports the course's media files to a folder that the user chooses. TExportResourcesWizard keeps
 * the recent destination folders: Open reads the list and the selected index from the settings
 * store, Browse adds a folder and selects it, and Accept saves both and returns the options.
 * Execute guards the course and destination, makes the folder, and copies each media file of the
 * course's resources folder. For a file that already exists it asks whether to overwrite, and it
 * counts copied, kept and failed files in report_, which is reset at the start of each run.
 */
#include "export/ExportResources.h"

#include "app/SettingsStore.h"
#include "app/UserPrompt.h"
#include "common/Encoding.h"
#include "common/FilesTools.h"
#include "common/Progress.h"
#include "export/CourseGuard.h"
#include "export/ExportEnvironment.h"
#include "export/ExportPipeline.h"
#include "export/WizardSettings.h"
#include "project/CoursePaths.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace vlm {

namespace {

std::string LowerAscii(std::string text) {
    // Only A to Z change, so bytes above 127 keep their value whatever the locale.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The media files of the folder, sorted by name. Links are left out: they
// could name files outside the course.
std::vector<fs::path> MediaFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // Any error ends the listing quietly: a missing folder gives an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->symlink_status(ec).type() == fs::file_type::regular &&
            IsMediaFile(PathToCp1250(it->path().filename())))
            files.push_back(it->path());
    // All the paths lie in one folder, so sorting the paths sorts by file name.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

bool IsMediaFile(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // The extension runs from the last dot and keeps the dot. "Clip.MP3" gives ".mp3" and matches,
    // "a.mp3.zip" gives ".zip" and does not, and a name without a dot is never media.
    const std::string ext = LowerAscii(name.substr(dot));
    for (const char* media : {".mp3", ".wav", ".wmv", ".wave", ".avi", ".mpg", ".mpge", ".mp4",
                              ".m4v", ".webm", ".ogv", ".ogg", ".oga", ".m4a", ".aac"})
        if (ext == media)
            return true;
    return false;
}

TExportResourcesWizard TExportResourcesWizard::Open(const SettingsStore& store) {
    TExportResourcesWizard w;
    const std::string key = WizardRegKey(kMediaSettingsKey);
    // A value of the wrong type is ignored, just like a missing one.
    if (auto v = store.Read(key, "Folders"))
        if (auto* text = std::get_if<std::string>(&*v))
            w.history = FromCommaText(*text);
    if (auto v = store.Read(key, "FoldersIndex"))
        if (auto* number = std::get_if<std::int32_t>(&*v))
            w.index = *number;
    // An index outside the history becomes -1 and leaves the destination at its default.
    if (w.index >= 0 && w.index < static_cast<int>(w.history.size()))
        w.options.destination = w.history[static_cast<std::size_t>(w.index)];
    else
        w.index = -1;
    return w;
}

void TExportResourcesWizard::Browse(const std::string& folder) {
    const int at = AddToHistory(history, folder, kMediaHistoryLimit);
    if (at >= 0) {
        index = at;
        options.destination = history[static_cast<std::size_t>(at)];
    }
}

TMediaExportOptions TExportResourcesWizard::Accept(SettingsStore& store) {
    const std::string typed = options.destination;
    Browse(typed);
    // The typed text is put back after Browse so that the options keep the destination exactly as
    // it was typed.
    options.destination = typed;
    const std::string key = WizardRegKey(kMediaSettingsKey);
    store.CreateKey(key);
    store.Write(key, "Folders", ToCommaText(history));
    store.Write(key, "FoldersIndex", static_cast<std::int32_t>(index));
    return options;
}

TExportResources::TExportResources(const TProject& project, const TCoursePaths& course,
                                   UserPrompt& prompt, Progress& progress)
    : project_(project), course_(course), prompt_(prompt), progress_(progress) {}

TExportResult TExportResources::Execute(const TMediaExportOptions& options) {
    report_ = {};
    TProgressCloser closer(progress_);
    fs::path target = PathFromCp1250(options.destination);
    // The guard runs before anything is created at the destination.
    if (TExportResult r = GuardExport(project_, course_, target, prompt_); !r.Ok())
        return r;
    target /= "";
    std::error_code ec;
    fs::create_directories(target, ec);
    if (!fs::is_directory(target, ec))
        return ReportFailure(prompt_, FormatExportMessage("ERROR_SOURCE_DIR_NOT_EXISTS"));
    // Until the user answers, existing files are overwritten. YesToAll and NoToAll fix that choice
    // for the rest of the run and stop the questions.
    bool ask = true, overwrite = true;
    const std::vector<fs::path> files = MediaFiles(course_.CourseResourcesDir);
    progress_.SetMax(static_cast<int>(files.size()));
    for (const fs::path& file : files) {
        const fs::path to = target / file.filename();
        // symlink_status also counts a broken link at the target as an existing file.
        const bool exists = fs::exists(fs::symlink_status(to, ec));
        if (exists && ask) {
            const int answer = prompt_.MessageBox(
                {}, FormatExportMessage("MESSAGE_FILE_EXISTS", PathToCp1250(file.filename())),
                DialogType::Confirmation, mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll);
            switch (answer) {
            case mrYes:
                overwrite = true;
                break;
            case mrNo:
                overwrite = false;
                break;
            case mrYesToAll:
                overwrite = true;
                ask = false;
                break;
            case mrNoToAll:
                overwrite = false;
                ask = false;
                break;
            default: // Cancel, or the dialog closed
                // Files already copied stay in the destination.
                return TExportResult::Cancelled();
            }
        }
        if (exists && !overwrite) {
            ++report_.kept;
            progress_.Step();
            continue;
        }
        // The first failure ends the run, so report_.failed is never more than one.
        if (auto failed = CopyFileWhole(file, to, true)) {
            ++report_.failed;
            return ReportFailure(prompt_, WriteFailedMessage(failed->file) + " (" +
                                              failed->error.message() + ")");
        }
        ++report_.copied;
        progress_.Step();
    }
    return TExportResult::Done();
}

} // namespace vlm
