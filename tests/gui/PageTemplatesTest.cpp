// The new page dialog and the save-as-template wizard through their real
// windows: every shipped template shows its picture and makes a page, and
// a page saved as a template is offered the next time.

#include "GuiHarness.h"

#include "app/IniLang.h"
#include "common/QtText.h"
#include "designer/ExportToXMTWizard.h"
#include "designer/NewPageForm.h"
#include "page/xmp.h"
#include "project/CourseLifecycle.h"
#include "render/PageOutputs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include <set>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

using test::Click;
using test::Find;
using test::OnDialog;
using test::Shot;

// More than a few colours: a page was drawn, not an empty box.
bool LooksDrawn(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return colours.size() > 3;
}

// Every template the dialog lists, by tab, as "tab/caption".
std::vector<std::string> Listed(TfrmNewPage& dialog) {
    std::vector<std::string> listed;
    auto& tabs = Find<QTabBar>(dialog, "tcGroups");
    auto& list = Find<QListWidget>(dialog, "lvTemplates");
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        for (int row = 0; row < list.count(); ++row)
            listed.push_back(FromQt(tabs.tabText(tab)) + "/" + FromQt(list.item(row)->text()));
    }
    return listed;
}

class PageTemplatesTest : public test::OpenCourseFixture {
protected:
    TNewPageContext PageContext() {
        return {session->Library().Definitions(), ContentLanguage(), session->guids,
                session->Prompt(), session->clock};
    }
};

TEST_F(PageTemplatesTest, EveryShippedTemplateShowsItsPictureAndMakesAPage) {
    const TCoursePaths& course = window->Lifecycle().Paths;
    std::set<fs::path> shipped;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VLM_DATA_DIR) / "templates_page"))
        if (entry.path().extension() == ".xmt")
            shipped.insert(entry.path());
    ASSERT_GE(shipped.size(), 5u);

    TfrmNewPage dialog(*session, course, window.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New page"));
    auto& tabs = Find<QTabBar>(dialog, "tcGroups");
    auto& list = Find<QListWidget>(dialog, "lvTemplates");
    auto& ok = Find<QPushButton>(dialog, "btnOk");
    EXPECT_EQ(tabs.tabText(0), ToQt(LangText("NEW_PAGE_DEFAULT_GROUP")));
    EXPECT_FALSE(ok.isEnabled()); // nothing chosen yet
    QTest::mouseClick(&Find<QCheckBox>(dialog, "cbPreview"), Qt::LeftButton);
    EXPECT_TRUE(Find<QLabel>(dialog, "imgPreview").isVisible());

    std::set<fs::path> made;
    int page = 100;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        for (int row = 0; row < list.count(); ++row) {
            SCOPED_TRACE(list.item(row)->text().toStdString());
            const QRect at = list.visualItemRect(list.item(row));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at.center());
            ASSERT_TRUE(ok.isEnabled());
            EXPECT_FALSE(Find<QLabel>(dialog, "memInfo").text().isEmpty());
            EXPECT_TRUE(LooksDrawn(dialog.Preview()));
            if (tab == 0 && row == 1)
                Shot(dialog, "new-page-en");
            const std::optional<fs::path> chosen = dialog.ChosenTemplate();
            ASSERT_TRUE(chosen);
            const fs::path pageFile = course.PageFile(page++);
            fs::create_directories(pageFile.parent_path());
            ASSERT_TRUE(CreatePageFromTemplate(*chosen, pageFile, course.CourseResourcesDir,
                                               PageContext()));
            EXPECT_TRUE(PageHasDocument(pageFile));
            made.insert(*chosen);
        }
    }
    EXPECT_EQ(made, shipped);
    // The pictures are kept under the templates' ids: drawn once.
    tabs.setCurrentIndex(0);
    const int cached = dialog.CachedPreviews();
    list.setCurrentRow(0);
    EXPECT_EQ(dialog.CachedPreviews(), cached + 1);
    EXPECT_TRUE(LooksDrawn(dialog.Preview()));
}

TEST_F(PageTemplatesTest, APageSavedAsATemplateIsOfferedForNewPages) {
    const TCoursePaths& course = window->Lifecycle().Paths;
    const fs::path pageFile = course.PageFile(100);
    fs::create_directories(pageFile.parent_path());
    ASSERT_TRUE(CreatePageFromTemplate(fs::path(VLM_DATA_DIR) / "templates_page" / "basic" /
                                           "title" / "title.xmt",
                                       pageFile, course.CourseResourcesDir, PageContext()));
    const TXMTPlaces places{course.CourseDir, course.CourseResourcesDir,
                            session->Paths().UserDataDir};

    struct Case {
        const char* name;
        const char* group; // empty: for this course only
        std::string tab;
    };
    const std::vector<Case> cases = {
        {"Opening slide", "", LangText("NEW_PAGE_DEFAULT_PROJECT_GROUP")},
        {"Shared slide", "Our layouts", "Our layouts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnDialog("VLMExportToXMT", [&c](QWidget& wizard) {
            auto& finish = Find<QPushButton>(wizard, "btnFinish");
            EXPECT_FALSE(finish.isEnabled()); // a name is required
            QTest::keyClicks(&Find<QLineEdit>(wizard, "edName"), c.name);
            QTest::keyClicks(&Find<QLineEdit>(wizard, "edAuthor"), "Ann");
            EXPECT_TRUE(finish.isEnabled());
            if (*c.group) {
                QTest::mouseClick(&Find<QCheckBox>(wizard, "cbForAllCourses"), Qt::LeftButton);
                EXPECT_FALSE(finish.isEnabled()); // and then a group
                QTest::keyClicks(&Find<QLineEdit>(wizard, "edGroup"), c.group);
            }
            Shot(wizard, "save-as-template-en");
            Click(wizard, "btnFinish");
        });
        const std::optional<fs::path> written =
            TVLMExportToXMT::Run(pageFile, places, *session, window.get());
        ASSERT_TRUE(written);
        EXPECT_TRUE(fs::exists(*written));
        TfrmNewPage dialog(*session, course, window.get());
        const std::vector<std::string> listed = Listed(dialog);
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.tab + "/" + c.name), listed.end())
            << ::testing::PrintToString(listed);
    }
    EXPECT_TRUE(prompt.calls.empty());
}

} // namespace
