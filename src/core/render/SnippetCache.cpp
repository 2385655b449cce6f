/*
 * Keeps each snippet file's bytes, or the failure to read them, by path text, so repeated requests
 * read a file at most once until Clear.
 */
#include "render/SnippetCache.h"

#include "common/FileWrite.h"

namespace vlm {

const std::optional<std::string>& TSnippetCache::Get(const std::filesystem::path& file) {
    auto it = files_.find(file.native());
    if (it == files_.end())
        it = files_.emplace(file.native(), ReadFileBytes(file)).first;
    return it->second;
}

const std::optional<std::string>& TSnippetCache::GetRegular(const std::filesystem::path& file) {
    auto it = regular_.find(file.native());
    if (it == regular_.end()) {
        std::error_code ec;
        std::optional<std::string> bytes;
        if (std::filesystem::is_regular_file(file, ec))
            bytes = ReadFileBytes(file);
        // A path that is not a regular file is stored as nothing without being read.
        it = regular_.emplace(file.native(), std::move(bytes)).first;
    }
    return it->second;
}

} // namespace vlm
