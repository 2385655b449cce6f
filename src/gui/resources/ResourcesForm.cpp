/*
 * A dialog that lets the user browse, preview, import and pick the files of one resources folder.
 * Clicking a kind node sets the mode, and the list is then refilled from the folder for that kind.
 * Moving the current row builds a preview, either of the file itself or of a page written from a
 * template. An import copies a chosen file in under a name that does not clash, remembers that
 * name and refills the list so the new file is selected. PickResource runs the dialog modally and
 * returns the selected name on OK.
 */
#include "resources/ResourcesForm.h"

#include "app/GuiSession.h"
#include "app/IniLang.h"
#include "common/DialogButtons.h"
#include "common/Encoding.h"
#include "common/FileWrite.h"
#include "common/FilesTools.h"
#include "common/ProgressForm.h"
#include "common/QtText.h"
#include "common/WindowTranslation.h"
#include "project/CourseMessages.h"
#include "resources/ResourceKinds.h"
#include "resources/ResourcePreview.h"
#include "resources/Resources.h"
#include "resources/ResourcesNewName.h"
#include "resources/ResourcesNewNameForm.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace vlm {

namespace fs = std::filesystem;

namespace {

// "All (*.a;*.b)|*.a;*.b|A (*.a)|*.a" as Qt's file dialog spells it.
QString QtFilter(const std::string& filterText) {
    // Only the even parts are kept. These are the captions, whose parentheses hold the patterns Qt
    // reads. For example, "All (*.a;*.b)|*.a;*.b|A (*.a)|*.a" keeps parts 0 and 2, and with
    // semicolons turned into spaces becomes "All (*.a *.b);;A (*.a)".
    const QStringList parts = ToQt(filterText).split(u'|');
    QStringList filters;
    for (int i = 0; i < parts.size(); i += 2)
        filters << QString(parts[i]).replace(u';', u' ');
    return filters.join(QStringLiteral(";;"));
}

} // namespace

TfrmResources::TfrmResources(TGuiSession& session, fs::path resourcesDir,
                             TProjectResources* resources, QWidget* parent)
    : QDialog(parent), session_(session), folder_(std::move(resourcesDir)), resources_(resources),
      kinds_(new QTreeWidget(this)), files_(new QTreeWidget(this)),
      preview_(new QWebEngineView(this)), import_(new QAction(this)), refresh_(new QAction(this)) {
    setObjectName("frmResources");
    // The default question is the open-file dialog. Cancel gives an empty name, which becomes
    // nothing, so Import stops.
    AskFile = [this](const QString& filter) -> std::optional<fs::path> {
        const QString file = QFileDialog::getOpenFileName(this, {}, {}, filter);
        if (file.isEmpty())
            return std::nullopt;
        return fs::path(file.toStdString());
    };
    kinds_->setObjectName("tvType");
    kinds_->header()->hide();
    auto* root = new QTreeWidgetItem(kinds_, {ToQt(LangText(kResourcesRootKey))});
    root->setFlags(Qt::ItemIsEnabled); // the root cannot be selected
    for (const TResourceKind& kind : ResourceKinds()) {
        auto* node = new QTreeWidgetItem(root, {ToQt(LangText(kind.nodeKey))});
        // The mode is kept in UserRole. The root has none, so its data reads as 0 and the click
        // handler below ignores it.
        node->setData(0, Qt::UserRole, kind.mode);
    }
    kinds_->expandAll();
    connect(kinds_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (const int mode = item->data(0, Qt::UserRole).toInt())
            SetMode(mode);
    });

    files_->setObjectName("ListViewEx");
    files_->setColumnCount(2);
    files_->setRootIsDecorated(false);
    // The rows are sorted by file name whatever order Fill adds them in.
    files_->setSortingEnabled(true);
    files_->sortByColumn(0, Qt::AscendingOrder);
    files_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(files_, &QTreeWidget::currentItemChanged, this, &TfrmResources::ShowPreview);
    // A double click accepts the dialog, so in pick mode it picks that file.
    connect(files_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    preview_->setObjectName("EmbeddedWB");
    // A profile of its own puts the preview in a process of its own: a
    // property page that asked for this window waits in its process.
    previewProfile_ = new QWebEngineProfile(this);
    preview_->setPage(new QWebEnginePage(previewProfile_, preview_));

    import_->setObjectName("actImport");
    import_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(import_, &QAction::triggered, this, &TfrmResources::Import);
    refresh_->setObjectName("actRefresh");
    // Without a register there is nothing to refresh.
    refresh_->setEnabled(resources_ != nullptr);
    connect(refresh_, &QAction::triggered, this, &TfrmResources::Refresh);
    auto* tools = new QToolBar(this);
    tools->addAction(import_);
    tools->addAction(refresh_);

    auto* split = new QSplitter(this);
    split->addWidget(kinds_);
    split->addWidget(files_);
    split->addWidget(preview_);
    split->setSizes({170, 300, 300});
    const TDialogButtons buttons = MakeDialogButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(split, 1);
    layout->addLayout(buttons.row);
    resize(820, 480);
    TranslateWindow(*this, session.Language());
    // The translation set the captions; the tree's texts come from keys.
    files_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

TfrmResources::~TfrmResources() {
    // The page goes before its profile.
    delete preview_->page();
}

// Only a node whose mode matches becomes current. A mode no node has, such as 0, leaves the tree
// as it was, but the list is refilled either way.
void TfrmResources::SetMode(int mode) {
    mode_ = mode;
    QTreeWidgetItem* root = kinds_->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toInt() == mode)
            kinds_->setCurrentItem(root->child(i));
    Fill();
}

