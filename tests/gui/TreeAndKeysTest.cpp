// The course tree under the mouse and the keys: dragging pages, clicks
// while the designer still draws, and where keys go.

#include "MainWindowFixture.h"

#include "project/CourseNodeView.h"
#include "project/CourseTree.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>

#include <fstream>

namespace vlm::test {
namespace {

// Stands in for the designer's surface: the keys it is given.
class KeyRecorder : public QWidget {
public:
    std::vector<QString> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys.push_back("press " + Name(*e)); }
    void keyReleaseEvent(QKeyEvent* e) override { keys.push_back("release " + Name(*e)); }

private:
    static QString Name(const QKeyEvent& e) {
        return e.key() == Qt::Key_Delete ? QStringLiteral("Delete") : e.text();
    }
};

class TreeAndKeysTest : public MainWindowTest {
protected:
    void Open() {
        Start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        NewCourse();
        // The dialogs had the focus.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    TCourseNode& Page(int index) { return *window->Lifecycle().Tree.Root()->Child(index); }

    // Drags `dragged` over `target` and drops it there, as the view gets it;
    // whether the view took the drop.
    bool DragOnto(TCourseNode& dragged, TCourseNode& target) {
        TCourseTreeView& tree = window->Tree();
        tree.scrollToItem(tree.ItemOf(&target));
        const QPoint at = tree.visualItemRect(tree.ItemOf(&target)).center();
        std::unique_ptr<QMimeData> data(tree.DragData(&dragged));
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &move);
        const bool offered = move.isAccepted();
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &drop);
        Idle();
        EXPECT_EQ(drop.isAccepted(), offered);
        return drop.isAccepted();
    }
};

TEST_F(TreeAndKeysTest, APageDroppedOntoAnotherBecomesItsFirstChildButNeverIntoItsOwnSubtree) {
    Open();
    TCourseTreeView& tree = window->Tree();
    EXPECT_TRUE(tree.hasAutoScroll());
    EXPECT_EQ(tree.autoScrollMargin(), 30);
    EXPECT_GE(tree.autoExpandDelay(), 0);
    ASSERT_GE(window->Lifecycle().Tree.Root()->ChildCount(), 2);
    TCourseNode& first = Page(0);
    TCourseNode& second = Page(1);
    const std::string firstName = first.Item().Name;
    tree.Select(&first);
    Idle();

    ASSERT_TRUE(DragOnto(first, second));
    EXPECT_EQ(first.Parent(), &second);
    EXPECT_EQ(second.Child(0), &first);
    EXPECT_FALSE(window->Lifecycle().CourseSaved);
    EXPECT_EQ(tree.ItemOf(&second)->child(0)->text(0), QString::fromStdString(firstName));
    const std::vector<std::string> shown = ShownTree();

    // Onto its own child, onto itself, onto its parent: refused, nothing moves.
    tree.Select(&second);
    Idle();
    EXPECT_FALSE(DragOnto(second, first));
    EXPECT_FALSE(DragOnto(second, second));
    EXPECT_FALSE(DragOnto(first, second));
    EXPECT_EQ(ShownTree(), shown);
    // A drag from elsewhere is not taken.
    QMimeData foreign;
    foreign.setData("application/x-vellumar-course-node", "other:1");
    EXPECT_EQ(tree.DraggedNode(&foreign), nullptr);
}

