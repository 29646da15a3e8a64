/*
 * Main window of the icon explorer. On the left is a side panel of folding boxes with clickable
 * links and the search choices; next are a folder tree and a file list, and on the right a
 * found-icon list with a cover panel over it. Choosing a folder refilters its files by the ticked
 * kinds. Clicking a file starts a listing job, and Start runs a folder search; both go through
 * m_runner, whose IconsFound, ProgressMade and Finished signals feed the icon model, the status
 * bar and the progress curtain. m_jobKind records which job is running so the end is handled
 * right, and m_live lets a running search pick up later changes of kinds and size. Texts are
 * applied on each activation from the current language, and closing stops the runner and stores
 * the choices.
 */
#include "explorer/ui/frm_glyphtrawl.h"

#include <random>

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/language_files.h"
#include "common/widgets/qt_translations.h"
#include "common/widgets/shown_path.h"
#include "common/widgets/tavel_cool_button.h"
#include "explorer/model/explorer_search.h"
#include "explorer/model/found_icon_list.h"
#include "explorer/model/output_names.h"
#include "explorer/model/save_to_folder.h"
#include "explorer/ui/cover_panel.h"
#include "explorer/ui/folder_files_model.h"
#include "explorer/ui/folder_tree_model.h"
#include "explorer/ui/folding_box.h"
#include "explorer/ui/found_icons_model.h"
#include "explorer/ui/frm_tips.h"

namespace glora {
namespace {

// Every path shown to the user goes through ShownPath, so tree, status bar and menus display names
// the same way.
QString FromPath(const std::filesystem::path& path) {
    return ShownPath(path);
}

// The texts of the side panel's links, by position.
enum Link {
    // The values index m_links and the picture table, and are stored as each link's "command"
    // property. The order must match the pictures array in BuildSidePanel; kLinkCount is the array
    // size.
    kLinkStart,
    kLinkSave,
    kLinkEdit,
    kLinkEditor,
    kLinkTierset,
    kLinkAni,
    kLinkHelp,
    kLinkExit,
    kLinkSaveAll,
    kLinkCount
};

}  // namespace

// m_language and m_commands are read from m_services after it is moved in, which works only
// because m_services is declared before them.
FrmGlyphtrawl::FrmGlyphtrawl(ExplorerServices services, QWidget* parent)
    : QMainWindow(parent),
      m_services(std::move(services)),
      m_language(*m_services.language),
      m_commands(m_services.commands) {
    setWindowTitle(QStringLiteral("Glyphtrawl"));
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true);
    setMinimumSize(671, 641);
    resize(795, 587);

    auto* central = new QWidget;
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, Qt::white);
    central->setPalette(pal);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(BuildSidePanel());
    layout->addWidget(BuildLists(), 1);
    setCentralWidget(central);

    // Three panels: folder, current file or clicked icon path, and found count, stretched 3 : 3 :
    // 2.
    for (QLabel*& panel : m_status) {
        panel = new QLabel;
        panel->setTextFormat(Qt::PlainText);
        panel->setMinimumWidth(60);
    }
    statusBar()->addWidget(m_status[0], 3);
    statusBar()->addWidget(m_status[1], 3);
    statusBar()->addWidget(m_status[2], 2);
    // The curtain: how far the file in hand has been read, beside the count.
    m_fileProgress = new QProgressBar;
    m_fileProgress->setObjectName(QStringLiteral("picProgress"));
    // The bar counts in kCurtainSteps steps; OnProgress turns the fraction of the current file
    // into a step.
    m_fileProgress->setRange(0, kCurtainSteps);
    m_fileProgress->setTextVisible(false);
    m_fileProgress->setMaximumWidth(120);
    m_fileProgress->hide();
    statusBar()->addPermanentWidget(m_fileProgress);

    BuildMenus();

    connect(&m_runner, &SearchRunner::IconsFound, this, &FrmGlyphtrawl::OnIconsFound);
    connect(&m_runner, &SearchRunner::ProgressMade, this, &FrmGlyphtrawl::OnProgress);
    connect(&m_runner, &SearchRunner::Finished, this, &FrmGlyphtrawl::OnFinished);

    // With a drag folder, dragging an icon writes it to a file named from its source file and icon
    // index, so one icon always maps to one name. The old file is removed first. An empty string
    // is returned when the write fails.
    if (!m_services.dragFolder.empty()) {
        m_icons->SetDragWriter([this](const IconTag& tag) {
            std::error_code ec;
            // The error_code overloads keep filesystem failures from throwing; a folder that can't
            // be made shows up as a failed write.
            std::filesystem::create_directories(m_services.dragFolder, ec);
            const std::filesystem::path path =
                m_services.dragFolder / (SafeFileStem(tag.path.filename().string()) + '_' +
                                         std::to_string(tag.index) + ".ico");
            std::filesystem::remove(path, ec);
            return m_commands.WriteIcon(tag, m_iconSize, path) ? FromPath(path) : QString();
        });
    }
}

