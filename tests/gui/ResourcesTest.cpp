// The resource manager: a file with a clashing, non-ASCII name imported from
// an image's property page and picked as its source.

#include "common/FileWrite.h"
#include "common/QtText.h"
#include "designer/EditorBridge.h"
#include "designer/ElementEditors.h"
#include "designer/FormEditorElement.h"
#include "designer/HTMLPropertyManager.h"
#include "resources/ResourcesForm.h"

#include "EditorsFixture.h"
#include "EditorsTestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWebEngineView>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

// Adds nothing to EditorsFixture, so the designer, session, dir and prompt used by these tests all
// come from that fixture.
class ResourcesTest : public test::EditorsFixture {};

// Where an element of the page lies in the view, by a script's selector.
QPoint CentreOf(QWebEnginePage& page, const QString& selector) {
    // The script gives the centre of the selector's bounding box as a two-number list; any other
    // answer, including no answer within RunScriptAndWait's wait, becomes an empty QVariant whose
    // list is empty.
    const QVariantList box =
        RunScriptAndWait(page, QStringLiteral("(function(){var r=document.querySelector('%1')"
                                              ".getBoundingClientRect();return [r.left+r.width/2,"
                                              "r.top+r.height/2];})()")
                                   .arg(selector))
            .value_or(QVariant())
            .toList();
    // Any answer but two numbers gives a null QPoint, so a click then lands at the view's top-left
    // corner instead of failing here.
    return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint();
}

