// The design surface in the main window, driven as an author drives it:
// palette buttons, presses, drags and keys on the real frames, the designer's
// commands by their actions, with the core's questions answered by a script.

#include "DesignerFixture.h"

#include "common/FileWrite.h"
#include "designer/ClipboardRecord.h"
#include "designer/DesignerActions.h"
#include "designer/EditorMain.h"
#include "designer/FormEditorElement.h"
#include "designer/PaintElement.h"
#include "designer/StatusBarEx.h"
#include "project/CourseTree.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

using namespace vlm;
using namespace vlm::test;

namespace {

class DesignerTest : public DesignerFixture {};

TEST_F(DesignerTest, PaletteClickDragResizeAndNudgeEachUndoByteForByte) {
    const std::vector<TCourseNode*> pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    OpenPage(pages[0]);
    EXPECT_FALSE(Editor().isHidden());
    EXPECT_TRUE(window->CreatePageBox().isHidden());
    EXPECT_EQ(Editor().Surface().width(), 1026);
    EXPECT_EQ(Editor().Frames().size(), D().Frames().Frames().size());
    // The palette holds the arrow and the library's classes with their pictures.
    auto* arrow = Editor().findChild<QAction*>("tbComponentArrow");
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isChecked());
    EXPECT_EQ(arrow->toolTip(), QStringLiteral("Select elements"));
    auto* buttonClass = Editor().findChild<QAction*>("tbComponent_button");
    ASSERT_TRUE(buttonClass);
    EXPECT_FALSE(buttonClass->icon().isNull());
    EXPECT_EQ(buttonClass->toolTip(), QStringLiteral("Button"));

    // Palette button, then a click: the element at the pointer with the
    // class's defaults, framed and selected.
    std::string expected;
    for (int n = 1; expected.empty(); ++n)
        if (!D().Document().DocumentNode()->FindChildByAttribute("name",
                                                                 "button" + std::to_string(n)))
            expected = "button" + std::to_string(n);
    std::string name;
    ExpectUndoable([&] {
        name = Create("button", {400, 300});
        ASSERT_EQ(name, expected);
        TjanXMLNode& record = Record(name);
        EXPECT_EQ(record.GetAttributeText("x"), "400");
        EXPECT_EQ(record.GetAttributeText("y"), "300");
        EXPECT_EQ(record.GetAttributeText("width"), "140");
        EXPECT_EQ(record.GetAttributeText("height"), "36");
        EXPECT_EQ(record.GetAttributeText("caption"), "Next");
        TPaintElement& frame = Frame(name);
        EXPECT_EQ(frame.geometry(), QRect(400, 300, 140, 36));
        EXPECT_TRUE(D().Frames().Frames()[frame.Index()].marked);
        EXPECT_TRUE(arrow->isChecked());
        EXPECT_TRUE(D().PaletteClass().empty());
        // The picture is the browser's: the button's blue, not the placeholder's grey.
        EXPECT_EQ(frame.Picture().pixelColor(12, 18), QColor(0x2F, 0x6F, 0xB7));
        EXPECT_EQ(Panel(4), QString::fromStdString("Element button: " + expected));
    });

    // A drag with snapping: 48 goes to the line at 50, 43 stays.
    Trigger("actGrid");
    Trigger("actSnapToGrid");
    EXPECT_TRUE(Act("actSnapToGrid").isChecked());
    ExpectUndoable([&] { Drag(Frame(name), {20, 10}, {20 + 48 - 400, 10}); });
    EXPECT_EQ(Record(name).GetAttributeText("x"), "50");
    EXPECT_EQ(Record(name).GetAttributeText("y"), "300");
    EXPECT_EQ(Panel(0), QStringLiteral("X: 50"));
    ExpectUndoable([&] { Drag(Frame(name), {20, 10}, {20 + 43 - 50, 10}); });
    EXPECT_EQ(Record(name).GetAttributeText("x"), "43");
    EXPECT_EQ(Frame(name).x(), 43);

