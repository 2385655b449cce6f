// The whole road an author takes, through the real windows: a new course, a
// page made from a template, elements placed, moved and resized with the
// mouse, their properties typed into their own pages, an action attached,
// the page previewed, the course saved and opened again, a SCORM package
// exported by its wizard and played under scorm-again in chromium. With
// VLM_SCREENSHOTS set, each step leaves a picture "road-N-...".

#include "DesignerFixture.h"

#include "designer/EditorBridge.h"
#include "designer/EditorPageDialog.h"
#include "designer/HTMLPropertyManager.h"
#include "project/CourseLifecycle.h"
#include "render/PagePreview.h"

#include "GuiHarness.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>

using namespace vlm;
using namespace vlm::test;

namespace {

// Focuses a field of the property page by its property and selects its text;
// gives the field's value.
QString FocusField(TEditorPageDialog& form, const QString& prop) {
    const QString script = QStringLiteral(R"JS((function (p) {
  var f = document.querySelector('[data-prop="' + p + '"]');
  if (!f) return null;
  f.scrollIntoView();
  f.focus();
  if (f.getAttribute('data-kind') === 'html') {
    var r = document.createRange(); r.selectNodeContents(f);
    getSelection().removeAllRanges(); getSelection().addRange(r);
  } else if (f.select) f.select();
  window.vlmField = f;
  return VLMEdit.fieldValue(f);
})('%1'))JS")
                               .arg(prop);
    return RunScriptAndWait(*form.Browser().page(), script).value_or(QVariant()).toString();
}

QString FieldValue(TEditorPageDialog& form) {
    return RunScriptAndWait(*form.Browser().page(), "VLMEdit.fieldValue(window.vlmField)")
        .value_or(QVariant())
        .toString();
}

// Types over a field's text, as an author would, and waits for every key.
void TypeInto(TEditorPageDialog& form, const QString& prop, const QString& text) {
    ASSERT_FALSE(FocusField(form, prop).isNull()) << prop.toStdString();
    QTest::keyClicks(form.Browser().focusProxy(), text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FieldValue(form).endsWith(text); }, 5000))
        << prop.toStdString() << ": " << FieldValue(form).toStdString();
}

// Sets a check box of the page with the space bar.
void Tick(TEditorPageDialog& form, const QString& prop, bool on) {
    const QString before = FocusField(form, prop);
    ASSERT_FALSE(before.isNull()) << prop.toStdString();
    if ((before == QLatin1String("true")) == on)
        return;
    QTest::keyClick(form.Browser().focusProxy(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FieldValue(form) != before; }, 5000))
        << prop.toStdString();
}