FrmGlyphtrawl::~FrmGlyphtrawl() {
    // The runner is stopped and waited for before the window's members are destroyed.
    m_runner.StopAndWait();
}

QString FrmGlyphtrawl::Text(int number) const {
    return QString::fromStdString(LangText(m_language, number));
}

QWidget* FrmGlyphtrawl::BuildSidePanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Frame7"));
    panel->setFixedWidth(177);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0x67, 0x7D, 0xD9));
    panel->setPalette(pal);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(11);

    // Indexed by box: boxes 0, 3 and 4 start open and 1 and 2 folded, which assumes five boxes.
    const bool unfolded[5] = {true, false, false, true, true};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new FoldingBox(unfolded[i]);
        column->addWidget(m_boxes[i]);
    }
    column->addStretch(1);

    // Indexed by Link value, so the order must follow the enum.
    const QStyle::StandardPixmap pictures[kLinkCount] = {QStyle::SP_MediaPlay,
                                                         QStyle::SP_DialogSaveButton,
                                                         QStyle::SP_FileDialogDetailedView,
                                                         QStyle::SP_DesktopIcon,
                                                         QStyle::SP_FileDialogListView,
                                                         QStyle::SP_MediaSeekForward,
                                                         QStyle::SP_DialogHelpButton,
                                                         QStyle::SP_DialogCloseButton,
                                                         QStyle::SP_DirOpenIcon};
    // Builds one link row, a picture and a label. Clicks are caught by eventFilter, which reads
    // the "command" property on mouse release. The Exit link is green and bold; the others look
    // like underlined links.
    auto addLink = [&](int box, Link link, auto&& command) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* picture = new QLabel;
        picture->setPixmap(style()->standardIcon(pictures[link]).pixmap(16, 16));
        picture->setCursor(Qt::PointingHandCursor);
        auto* label = new QLabel;
        label->setCursor(Qt::PointingHandCursor);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(link == kLinkExit
                                 ? QStringLiteral("color: green; font-weight: bold;")
                                 : QStringLiteral("color: blue; text-decoration: underline;"));
        h->addWidget(picture);
        h->addWidget(label, 1);
        m_links[static_cast<std::size_t>(link)] = label;
        // Both parts carry the command, so a click on either runs it.
        for (QLabel* clickable : {picture, label}) {
            clickable->installEventFilter(this);
            clickable->setProperty("command", QVariant::fromValue(static_cast<int>(link)));
        }
        m_boxes[static_cast<std::size_t>(box)]->Body()->addWidget(row);
        (void)command;
    };
    addLink(0, kLinkStart, 0);
    addLink(0, kLinkSave, 0);
    addLink(0, kLinkEdit, 0);
    addLink(0, kLinkSaveAll, 0);

    m_chkSubfld = new QCheckBox;
    m_boxes[1]->Body()->addWidget(m_chkSubfld);
    auto* sizeRow = new QHBoxLayout;
    auto* sizeLabel = new QLabel;
    sizeLabel->setObjectName(QStringLiteral("Label4"));
    m_cmbSize = new QComboBox;
    m_cmbSize->addItem(QStringLiteral("16 x 16"), 16);
    m_cmbSize->addItem(QStringLiteral("32 x 32"), 32);
    m_cmbSize->addItem(QStringLiteral("48 x 48"), 48);
    // Index 1 makes 32 x 32 the starting size.
    m_cmbSize->setCurrentIndex(1);
    m_cmbSize->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* pixLabel = new QLabel;
    pixLabel->setObjectName(QStringLiteral("Label1"));
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(m_cmbSize);
    sizeRow->addWidget(pixLabel);
    m_boxes[1]->Body()->addLayout(sizeRow);
    m_chkOriginals = new QCheckBox;
    m_boxes[1]->Body()->addWidget(m_chkOriginals);
    // A running search reads the size from the next file on.
    connect(m_cmbSize, &QComboBox::currentIndexChanged, this, [this] {
        // m_iconSize is read by listings, saves, edits and the drag writer.
        m_iconSize = m_cmbSize->currentData().toInt();
        if (m_live) m_live->SetSize(m_iconSize);
    });

    auto* kinds = new QGridLayout;
    // The first kFileKindCount boxes show their file pattern. The last one, for Linux cursors,
    // gets its text from Form_Activate.
    for (int i = 0; i < kKindBoxes; ++i) {
        auto* box = new QCheckBox;
        if (i < Settings::kFileKindCount) {
            box->setText(
                QString::fromLatin1(Settings::kFileKindPatterns[i].data(),
                                    static_cast<qsizetype>(Settings::kFileKindPatterns[i].size())));
        }
        box->setChecked(true);
        m_chkType[static_cast<std::size_t>(i)] = box;
        // ICO, DLL, OCX, CUR down the left; EXE, ANI, ICL down the right; Linux cursors, whose
        // name is longer, across both below.
        if (i == Settings::kFileKindCount) {
            kinds->addWidget(box, 4, 0, 1, 2);
        } else {
            // Boxes 0 to 3 fill column 0, rows 0 to 3, and the rest fill column 1 from row 0. Box
            // 5 lands at row 1, column 1; the Linux box takes row 4 across both.
            kinds->addWidget(box, i < 4 ? i : i - 4, i < 4 ? 0 : 1);
        }
        connect(box, &QCheckBox::toggled, this, [this] {
            // The file list refilters at once to the new kinds.
            RefreshFileFilter();
            // A running search takes the kinds up at the next file it reaches.
            if (m_live) m_live->SetKinds(TickedKinds());
        });
    }
    m_boxes[2]->Body()->addLayout(kinds);

    addLink(3, kLinkEditor, 0);
    addLink(3, kLinkTierset, 0);
    addLink(3, kLinkAni, 0);
    addLink(4, kLinkHelp, 0);
    addLink(4, kLinkExit, 0);
    return panel;
}

