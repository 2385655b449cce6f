/*
 * Runs the open course's lifecycle: opening a project file with its page tree and resource
 * register, saving it automatically, on demand or under a new name, recovering from failed saves
 * by asking for another file, closing, and creating new courses from templates. It observes its
 * own course tree, so tree changes flagged unsaved or save-now clear CourseSaved and may trigger
 * an autosave. Every write goes through WriteCurrentFile: the designer's pending page is stored
 * first, then the tree is synced into the project and a one-time repair backup is kept. UI steps
 * come through optional Hooks; a missing hook either skips its step or ends the command as if
 * cancelled.
 */
#include "project/CourseLifecycle.h"

#include "common/FileWrite.h"

#include "app/IniLang.h"
#include "app/UserPrompt.h"
#include "app/VLMXConfig.h"
#include "common/CopyDirUnit.h"
#include "common/Encoding.h"
#include "common/FilesTools.h"
#include "common/Progress.h"
#include "project/CourseStructure.h"

#include <set>
#include <stdexcept>

namespace vlm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kResourcesFile = "resources.xml";

// fs::equivalent reports false with an error when a path does not exist yet, so the weakly
// canonical forms are also compared, letting a not-yet-created target folder still match.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

} // namespace

TCourseLifecycle::TCourseLifecycle(UserPrompt& prompt, const Clock& clock, Random& random,
                                   Progress& progress)
    : Project(prompt), Tree(prompt, clock, random), prompt_(prompt), clock_(clock), random_(random),
      progress_(progress) {
    // Registered here and removed in the destructor, so the tree never calls back into a destroyed
    // lifecycle.
    Tree.AddObserver(this);
}

TCourseLifecycle::~TCourseLifecycle() {
    Tree.RemoveObserver(this);
}

std::string TCourseLifecycle::ProjectFilter() {
    return LangText("SFileFiltersProject") + "|*.vlmproject;*.prj";
}

void TCourseLifecycle::CourseTreeChanged(const TCourseTreeChange& change) {
    // Notifications while no course is open are ignored, including those raised by BuildTree
    // during OpenCourse, since CourseOpen is set only after the tree is built.
    if (!CourseOpen)
        return;
    if (change.flags & (tcUnsaved | tcSaveNow))
        CourseSaved = false;
    // With AutoSave off, SaveCourse writes nothing and returns false, so a save-now change only
    // leaves the course unsaved.
    if (change.flags & tcSaveNow)
        AutoSaveCourse();
}

void TCourseLifecycle::OpenResources(TRegisterOnOpen mode) {
    // The register is rebuilt from the folder's files on every opening, so a
    // damaged register file loses nothing and a course on read-only media
    // still opens.
    try {
        Resources.Load(Paths.CourseDir / kResourcesFile);
    } catch (const std::exception&) {
        // After a failed load the register starts empty, and the refresh below rebuilds it from
        // the folder.
        Resources.Clear();
    }
    RenamedResources = RenameFilesCp1250CannotName(Paths.CourseResourcesDir);
    // AsStored keeps the register exactly as loaded (empty if loading failed), with no scan and no
    // write.
    if (mode == TRegisterOnOpen::AsStored)
        return;
    Resources.Refresh(Paths.CourseResourcesDir, progress_);
    // Failing to write the register does not stop the opening.
    try {
        Resources.Save(Paths.CourseDir / kResourcesFile);
    } catch (const std::exception&) {
    }
}

void TCourseLifecycle::RemoveKilledSaves(const fs::path& file) const {
    // A save killed halfway leaves its temporary file; a minute's age tells
    // it from a save of another instance going on right now.
    constexpr std::chrono::seconds kAge(60);
    const std::string own = file.filename().string();
    // In the project file's own folder, only leftovers of this project file are removed; in the
    // course folder and in every page folder, all stale temporaries go.
    RemoveStaleTemporaries(file.parent_path(), kAge,
                           [&own](const std::string& name) { return name == own; });
    RemoveStaleTemporaries(Paths.CourseDir, kAge);
    for (const auto& item : Project.Items)
        RemoveStaleTemporaries(Paths.PageDir(item->Id), kAge);
}

void TCourseLifecycle::KeepRepairBackup() {
    if (!repairPending_)
        return;
    // Cleared before the copy, so a backup is attempted at most once per opening, even when
    // copying fails.
    repairPending_ = false;
    const fs::path file = Project.FileName;
    // "x.vlmproject.bak", or ".bak2", ".bak3"...: an older backup stays.
    std::error_code ec;
    // Takes the first free name in the series; with ".bak" and ".bak2" present, ".bak3" is used.
    // If all 999 names exist, no backup is made.
    for (int n = 1; n < 1000; ++n) {
        fs::path backup = file;
        backup += n == 1 ? ".bak" : ".bak" + std::to_string(n);
        if (fs::exists(backup, ec))
            continue;
        if (!CopyFileWhole(file, backup, false))
            RepairBackup = backup;
        return;
    }
}

