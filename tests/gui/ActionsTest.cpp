// Event actions attached through the dialogs, as an author does it, and the
// exported page clicked in chromium: the picture shows.

#include "app/VLMVars.h"
#include "common/QtText.h"
#include "designer/ActionProjectListForm.h"
#include "designer/ActionsParamForm.h"
#include "designer/EditorBridge.h"
#include "designer/ElementEditors.h"
#include "render/HTMLTemplate.h"

#include "EditorsFixture.h"
#include "EditorsTestSupport.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QWebEngineView>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

class ActionsTest : public test::EditorsFixture {
protected:
    std::string Language() const override { return "EN"; }
};

TEST_F(ActionsTest, AButtonShowsAPictureInTheExportedPage) {
    TjanXMLNode* image = designer->CreateElement("image", 300, 40);
    TjanXMLNode* button = designer->CreateElement("button", 40, 40);
    ASSERT_TRUE(image && button);
    image->SetAttribute("visibility", "hidden");
    const std::vector<TProjectItem> items(1);

    std::string shownRows;
    test::OnDialog("frmActions", [&](QWidget& dialog) {
        test::Choose(dialog, "cbEvent", "Click");
        test::Choose(dialog, "cbTargetObject", QString::fromStdString("image1"));
        test::Choose(dialog, "cbAction", "Show");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnEventAdd"), Qt::LeftButton);
        // A second connection whose text parameter comes from its page.
        test::Choose(dialog, "cbEvent", "Click");
        test::Choose(dialog, "cbTargetObject", QString::fromStdString(LangText("ACTIONS_SELF")));
        test::Choose(dialog, "cbAction", "Set caption");
        test::OnDialog("frmActionsParam", [](QWidget& param) {
            auto& form = static_cast<TfrmActionsParam&>(param);
            if (QTest::qWaitFor([&] { return form.Ready(); }, 10000)) {
                RunScriptAndWait(*form.Browser().page(),
                                 "document.getElementById('value').focus()");
                QTest::keyClicks(form.Browser().focusProxy(), QStringLiteral("Hello \"you\""));
                (void)QTest::qWaitFor(
                    [&] {
                        return RunScriptAndWait(*form.Browser().page(),
                                                "document.getElementById('value').value")
                                   .value_or(QVariant())
                                   .toString() == QStringLiteral("Hello \"you\"");
                    },
                    5000);
            }
            test::Shot(param, "action-parameter-en");
            QTest::mouseClick(param.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnEventAdd"), Qt::LeftButton);
        auto* rows = dialog.findChild<QTreeWidget*>("lvActions");
        for (int i = 0; rows && i < rows->topLevelItemCount(); ++i)
            for (int c = 0; c < 4; ++c)
                shownRows += rows->topLevelItem(i)->text(c).trimmed().toStdString() + "|";
        test::Shot(dialog, "actions-en");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    const std::string before = designer->Document().AsText();
    ASSERT_TRUE(EditElementActions(*session, *designer, button, items, 0, nullptr));
    // Both connections are one step back and forth.
    const std::string after = designer->Document().AsText();
    ASSERT_TRUE(designer->Undo());
    EXPECT_EQ(designer->Document().AsText(), before);
    ASSERT_TRUE(designer->Redo());
    EXPECT_EQ(designer->Document().AsText(), after);
    button = designer->Document().DocumentNode()->FindChildByAttribute("name", "button1");
    ASSERT_TRUE(button);
    EXPECT_EQ(shownRows, "Click|image1|Show|" + LangText("ACTIONS_EMPTY") +
                             "|Click|button1|Set caption|Hello \"you\"|");
    for (const auto& call : prompt.calls)
        ADD_FAILURE() << "told: " << call.text;

    // The page is saved and exported; chromium clicks the button.
    ASSERT_TRUE(designer->SavePage());
    const fs::path exported = designer->PageFile().parent_path() / "_page.html";
    {
        THTMLTemplate page(tmExport, &session->Library());
        page.SetResourcesFolder(designer->CoursePaths().CourseResourcesDir);
        page.SetPageIndex(1);
        page.LoadTemplate(session->Paths().PageTemplateFile);
        page.BuildPage(designer->PageFile());
        page.SetApiPath(session->Paths().ComponentsApiUrl);
        page.SetCommonPath(session->Paths().CommonJsUrl);
        page.CleanUp();
        ASSERT_TRUE(page.SaveToFile(exported));
    }
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty() || !fs::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "node or chromium missing: the exported page was not clicked";
    QProcess run;
    run.start(node, {QStringLiteral(VLM_GUI_TESTS_DIR "/click_shows_picture.js"),
                     QString::fromStdString(exported.string()), "button1", "image1"});
    ASSERT_TRUE(run.waitForFinished(60000)) << "chromium did not answer in time";
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QJsonObject seen = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    EXPECT_EQ(seen["before"].toObject()["visibility"].toString(), "hidden");
    EXPECT_EQ(seen["after"].toObject()["visibility"].toString(), "visible");
    EXPECT_TRUE(seen["after"].toObject()["loaded"].toBool()) << "the picture did not load";
    EXPECT_EQ(seen["caption"].toString(), QStringLiteral("Hello \"you\""));
    EXPECT_TRUE(seen["errors"].toArray().isEmpty())
        << QJsonDocument(seen["errors"].toArray()).toJson().toStdString();
}

} // namespace

namespace {

TEST_F(ActionsTest, ThePagePickerRefusesTheCourseAndGivesThePageNumber) {
    std::vector<TProjectItem> items(3);
    const struct {
        const char* name;
        int id, position, parent;
    } rows[] = {{"Course", 0, 1, 0}, {"Chapter", 4, 2, 1}, {"Quiz", 9, 3, 2}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].Name = rows[i].name;
        items[i].Id = rows[i].id;
        items[i].Position = rows[i].position;
        items[i].ParentPosition = rows[i].parent;
    }
    TfrmActionProjectList picker(items, 0, "9", session->Language());
    picker.show();
    ASSERT_TRUE(picker.Tree().currentItem());
    EXPECT_EQ(picker.Tree().currentItem()->text(0), QStringLiteral("Quiz")); // the parameter's page
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Go to page"));
    picker.Tree().setCurrentItem(picker.Tree().topLevelItem(0));
    QTest::mouseClick(picker.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    EXPECT_TRUE(picker.isVisible()) << "the course itself is no page to jump to";
    picker.Tree().setCurrentItem(picker.Tree().topLevelItem(0)->child(0));
    QTest::keyClick(&picker.Tree(), Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.Result(), std::optional<std::string>("4"));
}

} // namespace