QWidget* FrmGlyphtrawl::BuildLists() {
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 4, 2, 0);
    column->setSpacing(3);

    auto* folderRow = new QHBoxLayout;
    m_txtFolder = new QLineEdit;
    m_txtFolder->setReadOnly(true);
    m_butBrowse = new TavelCoolButton;
    m_butBrowse->setFixedSize(27, 20);
    m_butBrowse->SetCaptionTitle(QString());
    m_butBrowse->SetButtonIcon(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16, 16));
    folderRow->addWidget(m_txtFolder, 1);
    folderRow->addWidget(m_butBrowse);
    column->addLayout(folderRow);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);

    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);

    // The roots: "/", the home folder and the mounted volumes, in place of drive letters.
    m_folders = new FolderTreeModel(DefaultFolderRoots(), this);
    m_tree = new QTreeView;
    m_tree->setModel(m_folders);
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    // Each finished folder read lets the pending reveal go one level deeper.
    connect(m_folders, &FolderTreeModel::FolderRead, this, [this] { ShowFolderInTree(); });
    connect(m_tree, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { SelectFolder(m_folders->PathOf(index)); });

    m_files = new FolderFilesModel(this);
    m_fileList = new QListView;
    m_fileList->setModel(m_files);
    m_fileList->setUniformItemSizes(true);
    connect(m_fileList, &QListView::clicked, this,
            [this](const QModelIndex& index) { ListFile(m_files->PathAt(index.row())); });
    // Stretch 285 : 241 splits the height between tree and file list.
    leftColumn->addWidget(m_tree, 285);
    leftColumn->addWidget(m_fileList, 241);

    m_icons = new FoundIconsModel(this);
    m_iconList = new QListView;
    m_iconList->setObjectName(QStringLiteral("lv1"));
    m_iconList->setModel(m_icons);
    m_iconDelegate = new FoundIconDelegate(m_iconList);
    m_iconList->setItemDelegate(m_iconDelegate);
    m_iconList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_iconList->setUniformItemSizes(true);
    m_iconList->setDragEnabled(true);
    m_iconList->setDragDropMode(QAbstractItemView::DragOnly);
    m_iconList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The cover is a child of the list and lies over it. The event filter installed next resizes
    // it along with the list.
    m_cover = new CoverPanel(m_iconList);
    m_iconList->installEventFilter(this);
    connect(m_iconList, &QListView::doubleClicked, this, [this] { SaveSelectedIcon(); });
    connect(m_iconList, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (const IconTag* tag = m_icons->TagAt(index.row())) {
            m_status[1]->setText(FromPath(tag->path));
            m_status[1]->setToolTip(FromPath(tag->path));
        }
    });
    connect(m_iconList, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        // The pop-up opens with the save item as the active entry.
        m_popUp->popup(m_iconList->viewport()->mapToGlobal(at), m_mnuSavePop);
    });

    splitter->addWidget(left);
    splitter->addWidget(m_iconList);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({193, 411});
    column->addWidget(splitter, 1);

    connect(m_butBrowse, &TavelCoolButton::CLICKED, this, &FrmGlyphtrawl::Browse);
    // This runs before the menus exist; SetIconView checks m_mnuIcons for null to allow that.
    SetIconView(true);
    return area;
}