void TCourseLifecycle::OpenCourse(const fs::path& file, TRegisterOnOpen resources) {
    if (CourseOpen)
        CloseCourse();
    Paths = TCoursePaths::ForProjectFile(file);
    Tree.Paths = Paths;
    try {
        Project.LoadFromFile(file);
        RepairBackup.clear();
        // The backup is taken at the first write, before the repaired project overwrites the
        // damaged file.
        repairPending_ = !FindStructureProblems(Project).empty() || HasCutLastItem(file);
        RemoveKilledSaves(file);
        OpenResources(resources);
        // Starting the counter at the highest existing item number keeps new pages from reusing an
        // existing number.
        Tree.IdCounter = Project.MaxItemId();
        Tree.ResetDuplicateQuestion();
        Tree.BuildTree(Project);
    } catch (...) {
        // A partial tree must not be written over the file by a later save.
        Tree.Clear();
        Paths = {};
        Tree.Paths = {};
        throw;
    }
    UpdateCaption();
    CourseOpen = true;
    CourseSaved = true;
}

void TCourseLifecycle::WriteCurrentFile() {
    // The designer's open page must reach the tree before SyncToProject copies the tree into the
    // project.
    if (Hooks.savePendingPage)
        Hooks.savePendingPage();
    Tree.SyncToProject(Project);
    KeepRepairBackup();
    Project.SaveToFile(Project.FileName, false);
    // Reached only when the write did not throw; a failing write leaves CourseSaved unchanged for
    // the caller to handle.
    CourseSaved = true;
}

bool TCourseLifecycle::SaveCourse(bool force) {
    // Nothing is written when saving is not forced (AutoSave off) or no tree is loaded.
    if (!force || Tree.Empty())
        return false;
    try {
        WriteCurrentFile();
        return true;
    } catch (const Abort&) {
    } catch (const std::exception&) {
    }
    return RecoverFailedSave();
}

bool TCourseLifecycle::AutoSaveCourse() {
    return SaveCourse(ProgramConfig().AutoSave);
}

bool TCourseLifecycle::RecoverFailedSave() {
    // Each round asks for a new file before writing anything, so a file
    // that cannot be written is never tried again by itself.
    std::set<fs::path> failed{Project.FileName};
    // The loop ends only on Cancel, an empty or already failed name, or a successful SaveAsTo. For
    // example, if the original file fails and a chosen file B also fails, choosing B again ends
    // with the not-saved message.
    while (true) {
        if (prompt_.MessageBox(LangText("MESSAGE_SAVE_CURRENT_PROJECT_CAPTION"),
                               LangText("ERROR_PROJECT_IS_READ_ONLY"), DialogType::Error,
                               kButtonsOKCancel) != mrOK) {
            CourseSaved = false;
            return false;
        }
        std::optional<fs::path> file;
        if (Hooks.askSaveFileName)
            file = Hooks.askSaveFileName(Project.FileName,
                                         LangText("DIALOG_SAVE_TITLE_SAVE_PROJECT_AS"));
        // The same failed file again would only fail again.
        if (!file || file->empty() || failed.count(*file)) {
            CourseSaved = false;
            prompt_.ShowMessage(LangText(kCourseNotSavedKey));
            return false;
        }
        try {
            SaveAsTo(*file);
            return true;
        } catch (const Abort&) {
        } catch (const std::exception&) {
        }
        failed.insert(*file);
    }
}

void TCourseLifecycle::SaveAsTo(const fs::path& file) {
    Tree.SyncToProject(Project);
    Project.SaveToFile(file, true);
    const TCoursePaths target = TCoursePaths::ForProjectFile(file);
    std::error_code ec;
    // The course folder is copied only when an old folder exists and the new project lies in a
    // different folder.
    if (!Paths.CourseDir.empty() && fs::exists(Paths.CourseDir, ec) &&
        !SameFolder(Paths.CourseDir, target.CourseDir)) {
        // A copy with missing pages is not the course: the old one stays open
        // and the caller asks for another name.
        TDirCopy copy(progress_);
        if (!copy.CopyTree(Paths.CourseDir, target.CourseDir))
            throw std::runtime_error("The course folder could not be copied to " +
                                     PathToCp1250(target.CourseDir));
    }
    Project.LoadFromFile(file);
    Paths = target;
    Tree.Paths = Paths;
    // No duplicate question here; that question belongs to opening.
    Tree.BuildTree(Project, false);
    // The copy is another course: its pages get identifiers of their own,
    // written at once so that closing cannot lose them.
    for (TCourseNode* node : Tree.Nodes())
        node->Item().Stamp = Tree.NewStamp();
    UpdateCaption();
    WriteCurrentFile();
}