TEST_F(ResourcesTest, AnImportedFileIsPickedForAPicture) {
    TjanXMLNode* image = designer->CreateElement("image", 20, 20);
    ASSERT_TRUE(image);
    const fs::path resources = designer->CoursePaths().CourseResourcesDir;
    const fs::path picture = fs::path(VLM_DATA_DIR) / "components/image/resources/vlm_picture.png";
    // The source's normalised name is taken already.
    const fs::path source = dir / "outside" / "Żółw 1.png";
    // The copy under the normalised name "Zolw_1.png" forces the import to propose another name;
    // the test expects "Zolw_11.png" and checks that the existing file keeps its size.
    fs::create_directories(source.parent_path());
    fs::copy_file(picture, source);
    fs::copy_file(picture, resources / "Zolw_1.png");

    std::string proposed, picked;
    QString shownSize;
    // The handlers are registered before EditElementProperties opens the property dialog at the
    // end, so all of this runs while that call is under way.
    test::OnDialog("FormEditorElement", [&](QWidget& dialog) {
        auto& form = static_cast<TFormEditorElement&>(dialog);
        // A page that is not ready within 10 s rejects the dialog, so the test fails instead of
        // waiting on a modal window for ever.
        if (!QTest::qWaitFor([&] { return form.Ready(); }, 10000)) {
            form.reject();
            return;
        }
        QWebEnginePage& page = *form.Browser().page();
        // Registered inside the property dialog's handler, this runs only when the resource
        // manager is opened from that page's pick button.
        test::OnDialog("frmResources", [&](QWidget& window) {
            auto& manager = static_cast<TfrmResources&>(window);
            EXPECT_EQ(manager.Mode(), 1);
            EXPECT_EQ(manager.Kinds().currentItem()->text(0), QStringLiteral("Obrazy"));
            // Replacing AskFile keeps a native file dialog from opening; it checks that the filter
            // offers PNG files and hands back the outside file.
            manager.AskFile = [&](const QString& filter) {
                EXPECT_TRUE(filter.contains("*.png")) << filter.toStdString();
                return std::optional<fs::path>(source);
            };
            test::OnDialog("frmResourcesNewName", [&](QWidget& ask) {
                EXPECT_EQ(ask.findChild<QLineEdit*>("edOldName")->text(),
                          QStringLiteral("Żółw 1.png"));
                // The proposed name is captured before OK, so the later checks compare against
                // what the dialog actually offered.
                proposed = FromQt(ask.findChild<QLineEdit*>("edNewName")->text());
                test::Shot(ask, "resources-new-name-pl");
                QTest::mouseClick(ask.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
            });
            // Triggering the import runs AskFile, then the new-name dialog handled above, while
            // this handler waits.
            manager.ImportAction().trigger();
            // The preview shows the imported picture, though a page asked.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return RunScriptAndWait(*manager.Preview().page(),
                                            "(function(){var m=document.getElementById('media');"
                                            "return !!m && m.naturalWidth > 0;})()")
                        .value_or(QVariant())
                        .toBool();
                },
                10000))
                << RunScriptAndWait(*manager.Preview().page(),
                                    "location.href + ' ' + document.readyState", 2000)
                       .value_or(QVariant("(no answer)"))
                       .toString()
                       .toStdString();
            // Column 1 of the selected file row is kept so the test can check that a size is shown
            // for the imported file.
            if (QTreeWidgetItem* item = manager.Files().currentItem())
                shownSize = item->text(1);
            QTest::mouseClick(manager.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        // The "..." button beside the picture's file field, clicked with the mouse.
        const QPoint at = CentreOf(page, "[data-prop=src] ~ button.pick");
        // The centre is in page coordinates and the click goes to the view's focus proxy, the
        // widget that takes its mouse input, so it travels the same path as a real click.
        QTest::mouseClick(form.Browser().focusProxy(), Qt::LeftButton, {}, at);
        (void)QTest::qWaitFor(
            [&] {
                picked =
                    FromQt(RunScriptAndWait(page, "document.querySelector('[data-prop=src]').value")
                               .value_or(QVariant())
                               .toString());
                return !proposed.empty() && picked == proposed;
            },
            15000);
        // OK on the property dialog is what lets EditElementProperties return and store the src
        // attribute.
        QTest::mouseClick(form.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    ASSERT_TRUE(EditElementProperties(*session, *designer, *image, nullptr));
    EXPECT_EQ(proposed, "Zolw_11.png");
    EXPECT_TRUE(fs::is_regular_file(resources / proposed));
    EXPECT_EQ(fs::file_size(resources / "Zolw_1.png"), fs::file_size(picture)); // kept
    EXPECT_FALSE(shownSize.isEmpty());
    EXPECT_EQ(picked, proposed);
    EXPECT_EQ(DecodeStoredValue(image->GetAttributeText("src")), proposed);
    // Any message shown through the prompt during the test counts as a failure.
    for (const auto& call : prompt.calls)
        ADD_FAILURE() << "told: " << call.text;
}

// Opened from the standard grid's "..." (not from inside a page's call),
// the preview shows the selected picture.
TEST_F(ResourcesTest, ThePreviewShowsTheSelectedPicture) {
    const fs::path resources = designer->CoursePaths().CourseResourcesDir;
    fs::create_directories(resources);
    // The upper-case extension checks that a picture is matched regardless of case.
    fs::copy_file(fs::path(VLM_DATA_DIR) / "components/image/resources/vlm_picture.png",
                  resources / "photo.PNG");
    // A folder named like a picture must not be listed; listed is expected to be 1.
    fs::create_directories(resources / "sub.png");
    bool shown = false;
    int listed = -1;
    test::OnDialog("frmResources", [&](QWidget& window) {
        auto& manager = static_cast<TfrmResources&>(window);
        listed = manager.Files().topLevelItemCount();
        shown = QTest::qWaitFor(
            [&] {
                return RunScriptAndWait(*manager.Preview().page(),
                                        "(function(){var m=document.getElementById('media');"
                                        "return !!m && m.naturalWidth > 0;})()")
                    .value_or(QVariant())
                    .toBool();
            },
            10000);
        // The fixed wait only lets the picture be painted before the screenshot.
        QTest::qWait(500); // painted, for the screenshot
        test::Shot(manager, "resources-pl");
        QTest::mouseClick(manager.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    // The name passed in is expected back unchanged once OK is clicked without another choice.
    EXPECT_EQ(PickResource(*session, resources, "photo.PNG", 1, nullptr),
              std::optional<std::string>("photo.PNG"));
    EXPECT_EQ(listed, 1); // the folder "sub.png" is not a file
    EXPECT_TRUE(shown);
}

// A sound is heard in the preview once its play button is clicked, as an
// author checks a recording before picking it.
TEST_F(ResourcesTest, ThePreviewPlaysTheSelectedSound) {
    const fs::path resources = designer->CoursePaths().CourseResourcesDir;
    fs::create_directories(resources);
    WriteFileBytes(resources / "tone.wav", test::ToneWav());
    QString state;
    bool ready = false, playing = false;
    test::OnDialog("frmResources", [&](QWidget& window) {
        auto& manager = static_cast<TfrmResources&>(window);
        QWebEnginePage& page = *manager.Preview().page();
        // Gives "state time readyState duration error" with one space between fields, for example
        // "paused 0 4 1.5 0", and keeps it in state for the failure messages.
        const auto mediaState = [&] {
            const auto answer = RunScriptAndWait(
                page,
                "(function(){var m=document.getElementById('media');if(!m)return 'none';"
                "return (m.paused?'paused':'playing')+' '+m.currentTime+' '+m.readyState+' '+"
                "(m.duration||0)+' '+(m.error?m.error.code:0);})()",
                2000);
            state = answer ? answer->toString() : QStringLiteral("no answer");
            return state;
        };
        // Field 3 is the duration; "no answer" has no field 3, which reads as 0, so the wait goes
        // on.
        ready =
            QTest::qWaitFor([&] { return mediaState().section(' ', 3, 3).toDouble() > 0; }, 10000);
        // The controls' play button is at their left end.
        const QVariantList box =
            RunScriptAndWait(page, "(function(){var r=document.getElementById('media')"
                                   ".getBoundingClientRect();return [r.left,r.top,r.height];})()")
                .value_or(QVariant())
                .toList();
        // Without a loaded media element or its box, no click is made and playing stays false.
        if (ready && box.size() == 3) {
            QWidget* surface = manager.Preview().focusProxy();
            const QPoint play(box[0].toInt() + box[2].toInt() / 2,
                              box[1].toInt() + box[2].toInt() / 2);
            // With no focus proxy, the click falls back to the view itself.
            QTest::mouseClick(surface ? surface : &manager.Preview(), Qt::LeftButton, {}, play);
            playing = QTest::qWaitFor(
                [&] {
                    // startsWith runs mediaState first, so state is fresh when field 1, the
                    // current time, is read.
                    return mediaState().startsWith("playing") &&
                           state.section(' ', 1, 1).toDouble() > 0;
                },
                10000);
        }
        test::Shot(manager, "resources-sound");
        QTest::mouseClick(manager.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    EXPECT_EQ(PickResource(*session, resources, "tone.wav", 3, nullptr),
              std::optional<std::string>("tone.wav"));
    EXPECT_TRUE(ready) << state.toStdString();
    EXPECT_TRUE(playing) << state.toStdString();
}

} // namespace