    // A resize from the right edge: no picture is drawn before the release.
    ExpectUndoable([&] {
        TPaintElement* frame = &Frame(name);
        const int renders = session->Renderer().Renders();
        Drag(*frame, {139, 10}, {200, 10}, false);
        EXPECT_EQ(frame->width(), 200);
        EXPECT_EQ(frame->Picture().width(), 140);
        EXPECT_EQ(session->Renderer().Renders(), renders);
        // What the old picture leaves uncovered is white: the grid line at
        // x 200 does not show through.
        ASSERT_EQ(frame->x() + 157, 200);
        const QImage shown =
            Editor().Surface().grab(QRect(frame->x() + 157, frame->y() + 10, 1, 1)).toImage();
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
        Shot(*window, "designer-resizing");
        QTest::mouseRelease(frame, Qt::LeftButton, {}, {200, 10});
        WaitForPictures();
        EXPECT_EQ(session->Renderer().Renders(), renders + 1);
        EXPECT_EQ(Frame(name).Picture().width(), 200);
    });
    EXPECT_EQ(Record(name).GetAttributeText("width"), "200");
    Shot(*window, "designer-selected");

    // Shift+Right nudges by one pixel.
    ExpectUndoable([&] {
        QTest::keyClick(&Frame(name), Qt::Key_Right, Qt::ShiftModifier);
        Idle();
    });
    EXPECT_EQ(Record(name).GetAttributeText("x"), "44");
    EXPECT_EQ(Frame(name).x(), 44);
}

