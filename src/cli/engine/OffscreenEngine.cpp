// The module's side: the application object the web engine needs and the
// one view it draws with.

#include "engine/OffscreenEngine.h"

#include "render/VLMHTMLRender.h"
#include "render/WebEngineSetup.h"

#include <QApplication>

#include <memory>
#include <type_traits>

namespace vlm {
namespace {

// Owns the QApplication that the web engine needs and the one renderer that draws all pictures of
// the run. Every drawing call goes through render_.
class TEngine final : public TOffscreenEngine {
public:
    TEngine(const std::filesystem::path& cacheFolder, int cacheSizeMB) {
        // Runs before the QApplication is created.
        PrepareWebEngine();
        // Static because QApplication keeps the argc and argv it was given for its whole lifetime.
        static int argc = 1;
        static char name[] = "vellumar-cli";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        render_ = std::make_unique<TVLMHTMLRender>(TRenderCache(cacheFolder, cacheSizeMB));
    }
    // The view goes before the application object.
    ~TEngine() override {
        render_.reset();
        app_.reset();
    }

    std::optional<TRgbBitmap> RenderHtml(const std::filesystem::path& htmlFile, int width,
                                         int height) override {
        return render_->RenderHtml(htmlFile, width, height);
    }
    void RenderElement(const std::string& key, const std::filesystem::path& htmlFile,
                       TRgbBitmap& bitmap) override {
        render_->Render(key, htmlFile, false, bitmap);
    }
    bool SavePng(const TRgbBitmap& bitmap, const std::filesystem::path& file) override {
        // The path is passed as UTF-8 text to QImage::save, whose false result becomes this
        // method's result.
        return ImageFromBitmap(bitmap).save(QString::fromStdString(file.string()), "PNG");
    }

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<TVLMHTMLRender> render_;
};

} // namespace
} // namespace vlm

// extern "C" and default visibility export the entry under its plain name, so dlsym can find it as
// kOffscreenEngineEntry. The caller owns the new engine.
extern "C" __attribute__((visibility("default"))) vlm::TOffscreenEngine*
vlm_create_offscreen_engine(const std::filesystem::path& cacheFolder, int cacheSizeMB) {
    return new vlm::TEngine(cacheFolder, cacheSizeMB);
}

// Checks that this entry has exactly the function type the command line casts its dlsym result to.
static_assert(std::is_same_v<decltype(&vlm_create_offscreen_engine), vlm::TCreateOffscreenEngine>,
              "the entry the command line looks up");
