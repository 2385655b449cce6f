// Every class's property page and advanced page in the real dialog: one
// value changed through the page's own form controls with keys, confirmed,
// and found in the page document as one undo step.

#include "common/QtText.h"
#include "designer/EditorBridge.h"
#include "designer/ElementEditors.h"
#include "designer/FormEditorElement.h"
#include "designer/HTMLPropertyManager.h"

#include "EditorsFixture.h"
#include "EditorsTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QWebEngineView>

using namespace vlm;
namespace fs = std::filesystem;

namespace {

// Picks the first visible field of the page, focuses it and selects its
// text; says which property it edits and how a person changes it.
const char* const kChooseField = R"JS((function () {
  var list = document.querySelectorAll('[data-prop]');
  for (var i = 0; i < list.length; i++) {
    var f = list[i], kind = f.getAttribute('data-kind') || 'text';
    var tag = f.tagName.toLowerCase(), type = (f.type || '').toLowerCase(), how = null;
    if (f.disabled || f.offsetParent === null) continue;
    if (kind === 'bool' || type === 'checkbox') how = 'space';
    else if (tag === 'select') { if (f.options.length < 2) continue; how = 'down'; }
    else how = kind;
    f.scrollIntoView();
    f.focus();
    if (kind === 'html') {
      var r = document.createRange(); r.selectNodeContents(f);
      getSelection().removeAllRanges(); getSelection().addRange(r);
    } else if (f.select) f.select();
    window.vlmField = f;
    return JSON.stringify({ prop: f.getAttribute('data-prop'), how: how, before: VLMEdit.fieldValue(f) });
  }
  return '';
})())JS";

struct Edited {
    std::string prop, how, before, after;
};

// What is typed into a field of each kind.
QString Typed(const std::string& how) {
    if (how == "color")
        return QStringLiteral("12AB34");
    if (how == "int")
        return QStringLiteral("77");
    if (how == "path")
        return QStringLiteral("nowy.png");
    return QStringLiteral("Zmiana");
}

// Changes the first field of the page with keys, as an author would.
Edited ChangeFirstField(TFormEditorElement& form) {
    QWebEnginePage& page = *form.Browser().page();
    const auto chosen = RunScriptAndWait(page, QString::fromLatin1(kChooseField));
    const QJsonObject field =
        QJsonDocument::fromJson(chosen.value_or(QVariant()).toString().toUtf8()).object();
    Edited edited{field["prop"].toString().toStdString(),
                  field["how"].toString().toStdString(),
                  FromQt(field["before"].toString()),
                  {}};
    QWidget* keys = form.Browser().focusProxy();
    if (edited.how == "space")
        QTest::keyClick(keys, Qt::Key_Space);
    else if (edited.how == "down")
        QTest::keyClick(keys, Qt::Key_Down);
    else
        QTest::keyClicks(keys, Typed(edited.how));
    // The keys travel to the page's process: wait until the field shows them.
    (void)QTest::qWaitFor(
        [&] {
            const auto now = RunScriptAndWait(page, "VLMEdit.fieldValue(window.vlmField)");
            edited.after = FromQt(now.value_or(QVariant()).toString());
            // Typed text arrives key by key: wait for all of it.
            const bool typed = edited.how != "space" && edited.how != "down";
            return edited.after != edited.before &&
                   (!typed || edited.after.ends_with(FromQt(Typed(edited.how))));
        },
        5000);
    return edited;
}

class PropertyPagesTest : public test::EditorsFixture {};

