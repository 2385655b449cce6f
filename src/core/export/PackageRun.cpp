/*
 * Cleans up a packaged target's working folder and packs that folder, the course media and the
 * spooled pages into the zip file.
 */
#include "export/PackageRun.h"

#include "common/FilesTools.h"
#include "export/ExportPipeline.h"
#include "export/PageSpool.h"
#include "export/ZipPackage.h"

namespace vlm {

// An empty path means there is no folder to remove.
TWorkFolder::~TWorkFolder() {
    if (!path_.empty())
        DeleteFolderTree(path_);
}

// The course media is mapped in as "pages/resources", and the spooled pages are passed as extra
// entries. On failure, the archiver's reason is appended in parentheses to the write-failure
// message.
TExportResult PackPackage(const std::filesystem::path& folder,
                          const std::filesystem::path& packageFile, UserPrompt& prompt,
                          bool replace, const std::filesystem::path& media,
                          const TPageSpool& pages) {
    std::string reason;
    if (PackFolder(folder, packageFile, &reason, replace, {{"pages/resources", media}},
                   &pages.Files()))
        return TExportResult::Done();
    return ReportFailure(prompt, WriteFailedMessage(packageFile) + " (" + reason + ")");
}

} // namespace vlm