void FrmGlyphtrawl::BuildMenus() {
    // Actions start without text; Form_Activate names them. An empty key sequence means no
    // shortcut.
    auto add = [this](QMenu* menu, const char* name, QKeySequence key, auto slot) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // By position: actions, view, utilities, language, help, matching the titles in Form_Activate.
    for (QMenu*& menu : m_menus) menu = menuBar()->addMenu(QString());
    QMenu* act = m_menus[0];
    m_mnuStart = add(act, "mnuStart", Qt::Key_F2, [this] { RunSearch(); });
    m_mnuSave =
        add(act, "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveSelectedIcon(); });
    m_mnuSaveAll = add(act, "mnuSaveAll", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                       [this] { SaveSelectedToFolder(); });
    act->addSeparator();
    m_mnuEdit =
        add(act, "mnuEdit", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EditSelectedIcon(); });
    act->addSeparator();
    m_mnuClose = add(act, "mnuClose", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { close(); });

    QMenu* view = m_menus[1];
    m_mnuIcons =
        add(view, "mnuIcons", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { SetIconView(true); });
    m_mnuTable =
        add(view, "mnuTable", QKeySequence(Qt::CTRL | Qt::Key_T), [this] { SetIconView(false); });

    QMenu* utils = m_menus[2];
    // With no actions service, the utility items do nothing when triggered.
    auto start = [this](SuiteActions::Program p) {
        return [this, p] {
            if (m_services.actions != nullptr) m_services.actions->StartProgram(p);
        };
    };
    m_mnuEditor = add(utils, "mnuEditor", QKeySequence(Qt::CTRL | Qt::Key_U),
                      start(SuiteActions::Program::kEditor));
    m_mnuMulti = add(utils, "mnuMulti", QKeySequence(Qt::CTRL | Qt::Key_M),
                     start(SuiteActions::Program::kTierset));
    m_mnuAni = add(utils, "mnuAni", QKeySequence(Qt::CTRL | Qt::Key_A),
                   start(SuiteActions::Program::kAni));

    BuildLanguageMenu();

    QMenu* help = m_menus[4];
    // The same null guard, for SuiteActions members taking no arguments.
    auto call = [this](void (SuiteActions::*member)()) {
        return [this, member] {
            if (m_services.actions != nullptr) (m_services.actions->*member)();
        };
    };
    m_mnuAbout = add(help, "mnuAbout", {}, call(&SuiteActions::ShowAbout));
    m_mnuTips = add(help, "mnuTips", {}, [this] { ShowTips(); });
    m_mnuHelp =
        add(help, "mnuHelp", QKeySequence(Qt::CTRL | Qt::Key_H), call(&SuiteActions::ShowHelp));
    help->addSeparator();
    m_mnuLink =
        add(help, "mnuLink", QKeySequence(Qt::CTRL | Qt::Key_L), call(&SuiteActions::OpenWebSite));
    m_mnuEmail = add(help, "mnuEmail", {}, call(&SuiteActions::WriteToAuthor));
    // The author's address is a setting: the item follows it whenever the menu opens.
    auto mailEnabled = [this] {
        m_mnuEmail->setEnabled(m_services.actions != nullptr &&
                               m_services.actions->CanWriteToAuthor());
    };
    // Sets the state once now, then again each time the menu opens.
    mailEnabled();
    connect(help, &QMenu::aboutToShow, this, mailEnabled);

    m_popUp = new QMenu(this);
    m_mnuSavePop = m_popUp->addAction(QString(), this, [this] { SaveSelectedIcon(); });
    m_mnuEditPop = m_popUp->addAction(QString(), this, [this] { EditSelectedIcon(); });
    m_popUp->addSeparator();
    m_mnuIconsPop = m_popUp->addAction(QString(), this, [this] { SetIconView(true); });
    m_mnuTablePop = m_popUp->addAction(QString(), this, [this] { SetIconView(false); });
    m_popUp->setDefaultAction(m_mnuSavePop);  // shown in bold
    for (QAction* a : {m_mnuIcons, m_mnuTable, m_mnuIconsPop, m_mnuTablePop}) a->setCheckable(true);
    // Called again now that the view actions exist, so their checks match the view.
    SetIconView(m_largeIcons);

    // Paired by position with withPictures below.
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_MediaPlay,
                                               QStyle::SP_DialogSaveButton,
                                               QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_DialogCloseButton,
                                               QStyle::SP_FileDialogContentsView,
                                               QStyle::SP_FileDialogListView,
                                               QStyle::SP_MessageBoxInformation,
                                               QStyle::SP_DialogHelpButton};
    QAction* withPictures[] = {m_mnuStart, m_mnuSave,  m_mnuEdit,  m_mnuClose,
                               m_mnuIcons, m_mnuTable, m_mnuAbout, m_mnuHelp};
    for (std::size_t i = 0; i < std::size(withPictures); ++i) {
        withPictures[i]->setIcon(style()->standardIcon(pictures[i]));
    }
}

void FrmGlyphtrawl::BuildLanguageMenu() {
    QMenu* menu = m_menus[3];
    // Cleared so a rebuild does not add items twice; the action group makes the items exclusive.
    menu->clear();
    auto* group = new QActionGroup(menu);
    // File names stay bytes; the menu only shows them.
    std::vector<std::string> names = LanguageFileNames(ListedLanguageFolder(m_language));
    // With no language files listed, the menu still gets one item, named "1".
    if (names.empty()) names.push_back("1");
    for (const std::string& name : names) {
        QAction* item = menu->addAction(FromPath(name));
        item->setCheckable(true);
        // The current language file's item starts checked.
        item->setChecked(name == m_language.LangFile);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] {
            m_language.LangFile = name;
            // Qt's own texts (the file dialogs, the boxes' buttons) switch with it.
            InstallQtTranslations(LanguageLocale(m_language));
            // Re-applies every window text in the new language.
            Form_Activate();
        });
    }
}

