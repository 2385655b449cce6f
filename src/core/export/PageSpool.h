#pragma once
// The pages of a packaged export, kept in one temporary file until the
// archive takes them. Thousands of page files, each made, read back by the
// archiver and removed again, cost more than building the pages did.

#include "export/ZipPackage.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vlm {

class TPageSpool {
public:
    // A file without a name in the folder (the run's working folder): the
    // system removes it once it is closed, however the run ends, and the
    // folder's packing never sees it. Throws EExportWriteFailed naming the
    // folder when it cannot be made.
    explicit TPageSpool(const std::filesystem::path& folder);
    ~TPageSpool();
    TPageSpool(const TPageSpool&) = delete;
    TPageSpool& operator=(const TPageSpool&) = delete;

    // The bytes as the archive entry `name`; throws EExportWriteFailed naming
    // `shownAs` (the file the page would have been) when they cannot all be
    // written.
    void Add(std::string name, std::string_view bytes, const std::filesystem::path& shownAs);

    const TSpooledFiles& Files() const { return files_; }

private:
    TSpooledFiles files_;
    std::uint64_t end_ = 0;
};

} // namespace vlm