TEST_F(TreeAndKeysTest, AClickWaitsForTheDesignerAndThenClosesItsPage) {
    Open();
    TCourseTreeView& tree = window->Tree();
    bool drawing = true;
    int closed = 0;
    window->DesignerHooks().previewsPending = [&drawing] { return drawing; };
    window->DesignerHooks().closePage = [&closed] { ++closed; };
    TCourseNode* before = tree.CurrentNode();
    TCourseNode& page = Page(0);
    const QPoint at = tree.visualItemRect(tree.ItemOf(&page)).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(&tree, Qt::Key_Down);
    Idle();
    EXPECT_EQ(tree.CurrentNode(), before);
    EXPECT_EQ(closed, 0);

    drawing = false;
    auto* status = window->statusBar()->findChild<QLabel*>("pnlStatus0");
    status->setText("x");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    Idle();
    EXPECT_EQ(tree.CurrentNode(), &page);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_TRUE(tree.isEnabled());
    EXPECT_TRUE(tree.hasFocus());
    EXPECT_FALSE(window->Course().Click().ClickBusy());
    Shot(*window, "main-page-en");
    // The same node again: nothing more happens.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    Idle();
    EXPECT_EQ(closed, 1);

    // Enter on the course opens its settings.
    tree.Select(window->Lifecycle().Tree.Root());
    Idle();
    bool settings = false;
    OnDialog("courseSettingsForm", [&settings](QWidget& dialog) {
        settings = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_TRUE(settings);
}

TEST_F(TreeAndKeysTest, CharacterKeysGoToTheDesignerAndDeleteDeletesItsElementEvenFromTheTree) {
    Open();
    auto* surface = new KeyRecorder;
    window->SetDesignerSurface(surface);
    int deleted = 0;
    window->On("actDeleteElement", [&deleted] { ++deleted; });
    window->DesignerHooks().snapshot = [](TCommandSnapshot& s) {
        s.designerVisible = true;
        s.elementSelected = true;
        s.elementCanDelete = true;
    };
    TCourseTreeView& tree = window->Tree();
    tree.Select(&Page(0));
    tree.setFocus();
    window->CommandsChanged();
    Idle();
    ASSERT_TRUE(Act("actDeleteElement").isEnabled());
    const int pages = window->Lifecycle().Tree.NodeCount();

    // With the tree focused the tree keeps its keys; Delete still deletes
    // the element, not the page.
    QTest::keyClick(&tree, Qt::Key_A);
    QTest::keyClick(&tree, Qt::Key_Delete);
    Idle();
    EXPECT_TRUE(surface->keys.empty());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(window->Lifecycle().Tree.NodeCount(), pages);

    // Elsewhere in the window the designer gets the characters and releases.
    // (A button of the window outside the tree and the designer.)
    auto* button = new QPushButton("elsewhere", window->statusBar());
    window->statusBar()->addWidget(button);
    button->show();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_B, Qt::NoModifier);
    QTest::keyClick(button, Qt::Key_Delete);
    Idle();
    EXPECT_EQ(surface->keys, (std::vector<QString>{"press b", "release b"}));
    EXPECT_EQ(deleted, 2);

    // A name typed in place keeps Delete to itself.
    tree.setFocus();
    Trigger("actProjectItemRename");
    auto* editor = tree.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(deleted, 2);
    QTest::keyClick(editor, Qt::Key_Escape);
    window->SetDesignerSurface(nullptr);
    delete surface;
}

// Each kind of page shows its own image of the tree's list, the course its
// own, and a page that gets a kind takes that kind's image.
TEST_F(TreeAndKeysTest, EachPageShowsTheImageOfItsKindAndFollowsAKindChange) {
    Open();
    TCourseTreeView& tree = window->Tree();
    const std::vector<int> images = {kImageOutsideDocument, kImageCourse, kImageNoKind,
                                     kImageContent, kImageURLLink};
    // Five different pictures, or a kind could not be told from another.
    for (std::size_t a = 0; a < images.size(); ++a) {
        ASSERT_FALSE(tree.Image(images[a]).isNull()) << images[a];
        for (std::size_t b = a + 1; b < images.size(); ++b)
            EXPECT_NE(tree.Image(images[a]).pixmap(16, 16).toImage(),
                      tree.Image(images[b]).pixmap(16, 16).toImage())
                << images[a] << " " << images[b];
    }
    const auto shows = [&tree](const TCourseNode& node, int image) {
        const QIcon shown = tree.ItemOf(&node)->icon(0);
        return shown.cacheKey() == tree.Image(image).cacheKey();
    };
    TCourseNode* root = window->Lifecycle().Tree.Root();
    EXPECT_TRUE(shows(*root, kImageCourse));
    ASSERT_EQ(Page(0).Item().PageType, ptContent);
    EXPECT_TRUE(shows(Page(0), kImageContent));

    // New pages have no kind yet; one becomes an internet address, the
    // other an external document, through their dialogs.
    const fs::path document = dir / "handout.pdf";
    std::ofstream(document) << "%PDF handout";
    window->Course().AskFile = [&document](const TFileQuestion&) {
        return std::optional<fs::path>(document);
    };
    const auto addPage = [&] {
        tree.Select(root);
        Idle();
        Trigger("actProjectItemAdd");
        TCourseNode* page = tree.CurrentNode();
        EXPECT_NE(page, root);
        EXPECT_EQ(page->Item().PageType, ptNone);
        EXPECT_TRUE(shows(*page, kImageNoKind));
        return page;
    };
    TCourseNode* link = addPage();
    OnDialog("frmURLEdit", [](QWidget& dialog) {
        auto* address = dialog.findChild<QLineEdit*>("edAddress");
        ASSERT_TRUE(address);
        address->setText("www.example.org");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    Trigger("actEditURLLink");
    ASSERT_EQ(link->Item().PageType, ptURLLink);
    EXPECT_TRUE(shows(*link, kImageURLLink));

    TCourseNode* external = addPage();
    OnDialog("frmEditDocFileName", [](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnBrowse"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    Trigger("actEditOutsideDocument");
    ASSERT_EQ(external->Item().PageType, ptOutsideDocument);
    EXPECT_TRUE(shows(*external, kImageOutsideDocument));
    // The others kept theirs.
    EXPECT_TRUE(shows(*link, kImageURLLink));
    EXPECT_TRUE(shows(*root, kImageCourse));
    EXPECT_TRUE(prompt.calls.empty());
}

} // namespace
} // namespace vlm::test