// Two jobs: a resize of the icon list moves the cover, and a mouse release on any widget with a
// "command" property runs that link. The link's event is consumed.
bool FrmGlyphtrawl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_iconList && event->type() == QEvent::Resize) PlaceCover();
    if (event->type() == QEvent::MouseButtonRelease && watched->property("command").isValid()) {
        switch (static_cast<Link>(watched->property("command").toInt())) {
            case kLinkStart:
                RunSearch();
                break;
            case kLinkSave:
                SaveSelectedIcon();
                break;
            case kLinkEdit:
                EditSelectedIcon();
                break;
            case kLinkSaveAll:
                SaveSelectedToFolder();
                break;
            case kLinkEditor:
                // The utility and help links trigger the menu actions, so they share those
                // actions' null checks.
                m_mnuEditor->trigger();
                break;
            case kLinkTierset:
                m_mnuMulti->trigger();
                break;
            case kLinkAni:
                m_mnuAni->trigger();
                break;
            case kLinkHelp:
                m_mnuHelp->trigger();
                break;
            case kLinkExit:
                close();
                break;
            case kLinkCount:
                break;
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmGlyphtrawl::Form_Activate() {
    // Title text numbers for the five menus, in m_menus order.
    const int menuTexts[] = {1, 6, 9, 12, 14};
    for (int i = 0; i < 5; ++i) m_menus[i]->setTitle(Text(menuTexts[i]));
    // While a search runs, Start shows the stop text, 37, in place of 2.
    const std::pair<QAction*, int> actions[] = {{m_mnuStart, Searching() ? 37 : 2},
                                                {m_mnuSave, 3},
                                                {m_mnuEdit, 4},
                                                {m_mnuClose, 5},
                                                {m_mnuIcons, 7},
                                                {m_mnuTable, 8},
                                                {m_mnuEditor, 10},
                                                {m_mnuMulti, 11},
                                                {m_mnuAni, 13},
                                                {m_mnuAbout, 15},
                                                {m_mnuTips, 16},
                                                {m_mnuHelp, 17},
                                                {m_mnuLink, 18},
                                                {m_mnuEmail, 19},
                                                {m_mnuSavePop, 20},
                                                {m_mnuEditPop, 21},
                                                {m_mnuIconsPop, 22},
                                                {m_mnuTablePop, 23}};
    for (const auto& [action, number] : actions) action->setText(Text(number));
    // "Save selected to folder..." has no text of its own: the save text and the folder symbol.
    m_mnuSaveAll->setText(QStringLiteral("\u21C9 ") + Text(3));
    const std::pair<Link, int> links[] = {{kLinkStart, Searching() ? 37 : 24},
                                          {kLinkSave, 25},
                                          {kLinkEdit, 26},
                                          {kLinkEditor, 0},
                                          {kLinkTierset, 252},
                                          {kLinkAni, 253},
                                          {kLinkHelp, 28},
                                          {kLinkExit, 29}};
    for (const auto& [link, number] : links) {
        // Number 0 marks the editor link, whose caption is a fixed name rather than a language
        // text.
        m_links[link]->setText(number == 0 ? QStringLiteral("Pixwright") : Text(number));
    }
    m_links[kLinkSaveAll]->setText(QStringLiteral("\u21C9 ") + Text(25));
    const int headers[] = {27, 30, 31, 32, 33};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->Header()->SetButtonTextColor(14253415);
        m_boxes[i]->Header()->SetCaptionTitle(Text(headers[i]));
    }
    m_chkSubfld->setText(Text(34));
    chkType(Settings::kFileKindCount)->setText(Text(kTextLinuxCursorsKind));
    // The labels are found by the object names given in BuildSidePanel.
    findChild<QLabel*>(QStringLiteral("Label4"))->setText(Text(35));
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(Text(36));
    m_chkOriginals->setText(QStringLiteral("\u21C9 *.ico, *.cur, *.ani"));
    m_chkOriginals->setToolTip(m_chkOriginals->text());
    m_folders->SetHomeText(Text(301));
    // New texts can be longer, so the panel is fitted after they are set.
    FitSidePanel();
    // The count follows a switch of language.
    if (!m_status[2]->text().isEmpty()) ShowCount(m_shownCount);
}

void FrmGlyphtrawl::FitSidePanel() {
    // One width for every box: the drawn one, or what the longest words of the language need.
    int width = FoldingBox::kWidth;
    // The panel is 16 pixels wider than the boxes, matching its 8-pixel side margins.
    for (const FoldingBox* box : m_boxes) width = std::max(width, box->NeededWidth());
    for (FoldingBox* box : m_boxes) box->SetBoxWidth(width);
    findChild<QWidget*>(QStringLiteral("Frame7"))->setFixedWidth(width + 16);
}

bool FrmGlyphtrawl::event(QEvent* event) {
    // Every activation re-applies all texts, so a language change made elsewhere shows when the
    // window returns to front.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QMainWindow::event(event);
}

// Texts come first, then the stored choices, then the tips if they are wanted at start.
void FrmGlyphtrawl::Load(bool showTipsAtStart) {
    Form_Activate();
    ApplyChoices(LoadExplorerChoices(m_services.settings));
    if (showTipsAtStart && m_services.settings.ShowTips()) ShowTips();
}

void FrmGlyphtrawl::ShowTips() {
    // A new seed on every call; the tips window gets a function returning values in [0, 1).
    std::mt19937 engine(std::random_device{}());
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    FrmTips tips(
        m_language, m_services.settings, [&] { return uniform(engine); }, this);
    tips.Check1()->setChecked(m_services.settings.ShowTips());
    tips.exec();
}

void FrmGlyphtrawl::ApplyChoices(const ExplorerChoices& choices) {
    // The box at kFileKindCount is the Linux cursors box.
    for (int i = 0; i < Settings::kFileKindCount; ++i) chkType(i)->setChecked(choices.kinds[i]);
    chkType(Settings::kFileKindCount)->setChecked(choices.linuxCursors);
    m_chkSubfld->setChecked(choices.subfolders);
    RefreshFileFilter();
}

ExplorerChoices FrmGlyphtrawl::Choices() const {
    ExplorerChoices choices;
    for (int i = 0; i < Settings::kFileKindCount; ++i) choices.kinds[i] = chkType(i)->isChecked();
    choices.linuxCursors = chkType(Settings::kFileKindCount)->isChecked();
    choices.subfolders = m_chkSubfld->isChecked();
    return choices;
}

std::vector<std::string> FrmGlyphtrawl::TickedKinds() const {
    bool ticked[kKindBoxes];
    // All kKindBoxes boxes, the Linux one included, are turned into kind patterns by KindsOfTicks.
    for (int i = 0; i < kKindBoxes; ++i) ticked[i] = chkType(i)->isChecked();
    return KindsOfTicks(ticked);
}

void FrmGlyphtrawl::RefreshFileFilter() {
    m_files->SetFolder(m_folder, TickedKinds());
}

void FrmGlyphtrawl::OpenPath(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder is selected; a file selects its folder and is listed. A path that is neither, or
    // can't be checked, is ignored.
    if (std::filesystem::is_directory(path, ec)) {
        SelectFolder(path);
    } else if (std::filesystem::is_regular_file(path, ec)) {
        SelectFolder(path.parent_path());
        ListFile(path);
    }
}

void FrmGlyphtrawl::SelectFolder(const std::filesystem::path& folder) {
    // The folder can't change while a search runs; an empty path is ignored.
    if (Searching() || folder.empty()) return;
    m_folder = folder;
    const QString text = FromPath(folder);
    m_txtFolder->setText(text);
    m_status[0]->setText(text);
    m_status[0]->setToolTip(text);
    // The reveal target is kept until the tree reaches it; FolderRead calls ShowFolderInTree again
    // for each level.
    m_revealing = folder;
    ShowFolderInTree();
    RefreshFileFilter();
}

void FrmGlyphtrawl::ShowFolderInTree() {
    // The folders on the way are read one by one; each read brings the tree a step closer.
    if (m_revealing.empty()) return;
    bool complete = false;
    // Reveal gives the deepest index reachable so far and reports whether the target itself was
    // reached.
    const QModelIndex index = m_folders->Reveal(m_revealing, &complete);
    if (complete) m_revealing.clear();
    if (!index.isValid()) return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
        m_tree->expand(parent);
    }
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void FrmGlyphtrawl::ListFile(const std::filesystem::path& file) {
    if (Searching()) return;
    // A listing hides the cover and drops the previous icons.
    m_cover->SetMode(CoverPanel::Mode::kHidden);
    m_icons->Clear();
    // The job kind is set before starting, so OnFinished can tell the listing from a search.
    m_jobKind = JobKind::kListing;
    m_runner.StartFileListing(file, m_iconSize);
    SetBusy(true);
}

void FrmGlyphtrawl::SetBusy(bool busy) {
    // A job that replaces another never sees the first one's end: one busy pointer at most.
    if (busy == m_busy) return;
    m_busy = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool FrmGlyphtrawl::Searching() const {
    // A listing in progress does not count as searching.
    return m_jobKind == JobKind::kSearch && m_runner.Running();
}

void FrmGlyphtrawl::SetSearchControls(bool running) {
    // The kinds and the size stay live: a running search follows them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_butBrowse, m_tree, m_fileList, m_chkSubfld}) {
        w->setEnabled(!running);
    }
    m_fileProgress->setValue(0);
    m_fileProgress->setVisible(running);
    // Once the search ends, its live options are dropped so later changes go nowhere.
    if (!running) m_live.reset();
    m_mnuStart->setText(Text(running ? 37 : 2));
    m_links[kLinkStart]->setText(Text(running ? 37 : 24));
}

void FrmGlyphtrawl::RunSearch() {
    // A second Start stops the search. The texts change at once; the controls come back in
    // OnFinished.
    if (Searching()) {
        m_runner.Stop();
        m_mnuStart->setText(Text(2));
        m_links[kLinkStart]->setText(Text(24));
        return;
    }
    std::error_code ec;
    // A search needs an existing folder; otherwise Start does nothing.
    if (m_folder.empty() || !std::filesystem::is_directory(m_folder, ec)) return;
    // The request shares m_live with the window, so later SetKinds and SetSize calls reach the
    // running search.
    m_live = std::make_shared<LiveSearchOptions>(TickedKinds(), m_iconSize);
    const SearchRequest request{m_folder, m_chkSubfld->isChecked(), TickedKinds(), m_iconSize,
                                m_live};
    m_icons->Clear();
    m_status[1]->clear();
    // With the folder count at zero, the first count has no bracketed part.
    m_searchedFolders = m_searchedFiles = 0;
    ShowCount(0);
    m_cover->SetMode(CoverPanel::Mode::kSearching);
    PlaceCover();
    m_jobKind = JobKind::kSearch;
    m_runner.StartSearch(request);
    SetSearchControls(true);
    SetBusy(true);
}

void FrmGlyphtrawl::OnIconsFound(std::uint64_t, const FoundIconBatch& icons) {
    m_icons->Add(std::move(*icons));
    // Icons show as they arrive: the grey cover goes with the first.
    if (m_cover->CurrentMode() == CoverPanel::Mode::kSearching && m_icons->rowCount() > 0) {
        m_cover->SetMode(CoverPanel::Mode::kHidden);
    }
}

void FrmGlyphtrawl::OnProgress(std::uint64_t, const SearchProgress& progress) {
    const QString file = FromPath(progress.currentFile);
    m_status[1]->setText(file);
    m_status[1]->setToolTip(file);
    // Folder counts apply only to searches, so a listing's count has no bracketed part.
    m_searchedFolders = m_jobKind == JobKind::kSearch ? progress.folders : 0;
    m_searchedFiles = progress.files;
    ShowCount(progress.icons);
    // Within a file of several icons: i of n read moves the curtain to i / (n - 1).
    const double fraction =
        progress.fileIcons > 1 ? double(progress.fileIcon) / (progress.fileIcons - 1) : 0.0;
    m_fileProgress->setValue(static_cast<int>(fraction * kCurtainSteps + 0.5));
    m_cover->SetFraction(fraction);
}

void FrmGlyphtrawl::ShowCount(std::uint64_t icons) {
    m_shownCount = icons;
    // The text number depends on the count and the language's locale.
    const int text = FoundTextNumber(icons, LanguageLocale(m_language));
    QString count = QString::fromStdString(FoundCountText(icons, LangText(m_language, text)));
    if (m_searchedFolders > 0) {
        // For example, 3 folders and 20 files add "  (3 • 20)" after the count.
        count += QStringLiteral("  (%1 \u2022 %2)").arg(m_searchedFolders).arg(m_searchedFiles);
    }
    m_status[2]->setText(count);
}

void FrmGlyphtrawl::OnFinished(std::uint64_t, bool, const Status& status) {
    // The kind is kept before the reset so Searching() is already false inside SetSearchControls.
    const JobKind kind = m_jobKind;
    m_jobKind = JobKind::kNone;
    SetBusy(false);
    if (kind == JobKind::kSearch) {
        SetSearchControls(false);
        if (m_icons->rowCount() == 0) {
            ShowNothingFound();
        } else {
            m_cover->SetMode(CoverPanel::Mode::kHidden);
        }
    } else if (kind == JobKind::kListing && !status) {
        ShowNothingFound();
        m_status[1]->setText(Text(41));
        m_status[1]->setToolTip(Text(41));
        m_status[2]->clear();
    }
    emit JobFinished();
}

void FrmGlyphtrawl::PlaceCover() {
    m_cover->setGeometry(m_iconList->rect());
}

void FrmGlyphtrawl::ShowNothingFound() {
    m_cover->SetMode(CoverPanel::Mode::kNothingFound);
    PlaceCover();
}

void FrmGlyphtrawl::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceCover();
}

