/*
 * Builds a diagnostic dialog with two tabs. The first is a tree of a given widget and all its
 * widget descendants, showing class, object name, geometry and visibility. The second is a table
 * of run facts whose captions come from language texts. AddWidget walks the widget tree
 * recursively, depth first in child order, and skips the inspector itself.
 */
#include "app/ProgramInspectorForm.h"

#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vlm {

namespace {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// For example, QRect(10, 20, 300, 200) becomes "10, 20  300 x 200".
QString GeometryText(const QRect& r) {
    return QStringLiteral("%1, %2  %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

TfrmProgramInspector::TfrmProgramInspector(const QWidget& inspected, const TRunFacts& facts,
                                           const TLanguage& lang, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmProgramInspector");
    setWindowTitle(QStringLiteral("Program inspector"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pcInspector");

    auto* widgetsPage = new QWidget;
    widgetsPage->setObjectName("tsWidgets");
    widgets_ = new QTreeWidget(widgetsPage);
    widgets_->setObjectName("tvWidgets");
    // The fourth column holds no text; it shows visibility as a check mark.
    widgets_->setHeaderLabels({"Class", "Object name", "Geometry", "Visible"});
    auto* widgetsLayout = new QVBoxLayout(widgetsPage);
    widgetsLayout->addWidget(widgets_);
    tabs->addTab(widgetsPage, QStringLiteral("Widgets"));

    auto* runPage = new QWidget;
    runPage->setObjectName("tsRun");
    facts_ = new QTreeWidget(runPage);
    facts_->setObjectName("lvFacts");
    facts_->setRootIsDecorated(false);
    facts_->setHeaderLabels({"Fact", "Value"});
    auto* runLayout = new QVBoxLayout(runPage);
    runLayout->addWidget(facts_);
    tabs->addTab(runPage, QStringLiteral("This run"));

    QBoxLayout* row = MakeCloseButtonRow(*this, QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(row);
    TranslateWindow(*this, lang);

    // The inspected widget is the single top-level item. Expanding to depth 1 opens the first two
    // levels.
    AddWidget(inspected, nullptr);
    widgets_->expandToDepth(1);
    for (int column = 0; column < widgets_->columnCount(); ++column)
        widgets_->resizeColumnToContents(column);

    // Each row pairs a language key for the caption with its value. An empty course file shows the
    // INSPECTOR_NO_COURSE text instead of a path.
    const std::pair<const char*, QString> rows[] = {
        {"INSPECTOR_PROGRAM_DIR", PathText(facts.programDir)},
        {"INSPECTOR_USER_DATA_DIR", PathText(facts.userDataDir)},
        {"INSPECTOR_RUN_DIR", PathText(facts.runDir)},
        {"INSPECTOR_LANGUAGE", QString::fromStdString(facts.languageCode)},
        {"INSPECTOR_COURSE_FILE", facts.courseFile.empty()
                                      ? ToQt(lang.LangText("INSPECTOR_NO_COURSE"))
                                      : PathText(facts.courseFile)},
    };
    for (const auto& [key, value] : rows)
        new QTreeWidgetItem(facts_, {ToQt(lang.LangText(key)), value});
    facts_->resizeColumnToContents(0);
    resize(760, 520);
}

void TfrmProgramInspector::AddWidget(const QWidget& widget, QTreeWidgetItem* parent) {
    // The inspector is itself a child of the window it shows.
    if (&widget == this)
        return;
    const QStringList columns = {QString::fromLatin1(widget.metaObject()->className()),
                                 widget.objectName(), GeometryText(widget.geometry())};
    auto* item =
        parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(widgets_, columns);
    item->setCheckState(3, widget.isVisible() ? Qt::Checked : Qt::Unchecked);
    // Removing the user-checkable flag makes the visibility mark read-only.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    // children() also returns non-widget objects such as layouts, so only widgets are followed.
    for (const QObject* child : widget.children())
        if (child->isWidgetType())
            AddWidget(*static_cast<const QWidget*>(child), item);
}

} // namespace vlm