TEST_F(DesignerTest, StackingOrderAndDeletionWithItsRecordsAndFiles) {
    OpenPage(Pages()[1]);
    const std::string lower = Create("button", {400, 300});
    const std::string upper = Create("button", {420, 310});
    const QPoint overlap(430, 320);
    auto shownAt = [&](QPoint at) {
        auto* frame = qobject_cast<TPaintElement*>(Editor().Surface().childAt(at));
        return frame ? D().Frames().Frames()[frame->Index()].record->GetAttributeText("name")
                     : std::string();
    };
    EXPECT_EQ(shownAt(overlap), upper);
    auto select = [&](const std::string& name) {
        QTest::mouseClick(&Frame(name), Qt::LeftButton, {}, {5, 5});
        Idle();
        ASSERT_EQ(D().CurrentRecord(), &Record(name));
    };
    select(lower);
    ExpectUndoable([&] {
        QTest::keyClick(&Frame(lower), Qt::Key_PageUp, Qt::ControlModifier);
        Idle();
    });
    // Undo and redo read the page again: its nodes are new.
    auto doc = [this] { return D().Document().DocumentNode(); };
    EXPECT_EQ(doc()->Child(doc()->ChildCount() - 1), &Record(lower));
    EXPECT_EQ(shownAt(overlap), lower);
    select(lower);
    EXPECT_EQ(Act("actSendToBack").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    ExpectUndoable([&] {
        QTest::keyClick(&Frame(lower), Qt::Key_PageDown, Qt::ControlModifier);
        Idle();
    });
    EXPECT_EQ(doc()->Child(2), &Record(lower));
    EXPECT_EQ(shownAt(overlap), upper);

    // The element editors come through one hook, here replaced by a
    // recorder: each click and command reaches it with its editor's kind.
    select(upper);
    std::vector<TFrameCommand> edited;
    window->DesignerCommands().SetElementEditor(
        [&edited](TDesignerSession&, TjanXMLNode&, TFrameCommand which) {
            edited.push_back(which);
        });
    Idle();
    EXPECT_TRUE(Act("actProperties").isEnabled());
    QTest::mouseDClick(&Frame(upper), Qt::LeftButton, {}, {30, 5});
    for (Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ShiftModifier | Qt::ControlModifier}) {
        QTest::mouseClick(&Frame(upper), Qt::LeftButton, keys, {30, 5});
        Idle();
    }
    EXPECT_EQ(edited, (std::vector<TFrameCommand>{TFrameCommand::Properties, TFrameCommand::Actions,
                                                  TFrameCommand::Properties,
                                                  TFrameCommand::AdvancedProperties,
                                                  TFrameCommand::StandardEditor}));
    QTest::mouseClick(&Frame(upper), Qt::RightButton, {}, {30, 5});
    auto* menu = window->findChild<QMenu*>("popElement");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // Delete asks, then takes the element's step membership, the records
    // that refer to it and its files.
    const TCoursePaths& paths = window->Lifecycle().Paths;
    D().Change([&] {
        Record(lower).SetAttribute("step", "1");
        TjanXMLNode* step = D().Document().DocumentNode()->AddChild("step");
        step->SetAttribute("name", "Step001");
        step->SetAttribute("id", "{S1}");
        step->SetAttribute("number", "1");
        step->SetAttribute("elements", lower + "," + upper);
        TjanXMLNode* link = D().Document().DocumentNode()->AddChild("link");
        link->SetAttribute("name", "link1");
        link->SetAttribute("id", "{L1}");
        link->SetAttribute("sourceObject", lower);
    });
    WaitForPictures();
    std::string index = Record(lower).GetAttributeText("globalIndex");
    index.insert(0, 5 - index.size(), '0');
    const fs::path elementFile = paths.CourseDir / ("c" + index + ".js");
    WriteText(elementFile, "x");
    select(lower);
    // Delete in the course tree takes the designer's element, not the page.
    const int pagesBefore = window->Lifecycle().Tree.NodeCount();
    window->Tree().setFocus();
    prompt.answers.push_back(mrYes);
    ExpectUndoable([&] {
        QTest::keyClick(&window->Tree(), Qt::Key_Delete);
        Idle();
    });
    EXPECT_EQ(window->Lifecycle().Tree.NodeCount(), pagesBefore);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].buttons, kButtonsYesNoCancel);
    EXPECT_NE(prompt.calls[0].text.find(lower + "?"), std::string::npos) << prompt.calls[0].text;
    // Undone and redone: the element is gone again.
    EXPECT_FALSE(D().Document().DocumentNode()->FindChildByAttribute("name", lower));
    EXPECT_FALSE(D().Document().DocumentNode()->FindChildByAttribute("name", "link1"));
    EXPECT_EQ(Record("Step001").GetAttributeText("elements"), upper);
    EXPECT_FALSE(fs::exists(elementFile));
    EXPECT_FALSE(Editor().FrameOf(lower));
}

TEST_F(DesignerTest, CopyOnOnePagePasteOnAnotherAndIntoASecondCourse) {
    const std::vector<TCourseNode*> pages = Pages();
    OpenPage(pages[0]);
    const std::string name = Create("button", {100, 100});
    const fs::path picture = window->Lifecycle().Paths.CourseResourcesDir / "my picture.png";
    WriteText(picture, "picture bytes");
    D().Change([&] { Record(name).SetAttribute("buttonSrc", "my picture.png"); });
    Trigger("actCopy");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(kClipboardFormat));
    const QByteArray bytes = data->data(kClipboardFormat);
    EXPECT_TRUE(bytes.endsWith('\0'));
    const std::vector<std::string> fields =
        ParseCommaList({bytes.constData(), size_t(bytes.size())});
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_NE(fields[1].find("buttonSrc=\"my picture.png\""), std::string::npos);

    OpenPage(pages[1]);
    std::string pasted;
    ExpectUndoable([&] {
        Trigger("actPaste");
        pasted = D().Document()
                     .DocumentNode()
                     ->Child(D().Document().DocumentNode()->ChildCount() - 1)
                     ->GetAttributeText("name");
    });
    EXPECT_EQ(pasted.rfind("button", 0), 0u);
    EXPECT_EQ(Record(pasted).GetAttributeText("x"), "120");
    EXPECT_TRUE(Editor().FrameOf(pasted));

    // A second course (a program of its own would read the same bytes).
    QApplication::clipboard()->clear();
    Trigger("actCloseCourse");
    EXPECT_TRUE(Editor().isHidden());
    auto* again = new QMimeData;
    again->setData(kClipboardFormat, bytes);
    QApplication::clipboard()->setMimeData(again);
    courseFile = dir / "second" / "Second course.vlmproject";
    fs::create_directories(courseFile.parent_path());
    NewCourse();
    OpenPage(Pages()[0]);
    const fs::path travelled = window->Lifecycle().Paths.CourseResourcesDir / "my picture.png";
    EXPECT_FALSE(fs::exists(travelled));
    ExpectUndoable([&] { Trigger("actPaste"); });
    EXPECT_EQ(FileBytes(travelled), "picture bytes");
}

