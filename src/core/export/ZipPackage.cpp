#include "export/ZipPackage.h"

#include "common/RunFolderMark.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <unistd.h>
#include <vector>

namespace vlm {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 24> kStored = {
    "jpg", "jpeg", "png", "gif",  "mp3",  "mp4", "m4a", "m4v", "zip", "gz",  "7z",  "rar",
    "ogg", "oga",  "ogv", "webm", "webp", "avi", "mov", "flv", "swf", "wma", "wmv", "docx"};

// The archiver's default (9) spends twice the time of 3 on text for pages
// under a tenth smaller: a third of the CPU of a package of thousands of pages.
constexpr zip_uint32_t kDeflateLevel = 3;

struct Entry {
    std::string name;                      // relative, "/" separators, folders ending in "/"
    fs::path file;                         // empty for folders and spooled files
    const TSpooledFile* spooled = nullptr; // a range of the spool instead of a file
};

bool IsFolder(const Entry& e) {
    return e.file.empty() && !e.spooled;
}

// Spooled files and the folders that hold them, which were never made.
void AddSpooled(const TSpooledFiles& spooled, std::vector<Entry>& out) {
    for (const TSpooledFile& f : spooled.files) {
        for (std::size_t slash = f.name.find('/'); slash != std::string::npos;
             slash = f.name.find('/', slash + 1))
            out.push_back({f.name.substr(0, slash + 1), {}});
        out.push_back({f.name, {}, &f});
    }
}

// A spooled file's bytes for the archiver, read where they lie in the spool.
struct RangeSource {
    int fd;
    const TSpooledFile& file;
    std::uint64_t read = 0;
    zip_error_t error;
};

zip_int64_t ReadRange(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    RangeSource& r = *static_cast<RangeSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        r.read = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const std::uint64_t wanted = std::min<std::uint64_t>(length, r.file.size - r.read);
        ssize_t n;
        do
            n = ::pread(r.fd, data, wanted, static_cast<off_t>(r.file.offset + r.read));
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            zip_error_set(&r.error, ZIP_ER_READ, errno);
            return -1;
        }
        r.read += static_cast<std::uint64_t>(n);
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &r.error);
        if (!st)
            return -1;
        zip_stat_init(st);
        st->size = r.file.size;
        st->mtime = r.file.modified;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&r.error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&r.error);
        delete &r;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&r.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_source_t* SpooledSource(zip_t* zip, int fd, const TSpooledFile& file) {
    auto* state = new RangeSource{fd, file, 0, {}};
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(zip, ReadRange, state);
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}

// Every folder and file below root, named `prefix` + its relative path.
bool Collect(const fs::path& root, std::vector<Entry>& out, std::string& error,
             const std::string& prefix = {}) {
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
    if (ec) {
        error = ec.message();
        return false;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            error = ec.message();
            return false;
        }
        const fs::file_status status = it->symlink_status(ec);
        const std::string name = prefix + it->path().lexically_relative(root).generic_string();
        if (name == kRunFolderMarkName) // the working folder's, not the package's
            continue;
        if (fs::is_directory(status))
            out.push_back({name + "/", {}});
        else if (fs::is_regular_file(status))
            out.push_back({name, it->path()});
    }
    return true;
}

// Sorted names keep the archive the same from run to run; a packed folder's
// entries win over the working folder's of the same names.
bool CollectAll(const fs::path& root, const std::vector<TPackedFolder>& folders,
                const TSpooledFiles* spooled, std::vector<Entry>& out, std::string& error) {
    std::vector<Entry> packed;
    for (const TPackedFolder& f : folders) {
        packed.push_back({f.name + "/", {}});
        std::error_code ec;
        if (fs::is_directory(f.folder, ec) && !Collect(f.folder, packed, error, f.name + "/"))
            return false;
    }
    if (!Collect(root, out, error))
        return false;
    if (spooled)
        AddSpooled(*spooled, out);
    const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::stable_sort(packed.begin(), packed.end(), byName);
    std::sort(out.begin(), out.end(), byName);
    // A folder named by several spooled files, or also made in the folder, is one entry.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Entry& a, const Entry& b) {
                              return a.name == b.name && IsFolder(a) && IsFolder(b);
                          }),
              out.end());
    std::vector<Entry> merged;
    merged.reserve(out.size() + packed.size());
    std::size_t i = 0, k = 0;
    while (i < out.size() || k < packed.size()) {
        if (k == packed.size() || (i < out.size() && out[i].name < packed[k].name)) {
            merged.push_back(std::move(out[i++]));
            continue;
        }
        if (i < out.size() && out[i].name == packed[k].name)
            ++i;
        merged.push_back(std::move(packed[k++]));
    }
    out = std::move(merged);
    return true;
}

std::string Reason(zip_t* zip) {
    const char* text = zip_strerror(zip);
    return text ? text : "unknown archiver error";
}

} // namespace

bool IsStoredExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    std::string ext(fileName.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return std::find(kStored.begin(), kStored.end(), ext) != kStored.end();
}

bool PackFolder(const fs::path& root, const fs::path& archive, std::string* error, bool replace,
                const std::vector<TPackedFolder>& folders, const TSpooledFiles* spooled) {
    std::string reason;
    const auto fail = [&](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };
    std::vector<Entry> entries;
    if (!CollectAll(root, folders, spooled, entries, reason))
        return fail(reason);
    int code = 0;
    // Truncated, never removed first: the archiver writes a temporary file
    // beside the archive and puts it over the old one only when it is whole.
    zip_t* zip = zip_open(archive.c_str(), replace ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_CREATE, &code);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        reason = zip_error_strerror(&e);
        zip_error_fini(&e);
        return fail(reason);
    }
    // zip_name_locate leaves "no such file" in the archive's error for a
    // missing name, so each step's own result decides.
    bool added = true;
    for (const Entry& entry : entries) {
        if (IsFolder(entry)) {
            if (zip_name_locate(zip, entry.name.c_str(), 0) < 0 &&
                zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
                added = false;
                break;
            }
            continue;
        }
        zip_source_t* source = entry.spooled ? SpooledSource(zip, spooled->fd, *entry.spooled)
                                             : zip_source_file(zip, entry.file.c_str(), 0, -1);
        const zip_int64_t index = source ? zip_file_add(zip, entry.name.c_str(), source,
                                                        ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                                         : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            added = false;
            break;
        }
        const bool stored = IsStoredExtension(entry.name);
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index),
                                     stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     stored ? 0 : kDeflateLevel) < 0) {
            added = false;
            break;
        }
    }
    if (!added) {
        reason = Reason(zip);
        zip_discard(zip);
        return fail(reason);
    }
    if (zip_close(zip) < 0) {
        reason = Reason(zip);
        zip_discard(zip);
        return fail(reason);
    }
    return true;
}

} // namespace vlm
