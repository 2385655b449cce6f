// The `external` object of property and parameter pages, in the real web
// engine: every member of both tables called from a page script.

#include "designer/EditorBridge.h"
#include "designer/ActionsParam.h"
#include "designer/EditorElement.h"
#include "designer/HTMLPropertyManager.h"
#include "page/janXMLTree.h"

#include "EditorsTestSupport.h"
#include "fakes/TempFolder.h"

#include <QInputDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

const char* kPage =
    "<document id=\"{D}\">\r\n"
    "  <page name=\"page\" globalIndex=\"0\" />\r\n"
    "  <text name=\"text1\" globalIndex=\"1\" text=\"a+b%2Cc\" color=\"000000\" />\r\n"
    "  <image name=\"image1\" globalIndex=\"2\" src=\"\" />\r\n"
    "</document>\r\n";

// Loads a file into a page and waits for it, at most ten seconds.
bool Load(QWebEnginePage& page, const fs::path& file) {
    QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
    page.load(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    return finished.wait(10000) && finished.first().first().toBool();
}

// The script's value as JSON text, or the error it threw as "Error: ...".
std::string Eval(QWebEnginePage& page, const std::string& expression) {
    const auto value = RunScriptAndWait(
        page, QString::fromStdString("(function(){try{return JSON.stringify(" + expression +
                                     ");}catch(e){return 'Error: '+e.message;}})()"));
    return value ? value->toString().toStdString() : "(no answer)";
}

class EditorBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.LoadFromText(kPage);
        components = dir / "components";
        page = components / "text" / "editor.html";
        dir.Write("components/text/editor.html", "<html><body>editor</body></html>");
        dir.Write("elsewhere/page.html", "<html><body>other</body></html>");
    }
    TjanXMLNode& Document() { return *tree.FindDescendant("document"); }

    test::TempFolder dir;
    fs::path components, page;
    TjanXMLTree tree;
    TDesignerDialogs dialogs{[](TColor) { return std::optional<TColor>(0x3412AB); },
                             [this](const std::string& file, int mode) {
                                 picked.emplace_back(file, mode);
                                 return std::optional<std::string>("..\\resources\\pic.png");
                             }};
    std::vector<std::pair<std::string, int>> picked;
};