// The surface's grid lines in the grid colour and the dashed 1024x768
// marker; feedbacks and drawn contents switched off and on; a cut element
// on the clipboard and off the page as one undo step.
class DebugDesignerTest : public DesignerFixture {
protected:
    DebugDesignerTest() { startArguments = {"DEBUG"}; }
};

TEST_F(DebugDesignerTest, GridMarkerFeedbacksContentsAndCut) {
    OpenPage(Pages()[3]); // the quiz: options, a check button, two feedbacks
    const TBackground bg = D().Background();
    const QColor gridColour(bg.gridColor.red, bg.gridColor.green, bg.gridColor.blue);
    const QColor markerColour(bg.markerColor.red, bg.markerColor.green, bg.markerColor.blue);
    auto inColumn = [&](int x, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < Editor().GridImage().height(); ++y)
            n += Editor().GridImage().pixelColor(x, y) == colour;
        return n;
    };
    if (D().GridShown())
        Trigger("actGrid");
    EXPECT_EQ(inColumn(50, gridColour), 0);
    Trigger("actGrid");
    EXPECT_GT(inColumn(50, gridColour), Editor().GridImage().height() / 2);
    // Between the lines only the horizontal ones cross.
    EXPECT_LT(inColumn(60, gridColour), Editor().GridImage().height() / 20);
    // The marker's right edge: dashes, not a full line.
    const int dashes = inColumn(bg.markerRect.x2, markerColour);
    EXPECT_GT(dashes, 100);
    EXPECT_LT(dashes, bg.markerRect.y2);
    Trigger("actGrid");

    EXPECT_TRUE(Frame("feedback1").isVisible());
    Trigger("actShowFeedback");
    EXPECT_FALSE(Act("actShowFeedback").isChecked());
    EXPECT_FALSE(Frame("feedback1").isVisible());
    EXPECT_TRUE(Frame("button1").isVisible());
    Trigger("actShowFeedback");
    EXPECT_TRUE(Frame("feedback1").isVisible());

    // Without contents drawn each frame shows its grey placeholder.
    const QPoint inside(12, 18);
    const QColor drawn = Frame("button1").Picture().pixelColor(inside);
    EXPECT_EQ(drawn, QColor(0x2F, 0x6F, 0xB7));
    Trigger("actElementPaint");
    WaitForPictures();
    std::set<QRgb> placeholder;
    for (int x = 0; x < 40; ++x)
        placeholder.insert(Frame("button1").Picture().pixel(x, 30));
    EXPECT_FALSE(placeholder.count(drawn.rgb()));
    EXPECT_TRUE(placeholder.count(QColor(0x80, 0x80, 0x80).rgb()));
    Trigger("actElementPaint");
    WaitForPictures();
    EXPECT_EQ(Frame("button1").Picture().pixelColor(inside), drawn);

    QTest::mouseClick(&Frame("button1"), Qt::LeftButton, {}, {20, 10});
    Idle();
    prompt.answers.push_back(mrYes);
    ExpectUndoable([&] { Trigger("actCut"); });
    // Redone: the element is gone again, and its record is on the clipboard.
    EXPECT_FALSE(Editor().FrameOf("button1"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(kClipboardFormat));
    EXPECT_TRUE(data->data(kClipboardFormat).contains("Check+the+answer"));
    Trigger("actPaste");
    EXPECT_TRUE(Editor().FrameOf("button1") || Editor().FrameOf("button2"));
}

