/*
 * Translates a window in three steps. TextEntries walks all of the window's descendants and
 * records, for each named action, button, label, tab page, tree column or group box, its current
 * caption and hint along with a setter. TranslateWindow packs those texts into a TFormTexts under
 * the window's object name and hands it to TranslateFormTexts. It then feeds the results back
 * through the setters. Entries and components are matched by position, so the two lists must keep
 * the same length and order.
 */
#include "common/WindowTranslation.h"

#include "app/FormTranslation.h"
#include "common/QtText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <vector>

namespace vlm {

namespace {

// One named text of the window: how to read it and how to put it back.
struct TTextSlot {
    // The key looked up in the language file: the object name, or a key derived from it for tree
    // columns.
    std::string name;
    QString caption;
    QString hint;
    // Puts the translated pair back onto the object the entry came from.
    std::function<void(const QString& caption, const QString& hint)> apply;
};

std::vector<TTextSlot> TextEntries(QWidget& window) {
    std::vector<TTextSlot> entries;
    // findChildren searches recursively, so objects inside panels and pages are included, in the
    // order the toolkit returns them.
    for (QObject* child : window.findChildren<QObject*>()) {
        // A tab's caption is its page's, by the page's name.
        if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                if (!page->objectName().isEmpty())
                    entries.push_back({FromQt(page->objectName()), tabs->tabText(i),
                                       tabs->tabToolTip(i),
                                       [tabs, page](const QString& c, const QString& h) {
                                           // The index is looked up again when the text is
                                           // applied, so it still fits if tabs were moved or
                                           // removed in between.
                                           const int at = tabs->indexOf(page);
                                           tabs->setTabText(at, c);
                                           tabs->setTabToolTip(at, h);
                                       }});
            }
            continue;
        }
        const QString name = child->objectName();
        // Any other object without a name has no key and is left as it is.
        if (name.isEmpty())
            continue;
        // Because of this order, an object is recorded once, under the first type it matches.
        if (auto* action = qobject_cast<QAction*>(child))
            entries.push_back({FromQt(name), action->text(), action->toolTip(),
                               [action](const QString& c, const QString& h) {
                                   action->setText(c);
                                   action->setToolTip(h);
                                   // The status bar shows it across its panels.
                                   action->setStatusTip(h);
                               }});
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            entries.push_back({FromQt(name), button->text(), button->toolTip(),
                               [button](const QString& c, const QString& h) {
                                   button->setText(c);
                                   button->setToolTip(h);
                               }});
        else if (auto* label = qobject_cast<QLabel*>(child))
            entries.push_back({FromQt(name), label->text(), label->toolTip(),
                               [label](const QString& c, const QString& h) {
                                   label->setText(c);
                                   label->setToolTip(h);
                               }});
        else if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            // A tab's caption is its page's, by the page's name.
            for (int i = 0; i < tabs->count(); ++i)
                if (QWidget* page = tabs->widget(i); !page->objectName().isEmpty())
                    entries.push_back({FromQt(page->objectName()), tabs->tabText(i),
                                       tabs->tabToolTip(i),
                                       [tabs, i](const QString& c, const QString& h) {
                                           tabs->setTabText(i, c);
                                           tabs->setTabToolTip(i, h);
                                       }});
        } else if (auto* tree = qobject_cast<QTreeWidget*>(child))
            // Column captions are named "<list>.Columns[i]" in the language file.
            for (int i = 0; i < tree->columnCount(); ++i)
                entries.push_back({FromQt(name) + ".Columns[" + std::to_string(i) + "]",
                                   tree->headerItem()->text(i),
                                   {},
                                   [tree, i](const QString& c, const QString&) {
                                       // Example: a list named lvFiles with two columns yields the
                                       // keys lvFiles.Columns[0] and lvFiles.Columns[1]. Their
                                       // hints are always empty and are ignored here.
                                       if (!c.isEmpty()) // untranslated columns keep their text
                                           tree->headerItem()->setText(i, c);
                                   }});
        else if (auto* box = qobject_cast<QGroupBox*>(child))
            entries.push_back({FromQt(name), box->title(), box->toolTip(),
                               [box](const QString& c, const QString& h) {
                                   box->setTitle(c);
                                   box->setToolTip(h);
                               }});
    }
    return entries;
}

} // namespace

void TranslateWindow(QWidget& window, const TLanguage& lang) {
    std::vector<TTextSlot> entries = TextEntries(window);
    TFormTexts form;
    // The window's object name selects its section of the language file.
    form.name = FromQt(window.objectName());
    form.caption = FromQt(window.windowTitle());
    for (const TTextSlot& slot : entries) {
        TComponentTexts texts;
        texts.name = slot.name;
        texts.caption = FromQt(slot.caption);
        texts.hint = FromQt(slot.hint);
        form.components.push_back(std::move(texts));
    }
    // Fills in form.caption and each component's caption and hint in place; they are read back
    // below.
    TranslateFormTexts(lang, form);
    window.setWindowTitle(ToQt(form.caption));
    // A caption or hint left without a value is applied as empty text. Only tree columns keep
    // their old caption in that case.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].apply(ToQt(form.components[i].caption.value_or("")),
                         ToQt(form.components[i].hint.value_or("")));
}

} // namespace vlm
