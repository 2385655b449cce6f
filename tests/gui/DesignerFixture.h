#pragma once
// The main window with a new course and the design surface shown, driven
// as an author drives it: palette buttons, presses, drags and keys on the
// real frames, the designer's commands by their actions.

#include "MainWindowFixture.h"

#include "designer/DesignerSession.h"
#include "designer/EditorMain.h"
#include "designer/PaintElement.h"
#include "designer/StatusBarEx.h"
#include "project/CourseTree.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QToolBar>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vlm::test {

inline std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class DesignerFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        Start(startArguments);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        NewCourse();
        // Shortcuts reach the active window only.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    TfrmEditorMain& Editor() { return window->Designer(); }
    TDesignerSession& D() { return window->Designer().Session(); }

    // The course's designed pages, in tree order.
    std::vector<TCourseNode*> Pages() {
        std::vector<TCourseNode*> pages;
        for (TCourseNode* node : window->Lifecycle().Tree.Nodes())
            if (!node->IsRoot() && node->Item().PageType == ptContent)
                pages.push_back(node);
        return pages;
    }

    // Every frame's picture drawn, within a bound.
    void WaitForPictures() {
        QElapsedTimer clock;
        clock.start();
        while (D().PreviewsPending() && clock.elapsed() < 60000)
            QTest::qWait(10);
        Idle();
        ASSERT_FALSE(D().PreviewsPending());
    }

    void OpenPage(TCourseNode* node) {
        window->Tree().Select(node);
        Idle();
        ASSERT_TRUE(D().Visible());
        ASSERT_EQ(D().PageFile(), window->Lifecycle().Paths.PageFile(node->Item().Id));
        WaitForPictures();
    }

    // The page as saved now.
    std::string Saved() {
        EXPECT_TRUE(D().SavePage());
        return FileBytes(D().PageFile());
    }

    // `change` changes the page; undo gives back the file before it, redo the
    // file after it, byte for byte.
    void ExpectUndoable(const std::function<void()>& change) {
        const std::string before = Saved();
        change();
        Idle();
        const std::string after = Saved();
        ASSERT_NE(before, after);
        Trigger("actUndo");
        EXPECT_EQ(Saved(), before);
        Trigger("actRedo");
        EXPECT_EQ(Saved(), after);
        WaitForPictures();
    }

    TPaintElement& Frame(const std::string& name) {
        TPaintElement* frame = Editor().FrameOf(name);
        EXPECT_TRUE(frame) << name;
        return *frame;
    }
    TjanXMLNode& Record(const std::string& name) {
        TjanXMLNode* record = D().Document().DocumentNode()->FindChildByAttribute("name", name);
        EXPECT_TRUE(record) << name;
        return *record;
    }

    // A palette button pressed, then the surface clicked: the new element's name.
    std::string Create(const char* cls, QPoint at) {
        QToolBar& palette = Editor().Palette();
        auto* button = Editor().findChild<QAction*>(QStringLiteral("tbComponent_") + cls);
        EXPECT_TRUE(button) << cls;
        QTest::mouseClick(palette.widgetForAction(button), Qt::LeftButton);
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(D().PaletteClass(), cls);
        Editor().ScrollBox().ensureVisible(at.x(), at.y(), 200, 100);
        QWidget* target = Editor().Surface().childAt(at);
        if (!target || !qobject_cast<TPaintElement*>(target))
            target = &Editor().Surface();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&Editor().Surface(), at));
        Idle();
        const TjanXMLNode* made = D().CurrentRecord();
        EXPECT_TRUE(made);
        WaitForPictures();
        return made ? made->GetAttributeText("name") : std::string();
    }

    // A drag by the mouse from a point inside the frame to another.
    void Drag(TPaintElement& frame, QPoint from, QPoint to, bool release = true) {
        QTest::mousePress(&frame, Qt::LeftButton, {}, from);
        QTest::mouseMove(&frame, to);
        if (release)
            QTest::mouseRelease(&frame, Qt::LeftButton, {}, to);
        Idle();
    }

    // The program's command line, for a fixture that needs its switches.
    std::vector<std::string> startArguments;

    QString Panel(int index) { return window->StatusBar().Panel(index)->text(); }
};

} // namespace vlm::test
