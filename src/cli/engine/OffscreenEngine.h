#pragma once
// The page renderer of a run without windows. It is a module of its own,
// loaded on the first picture a run needs: mapping the web engine's
// libraries costs a process about 45 MB and tens of milliseconds, and most
// runs of the command line draw nothing.

#include "render/PageRenderer.h"

#include <filesystem>
#include <string>

namespace vlm {

class TOffscreenEngine : public PageRenderer {
public:
    // One element's page drawn into `bitmap`, whose size is the element's;
    // the picture is kept in the render cache under `key`.
    virtual void RenderElement(const std::string& key, const std::filesystem::path& htmlFile,
                               TRgbBitmap& bitmap) = 0;
    // The bitmap as a PNG file; false when it cannot be written.
    virtual bool SavePng(const TRgbBitmap& bitmap, const std::filesystem::path& file) = 0;
};

// The module's file name and its one entry: a new engine, which the caller
// owns, whose render cache is the folder, kept to the size.
inline constexpr const char* kOffscreenEngineModule = "vellumar-cli-render.so";
inline constexpr const char* kOffscreenEngineEntry = "vlm_create_offscreen_engine";
using TCreateOffscreenEngine = TOffscreenEngine* (*)(const std::filesystem::path& cacheFolder,
                                                     int cacheSizeMB);

} // namespace vlm