std::filesystem::path FrmGlyphtrawl::ChooseFolder(int titleText) {
    // An injected chooser wins. Without one, or without a dialog, the empty path means nothing was
    // chosen.
    if (m_services.chooseFolder) return m_services.chooseFolder(m_folder);
    if (m_services.commands.dialog == nullptr) return {};
    // The shared file dialog answers the folder's real name, whatever its bytes.
    FileDialogOptions options;
    options.Folder = true;
    options.TitleText = titleText;
    options.StartFolder = m_folder;
    const FileDialogResult chosen = m_services.commands.dialog->Show(options);
    return chosen.Ok ? std::filesystem::path(chosen.Path) : std::filesystem::path();
}

void FrmGlyphtrawl::Browse() {
    // Cancel keeps the folder there was.
    const std::filesystem::path chosen = ChooseFolder(0);
    if (!chosen.empty()) SelectFolder(chosen);
}

void FrmGlyphtrawl::SetIconView(bool largeIcons) {
    m_largeIcons = largeIcons;
    if (m_mnuIcons != nullptr) {
        m_mnuIcons->setChecked(largeIcons);
        m_mnuIconsPop->setChecked(largeIcons);
        m_mnuTable->setChecked(!largeIcons);
        m_mnuTablePop->setChecked(!largeIcons);
    }
    m_icons->SetTableView(!largeIcons);
    // Both views are list-mode layouts: the icon mode's free placement costs a pass over every
    // item at each insertion, which tens of thousands of found icons make slow.
    m_iconList->setViewMode(QListView::ListMode);
    m_iconList->setMovement(QListView::Static);
    m_iconList->setResizeMode(QListView::Adjust);
    m_iconDelegate->SetPictureAbove(largeIcons);
    if (largeIcons) {
        m_iconList->setFlow(QListView::LeftToRight);
        m_iconList->setWrapping(true);
        m_iconList->setIconSize(QSize(32, 32));
        // Each cell is 64 x 60, room for the 32-pixel picture with its name below.
        m_iconList->setGridSize(QSize(64, 60));
    } else {
        m_iconList->setFlow(QListView::TopToBottom);
        m_iconList->setWrapping(false);
        m_iconList->setIconSize(QSize(16, 16));
        // An empty grid size lets the rows size from the delegate.
        m_iconList->setGridSize(QSize());
    }
    m_iconList->setDragEnabled(true);
}