TEST_F(EditorBridgeTest, PropertyPagesReachEveryMemberSynchronously) {
    TEditorElement editor(Document(), "1");
    THTMLPropertyManager manager(&editor, "/course/resources/", dialogs);
    TEditorBridgePage web(manager.Table(), {components});
    ASSERT_TRUE(Load(web, page));
    const std::string big = std::string(50000, 'x');
    const struct {
        std::string expression, expected;
    } cases[] = {
        {"external.isVellumar", "true"},
        {"external.SelectedFileName", "\"\""},
        {"external.ProjectPath", "\"/course/resources/\""},
        {"external.ProjectResourcesPath", "\"/course/resources/\""},
        {"external.ComponentsCount", "3"},
        {"external.Properties('text')", "\"a b,c\""},
        {"external.Properties('className')", "\"text\""},
        {"[external.Properties('text', 'Zażółć gęślą jaźń'), external.Properties('text')][1]",
         "\"Zażółć gęślą jaźń\""},
        // Outside cp1250: stored as "?".
        {"[external.Properties('text', 'a€b✓'), external.Properties('text')][1]", "\"a€b?\""},
        {"[external.Properties('text', '" + big + "'), external.Properties('text').length][1]",
         "50000"},
        {"[external.Properties('nothing', 'x'), external.Properties('nothing')][1]", "\"\""},
        {"external.ComponentProperty(2, 'name')", "\"image1\""},
        {"external.ComponentProperty('2', 'name')", "\"image1\""},
        {"[external.ComponentProperty('2', 'src', 'a b'), external.ComponentProperty(2, 'src')][1]",
         "\"a b\""},
        {"external.ComponentProperty(7, 'name')", "Error: No Node Found"},
        {"external.ColorDialog('#102030')", "\"AB1234\""},
        {"external.ResourcesForm('old.png', 'IMAGE')", "\"..\\\\resources\\\\pic.png\""},
        {"external.ResourcesForm('old.png', 'sculpture')",
         "Error: Unknown resource kind sculpture"},
        {"external.GetLangText('NO_SUCH_KEY_AT_ALL')", "\"\""},
        {"external.Properties()", "Error: Wrong number of arguments for Properties"},
        {"typeof external.Result", "\"undefined\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(web, c.expression), c.expected) << c.expression;
    EXPECT_EQ(picked, (std::vector<std::pair<std::string, int>>{{"old.png", 1}}));

    // The writes went into the copy only, cp1250 and URL-encoded.
    EXPECT_EQ(editor.Element()->GetAttributeText("text").size(), 50000u);
    EXPECT_EQ(editor.Copy().FindChildByAttribute("globalIndex", "2")->GetAttributeText("src"),
              "a+b");
    EXPECT_EQ(Document().FindChildByAttribute("globalIndex", "1")->GetAttributeText("text"),
              "a+b%2Cc");
    // A long Polish value crosses in parts and comes back whole.
    const std::string polish = "[external.Properties('text', 'ąę'.repeat(20000)), "
                               "external.Properties('text') === 'ąę'.repeat(20000)][1]";
    EXPECT_EQ(Eval(web, polish), "true");
    EXPECT_EQ(editor.Element()->GetAttributeText("text").substr(0, 6), "%B9%EA");
}

TEST_F(EditorBridgeTest, ParameterPagesReachTheirMembers) {
    std::vector<TProjectItem> items(2);
    items[0].Name = "Kurs";
    items[1].Name = "Strona \xBF"; // cp1250
    items[1].Id = 12;
    items[1].Position = 7;
    items[1].IsLeaf = true;
    TMSHTMLExternalAction action(items, dialogs);
    TEditorBridgePage web(action.Table(), {components});
    ASSERT_TRUE(Load(web, page));
    const struct {
        std::string expression, expected;
    } cases[] = {
        {"external.ProjectItemsListCount", "2"},
        {"external.ProjectItemsListItem(7, 'NAME')", "\"Strona ż\""},
        {"external.ProjectItemsListItem(7, 'sco')", "\"True\""},
        {"external.ProjectItemsListItem(9, 'name')", "\"\""},
        {"external.ResourcesForm('', 'video')", "\"..\\\\resources\\\\pic.png\""},
        {"external.Result('say \\\\\"hi\\\\\"')", "null"},
        {"typeof external.Properties", "\"undefined\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(web, c.expression), c.expected) << c.expression;
    EXPECT_EQ(action.Value(), "say \"hi\"");
}

TEST_F(EditorBridgeTest, OtherPagesAndOrdinaryPromptsGetNoBridge) {
    TEditorElement editor(Document(), "1");
    THTMLPropertyManager manager(&editor, "/r/", dialogs);
    TEditorBridgePage web(manager.Table(), {components});
    QWebEngineView view; // the ordinary prompt's dialog needs a view
    view.setPage(&web);
    ASSERT_TRUE(Load(web, dir / "elsewhere" / "page.html"));
    EXPECT_EQ(Eval(web, "typeof external.Properties"), "\"undefined\"");
    EXPECT_EQ(Eval(web, "typeof external.isVellumar"), "\"undefined\"");

    // Back under components/, an ordinary prompt is still the engine's own
    // question; a forged call without the load's secret is one too.
    ASSERT_TRUE(Load(web, page));
    EXPECT_EQ(Eval(web, "external.isVellumar"), "true");
    for (const char* question :
         {"Your name?", "vlm-external:guess:={\"m\":\"isVellumar\",\"a\":[]}"}) {
        test::OnDialog(QString(), [](QWidget& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            ASSERT_TRUE(input);
            input->setTextValue(QStringLiteral("Ala"));
            input->accept();
        });
        EXPECT_EQ(Eval(web, std::string("prompt('") + question + "', '')"), "\"Ala\"") << question;
    }
    view.setPage(nullptr);
}

} // namespace