std::string TfrmResources::SelectedName() const {
    const QTreeWidgetItem* item = files_->currentItem();
    // No current row gives an empty name. PickResource passes that on as the answer.
    return item ? FromQt(item->text(0)) : std::string();
}

void TfrmResources::Fill() {
    // While filling_ is set, ShowPreview returns at once. This silences the currentItemChanged
    // signals fired by clear() and by each inserted row.
    filling_ = true;
    files_->clear();
    QTreeWidgetItem* chosen = nullptr;
    for (const TResourceListEntry& entry : ListResourcesOfMode(folder_, mode_)) {
        auto* item = new QTreeWidgetItem(files_);
        item->setText(0, ToQt(entry.name));
        item->setText(1, ToQt(FormatByteSize(static_cast<std::int64_t>(entry.size))));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // If two entries share the remembered name, the last one wins. If none has it, no row is
        // selected and the preview goes blank.
        if (entry.name == remembered_)
            chosen = item;
    }
    {
        const QSignalBlocker quiet(files_); // one preview below, not two
        files_->setCurrentItem(chosen);
    }
    filling_ = false;
    if (chosen)
        files_->scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
    ShowPreview();
}

void TfrmResources::ShowPreview() {
    if (filling_)
        return;
    const QTreeWidgetItem* item = files_->currentItem();
    if (!item) {
        preview_->setUrl(QUrl(QStringLiteral("about:blank")));
        return;
    }
    // The row's text is cp1250 and is turned back into a path under the folder.
    const fs::path file = folder_ / PathFromCp1250(FromQt(item->text(0)));
    if (mode_ == ModeOfKind("htmldoc")) { // the document previews itself
        preview_->setUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        return;
    }
    const std::optional<std::string> text = ResourcePreviewText(session_.ProgramDir(), mode_, file);
    if (!text)
        return; // no template: the preview stays as it is
    // Written beside the run's other pages so that it reads the file from
    // disk; two names in turn, so that each preview is a new address and no
    // reload can land on the page before.
    previewTurn_ = !previewTurn_;
    const fs::path page = session_.Paths().RunTempDir /
                          (previewTurn_ ? "resource_preview_a.html" : "resource_preview_b.html");
    // A failed write leaves the previous preview showing.
    if (!WriteFileBytes(page, *text))
        return;
    preview_->setUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

void TfrmResources::Import() {
    const std::optional<fs::path> chosen = AskFile(QtFilter(FileFiltersOfMode(mode_).FilterText()));
    if (!chosen)
        return;
    // The chosen file's own name is converted to cp1250. ResourceImportTarget then gives the path
    // inside the folder, or nothing, which ends the import.
    const std::string name = PathToCp1250(chosen->filename());
    std::optional<fs::path> target = ResourceImportTarget(folder_, name);
    if (!target)
        return;
    // The first name is taken. The user is offered a proposed free name. The name they accept is
    // checked again, and if it is taken too, they must confirm an overwrite.
    if (fs::exists(*target)) {
        TfrmResourcesNewName ask(name, ProposeResourceNewName(folder_, name), session_.Language(),
                                 this);
        if (ask.exec() != QDialog::Accepted)
            return;
        target = ResourceImportTarget(folder_, ask.NewName());
        if (!target)
            return;
        if (fs::exists(*target) &&
            session_.Prompt().MessageDlg(
                LangTextWith("MESSAGE_FILE_EXISTS", PathToCp1250(target->filename())),
                DialogType::Confirmation, kButtonsOKCancel) != mrOK)
            return;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // A file that cannot be copied is simply not listed.
    fs::copy_file(*chosen, *target, fs::copy_options::overwrite_existing, ec);
    // The imported name is remembered, so the refill selects the new row. If the copy failed, no
    // row matches and nothing is selected.
    remembered_ = PathToCp1250(target->filename());
    Fill();
}

void TfrmResources::Refresh() {
    if (!resources_)
        return;
    // The progress window is closed before the list is refilled from the refreshed folder.
    TProgressForm progress(session_.Language(), this);
    resources_->Refresh(folder_, progress);
    progress.Close();
    Fill();
}

std::optional<std::string> PickResource(TGuiSession& session, const fs::path& resourcesDir,
                                        const std::string& fileName, int mode, QWidget* parent) {
    TfrmResources form(session, resourcesDir, nullptr, parent);
    // The name must be remembered before SetMode, because SetMode's fill is what selects it.
    form.SetRememberedName(fileName);
    form.SetMode(mode);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.SelectedName();
}

} // namespace vlm