TEST_F(DesignerTest, PopupsHideAndPagesStayWhileAFrameStillRenders) {
    const std::vector<TCourseNode*> pages = Pages();
    OpenPage(pages[0]);
    const std::string popup = Create("popup", {300, 200});
    EXPECT_TRUE(Frame(popup).isVisible());
    Trigger("actShowPopups");
    EXPECT_FALSE(Act("actShowPopups").isChecked());
    EXPECT_FALSE(Frame(popup).isVisible());
    Trigger("actShowPopups");
    EXPECT_TRUE(Frame(popup).isVisible());

    // A page whose pictures are still coming keeps the designer; the
    // hourglass and the status bar's progress show meanwhile, and a hint
    // puts the progress away while it spans the bar.
    window->Tree().Select(pages[1]);
    ASSERT_TRUE(D().PreviewsPending());
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    auto* progress = window->StatusBar().findChild<QProgressBar*>("pbStatus");
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    // An action's hint, as hovering it in a menu shows it.
    QAction& hinted = Act("actProjectItemDelete");
    EXPECT_EQ(hinted.statusTip(), QStringLiteral("Delete the selected page"));
    QStatusTipEvent tip(hinted.statusTip());
    QApplication::sendEvent(window.get(), &tip);
    EXPECT_EQ(window->StatusBar().currentMessage(), hinted.statusTip());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(window->StatusBar().Panel(4)->isVisible());
    window->StatusBar().clearMessage();
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(window->StatusBar().Panel(4)->isVisible());
    window->Tree().Select(pages[0]);
    EXPECT_EQ(window->Tree().CurrentNode(), pages[1]);
    EXPECT_EQ(D().PageFile(), window->Lifecycle().Paths.PageFile(pages[1]->Item().Id));
    WaitForPictures();
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(progress->isVisible());
    OpenPage(pages[0]);
    // What was made before the switch was saved with the page.
    EXPECT_TRUE(D().Document().DocumentNode()->FindChildByAttribute("name", popup));

    // The wheel moves a bar by a hundredth of its range a notch: the
    // horizontal one while the page's height fits.
    EXPECT_EQ(Editor().ScrollBox().verticalScrollBar()->maximum(), 0);
    QScrollBar* bar = Editor().ScrollBox().horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QWidget* viewport = Editor().ScrollBox().viewport();
    const QPointF inside(20, 20);
    QWheelEvent wheel(inside, viewport->mapToGlobal(inside), {}, {0, 240}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(bar->value(),
              bar->maximum() - 2 * static_cast<int>(std::lround(bar->maximum() / 100.0)));
    // With both bars the vertical one moves, unless the pointer is more than
    // 50 pixels below the box.
    window->resize(900, 480);
    Idle();
    QScrollBar* vertical = Editor().ScrollBox().verticalScrollBar();
    ASSERT_GE(vertical->maximum(), 150);
    auto turn = [&](int belowBox) {
        const QPoint global =
            Editor().ScrollBox().mapToGlobal(QPoint(20, Editor().ScrollBox().height() + belowBox));
        QWheelEvent down(viewport->mapFromGlobal(QPointF(global)), QPointF(global), {}, {0, -120},
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &down);
    };
    vertical->setValue(0);
    bar->setValue(0);
    turn(-40);
    EXPECT_EQ(vertical->value(), static_cast<int>(std::lround(vertical->maximum() / 100.0)));
    EXPECT_EQ(bar->value(), 0);
    turn(60);
    EXPECT_EQ(bar->value(), static_cast<int>(std::lround(bar->maximum() / 100.0)));
    window->resize(1024, 700);
    Idle();

    // A right click on the page opens its menu; F5 shows the saved page.
    QTest::mouseClick(&Editor().Surface(), Qt::RightButton, {}, {1010, 540});
    auto* menu = window->findChild<QMenu*>("popPage");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    bool previewed = false;
    OnDialog("frmPagePreview", [&previewed](QWidget& dialog) {
        previewed = true;
        dialog.close();
    });
    Trigger("actPagePreview");
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(fs::exists(window->Lifecycle().Paths.CourseTempDir / "preview.html"));
    EXPECT_FALSE(D().Modified());
}

} // namespace