void FrmGlyphtrawl::SetIconSize(int size) {
    // A size not in the list is ignored. Setting the index fires currentIndexChanged, which
    // updates m_iconSize and any live search.
    const int i = m_cmbSize->findData(size);
    if (i >= 0) m_cmbSize->setCurrentIndex(i);
}

const IconTag* FrmGlyphtrawl::SelectedTag() const {
    // The current item wins if it is selected. Otherwise the first selected row is used, and null
    // if nothing is selected.
    const QModelIndex current = m_iconList->currentIndex();
    if (!current.isValid() || !m_iconList->selectionModel()->isSelected(current)) {
        const QModelIndexList rows = m_iconList->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? nullptr : m_icons->TagAt(rows.first().row());
    }
    return m_icons->TagAt(current.row());
}

void FrmGlyphtrawl::SaveSelectedIcon() {
    if (const IconTag* tag = SelectedTag()) {
        const IconTag copy = *tag;  // the list may change while the dialog is open
        m_commands.SaveIcon(copy, m_iconSize);
    }
}

void FrmGlyphtrawl::EditSelectedIcon() {
    if (const IconTag* tag = SelectedTag()) {
        // Copied for the same reason as in SaveSelectedIcon.
        const IconTag copy = *tag;
        m_commands.EditIcon(copy, m_iconSize);
    }
}

