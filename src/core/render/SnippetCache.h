#pragma once
// Snippet files read once and kept, so that a page of many elements of one
// class does not read that class's files again for every element.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace vlm {

class TSnippetCache {
public:
    // The file's bytes, or nothing when it cannot be read (also remembered).
    const std::optional<std::string>& Get(const std::filesystem::path& file);
    // The same for a file read only when it is a regular file (head scripts).
    const std::optional<std::string>& GetRegular(const std::filesystem::path& file);
    void Clear() {
        files_.clear();
        regular_.clear();
    }
    std::size_t Size() const { return files_.size() + regular_.size(); }

private:
    // By the path's text: asked several times for every element of every page.
    std::unordered_map<std::string, std::optional<std::string>> files_, regular_;
};

} // namespace vlm
