/*
 * Writes and reads whole files with POSIX calls. TAtomicFileWriter makes a unique temporary file
 * beside the target, buffers small writes, and on Commit flushes, syncs, closes and renames it
 * over the target; its destructor removes any temporary file still left. RemoveStaleTemporaries
 * recognises the same ".tmp~" plus six characters naming. Every write and read loop retries calls
 * interrupted by a signal and keeps errno for callers.
 */
#include "common/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vlm {

namespace {
// write may take fewer bytes than asked, so the loop goes on from where it stopped.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

TAtomicFileWriter::TAtomicFileWriter(std::filesystem::path file) : file_(std::move(file)) {
    // A name of its own beside the target, so two writers never share one.
    std::string name = file_.string() + ".tmp~XXXXXX";
    // mkostemp replaces the six X's in place, so the name must be a writable buffer; O_CLOEXEC
    // keeps the descriptor out of child processes.
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0)
        return;
    tmp_ = name;
    // mkostemp creates the file readable only by its owner; when fchmod fails ok_ stays false, so
    // every Write fails and the destructor removes the file.
    ok_ = ::fchmod(fd_, 0644) == 0;
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    std::error_code ec;
    if (!tmp_.empty())
        std::filesystem::remove(tmp_, ec);
}

bool TAtomicFileWriter::Flush() {
    // Once ok_ is false the buffer is dropped without being written.
    ok_ = ok_ && WriteAll(fd_, buffer_);
    buffer_.clear();
    return ok_;
}

bool TAtomicFileWriter::Write(std::string_view bytes) {
    constexpr std::size_t kChunk = 1 << 16;
    if (!ok_)
        return false;
    // With 60000 bytes buffered, 4000 more stay in the buffer (64000 < 65536); 6000 more flush the
    // buffer and go out directly.
    if (buffer_.size() + bytes.size() < kChunk) {
        buffer_ += bytes;
        return true;
    }
    // A large piece goes out as it is, not copied into the buffer first.
    ok_ = Flush() && WriteAll(fd_, bytes);
    return ok_;
}

bool TAtomicFileWriter::Commit() {
    if (fd_ < 0)
        return false;
    // fsync before the rename, so the renamed file never stands for bytes still only in memory.
    bool ok = Flush() && ::fsync(fd_) == 0;
    // The descriptor is closed even after a failure, and a failing close fails the commit.
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(tmp_, file_, ec);
        ok = !ec;
    }
    // tmp_ is kept on failure so the destructor removes the temporary file.
    if (ok)
        tmp_.clear();
    // The writer is spent: fd_ is -1, so a second Commit returns false.
    ok_ = false;
    return ok;
}

bool WriteFileAtomic(const std::filesystem::path& file, const std::string& bytes) {
    TAtomicFileWriter writer(file);
    return writer.Write(bytes) && writer.Commit();
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds age,
                           const std::function<bool(const std::string&)>& owned) {
    namespace fs = std::filesystem;
    constexpr std::string_view kMark = ".tmp~";
    constexpr std::size_t kSuffix = 6; // mkostemp's characters
    const auto before = fs::file_time_type::clock::now() - age;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // At least one character must precede the mark; "a.tmp~Ab3xYz" (12 bytes) is the shortest
        // name taken.
        if (name.size() < kMark.size() + kSuffix + 1)
            continue;
        // For "page.html.tmp~Ab3xYz" (20 bytes) mark is 20 - 6 - 5 = 9, and "page.html" is the
        // name given to `owned`.
        const std::size_t mark = name.size() - kSuffix - kMark.size();
        if (name.compare(mark, kMark.size(), kMark) != 0)
            continue;
        std::error_code fileEc;
        // symlink_status does not follow links, so a link is never taken for a temporary file.
        if (it->symlink_status(fileEc).type() != fs::file_type::regular)
            continue;
        if (owned && !owned(name.substr(0, mark)))
            continue;
        const auto written = fs::last_write_time(it->path(), fileEc);
        if (fileEc || written > before)
            continue;
        if (fs::remove(it->path(), fileEc))
            ++removed;
    }
    return removed;
}

bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes);
    // errno is saved before close, which could overwrite it.
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        // A truncated file must not pass for the whole one.
        ::unlink(file.c_str());
        // unlink may change errno, so the write's reason is put back.
        errno = err;
    }
    return ok;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // On failure errno tells why, for callers that report it.
    const auto fail = [fd](int err) {
        ::close(fd);
        errno = err;
        return std::nullopt;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    if (S_ISDIR(st.st_mode))
        return fail(EISDIR);
    std::string bytes;
    // st_size is meaningful only for a regular file, so other kinds start empty and grow.
    if (S_ISREG(st.st_mode))
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Reading goes on to end of file rather than to st_size, which may differ from what can be
        // read.
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A read error must not pass for a shorter file.
            return fail(errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace vlm