namespace {

// A designed page whose document was never made gets the first template of
// the content language, then opens; the element outline follows its option.
TEST_F(DesignerTest, APageWithoutADocumentIsMadeFromTheTemplateChosenInTheNewPageDialog) {
    TCourseTreeView& tree = window->Tree();
    tree.Select(window->Lifecycle().Tree.Root());
    Idle();
    Trigger("actProjectItemAdd");
    TCourseNode* added = tree.CurrentNode();
    ASSERT_TRUE(added);
    EXPECT_TRUE(Editor().isHidden());
    added->Item().PageType = ptContent;
    tree.Select(window->Lifecycle().Tree.Root());
    Idle();
    const fs::path pageFile = window->Lifecycle().Paths.PageFile(added->Item().Id);
    ASSERT_FALSE(fs::exists(pageFile));
    // The new-page dialog asks; the first template of its first tab is taken.
    std::optional<fs::path> chosen;
    auto& commands = window->DesignerCommands();
    const auto dialog = commands.ChoosePageTemplate;
    commands.ChoosePageTemplate = [&] { return chosen = dialog(); };
    OnDialog("frmNewPage", [](QWidget& newPage) {
        auto* list = newPage.findChild<QListWidget*>("lvTemplates");
        ASSERT_TRUE(list);
        list->setCurrentRow(0);
        QTest::mouseClick(newPage.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    OpenPage(added);
    ASSERT_TRUE(fs::exists(pageFile));
    ASSERT_TRUE(chosen);
    TjanXMLTree made;
    made.LoadFromFile(*chosen);
    std::set<std::string> names;
    for (const auto& child : made.FindDescendant("document")->Children())
        names.insert(child->GetAttributeText("name"));
    ASSERT_FALSE(Editor().Frames().empty());
    for (const TFrame& shown : D().Frames().Frames())
        EXPECT_TRUE(names.contains(shown.record->GetAttributeText("name")));

    // An unselected frame wears the grey dotted outline while the option is on.
    TPaintElement& frame = *Editor().Frames().front();
    ASSERT_FALSE(D().Frames().Frames()[frame.Index()].marked);
    const QImage outlined = frame.grab().toImage();
    int grey = 0;
    for (int x = 0; x < 6; ++x)
        grey += outlined.pixelColor(x, 0) == QColor(0x80, 0x80, 0x80);
    EXPECT_GE(grey, 2);
    Trigger("actElementFrame");
    EXPECT_FALSE(D().ElementFrame());
    WaitForPictures();
    TPaintElement& bare = *Editor().Frames().front();
    const QImage plain = bare.grab().toImage();
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(plain.pixelColor(x, 0), bare.Picture().pixelColor(x, 0)) << x;
    Trigger("actElementFrame");
    EXPECT_TRUE(D().ElementFrame());
}

// The page's properties from the designer: a new colour is one undo step and
// the surface is painted in it.
TEST_F(DesignerTest, PagePropertiesRecolourTheSurfaceAsOneUndoStep) {
    OpenPage(Pages()[0]);
    const QColor wanted(0x33, 0x66, 0x99);
    auto painted = [&] {
        const QImage& grid = Editor().GridImage();
        int count = 0;
        for (int y = 0; y < grid.height(); y += 7)
            for (int x = 0; x < grid.width(); x += 7)
                count += grid.pixelColor(x, y) == wanted;
        return count;
    };
    ASSERT_EQ(painted(), 0);
    ExpectUndoable([&] {
        OnDialog("frmPagePropertiesEditor", [wanted](QWidget& dialog) {
            QTimer::singleShot(50, [wanted] {
                auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(colours);
                colours->setCurrentColor(wanted);
                colours->accept();
            });
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnBgColor"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        Trigger("actPageProperties");
        EXPECT_GT(painted(), 100);
    });
    EXPECT_GT(painted(), 100); // redone
    Trigger("actUndo");
    EXPECT_EQ(painted(), 0);
}

// The author's note of an element: typed in its dialog, stored URL-style
// as one undo step; shown again decoded, and a Cancel changes nothing.
TEST_F(DesignerTest, TheElementsAuthorsNoteIsWrittenThroughItsDialogAsOneUndoStep) {
    OpenPage(Pages()[0]);
    const std::string name = Create("button", {300, 320});
    ASSERT_EQ(Record(name).GetAttributeText("descAuthor"), "");
    bool shown = false;
    ExpectUndoable([&] {
        OnDialog("frmAuthorDescription", [&shown](QWidget& dialog) {
            shown = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Author's notes"));
            auto* memo = dialog.findChild<QPlainTextEdit*>("mmAuthorDesc");
            ASSERT_TRUE(memo);
            EXPECT_TRUE(memo->toPlainText().isEmpty());
            QTest::keyClicks(memo, "Check: 50% done");
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        Trigger("actElementAuthorDesc");
        ASSERT_TRUE(shown);
        EXPECT_EQ(Record(name).GetAttributeText("descAuthor"), "Check%3a+50%25+done");
        EXPECT_TRUE(D().Modified());
    });
    EXPECT_EQ(Record(name).GetAttributeText("descAuthor"), "Check%3a+50%25+done"); // redone

    // Again (undo and redo left nothing selected): the note as typed;
    // Cancel leaves the page and the undo list.
    QTest::mouseClick(&Frame(name), Qt::LeftButton, {}, {10, 10});
    Idle();
    const std::string noted = Saved();
    shown = false;
    OnDialog("frmAuthorDescription", [&shown](QWidget& dialog) {
        shown = true;
        auto* memo = dialog.findChild<QPlainTextEdit*>("mmAuthorDesc");
        ASSERT_TRUE(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Check: 50% done"));
        QTest::keyClicks(memo, " and more");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    Trigger("actElementAuthorDesc");
    EXPECT_TRUE(shown);
    EXPECT_EQ(Saved(), noted);
    Trigger("actUndo");
    EXPECT_EQ(Record(name).GetAttributeText("descAuthor"), "");
}

// The element editors open from the surface: a double click gives the
// property page (Cancel leaves the page as it was), the actions command its
// dialog and Ctrl+R the resource manager.
TEST_F(DesignerTest, EditorsOpenFromTheSurfaceAndCancelLeavesThePage) {
    OpenPage(Pages()[0]);
    const std::string name = Create("button", {300, 320});
    WaitForPictures();
    const std::string before = Saved();
    bool ready = false;
    OnDialog("FormEditorElement", [&ready](QWidget& dialog) {
        auto& form = static_cast<TFormEditorElement&>(dialog);
        ready = QTest::qWaitFor([&form] { return form.Ready(); }, 10000);
        QTest::mouseClick(form.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    QTest::mouseDClick(&Frame(name), Qt::LeftButton, {}, QPoint(10, 10));
    Idle();
    EXPECT_TRUE(ready);
    EXPECT_EQ(Saved(), before);

    for (const auto& [command, dialogName] :
         {std::pair{"actActions", "frmActions"}, {"actResourcesForm", "frmResources"}}) {
        bool shown = false;
        OnDialog(dialogName, [&shown](QWidget& dialog) {
            shown = true;
            static_cast<QDialog&>(dialog).reject();
        });
        Trigger(command);
        EXPECT_TRUE(shown) << command;
    }
    EXPECT_EQ(Saved(), before);
}

} // namespace
