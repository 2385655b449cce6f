// The page properties dialog through its real window: height, colour and
// two links (a page of another course and an internet address) reach the
// page and the exported package.

#include "GuiHarness.h"

#include "app/IniLang.h"
#include "common/Encoding.h"
#include "common/QtText.h"
#include "page/janXMLTree.h"
#include "page/xmp.h"
#include "project/AuthorDescriptionForm.h"
#include "project/CourseTreeView.h"
#include "project/PageEditor.h"
#include "project/PagePropertiesForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include <QTableWidget>
#include <fstream>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

using test::Click;
using test::Find;
using test::OnDialog;
using test::Shot;

class PageDialogsTest : public test::OpenCourseFixture {
protected:
    // The first page of the open course that has a page document.
    TProjectItem* DesignedPage() {
        TCourseNode* root = window->Lifecycle().Tree.Root();
        for (int i = 0; i < root->ChildCount(); ++i) {
            TProjectItem& item = root->Child(i)->Item();
            if (item.PageType == ptContent &&
                fs::exists(window->Lifecycle().Paths.PageFile(item.Id)))
                return &item;
        }
        return nullptr;
    }
};

TEST_F(PageDialogsTest, PagePropertiesChangeHeightColourAndLinksOfTheExportedPage) {
    ASSERT_EQ(box.Run({"new", "--template", "02_short", "--lang", "EN", "other.vlmproject"}).code,
              0);
    TProjectItem* item = DesignedPage();
    ASSERT_TRUE(item);
    const fs::path pageFile = window->Lifecycle().Paths.PageFile(item->Id);
    TXMPDocument page(session->guids, session->Prompt(), session->clock);
    page.SetDefinitions(session->Library().Definitions());
    page.LoadFromFile(pageFile);
    TPagePropertiesEditor editor(page, 700, session->Prompt());
    ASSERT_TRUE(editor.HasPage());

    // The toolkit's own colour and file dialogs are answered; the picker and
    // the link dialog are the real windows.
    TPagePropertiesHooks hooks = PagePropertiesDialogs(*session, window.get());
    hooks.askColor = [](const std::string&) { return std::optional<std::string>("#336699"); };
    hooks.askProjectFile = [this](const std::string&) {
        return std::optional<fs::path>(box.work / "other.vlmproject");
    };
    std::string pickedName;
    std::string pickedStamp;
    bool edited = false;
    OnDialog("frmPagePropertiesEditor", [&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page properties"));
        auto& height = Find<QSpinBox>(dialog, "JvSpinEdit1");
        EXPECT_EQ(height.value(), 700); // never below the designer's content
        height.setValue(1200);
        Click(dialog, "btnBgColor");
        auto& tabs = Find<QTabWidget>(dialog, "pcProperties");
        tabs.setCurrentWidget(dialog.findChild<QWidget*>("tsLinks"));
        EXPECT_EQ(tabs.tabText(tabs.currentIndex()),
                  QStringLiteral("Pages with further information"));

        OnDialog("frmImportPage", [&](QWidget& picker) {
            EXPECT_TRUE(picker.windowTitle().startsWith("Import a page"));
            auto& tree = Find<TCourseTreeView>(picker, "tvProject");
            QTreeWidgetItem* first = tree.topLevelItem(0)->child(0);
            ASSERT_TRUE(first);
            tree.setCurrentItem(first);
            pickedName = FromQt(first->text(0));
            pickedStamp = tree.CurrentNode()->Item().Stamp;
            OnDialog("frmLinks", [](QWidget& link) {
                EXPECT_TRUE(Find<QLineEdit>(link, "addressEdit").isReadOnly());
                Click(link, "btnOk");
            });
            Click(picker, "btnOk");
        });
        Click(dialog, "btnAddPageLink");

        OnDialog("frmLinks", [](QWidget& link) {
            QTest::keyClicks(&Find<QLineEdit>(link, "addressEdit"), "www.example.org/more");
            QTest::keyClicks(&Find<QLineEdit>(link, "pageNameEdit"), "More");
            QTest::keyClicks(&Find<QPlainTextEdit>(link, "pageDescMemo"), "Reading on the web");
            Click(link, "btnOk");
        });
        Click(dialog, "btnAddUrlLink");
        auto& grid = Find<QTableWidget>(dialog, "linksGrid");
        EXPECT_EQ(grid.rowCount(), 2);
        Shot(dialog, "page-properties-en");
        edited = true;
        Click(dialog, "btnOk");
    });
    int idCounter = window->Lifecycle().Tree.IdCounter;
    TfrmPagePropertiesEditor dialog(editor, *session, hooks, idCounter, window.get());
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    ASSERT_TRUE(edited);
    EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text;

    const TjanXMLNode* element = page.DocumentNode()->FindChild("page");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetAttributeText("height"), "1200");
    EXPECT_EQ(element->GetAttributeText("bgColor"), "#336699");
    const std::vector<TPageLink> links = LinksFromText(element->GetAttributeText("links"));
    ASSERT_EQ(links.size(), 2u);
    const std::string created = pickedStamp.substr(3, pickedStamp.find('_', 3) - 3);
    EXPECT_EQ(links[0].Target, created);
    EXPECT_EQ(links[0].ShortName, pickedName);
    EXPECT_EQ(links[1].Target, "http://www.example.org/more");
    page.SaveToFile(pageFile);

    // The exported package carries them: the page's metadata lists both links.
    const fs::path out = dir / "server.zip";
    OnDialog("frmServerWizard", [&out](QWidget& wizard) {
        Find<QComboBox>(wizard, "cbxDestFileName")
            .setEditText(QString::fromStdString(out.string()));
        Click(wizard, "btnFinish");
    });
    Trigger("actExportVLMServer");
    const std::map<std::string, std::string> files = test::ReadZip(out);
    char folder[16];
    std::snprintf(folder, sizeof folder, "p%05d", item->Id);
    const auto meta = files.find(std::string("pages/") + folder + "/_page.xml");
    ASSERT_NE(meta, files.end());
    std::string text;
    for (std::size_t i = 0; i < meta->second.size(); ++i)
        if (meta->second[i] != '\0')
            text += meta->second[i];
    EXPECT_NE(text.find("http://www.example.org/more"), std::string::npos) << text;
    EXPECT_NE(text.find(created), std::string::npos) << text;
    const std::string html = files.at(std::string("pages/") + folder + "/_page.html");
    EXPECT_NE(html.find("336699"), std::string::npos);
    EXPECT_NE(html.find("1200"), std::string::npos);
}

} // namespace

