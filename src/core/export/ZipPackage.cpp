#include "export/ZipPackage.h"

#include "common/RunFolderMark.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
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
    std::string name;                   // relative, "/" separators, folders ending in "/"
    fs::path file;                      // empty for folders and files from memory
    const std::string* bytes = nullptr; // a file from memory
    bool IsFolder() const { return file.empty() && !bytes; }
};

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

// Both sorted by name; an entry of `over` replaces one of the same name in `base`.
void MergeOver(std::vector<Entry>& base, std::vector<Entry>&& over) {
    std::vector<Entry> merged;
    merged.reserve(base.size() + over.size());
    std::size_t i = 0, k = 0;
    while (i < base.size() || k < over.size()) {
        if (k == over.size() || (i < base.size() && base[i].name < over[k].name)) {
            merged.push_back(std::move(base[i++]));
            continue;
        }
        if (i < base.size() && base[i].name == over[k].name)
            ++i;
        merged.push_back(std::move(over[k++]));
    }
    base = std::move(merged);
}

// The files from memory and the folders above them, sorted; of two files of
// one name the later wins, as the later write would have.
std::vector<Entry> MemoryEntries(const std::vector<TPackedBytes>& files) {
    std::map<std::string, const std::string*> byName;
    for (const TPackedBytes& f : files) {
        byName.insert_or_assign(f.name, &f.bytes);
        for (std::size_t slash = f.name.find('/'); slash != std::string::npos;
             slash = f.name.find('/', slash + 1))
            byName.emplace(f.name.substr(0, slash + 1), nullptr);
    }
    std::vector<Entry> out;
    out.reserve(byName.size());
    for (const auto& [name, bytes] : byName)
        out.push_back({name, {}, bytes});
    return out;
}

// Sorted names keep the archive the same from run to run; a packed folder's
// entries win over the working folder's of the same names, and files from
// memory over both.
bool CollectAll(const fs::path& root, const std::vector<TPackedFolder>& folders,
                const std::vector<TPackedBytes>& files, std::vector<Entry>& out,
                std::string& error) {
    std::vector<Entry> packed;
    for (const TPackedFolder& f : folders) {
        packed.push_back({f.name + "/", {}});
        std::error_code ec;
        if (fs::is_directory(f.folder, ec) && !Collect(f.folder, packed, error, f.name + "/"))
            return false;
    }
    if (!Collect(root, out, error))
        return false;
    const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::stable_sort(packed.begin(), packed.end(), byName);
    std::sort(out.begin(), out.end(), byName);
    MergeOver(out, std::move(packed));
    if (!files.empty())
        MergeOver(out, MemoryEntries(files));
    return true;
}

// The mode a file written by this process gets (0644 less the umask), so a
// file from memory is packed as the same file written first would have been.
zip_uint32_t NewFileMode() {
    unsigned mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) {
            mask = static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    return S_IFREG | (0644u & ~mask);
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
                const std::vector<TPackedFolder>& folders, const std::vector<TPackedBytes>& files) {
    std::string reason;
    const auto fail = [&](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };
    std::vector<Entry> entries;
    if (!CollectAll(root, folders, files, entries, reason))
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
    const zip_uint32_t memoryFileMode = files.empty() ? 0 : NewFileMode();
    for (const Entry& entry : entries) {
        if (entry.IsFolder()) {
            if (zip_name_locate(zip, entry.name.c_str(), 0) < 0 &&
                zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
                added = false;
                break;
            }
            continue;
        }
        zip_source_t* source =
            entry.bytes ? zip_source_buffer(zip, entry.bytes->data(), entry.bytes->size(), 0)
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
        if (entry.bytes &&
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, memoryFileMode << 16) < 0) {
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