bool TCourseLifecycle::SaveCourseAs() {
    if (!CourseOpen || Tree.Empty())
        return false;
    try {
        // The current file is written first; if that fails, recovery asks for a new name instead
        // of the save-as dialog.
        WriteCurrentFile();
    } catch (const Abort&) {
        return RecoverFailedSave();
    } catch (const std::exception&) {
        return RecoverFailedSave();
    }
    std::optional<fs::path> file;
    if (Hooks.askSaveFileName)
        file =
            Hooks.askSaveFileName(Project.FileName, LangText("DIALOG_SAVE_TITLE_SAVE_PROJECT_AS"));
    // A cancelled dialog leaves the current file as it was just written.
    if (!file || file->empty())
        return false;
    try {
        SaveAsTo(*file);
        return true;
    } catch (const Abort&) {
    } catch (const std::exception&) {
    }
    return RecoverFailedSave();
}

void TCourseLifecycle::LeaveCourse() {
    // Leaving only autosaves, so with AutoSave off the unsaved changes are simply not written.
    if (CourseOpen && !CourseSaved)
        AutoSaveCourse();
}

void TCourseLifecycle::CloseCourse() {
    LeaveCourse();
    if (Hooks.closeDesigner)
        Hooks.closeDesigner();
    // CourseOpen is cleared before the tree, so any notification raised by Clear is ignored.
    CourseOpen = false;
    Tree.Clear();
}

bool TCourseLifecycle::NewCourseFrom(const TProjectTemplateItem& item, const fs::path& file) {
    LeaveCourse();
    // Replacing the open course's own file: close it before its folder goes.
    const auto closeIfOwn = [&] {
        std::error_code ec;
        // For a file that does not exist yet, equivalent fails, and the open course stays open.
        if (CourseOpen && fs::equivalent(file, Project.FileName, ec))
            CloseCourse();
    };
    if (!CreateCourseFromTemplate(item, file, prompt_, clock_, random_, progress_, closeIfOwn))
        return false;
    OpenCourse(file);
    EditCourseSettings();
    return true;
}

bool TCourseLifecycle::NewCourse(const fs::path& programDir, const std::string& languageCode) {
    LeaveCourse();
    const std::vector<TProjectTemplateItem> templates =
        ListProjectTemplates(programDir, languageCode);
    // Repeats until a course is created or the chooser returns nothing; a cancelled file dialog or
    // a failed creation goes back to the template list.
    while (Hooks.chooseTemplate) {
        const std::optional<TProjectTemplateItem> chosen = Hooks.chooseTemplate(templates);
        if (!chosen)
            return false;
        std::optional<fs::path> file;
        if (Hooks.askSaveFileName)
            file = Hooks.askSaveFileName({}, LangText("DIALOG_SAVE_TITLE_SAVE_PROJECT_AS"));
        if (!file || file->empty())
            continue; // back to the list
        if (NewCourseFrom(*chosen, *file))
            return true;
    }
    return false;
}

bool TCourseLifecycle::EditCourseSettings() {
    if (Project.FileName.empty() || !Hooks.editSettings || Tree.Empty())
        return false;
    TCourseSettings values = ReadCourseSettings(Project);
    std::optional<TCourseSettings> refused;
    while (true) {
        if (!Hooks.editSettings(values))
            return false;
        const std::optional<std::string> problem = CourseSettingsProblem(values);
        if (!problem)
            break;
        // The same values refused twice: the dialog cannot get further.
        if (refused == values)
            return false;
        refused = values;
        prompt_.MessageBox({}, LangText(*problem), DialogType::Warning, kButtonsOK);
    }
    StoreCourseSettings(values, Project);
    UpdateCaption();
    AutoSaveCourse();
    // The autosave happens before the root's name is updated, so the course is marked unsaved
    // again to carry that name.
    CourseSaved = false;
    // The root's new name reaches the file with the next write.
    Tree.Root()->Item().Name = Project.Title;
    Tree.Notify(tcText | tcUnsaved, Tree.Root());
    return true;
}

std::string TCourseLifecycle::CaptionText() const {
    // A title "Algebra" and file "c.vlmproject" give the application title, then " - Algebra
    // [c.vlmproject]", with the path converted through PathToCp1250.
    std::string caption = kApplicationTitle;
    if (!Project.Title.empty())
        caption += " - " + Project.Title;
    if (!Project.FileName.empty())
        caption += " [" + PathToCp1250(Project.FileName) + "]";
    return caption;
}

void TCourseLifecycle::UpdateCaption() {
    Caption = CaptionText();
    if (Hooks.captionChanged)
        Hooks.captionChanged(Caption);
}

} // namespace vlm