TEST_F(PropertyPagesTest, EveryClassPageChangesItsElementThroughItsOwnFields) {
    int pages = 0;
    for (const auto& item : session->Library().Items()) {
        for (const fs::path& file : {item->EditorFile, item->StyleFile}) {
            if (!fs::is_regular_file(file))
                continue;
            SCOPED_TRACE(item->GetName() + "/" + file.filename().string());
            TjanXMLNode* element = designer->CreateElement(item->GetName(), 20, 20);
            ASSERT_TRUE(element);
            Edited edited;
            test::OnDialog("FormEditorElement", [&](QWidget& dialog) {
                auto& form = static_cast<TFormEditorElement&>(dialog);
                if (!QTest::qWaitFor([&] { return form.Ready(); }, 10000)) {
                    ADD_FAILURE() << "the page did not get ready";
                    form.reject();
                    return;
                }
                edited = ChangeFirstField(form);
                if (pages == 0)
                    test::Shot(form, "property-page-pl");
                QTest::mouseClick(form.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
            });
            const bool changed = file == item->EditorFile
                                     ? EditElementProperties(*session, *designer, *element, nullptr)
                                     : EditElementStyle(*session, *designer, *element, nullptr);
            EXPECT_FALSE(edited.prop.empty());
            EXPECT_NE(edited.after, edited.before) << edited.prop << " " << edited.how;
            EXPECT_TRUE(changed);
            EXPECT_EQ(DecodeStoredValue(element->GetAttributeText(edited.prop)), edited.after)
                << edited.prop;
            for (const auto& call : prompt.calls)
                ADD_FAILURE() << "told: " << call.text;
            prompt.calls.clear();
            ++pages;
        }
    }
    EXPECT_GE(pages, 30);
}

} // namespace

namespace {

TEST_F(PropertyPagesTest, OkIsOneUndoStepAndCancelLeavesThePageAlone) {
    TjanXMLNode* element = designer->CreateElement("button", 20, 20);
    ASSERT_TRUE(element);
    const std::string stored = element->GetAttributeText("caption");
    const std::string page = designer->Document().AsText();
    for (const char* button : {"btnCancel", "btnOk"}) {
        Edited edited;
        test::OnDialog("FormEditorElement", [&](QWidget& dialog) {
            auto& form = static_cast<TFormEditorElement&>(dialog);
            if (QTest::qWaitFor([&] { return form.Ready(); }, 10000))
                edited = ChangeFirstField(form);
            test::Shot(form, "property-page-button-pl");
            QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
        });
        const bool changed = EditElementProperties(*session, *designer, *element, nullptr);
        EXPECT_EQ(edited.prop, "caption");
        EXPECT_EQ(changed, std::string(button) == "btnOk") << button;
    }
    EXPECT_NE(stored, "Zmiana");
    EXPECT_EQ(DecodeStoredValue(element->GetAttributeText("caption")), "Zmiana");
    ASSERT_TRUE(designer->Undo());
    EXPECT_EQ(designer->Document().AsText(), page);
}

} // namespace

namespace {

// A page without getValues is told once and stays open as loaded; OK with a
// failing setValues keeps the dialog open and takes nothing.
TEST_F(PropertyPagesTest, APageWithoutItsFunctionsIsToldAndTakesNothing) {
    TjanXMLNode* element = designer->CreateElement("text", 20, 20);
    ASSERT_TRUE(element);
    const fs::path page = dir.Write(
        "broken/editor.html", "<html><head><title>Zepsuta</title></head>"
                              "<body dialogWidth=\"333\" dialogHeight=\"222\">x</body></html>");
    TFormEditorElement form(*session, *designer->Document().DocumentNode(),
                            element->GetAttributeText("globalIndex"), page, "/r/", {});
    EXPECT_EQ(form.size(), QSize(333, 222));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.calls.empty(); }, 10000));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zepsuta"));
    EXPECT_FALSE(form.Ready());
    EXPECT_EQ(prompt.calls[0].text, "Nie uda\xB3o si\xEA uruchomi\xE6 okna w\xB3"
                                    "a\x9C"
                                    "ciwo\x9C"
                                    "ci elementu.\r\nStrona edytora komponentu zawiera b\xB3\xB9"
                                    "d albo nie ma funkcji getValues().");
    QTest::mouseClick(form.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.calls.size() == 2; }, 10000));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(form.Confirm().empty());
}

} // namespace