void FrmGlyphtrawl::SaveSelectedToFolder() {
    FolderSaveRequest request;
    // One tag per selected index, in the order the selection model gives them.
    for (const QModelIndex& row : m_iconList->selectionModel()->selectedIndexes())
        request.tags.push_back(*m_icons->TagAt(row.row()));
    request.originals = m_chkOriginals->isChecked();
    request.size = m_iconSize;
    // The folder is asked for through ChooseFolder with the title number that the save code
    // passes.
    glora::SaveSelectedToFolder(
        std::move(request), [this](int titleText) { return ChooseFolder(titleText); }, m_commands,
        m_services.questions, m_services.commands.messages);
}

void FrmGlyphtrawl::closeEvent(QCloseEvent* event) {
    // The worker stops at its next folder, file or icon; wait for it, then keep the choices.
    m_runner.StopAndWait();
    // The busy pointer is released here, since no Finished may arrive after the stop.
    SetBusy(false);
    m_jobKind = JobKind::kNone;
    // The current choices and language file are stored for the next run.
    SaveExplorerChoices(m_services.settings, Choices(), m_language.LangFile);
    event->accept();
}

void FrmGlyphtrawl::dragEnterEvent(QDragEnterEvent* event) {
    // Only drops from outside the application are taken, so dragging an icon out of the list onto
    // this window does nothing.
    if (event->mimeData()->hasUrls() && event->source() == nullptr) event->acceptProposedAction();
}

void FrmGlyphtrawl::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is used, and drops are ignored while a search runs.
    if (urls.isEmpty() || !urls.first().isLocalFile() || Searching()) return;
    // The URL's bytes, not its decoded text: a name need not be UTF-8.
    OpenPath(LocalPathOfUrl(urls.first()));
    event->acceptProposedAction();
}

}  // namespace glora
