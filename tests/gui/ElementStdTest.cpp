// The standard property grid, typed into as an author would.

#include "designer/ElementEditors.h"

#include "EditorsFixture.h"
#include "EditorsTestSupport.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vlm;

namespace {

class ElementStdTest : public test::EditorsFixture {};

TEST_F(ElementStdTest, RowsEditTheElementAndIntegerFieldsRefuseLetters) {
    TjanXMLNode* button = designer->CreateElement("button", 20, 20);
    ASSERT_TRUE(button);
    const std::string before = designer->Document().AsText();
    test::OnDialog("frmElementStd", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Właściwości"));
        auto* label = dialog.findChild<QLabel*>("widthCaption");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QStringLiteral("Szerokość: "));
        auto* width = dialog.findChild<QLineEdit*>("width");
        auto* caption = dialog.findChild<QLineEdit*>("caption");
        ASSERT_TRUE(width && caption);
        width->selectAll();
        QTest::keyClicks(width, "2x5a0"); // the letters are dropped
        caption->selectAll();
        QTest::keyClicks(caption, "Dalej ");
        QTest::sendKeyEvent(QTest::Click, caption, Qt::Key_Z, QStringLiteral("ż"), Qt::NoModifier);
        // The colour row's "..." opens the colour dialog.
        test::OnDialog("dlgColor", [](QWidget& colors) {
            static_cast<QColorDialog&>(colors).setCurrentColor(QColor(0x12, 0xAB, 0x34));
            static_cast<QColorDialog&>(colors).accept();
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("bgColorPick"), Qt::LeftButton);
        test::Shot(dialog, "element-std-pl");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    ASSERT_TRUE(EditElementStd(*session, *designer, *button, nullptr));
    EXPECT_EQ(button->GetAttributeText("width"), "250");
    EXPECT_EQ(button->GetAttributeText("caption"), "Dalej \xBF"); // stored as typed, cp1250
    EXPECT_EQ(button->GetAttributeText("bgColor"), "#12AB34");
    ASSERT_TRUE(designer->Undo());
    EXPECT_EQ(designer->Document().AsText(), before);
    // Undo reads the page again: the element is a new record.
    button = designer->Document().DocumentNode()->FindChildByAttribute("name", "button1");
    ASSERT_TRUE(button);

    // Cancel changes nothing.
    test::OnDialog("frmElementStd", [](QWidget& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("caption"), "x");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(EditElementStd(*session, *designer, *button, nullptr));
    EXPECT_EQ(designer->Document().AsText(), before);
}

} // namespace