// Writes the package's files into a folder, as an LMS unpacks it.
void Unpack(const std::map<std::string, std::string>& files, const fs::path& folder) {
    for (const auto& [name, bytes] : files) {
        const fs::path file = folder / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
}

class RoadTest : public DesignerFixture {
protected:
    // The element's property page: `edit` acts on it, then OK.
    void EditProperties(const std::string& name,
                        const std::function<void(TEditorPageDialog&)>& edit,
                        const char* shot = nullptr) {
        QTest::mouseClick(&Frame(name), Qt::LeftButton, {}, {20, 10});
        Idle();
        ASSERT_EQ(D().CurrentRecord(), &Record(name));
        bool shown = false;
        OnDialog("FormEditorElement", [&](QWidget& dialog) {
            auto& form = static_cast<TEditorPageDialog&>(dialog);
            shown = QTest::qWaitFor([&form] { return form.Ready(); }, 10000);
            if (shown)
                edit(form);
            if (shot) {
                QTest::qWait(300); // the page's last change painted
                Shot(form, shot);
            }
            QTest::mouseClick(form.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        Trigger("actProperties");
        EXPECT_TRUE(shown) << name;
        WaitForPictures();
    }

    std::string Property(const std::string& element, const char* property) {
        return DecodeStoredValue(Record(element).GetAttributeText(property));
    }

    CliSandbox box{"EN"};
};

TEST_F(RoadTest, FromANewCourseToATrackedScormPackage) {
    Shot(*window, "road-1-new-course");

    // A page added under the course, named, made from the single-choice
    // template through the create-page box and the new-page dialog.
    TCourseTreeView& tree = window->Tree();
    tree.Select(window->Lifecycle().Tree.Root());
    Idle();
    Trigger("actProjectItemAdd");
    TCourseNode* page = tree.CurrentNode();
    ASSERT_TRUE(page);
    Trigger("actProjectItemRename");
    auto* rename = tree.findChild<QLineEdit*>();
    ASSERT_TRUE(rename);
    rename->setText("Planets");
    QTest::keyClick(rename, Qt::Key_Return);
    Idle();
    ASSERT_TRUE(window->CreatePageBox().isVisible());
    OnDialog("frmNewPage", [](QWidget& dialog) {
        auto& tabs = Find<QTabBar>(dialog, "tcGroups");
        for (int tab = 0; tab < tabs.count(); ++tab)
            if (tabs.tabText(tab) == QStringLiteral("Exercises"))
                tabs.setCurrentIndex(tab);
        auto& list = Find<QListWidget>(dialog, "lvTemplates");
        const auto found =
            list.findItems(QStringLiteral("Single-choice question"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(found.front()).center());
        QTest::mouseClick(&Find<QCheckBox>(dialog, "cbPreview"), Qt::LeftButton);
        Shot(dialog, "road-2-new-page");
        Click(dialog, "btnOk");
    });
    Trigger("actEditContent");
    ASSERT_EQ(page->Item().PageType, ptContent);
    ASSERT_TRUE(D().Visible());
    const fs::path pageFile = window->Lifecycle().Paths.PageFile(page->Item().Id);
    ASSERT_EQ(D().PageFile(), pageFile);
    WaitForPictures();
    ASSERT_EQ(Property("radiobutton1", "caption"), "Mercury");

    // A text, a picture and a fourth option placed from the palette; the
    // picture dragged to the right, the text widened from its right edge.
    const std::string text = Create("text", {30, 420});
    const std::string picture = Create("image", {520, 140});
    const std::string option = Create("radiobutton", {60, 270});
    ASSERT_EQ(picture, "image1");
    Drag(Frame(picture), {20, 20}, {60, 20});
    EXPECT_EQ(Record(picture).GetAttributeText("x"), "560");
    const int width = Frame(text).width();
    Drag(Frame(text), {width - 1, 10}, {width + 60, 10});
    WaitForPictures();
    EXPECT_EQ(Record(text).GetAttributeText("width"), std::to_string(width + 60));
    Shot(*window, "road-3-placed");

    // Their properties typed into their own pages: the text's words, the
    // new option as the question's correct answer, Mercury no longer.
    const QImage blank = Frame(text).Picture();
    EditProperties(text, [](TEditorPageDialog& form) {
        TypeInto(form, "text", QStringLiteral("Take your time."));
    });
    EXPECT_NE(Frame(text).Picture(), blank) << "the frame shows the new words";
    EXPECT_NE(Property(text, "text").find("Take your time."), std::string::npos)
        << Property(text, "text");
    EditProperties(
        option,
        [](TEditorPageDialog& form) {
            TypeInto(form, "caption", QStringLiteral("The innermost planet"));
            TypeInto(form, "group", QStringLiteral("q1"));
            Tick(form, "correctAnswer", true);
        },
        "road-4-property-page");
    EXPECT_EQ(Property(option, "caption"), "The innermost planet");
    EXPECT_EQ(Property(option, "group"), "q1");
    EXPECT_EQ(Property(option, "correctAnswer"), "true");
    EditProperties("radiobutton1",
                   [](TEditorPageDialog& form) { Tick(form, "correctAnswer", false); });
    EXPECT_EQ(Property("radiobutton1", "correctAnswer"), "false");

    // The check button also hides the picture.
    QTest::mouseClick(&Frame("button1"), Qt::LeftButton, {}, {20, 10});
    Idle();
    OnDialog("frmActions", [](QWidget& dialog) {
        Choose(dialog, "cbEvent", "Click");
        Choose(dialog, "cbTargetObject", "image1");
        Choose(dialog, "cbAction", "Hide");
        Click(dialog, "btnEventAdd");
        Shot(dialog, "road-5-actions");
        Click(dialog, "btnOk");
    });
    Trigger("actActions");
    const TjanXMLNode* click = Record("button1").FindChildByAttribute("name", "onclick");
    ASSERT_TRUE(click);
    ASSERT_EQ(click->ChildCount(), 2);
    EXPECT_EQ(click->Child(1)->GetAttributeText("name"), "hide");
    Shot(*window, "road-6-designed");

    // The preview shows every element of the page.
    int previewed = -1;
    OnDialog("frmPagePreview", [&previewed](QWidget& dialog) {
        auto& preview = static_cast<TfrmPagePreview&>(dialog);
        const QString count = "document.querySelectorAll('[data-vlm-name]').length";
        (void)QTest::qWaitFor(
            [&] {
                previewed = RunScriptAndWait(*preview.Browser().page(), count)
                                .value_or(QVariant(-1))
                                .toInt();
                return previewed >= 10;
            },
            10000);
        QTest::qWait(300); // pictures painted
        Shot(dialog, "road-7-preview");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger("actPagePreview");
    EXPECT_EQ(previewed, 10); // 7 of the template, 3 placed

    // Saved, closed, opened again: the same tree and the same page.
    Trigger("actSaveCourse");
    const std::string saved = FileBytes(pageFile);
    const std::vector<std::string> shownTree = ShownTree();
    Trigger("actCloseCourse");
    ASSERT_FALSE(window->Lifecycle().CourseOpen);
    Trigger("actLoadProject");
    ASSERT_TRUE(window->Lifecycle().CourseOpen);
    EXPECT_EQ(ShownTree(), shownTree);
    EXPECT_EQ(FileBytes(pageFile), saved);
    TCourseNode* reopened = nullptr;
    for (TCourseNode* node : Pages())
        if (node->Item().Name == "Planets")
            reopened = node;
    ASSERT_TRUE(reopened);
    OpenPage(reopened);
    EXPECT_EQ(Property(option, "caption"), "The innermost planet");
    EXPECT_EQ(Frame(picture).x(), 560);

    // The SCORM package through its wizard.
    const fs::path package = dir / "road.zip";
    prompt.defaultAnswer = mrNo; // its folder is not opened
    OnDialog("frmScorm11", [&package](QWidget& dialog) {
        Find<QComboBox>(dialog, "cbxDestFileName")
            .setEditText(QString::fromStdString(package.string()));
        Shot(dialog, "road-8-scorm-wizard");
        while (auto* next = dialog.findChild<QPushButton*>("btnNext")) {
            if (!next->isVisible())
                break;
            QTest::mouseClick(next, Qt::LeftButton);
        }
        Click(dialog, "btnFinish");
    });
    Trigger("actExportScorm");
    ASSERT_TRUE(fs::exists(package));

    // The command line makes the same package of the same course.
    const fs::path cliPackage = dir / "cli.zip";
    const CliRun run = box.Run({"export", "scorm", courseFile.string(), "-o", cliPackage.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string rootStamp = window->Lifecycle().Tree.Root()->Item().Stamp;
    const std::map<std::string, std::string> files = ReadZip(package);
    EXPECT_EQ(WithoutOpeningTime(files, rootStamp),
              WithoutOpeningTime(ReadZip(cliPackage), rootStamp));

    // Played under scorm-again: the new right answer passes with its points
    // and the button hides the picture; Mercury is wrong now.
    char folder[16];
    std::snprintf(folder, sizeof folder, "p%05d", reopened->Item().Id);
    const std::string pageHref = std::string("pages/") + folder + "/_page.html";
    ASSERT_TRUE(files.count(pageHref)) << pageHref;
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty() || !fs::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "node or chromium missing: the package was not played";
    const fs::path unpacked = dir / "lms";
    Unpack(files, unpacked);
    const QByteArray shots = qgetenv("VLM_SCREENSHOTS");
    QProcess play;
    play.start(node, {QStringLiteral(VLM_GUI_TESTS_DIR "/play_scorm_page.js"),
                      QString::fromStdString(unpacked.string()), QString::fromStdString(pageHref),
                      "Check the answer", "image1",
                      shots.isEmpty() ? QString() : QString::fromUtf8(shots) + "/road-9-lms.png",
                      "The innermost planet", "Mercury"});
    ASSERT_TRUE(play.waitForFinished(90000)) << "chromium did not answer in time";
    ASSERT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
    const QJsonArray launches = QJsonDocument::fromJson(play.readAllStandardOutput()).array();
    ASSERT_EQ(launches.size(), 2);
    const struct {
        const char* status;
        const char* raw;
    } expected[] = {{"passed", "10"}, {"failed", "0"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject seen = launches[i].toObject();
        SCOPED_TRACE(seen["answer"].toString().toStdString());
        EXPECT_EQ(seen["status"].toString(), expected[i].status);
        EXPECT_EQ(seen["raw"].toString(), expected[i].raw);
        EXPECT_EQ(seen["max"].toString(), "10");
        EXPECT_EQ(seen["before"].toString(), "visible");
        EXPECT_EQ(seen["after"].toString(), "hidden");
        const QJsonArray calls = seen["calls"].toArray();
        for (const char* once : {"LMSInitialize", "LMSFinish"})
            EXPECT_EQ(std::count(calls.begin(), calls.end(), QJsonValue(once)), 1) << once;
        EXPECT_TRUE(seen["errors"].toArray().isEmpty())
            << QJsonDocument(seen["errors"].toArray()).toJson().toStdString();
    }
    for (const auto& call : prompt.calls)
        if (call.text.find("road.zip") == std::string::npos)
            ADD_FAILURE() << "told: " << call.text;
}

} // namespace