namespace {

// A page of another course that shows a picture of that course's resources.
TEST_F(PageDialogsTest, APageOfAnotherCourseIsImportedWithItsMedia) {
    ASSERT_EQ(box.Run({"new", "--template", "02_short", "--lang", "EN", "other.vlmproject"}).code,
              0);
    const fs::path other = box.work / "other";
    fs::create_directories(other / "resources");
    std::ofstream(other / "resources" / "photo.png", std::ios::binary) << "picture bytes";
    const fs::path otherPage = other / "p00003" / "_page.xmp";
    std::string text = test::ReadAll(otherPage);
    const std::size_t end = text.rfind("</document>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, "<image name=\"image9\" globalIndex=\"90\" x=\"10\" y=\"10\" width=\"50\" "
                     "height=\"50\" src=\"..\\resources\\photo.png\" />\r\n");
    std::ofstream(otherPage, std::ios::binary) << text;

    TCourseTreeView& tree = window->Tree();
    tree.Select(window->Lifecycle().Tree.Root());
    Idle();
    Trigger("actProjectItemAdd");
    TCourseNode* node = tree.CurrentNode();
    ASSERT_TRUE(node);
    window->Course().AskFile = [this](const TFileQuestion&) {
        return std::optional<fs::path>(box.work / "other.vlmproject");
    };
    OnDialog("frmImportPage", [](QWidget& picker) {
        auto& view = Find<TCourseTreeView>(picker, "tvProject");
        for (QTreeWidgetItem* item : view.findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
            view.setCurrentItem(item);
            if (view.CurrentNode()->Item().Id == 3)
                break;
        }
        ASSERT_EQ(view.CurrentNode()->Item().Id, 3);
        Shot(picker, "import-page-en");
        Click(picker, "btnOk");
    });
    Trigger("actImportPage");
    for (const auto& call : prompt.calls)
        ADD_FAILURE() << "told: " << call.text;

    const TProjectItem& item = node->Item();
    EXPECT_EQ(item.PageType, ptContent);
    const fs::path pageFile = window->Lifecycle().Paths.PageFile(item.Id);
    TjanXMLTree imported;
    imported.LoadFromFile(pageFile);
    const TjanXMLNode* image =
        imported.FindDescendant("document")->FindChildByAttribute("name", "image9");
    ASSERT_TRUE(image);
    const std::string src = image->GetAttributeText("src");
    const std::string name = src.substr(src.rfind('\\') + 1);
    EXPECT_EQ(test::ReadAll(window->Lifecycle().Paths.CourseResourcesDir / name), "picture bytes");
}

// A new page gets an internet address or an external document through
// their dialogs.
TEST_F(PageDialogsTest, APageBecomesAnInternetAddressOrADocument) {
    const fs::path document = dir / "handout.pdf";
    std::ofstream(document) << "%PDF handout";
    window->Course().AskFile = [&document](const TFileQuestion&) {
        return std::optional<fs::path>(document);
    };
    struct Case {
        const char* action;
        const char* dialog;
        int kind;
        std::string address;
    };
    const std::vector<Case> cases = {
        {"actEditURLLink", "frmURLEdit", ptURLLink, "http://www.example.org"},
        {"actEditOutsideDocument", "frmEditDocFileName", ptOutsideDocument, "handout.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        window->Tree().Select(window->Lifecycle().Tree.Root());
        Idle();
        Trigger("actProjectItemAdd");
        TCourseNode* node = window->Tree().CurrentNode();
        OnDialog(c.dialog, [&c](QWidget& dialog) {
            if (c.kind == ptURLLink) {
                auto& address = Find<QLineEdit>(dialog, "edAddress");
                EXPECT_EQ(address.text(), QStringLiteral("http://"));
                address.setText("www.example.org");
            } else {
                Click(dialog, "btnBrowse");
            }
            Shot(dialog, c.dialog);
            Click(dialog, "btnOk");
        });
        Trigger(c.action);
        EXPECT_EQ(node->Item().PageType, c.kind);
        EXPECT_EQ(node->Item().Address, c.address);
    }
    EXPECT_EQ(
        test::ReadAll(window->Lifecycle().Paths.PageDir(window->Tree().CurrentNode()->Item().Id) /
                      "handout.pdf"),
        "%PDF handout");
    EXPECT_TRUE(prompt.calls.empty());
}

} // namespace

namespace {

// The author's note of a page: typed in its dialog, stored URL-style.
TEST_F(PageDialogsTest, TheAuthorsNoteIsWrittenThroughItsDialog) {
    TProjectItem* item = DesignedPage();
    ASSERT_TRUE(item);
    TXMPDocument page(session->guids, session->Prompt(), session->clock);
    page.LoadFromFile(window->Lifecycle().Paths.PageFile(item->Id));
    OnDialog("frmAuthorDescription", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Author's notes"));
        QTest::keyClicks(&Find<QPlainTextEdit>(dialog, "mmAuthorDesc"), "Check: 50% done");
        Click(dialog, "btnOk");
    });
    ASSERT_TRUE(EditPageAuthorDescription(page, session->Prompt(),
                                          TfrmAuthorDescription::Dialog(*session, window.get())));
    EXPECT_EQ(PageElement(page)->GetAttributeText("descAuthor"), "Check%3a+50%25+done");
}

} // namespace
