// The design surface as an author meets it, off screen: opening a page of
// 50 elements with no pictures cached (cold) and again from the cache
// (warm), each timed to its last frame painted, and a scripted 2-second
// drag of one frame over it, counted in moves handled per second with the
// renderer's count before and after. Prints the figures; the renderer's own
// benchmark (bench_renderer) gives the cold baseline of 50 pictures.

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "app/QtSettingsStore.h"
#include "designer/EditorMain.h"
#include "designer/NewPage.h"
#include "designer/PaintElement.h"
#include "render/PageOutputs.h"
#include "render/WebEngineSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace vlm;

namespace {

// Questions are answered with OK; nothing here should ask any.
class QuietPrompt : public UserPrompt {
public:
    int MessageBox(const std::string&, const std::string& text, DialogType, ButtonSet,
                   const std::string&, bool*) override {
        std::fprintf(stderr, "asked: %s\n", text.c_str());
        return mrOK;
    }
    int MessageDlg(const std::string& text, DialogType, ButtonSet, int) override {
        std::fprintf(stderr, "asked: %s\n", text.c_str());
        return mrOK;
    }
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "told: %s\n", text.c_str());
    }
};

// Opens the page and waits for its last picture, then paints: milliseconds.
double OpenTimed(TfrmEditorMain& editor, const fs::path& page, const TCoursePaths& paths) {
    QElapsedTimer clock;
    clock.start();
    editor.OpenPage(page, "bench", paths);
    while (editor.PreviewsPending() && clock.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    editor.repaint();
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    WithoutEngineSanitizerReports(argv);
    PrepareWebEngine();
    QApplication app(argc, argv);
    const fs::path dir = fs::temp_directory_path() / "vlm_bench_designer";
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // A picture cache of this run alone.
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    if (!std::getenv("VELLUMAR_HOME"))
        ::setenv("VELLUMAR_HOME", VLM_DATA_DIR, 1);
    QuietPrompt prompt;
    TGuiSession session(
        "/nonexistent/vellumar", {},
        std::make_unique<QtSettingsStore>(QString::fromStdString((dir / "settings.conf").string())),
        &prompt);
    if (!session.Start())
        return 1;
    ContentLanguage() = "EN";

    // A course folder with one page of 50 buttons made from a bundled template.
    const TCoursePaths paths = TCoursePaths::ForProjectFile(dir / "course" / "bench.vlmproject");
    fs::create_directories(paths.CourseTempDir);
    const fs::path page = paths.PageFile(1);
    const std::vector<TVLMNewPageItem> templates =
        ListPageTemplates({session.ProgramDir(), {}, {}}, "EN");
    TNewPageContext context{&session.Definitions(), "EN", session.guids, session.Prompt(),
                            session.clock};
    if (templates.empty() || !CreatePageFromTemplate(templates.front().FileName, page,
                                                     paths.CourseResourcesDir, context))
        return 1;
    TfrmEditorMain editor(session);
    editor.resize(1100, 800);
    TDesignerSession& designer = editor.Session();
    designer.SetCoursePaths(paths);
    designer.OpenPage(page, "bench");
    for (int i = 0; i < 50; ++i)
        if (TjanXMLNode* button =
                designer.CreateElement("button", 20 + i % 5 * 200, 20 + i / 5 * 70)) {
            button->SetAttribute("width", "190");
            button->SetAttribute("height", "60");
            button->SetAttribute("caption", "Element " + std::to_string(i));
        }
    designer.SavePage();
    designer.ClosePage();
    editor.show();
    QApplication::processEvents();
    // The engine started before anything is timed, as the renderer's own
    // benchmark leaves its start out.
    session.Renderer().RenderHtml(templates.front().FileName, 10, 10);

    // Cold opening and the same-run baseline alternate, three rounds, so
    // that both meet the same load of the machine; medians are printed. The
    // baseline: the renderer alone drawing the same element pages at the
    // frames' sizes under keys of their own, each picture missing the cache
    // and saved in it, as the renderer's benchmark does.
    std::vector<double> colds, baselines;
    int n = 0;
    for (int round = 0; round < 3; ++round) {
        editor.ClosePage();
        session.Renderer().Cache().ClearCache();
        colds.push_back(OpenTimed(editor, page, paths));
        std::vector<std::pair<fs::path, QSize>> pages;
        TPageOutputContext output{session.Paths(), &session.Library(), TemplateCourse(paths, 0),
                                  paths.CourseTempDir};
        for (TPaintElement* frame : editor.Frames()) {
            const fs::path written =
                WriteElementPage(output, *designer.Frames().Frames()[frame->Index()].record);
            const fs::path copy = dir / ("element" + std::to_string(pages.size()) + ".html");
            fs::copy_file(written, copy, fs::copy_options::overwrite_existing);
            pages.emplace_back(copy, frame->size());
        }
        QElapsedTimer renderClock;
        renderClock.start();
        for (const auto& [file, size] : pages) {
            TRgbBitmap bitmap;
            bitmap.Width = size.width();
            bitmap.Height = size.height();
            session.Renderer().Render("{baseline " + std::to_string(++n) + "}", file, false,
                                      bitmap);
        }
        baselines.push_back(renderClock.nsecsElapsed() / 1e6);
    }
    const double cold = Median(colds), renderOnly = Median(baselines);
    const int frames = static_cast<int>(editor.Frames().size());
    editor.ClosePage();
    const double warm = OpenTimed(editor, page, paths);

    // A drag of the last frame for two seconds, one move per step.
    TPaintElement* frame = editor.Frames().back();
    const int rendersBefore = session.Renderer().Renders();
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(20, 20));
    QElapsedTimer clock;
    clock.start();
    int moves = 0;
    while (clock.elapsed() < 2000) {
        // Back and forth over 300 pixels, the pointer keeping its grab point.
        const int step = moves % 600;
        const int dx = step < 300 ? 1 : -1;
        QTest::mouseMove(frame, QPoint(20 + dx, 20));
        frame->repaint();
        QApplication::processEvents();
        ++moves;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(20, 20));
    const int rendersDuring = session.Renderer().Renders() - rendersBefore;

    std::printf("frames on the page:                        %8d\n", frames);
    std::printf("open, 50 elements, cold, to last frame:    %8.1f ms (median of 3)\n", cold);
    std::printf("renderer alone, the same pictures, cold:   %8.1f ms (%+.0f%%)\n", renderOnly,
                (cold / renderOnly - 1) * 100);
    std::printf("open, 50 elements, cached, to last frame:  %8.1f ms\n", warm);
    std::printf("drag, moves handled per second:            %8.1f\n", moves / seconds);
    std::printf("drag, pictures rendered during the drag:   %8d\n", rendersDuring);
    editor.ClosePage();
    fs::remove_all(dir);
    return 0;
}
