/*
 * Collects every page of a packaged export in one unnamed temporary file. Add appends the bytes at
 * the running end offset and records the entry's name, offset, size and time in files_, which
 * PackPackage hands to the archiver. Closing the descriptor in the destructor lets the system drop
 * the file.
 */
#include "export/PageSpool.h"

#include "common/FilesTools.h"
#include "export/ExportPipeline.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace vlm {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& file, int err) {
    ThrowCopyFailure(TCopyFailure{file, std::error_code(err, std::generic_category())});
    // Unreachable; it satisfies [[noreturn]].
    std::abort(); // ThrowCopyFailure throws for a failure
}

// An unnamed file where the file system offers one; else a named one that
// is unlinked at once, to the same effect.
int OpenUnnamed(const fs::path& folder) {
    // O_TMPFILE needs file system support; when it fails, the fallback creates a unique named file
    // and unlinks it at once.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    std::string name = (folder / "pagesXXXXXX").string();
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

} // namespace

TPageSpool::TPageSpool(const fs::path& folder) {
    files_.fd = OpenUnnamed(folder);
    if (files_.fd < 0)
        Fail(folder, errno);
}

TPageSpool::~TPageSpool() {
    if (files_.fd >= 0)
        ::close(files_.fd);
}

// pwrite at an explicit offset, retried on EINTR. A zero-byte write is reported as ENOSPC so the
// loop cannot spin. end_ and the entry list change only after every byte is written, so a failed
// Add records nothing.
void TPageSpool::Add(std::string name, std::string_view bytes, const fs::path& shownAs) {
    const std::uint64_t offset = end_;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(files_.fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail(shownAs, n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    end_ += bytes.size();
    files_.files.push_back({std::move(name), offset, bytes.size(), std::time(nullptr)});
}

} // namespace vlm
