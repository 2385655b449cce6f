// The lexicon window through its real widgets: keywords added (and refused
// where the lexicon file could not keep them), a definition written, the
// lexicon saved with the course, and the exported page linking the keyword.

#include "GuiHarness.h"

#include "app/IniLang.h"
#include "lexicon/Lexicon.h"
#include "project/CourseLifecycle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

using test::Click;
using test::Find;
using test::OnDialog;
using test::Shot;

class LexiconWindowTest : public test::OpenCourseFixture {};

// Types the keyword into the add question and confirms it.
void AddKeyword(QWidget& form, const QString& keyword) {
    OnDialog("dlgInput", [keyword](QWidget& input) {
        EXPECT_EQ(input.windowTitle(), QStringLiteral("Lexicon"));
        static_cast<QInputDialog&>(input).setTextValue(keyword);
        static_cast<QInputDialog&>(input).accept();
    });
    Click(form, "btnAdd");
}

TEST_F(LexiconWindowTest, AKeywordAddedInTheWindowIsLinkedInTheExportedPage) {
    OnDialog("LexiconForm", [this](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Lexicon"));
        auto& list = Find<QListWidget>(form, "keywordsList");
        auto& memo = Find<QPlainTextEdit>(form, "LexiconDesc");
        auto& exported = Find<QCheckBox>(form, "AddLexiconCheckBox");
        EXPECT_FALSE(exported.isEnabled()); // nothing to export yet
        EXPECT_FALSE(Find<QPushButton>(form, "btnRemove").isEnabled());

        AddKeyword(form, "  learner ");
        AddKeyword(form, "key=value"); // the file could not keep it
        AddKeyword(form, "Abstract");
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), QStringLiteral("Abstract"));
        list.setCurrentRow(1);
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("learner"));
        memo.setFocus();
        memo.setPlainText("Someone who takes the course.");
        list.setFocus(); // the definition is kept when the memo loses the focus

        // Delete removes the selected keyword after Yes.
        list.setCurrentRow(0);
        prompt.answers.push_back(mrYes);
        QTest::keyClick(&list, Qt::Key_Delete);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("Someone who takes the course."));

        ASSERT_TRUE(exported.isEnabled());
        QTest::mouseClick(&exported, Qt::LeftButton, {}, QPoint(8, exported.height() / 2));
        Shot(form, "lexicon-en");
        Click(form, "btnHelp");
        Click(form, "btnOK");
    });
    Trigger("actLexicon");
    ASSERT_EQ(prompt.calls.size(), 2u);
    EXPECT_EQ(prompt.calls[0].text, LangText(kLexiconKeywordInvalidKey));
    EXPECT_EQ(prompt.calls[1].text, LangText(kLexiconRemoveQuestionKey));

    // Help opened the language's help pages through the desktop.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], fs::path(VLM_DATA_DIR) / "help" / "EN" / "help" / "index.html");

    // Saved with the course: the file, and the flag in the project file.
    TCourseLifecycle& course = window->Lifecycle();
    EXPECT_EQ(course.Project.ExportLexicon, 1);
    EXPECT_TRUE(course.CourseSaved);
    EXPECT_NE(test::ReadAll(course.Paths.CourseDir / "lexicon.ini").find("learner=Someone"),
              std::string::npos);
    TProject saved(prompt);
    saved.LoadFromFile(courseFile);
    EXPECT_EQ(saved.ExportLexicon, 1);

    // The offline export links the page's "learner" to its lexicon page.
    prompt.calls.clear();
    const fs::path out = dir / "offline";
    OnDialog("frmExplorerWizard", [&out](QWidget& wizard) {
        Find<QComboBox>(wizard, "cbxDestPath").setEditText(QString::fromStdString(out.string()));
        Click(wizard, "btnFinish");
    });
    Trigger("actExportOfflineExplorer");
    const std::string page = test::ReadAll(out / "pages" / "p00003" / "_page.html");
    EXPECT_NE(page.find("openLexicon("), std::string::npos);
    EXPECT_NE(page.find("learner"), std::string::npos);
    EXPECT_NE(test::ReadAll(out / "lexicon" / "keywords" / "learner.html")
                  .find("Someone who takes the course."),
              std::string::npos);
}

} // namespace
