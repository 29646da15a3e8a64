/*
 * Builds and drives the editor's main window around the Editor model: a fixed-size form holding
 * rulers, the canvas, the preview, the image strip, the read-out, the mouse colour boxes, the
 * command toolbar, the tool panel and the palette panel, with menus and a two-part status bar.
 * Most actions call the model and then ShowState, which syncs the file-command state, redraws the
 * canvas and refreshes the panels from the model's document, session and view. File commands are
 * optional: until SetFileCommands hands over a FileCommands object, the file menus and the open,
 * save and settings buttons stay disabled and drops are refused. Choosers opened from drop-down
 * arrows report a row to ApplyChoice.
 */
#include "editor/ui/frm_pixmora.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "common/lang_text.h"
#include "common/recent_store.h"
#include "common/settings.h"
#include "common/widgets/image_line_words.h"
#include "common/widgets/qt_translations.h"
#include "common/widgets/shown_path.h"
#include "common/widgets/tavel_cool_button.h"
#include "common/widgets/tool_button.h"
#include "common/widgets/user_folders.h"
#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "editor/ui/art/canvas_pointers.h"
#include "editor/ui/art/toolbar_art.h"
#include "editor/ui/canvas_view.h"
#include "editor/ui/chooser_window.h"
#include "editor/ui/color_box_view.h"
#include "editor/ui/coordinate_box.h"
#include "editor/ui/focus_group.h"
#include "editor/ui/form_surface.h"
#include "editor/ui/frm_settings.h"
#include "editor/ui/image_strip_view.h"
#include "editor/ui/palette_panel_view.h"
#include "editor/ui/pixmora_commands.h"
#include "editor/ui/pixmora_menus.h"
#include "editor/ui/preview_box.h"
#include "editor/ui/ruler_view.h"

namespace glora {

namespace {

// The typed size of a new icon: the dialog's title and its question.
constexpr int kTextNewIconTitle = 335;
constexpr int kTextNewIconSize = 336;

// Integer division, so any remainder smaller than one pixel is dropped.
constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

// Menu items that share a toolbar picture show it beside their caption.
struct MenuPicture {
    MenuItem item;
    int picture;
};
// Each entry gives a menu item the toolbar picture at that index; the constructor sets them as the
// items' icons.
constexpr MenuPicture kMenuPictures[] = {
    {MenuItem::kMnuNew, 16},           {MenuItem::kMnuOpen, 17},
    {MenuItem::kMnuSave, 18},          {MenuItem::kMnuPrint, 36},
    {MenuItem::kMnuEditAction0, 22},   {MenuItem::kMnuEditAction1, 23},
    {MenuItem::kMnuEditAction3, 19},   {MenuItem::kMnuEditAction4, 20},
    {MenuItem::kMnuEditAction5, 21},   {MenuItem::kMnuImageAction0, 24},
    {MenuItem::kMnuImageAction1, 25},  {MenuItem::kMnuImageAction3, 26},
    {MenuItem::kMnuImageAction4, 27},  {MenuItem::kMnuImageAction6, 28},
    {MenuItem::kMnuImageAction7, 29},  {MenuItem::kMnuImageAction8, 30},
    {MenuItem::kMnuImageAction9, 31},  {MenuItem::kMnuImageAction11, 37},
    {MenuItem::kMnuImageAction12, 38}, {MenuItem::kMnuImageAction14, 15},
    {MenuItem::kMnuImageAction16, 32}, {MenuItem::kMnuColorAction0, 33},
    {MenuItem::kMnuColorAction4, 34},  {MenuItem::kMnuAssociate, 35},
};

// The local files among dropped items, in their order.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    // Null data gives no paths, and URLs that are not local files are skipped, so a drop holding
    // only web links yields an empty list.
    if (data == nullptr) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.push_back(LocalPathOfUrl(url).string());
    }
    return paths;
}

}  // namespace

FrmPixmora::FrmPixmora(Editor& editor, LanguageState& language, UserMessages& messages,
                       std::filesystem::path programFolder, QWidget* parent)
    : QMainWindow(parent),
      m_editor(editor),
      m_language(language),
      m_messages(messages),
      m_programFolder(std::move(programFolder)) {
    setObjectName("FrmPixmora");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The toolbar pictures are loaded first: the toolbar, the tool panel, the menu icons and the
    // choosers all draw from this list.
    m_toolbarImages.AddFromImage(ToolbarStrip());

    auto* form = new FormSurface(this);
    form->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(form);
    // Created before the canvas, whose edit-menu request pops up this object's edit menu.
    m_menus = std::make_unique<PixmoraMenus>(menuBar());

    m_picH = new RulerView(Qt::Horizontal, form);
    m_picH->setObjectName("picH");
    m_picH->move(80, 52);
    m_picV = new RulerView(Qt::Vertical, form);
    m_picV->setObjectName("picV");
    m_picV->move(56, 76);
    m_command3 = new QPushButton(form);
    m_command3->setObjectName("Command3");
    m_command3->setGeometry(56, 52, 21, 21);

    m_canvas = new CanvasView(editor, form);
    m_canvas->setObjectName("PicMain");
    m_canvas->move(kCanvasWithRulers);
    m_canvas->SetPointerCursors(CanvasPointerCursors());
    // Pointer input and view moves update only the panels; ShowPanels neither redraws the canvas
    // nor reads the file state.
    connect(m_canvas, &CanvasView::PointerHandled, this, [this] { ShowPanels(); });
    connect(m_canvas, &CanvasView::ViewMoved, this, [this] { ShowPanels(); });
    connect(m_canvas, &CanvasView::EditMenuRequested, this, [this](QPoint pos) {
        UpdateEditMenu();
        m_menus->EditMenu()->popup(pos);
    });

    m_preview = new PreviewBox(form);
    m_preview->setObjectName("picBack");
    m_preview->move(573, 52);
    m_strip = new ImageStripView(form);
    m_strip->setObjectName("imageStrip");
    m_strip->setGeometry(573, 186, 85, 310);
    connect(m_strip, &ImageStripView::ImageClicked, this, [this](int index) {
        // Without file commands a click on the strip changes nothing, but the window still
        // refreshes.
        if (m_files.Files != nullptr) m_files.Files->ImageStrip_Click(index);
        ShowState();
    });
    m_coords = new CoordinateBox(form);
    m_coords->setObjectName("Picture1");
    m_coords->move(573, 120);

    auto* image1 = new MousePicture(false, form);
    image1->setObjectName("Image1");
    image1->move(594, 504);
    auto* image2 = new MousePicture(true, form);
    image2->setObjectName("Image2");
    image2->move(594, 532);
    m_picLeft = new ColorBoxView(form);
    m_picLeft->setObjectName("PicLeft");
    // Offset by the box border so the colour inside lines up with the mouse pictures placed at 504
    // and 532.
    m_picLeft->move(611 - ColorBoxView::kBorder, 504 - ColorBoxView::kBorder);
    m_picRight = new ColorBoxView(form);
    m_picRight->setObjectName("PicRight");
    m_picRight->move(611 - ColorBoxView::kBorder, 532 - ColorBoxView::kBorder);

    BuildToolbar(form);
    BuildToolPanel(form);

    // The palette panel lies above the preview and read-out boxes when expanded.
    m_palette = new PalettePanelView(editor, form);
    connect(m_palette, &PalettePanelView::ColorsChanged, this, [this] { ShowPanels(); });
    // m_commands is set later in this constructor; the request comes from user input, after
    // construction has finished.
    connect(m_palette, &PalettePanelView::PaletteEditorRequested, this,
            [this] { m_commands->ShowPaletteEditor(); });

    m_filePanel = new QLabel(this);
    m_filePanel->setObjectName("sBarFile");
    m_statePanel = new QLabel(this);
    m_statePanel->setObjectName("sBarState");
    m_filePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_statePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(m_filePanel, 3);
    statusBar()->addWidget(m_statePanel, 1);
    statusBar()->setSizeGripEnabled(false);
    // Placeholder texts until ShowPanels writes the language's texts, once Form_Activate has reset
    // what it remembers as shown.
    m_filePanel->setText(QStringLiteral("Untitled"));
    m_statePanel->setText(QStringLiteral("Saved"));

    for (const MenuPicture& entry : kMenuPictures) {
        m_menus->Item(entry.item)
            ->setIcon(QIcon(QPixmap::fromImage(ToolbarPicture(entry.picture))));
    }
    ConnectMenus();
    // The commands receive this window, the ruler corner button, and callbacks that refresh the
    // whole state and reload the palette.
    m_commands = new PixmoraCommands(
        editor, {*this, m_command3, [this] { ShowState(); }, [this] { LoadPalette(); }}, *m_menus,
        language, messages, m_programFolder);
    BuildFocusOrder();
    // The main layout takes the fixed size of the form and status bar, so the window cannot be
    // resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_tmrEnable = new QTimer(this);
    m_tmrEnable->setObjectName("TmrEnable");
    m_tmrEnable->setInterval(kTmrEnableIntervalMs);
    // The timer fires once per start: it stops itself, and SyncFileState starts it again while the
    // file commands report it as running.
    connect(m_tmrEnable, &QTimer::timeout, this, [this] {
        m_tmrEnable->stop();
        if (m_files.Files != nullptr) RunFileCommand([this] { m_files.Files->TmrEnable_Timer(); });
    });
}

FrmPixmora::~FrmPixmora() {
    // Takes back the save question handed to the editor in SetFileCommands, so the editor no
    // longer points at the file commands.
    m_editor.SetSaveQuestion(nullptr);
}

void FrmPixmora::BuildToolbar(QWidget* form) {
    for (const ToolbarItem& item : kToolbarItems) {
        auto* button = new TBut(form);
        button->setObjectName(QStringLiteral("tBt%1").arg(item.index));
        // Buttons with a drop-down arrow are wider; every size and position comes in twips and
        // passes through Px.
        const int width = item.arrow ? kToolbarArrowWidthTwips : kToolbarPlainWidthTwips;
        button->setGeometry(Px(item.leftTwips), Px(kToolbarTopTwips), Px(width),
                            Px(kToolbarHeightTwips));
        button->SetImageList(&m_toolbarImages);
        button->SetDropDown(item.arrow);
        button->SetInd(item.ind);
        const auto i = static_cast<std::size_t>(item.index);
        m_tBt[i] = button;
        // The tag is per-button data: a size index for the new-icon button, a depth for save after
        // a choice, a number passed on for other commands.
        m_tags[i] = QString::fromLatin1(item.tag);
        // Open, save and settings come with the file commands.
        const bool needsFiles = item.command == ToolbarCommand::kOpen ||
                                item.command == ToolbarCommand::kSave ||
                                item.command == ToolbarCommand::kSettings;
        // Disabled until SetFileCommands enables them.
        button->setEnabled(!needsFiles);
        // The int the button sends is ignored; the handler goes by the button's index.
        connect(button, &TBut::Click, this,
                [this, index = item.index](int) { ToolbarClick(index); });
        if (item.arrow) {
            connect(button, &TBut::DropDownClick, this,
                    [this, index = item.index](int) { OpenToolbarChooser(index); });
        }
    }
}

void FrmPixmora::OpenToolbarChooser(int index) {
    QWidget* button = m_tBt[static_cast<std::size_t>(index)];
    // Buttons 0, 2, 8 and 9 have their own choosers; every other arrow button opens kFrmCh3.
    switch (index) {
        case 0:
            OpenChooserFor(ChooserId::kFrmCh4, button);
            break;
        case 2:
            OpenChooserFor(ChooserId::kFrmCh5, button);
            break;
        case 8:
            OpenChooserFor(ChooserId::kFrmCh1, button);
            break;
        case 9:
            OpenChooserFor(ChooserId::kFrmCh2, button);
            break;
        default:
            OpenChooserFor(ChooserId::kFrmCh3, button);
            break;
    }
}

void FrmPixmora::BuildToolPanel(QWidget* form) {
    for (int i = 0; i < kToolPanelCount; ++i) {
        auto* button = new UniBut(form);
        button->setObjectName(QStringLiteral("BrBt%1").arg(i));
        button->setGeometry(Px(kToolPanelLeftTwips),
                            Px(kToolPanelTopsTwips[static_cast<std::size_t>(i)]),
                            Px(kToolPanelWidthTwips), Px(kToolPanelHeightTwips));
        button->SetImageList(&m_toolbarImages);
        // Only button 6 carries a drop-down, which opens the shape chooser.
        button->SetDropDown(i == 6);
        // Ind is one more than the editor's tool number, hence the minus one in the click handler.
        button->SetInd(ToolPanelInd(i));
        // Buttons past kToolPanelVisible are built but hidden.
        button->setVisible(i < kToolPanelVisible);
        m_BrBt[static_cast<std::size_t>(i)] = button;
        connect(button, &UniBut::Click, this, [this](int ind) {
            m_editor.SelectTool(ind - 1);
            ShowState();
        });
        if (i == 6) {
            connect(button, &UniBut::DropDownClick, this,
                    [this, button](int) { OpenChooserFor(ChooserId::kFrmRectMenu, button); });
        }
    }
}

void FrmPixmora::BuildFocusOrder() {
    // Only the visible tool buttons join the keyboard group.
    std::vector<QWidget*> tools(m_BrBt.begin(), m_BrBt.begin() + kToolPanelVisible);
    FocusGroupRules keys;
    // Entering the group lands on the button of the current tool.
    keys.entry = [this] { return ToolPanelButton(m_editor.Session().CurTool); };
    keys.neighbour = [](int from, int key) {
        // One column of buttons: left and up go to the one above, right and down below.
        const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
        // Clamped at both ends: Up from the first button stays on it, and Down from the last stays
        // on it.
        return std::clamp(from + step, 0, kToolPanelVisible - 1);
    };
    keys.activate = [this](int i, bool) {
        // As a click on the button's main part; the focus stays on it.
        m_editor.SelectTool(m_BrBt[static_cast<std::size_t>(i)]->Ind() - 1);
        ShowState();
    };
    keys.dropDown = [this](int i) {
        // Only the shape button has a drop-down: the shape chooser.
        if (m_BrBt[static_cast<std::size_t>(i)]->DropDown())
            OpenChooserFor(ChooserId::kFrmRectMenu, m_BrBt[static_cast<std::size_t>(i)]);
    };
    m_toolKeys = new FocusGroup(std::move(tools), std::move(keys), this);

    // The command toolbar, in screen order, is reached with F6 (and left with F6 again, back to
    // where the keyboard was): the arrows pass over disabled buttons, Space or Enter presses
    // one, Alt+Down opens its chooser (the new icon's size, the save depth ...).
    std::vector<QWidget*> commands;
    for (const ToolbarItem& item : kToolbarItems) {
        commands.push_back(m_tBt[static_cast<std::size_t>(item.index)]);
    }
    FocusGroupRules bar;
    // Entering the toolbar always lands on its first button in screen order.
    bar.entry = [] { return 0; };
    bar.neighbour = [this](int from, int key) {
        const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
        // Positions here follow kToolbarItems, while m_tBt is indexed by each item's own index.
        // E.g. Right from position 3 with position 4 disabled moves to 5; with no enabled button
        // further on, the focus stays put.
        for (int i = from + step; i >= 0 && i < kToolbarCount; i += step) {
            const auto index =
                static_cast<std::size_t>(kToolbarItems[static_cast<std::size_t>(i)].index);
            if (m_tBt[index]->isEnabled()) return i;
        }
        return from;
    };
    bar.activate = [this](int i, bool) {
        ToolbarClick(kToolbarItems[static_cast<std::size_t>(i)].index);
    };
    bar.dropDown = [this](int i) {
        const ToolbarItem& item = kToolbarItems[static_cast<std::size_t>(i)];
        if (item.arrow) OpenToolbarChooser(item.index);
    };
    m_toolbarKeys = new FocusGroup(std::move(commands), std::move(bar), this);
    // F6 is a window shortcut, so it works from any child of this window.
    auto* toolbarKey = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(toolbarKey, &QShortcut::activated, this, &FrmPixmora::ToggleToolbarKeys);

    // StrongFocus lets the canvas take the keyboard by click and by Tab.
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    // The Tab order runs through the tool panel, the palette's keys, the canvas, the ruler corner
    // button, then the palette's expand and editor buttons.
    m_focusOrder.Add(m_toolKeys);
    m_focusOrder.Add(m_palette->Keyboard());
    m_focusOrder.Add(m_canvas);
    m_focusOrder.Add(m_command3);
    m_focusOrder.Add(m_palette->ExpandButton());
    m_focusOrder.Add(m_palette->PaletteEditorButton());
}

void FrmPixmora::ToggleToolbarKeys() {
    QWidget* now = focusWidget();
    // With the focus outside the toolbar, where it was is remembered and the toolbar is entered.
    if (m_toolbarKeys->IndexOf(now) < 0) {
        m_beforeToolbar = now;
        m_toolbarKeys->Enter(Qt::ShortcutFocusReason);
        return;
    }
    // Back to the remembered widget when it is still set, visible and enabled; otherwise to the
    // canvas.
    QWidget* back =
        m_beforeToolbar != nullptr && m_beforeToolbar->isVisible() && m_beforeToolbar->isEnabled()
            ? m_beforeToolbar.data()
            : m_canvas;
    back->setFocus(Qt::ShortcutFocusReason);
}

bool FrmPixmora::focusNextPrevChild(bool next) {
    // The custom order handles Tab among its members; when it does not move the focus, Qt's
    // default chain takes over.
    return m_focusOrder.Move(focusWidget(), next) || QMainWindow::focusNextPrevChild(next);
}

void FrmPixmora::ConnectMenus() {
    // The three standard sizes go through MnuIconSize_Click by index; the longer list goes
    // straight to NewIcon with its size.
    for (int i = 0; i < 3; ++i) {
        connect(m_menus->Item(IconSizeItem(i)), &QAction::triggered, this,
                [this, i] { MnuIconSize_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(std::size(kMoreIconSizes)); ++i) {
        connect(m_menus->Item(MoreIconSizeItem(i)), &QAction::triggered, this,
                [this, i] { NewIcon(kMoreIconSizes[static_cast<std::size_t>(i)]); });
    }
    connect(m_menus->Item(MenuItem::kMnuIconSizeOther), &QAction::triggered, this,
            &FrmPixmora::NewIconOfTypedSize);
    // Directions for Zoom: 1 zooms in, -1 out, 0 to fit.
    const std::pair<MenuItem, int> zooms[] = {
        {MenuItem::kMnuZoomIn, 1}, {MenuItem::kMnuZoomOut, -1}, {MenuItem::kMnuZoomFit, 0}};
    for (const auto& [item, direction] : zooms) {
        connect(m_menus->Item(item), &QAction::triggered, this, [this, direction] {
            m_canvas->Zoom(direction);
            ShowState();
        });
    }
    // Exit closes the window, so it passes through closeEvent and its save question.
    connect(m_menus->Item(MenuItem::kMnuExit), &QAction::triggered, this, &QWidget::close);
    connect(m_menus->Item(MenuItem::kMnuRul), &QAction::toggled, this, &FrmPixmora::SetRulers);
    connect(m_menus->Item(MenuItem::kMnuEditAction0), &QAction::triggered, this, [this] {
        m_editor.Undo();
        ShowState();
    });
    connect(m_menus->Item(MenuItem::kMnuEditAction1), &QAction::triggered, this, [this] {
        m_editor.Redo();
        ShowState();
    });
    // The edit menu's items are brought up to date just before it opens.
    connect(m_menus->EditMenu(), &QMenu::aboutToShow, this, &FrmPixmora::UpdateEditMenu);
}

void FrmPixmora::Load() {
    // Both the settings store and the recent list are needed to restore the recent files.
    if (m_files.Store != nullptr && m_files.Recent != nullptr) {
        LoadRecentFiles(*m_files.Store, *m_files.Recent);
    }
    if (m_files.Files != nullptr) {
        // The dialogs start where the user last was, else in the user's pictures: never in the
        // program's own folder.
        const std::filesystem::path pictures = UserPicturesFolder();
        m_files.Files->SetCurrentFolder(
            m_files.Store != nullptr ? LoadRecentFolder(*m_files.Store, pictures) : pictures);
    }
    // StartUp gets the program folder; when the palette is read from another folder, it is loaded
    // from that one afterwards.
    m_editor.StartUp(m_programFolder);
    if (m_commands->PaletteReadFolder() != m_programFolder) {
        m_editor.Palette().LoadPalette(m_commands->PaletteReadFolder());
    }
    // The panel, the state and the language's texts are brought on screen after everything is
    // loaded.
    m_palette->Refresh();
    ShowState();
    Form_Activate();
}

void FrmPixmora::FinishStartUp(const std::string& commandLine) {
    HandleCommandLine(commandLine);
    // Swatch 0 is pressed last: an icon opened from the command line resets the button colours,
    // and the colour shown pressed must be the one the left button paints with.
    m_editor.PressStartSwatch();
    m_palette->Refresh();
    // Without a swatch 0 on the panel, only the model's start swatch is pressed.
    if (TavelCoolButton* swatch0 = m_palette->Swatch(0)) {
        swatch0->SetPressed(true);
        swatch0->DRAWDOWN();
    }
    ShowState();
    // The keyboard starts on the canvas, where the arrows move its framed cell or a selection;
    // Tab goes on from it.
    // (After an open from the command line the canvas takes it once it is on again.)
    if (m_canvas->isEnabled()) {
        m_canvas->setFocus(Qt::OtherFocusReason);
    } else {
        // The canvas is off just after an open; SyncFileState hands it the focus once it comes
        // back on.
        m_canvasWantsFocus = true;
    }
}

void FrmPixmora::SetFileCommands(const PixmoraFileWiring& wiring) {
    m_files = wiring;
    // Without file commands only the wiring is stored; the file menus and buttons stay disabled.
    if (m_files.Files == nullptr) return;
    // The file commands become the editor's save question, taken back in the destructor.
    m_editor.SetSaveQuestion(m_files.Files);
    for (MenuItem item :
         {MenuItem::kMnuOpen, MenuItem::kMnuSave, MenuItem::kMnuSaveAs, MenuItem::kMnuCl0,
          MenuItem::kMnuCl1, MenuItem::kMnuCl2, MenuItem::kMnuCl3, MenuItem::kMnuSaveAsBitmap,
          MenuItem::kMnuExportXcursor, MenuItem::kMnuExportPng, MenuItem::kMnuMulti,
          MenuItem::kMnuAssociate}) {
        m_menus->Item(item)->setEnabled(true);
    }
    for (const ToolbarItem& item : kToolbarItems) {
        if (item.command == ToolbarCommand::kOpen || item.command == ToolbarCommand::kSave ||
            item.command == ToolbarCommand::kSettings) {
            m_tBt[static_cast<std::size_t>(item.index)]->setEnabled(true);
        }
    }
    ConnectFileMenus();
    // Files dropped anywhere on the window reach it: its panels do not take drops themselves.
    setAcceptDrops(true);
    // Brings the file-dependent menus, the canvas state, the strip and the recent list up to date
    // at once.
    SyncFileState();
}

void FrmPixmora::ConnectFileMenus() {
    FileCommands* files = m_files.Files;
    // Each handler runs through RunFileCommand, so the window refreshes after every file command.
    auto on = [this](MenuItem item, auto command) {
        connect(m_menus->Item(item), &QAction::triggered, this,
                [this, command] { RunFileCommand(command); });
    };
    on(MenuItem::kMnuOpen, [files] { files->MnuOpen_Click(); });
    on(MenuItem::kMnuSave, [files] { files->MnuSave_Click(); });
    on(MenuItem::kMnuCl0, [files] { files->mnuCl_Click(0); });
    on(MenuItem::kMnuCl1, [files] { files->mnuCl_Click(1); });
    on(MenuItem::kMnuCl2, [files] { files->mnuCl_Click(2); });
    on(MenuItem::kMnuCl3, [files] { files->mnuCl_Click(3); });
    on(MenuItem::kMnuSaveAsBitmap, [files] { files->MnuSaveAsBitmap_Click(); });
    on(MenuItem::kMnuExportXcursor, [files] { files->ExportLinuxCursor(); });
    on(MenuItem::kMnuExportPng, [files] { files->ExportPng(); });
    on(MenuItem::kMnuMulti, [files] { files->mnuMulti_Click(); });
    on(MenuItem::kMnuRecent1, [files] { files->MnuRecent_Click(1); });
    on(MenuItem::kMnuRecent2, [files] { files->MnuRecent_Click(2); });
    on(MenuItem::kMnuRecent3, [files] { files->MnuRecent_Click(3); });
    on(MenuItem::kMnuRecent4, [files] { files->MnuRecent_Click(4); });
    // The associate item opens the settings dialog rather than a file command.
    connect(m_menus->Item(MenuItem::kMnuAssociate), &QAction::triggered, this,
            &FrmPixmora::ShowSettings);
}

template <typename Command>
void FrmPixmora::RunFileCommand(Command command) {
    // The command runs to its end first, and ShowState follows so menus, canvas and panels show
    // its result.
    command();
    ShowState();
}

void FrmPixmora::SyncFileState() {
    if (m_files.Files == nullptr) return;
    const FileCommandState& s = m_files.Files->State();
    m_menus->Item(MenuItem::kMnuMulti)->setEnabled(s.mnuMultiEnabled);
    // When the canvas is being turned off, whether it had the focus is remembered, keeping an
    // earlier wish as well.
    if (m_canvas->isEnabled() != s.PicMainEnabled) {
        // The canvas is shut off for a moment after an open; the keyboard it had comes back.
        if (!s.PicMainEnabled) m_canvasWantsFocus = m_canvas->hasFocus() || m_canvasWantsFocus;
        m_canvas->setEnabled(s.PicMainEnabled);
        // E.g. the canvas has the focus, an open turns it off and sets the flag, a later sync
        // turns it on again, and the focus returns once as the flag clears.
        if (s.PicMainEnabled && m_canvasWantsFocus) {
            m_canvasWantsFocus = false;
            m_canvas->setFocus(Qt::OtherFocusReason);
        }
    }
    // Starts the enable timer only while the file commands say it should run and it is not already
    // running.
    if (s.TmrEnableRunning && !m_tmrEnable->isActive()) m_tmrEnable->start();
    // The strip lists the file's images while the document is one of them.
    const bool listed = m_editor.Document().bFromTierset;
    // -1 stands for an empty strip; any change of generation, to or from -1 included, rebuilds the
    // strip, else only its selection moves. E.g. a stored 3 and a current 3 only reselect the
    // shown image.
    const int generation = listed ? m_files.Files->FileImagesGeneration() : -1;
    if (generation != m_stripGeneration) {
        m_stripGeneration = generation;
        m_strip->ShowImages(listed ? m_files.Files->FileImages() : IconFileImages{},
                            m_files.Files->ShownImage(), LineWordsOf(m_language));
    } else {
        m_strip->SelectImage(m_files.Files->ShownImage());
    }
    if (m_files.Recent != nullptr) {
        // Slots 0 through kSlotCount inclusive; slot 0 only has its visibility set, the others
        // also take caption and tag.
        for (int i = 0; i <= RecentMenu::kSlotCount; ++i) {
            const RecentMenuItem& item = m_files.Recent->Slot(i);
            QAction* action = m_menus->Item(RecentItem(i));
            if (i > 0) {
                action->setText(QString::fromStdString(item.Caption));
                action->setData(QString::fromStdString(item.Tag));
            }
            action->setVisible(item.Visible);
        }
    }
}

void FrmPixmora::HandleCommandLine(const std::string& commandLine) {
    if (m_files.Files == nullptr) return;
    // The command line is captured by reference, which holds because the command runs before this
    // call returns.
    RunFileCommand([this, &commandLine] { m_files.Files->HandleCommandLine(commandLine); });
}

void FrmPixmora::ShowSettings() {
    // The settings dialog gets a callback that re-reads this window's texts while it is open, and
    // they are re-read once more after it closes.
    FrmSettings settings(
        m_language, Settings(m_files.SettingsFile), m_files.Desktop, m_programFolder,
        [this] { Form_Activate(); }, this);
    settings.exec();
    Form_Activate();
}

ChooserWindow* FrmPixmora::OpenChooser() const {
    // A closed chooser is deleted a moment later.
    return m_chooser && m_chooser->isVisible() ? m_chooser.data() : nullptr;
}

void FrmPixmora::ShowCentred() {
    // Sized first, so the frame geometry used for centring is the final one; without a screen the
    // window shows where it is.
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

void FrmPixmora::ApplyToolTips() {
    // Every picture-only button says what it does, in the current language; the access-key
    // marks of the menu texts some of them borrow are left out.
    auto tip = [this](int number) { return Text(number).remove(QLatin1Char('&')); };
    for (const ToolbarItem& item : kToolbarItems) {
        int number = 0;
        switch (item.command) {
            case ToolbarCommand::kNewIcon:
                number = 92;
                break;
            case ToolbarCommand::kOpen:
                number = 93;
                break;
            case ToolbarCommand::kSave:
                number = 94;
                break;
            case ToolbarCommand::kPrint:
                number = 271;
                break;
            case ToolbarCommand::kCut:
                number = 95;
                break;
            case ToolbarCommand::kCopy:
                number = 96;
                break;
            case ToolbarCommand::kPaste:
                number = 97;
                break;
            case ToolbarCommand::kUndo:
                number = 98;
                break;
            case ToolbarCommand::kRedo:
                number = 99;
                break;
            case ToolbarCommand::kImageAction:
                number = 68;
                break;
            case ToolbarCommand::kAddText:
                number = 117;
                break;
            case ToolbarCommand::kButtonize:
                number = 118;
                break;
            case ToolbarCommand::kInvertColors:
                number = 119;
                break;
            case ToolbarCommand::kGradient:
                number = 120;
                break;
            case ToolbarCommand::kReplaceColor:
                number = 256;
                break;
            case ToolbarCommand::kShaderEffect:
                number = 257;
                break;
            case ToolbarCommand::kSettings:
                number = 121;
                break;
        }
        m_tBt[static_cast<std::size_t>(item.index)]->setToolTip(tip(number));
    }
    // Selection, pencil, eraser, colour picker, fill, line, then the shapes.
    for (int i = 0; i < kToolPanelVisible; ++i)
        m_BrBt[static_cast<std::size_t>(i)]->setToolTip(tip(i < 6 ? 111 + i : 122));
}

QString FrmPixmora::Text(int number) const {
    return QString::fromStdString(LangText(m_language, number));
}

void FrmPixmora::Form_Activate() {
    // Qt's own texts (the save question's buttons, the file dialogs) follow the language file;
    // asking again for the language in force reads nothing.
    InstallQtTranslations(LanguageLocale(m_language));
    m_menus->ApplyCaptions([this](int number) { return Text(number); });
    ApplyToolTips();
    // Forgetting what the status panels show makes ShowPanels rewrite them in the current
    // language.
    m_shownStateText = -1;
    m_shownTitle.reset();
    ShowPanels();
}

bool FrmPixmora::event(QEvent* event) {
    // Every activation re-reads the language, so a change made in another window shows on return.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QMainWindow::event(event);
}

void FrmPixmora::MnuIconSize_Click(int sizeIndex) {
    m_editor.MnuIconSize_Click(sizeIndex);
    ShowState();
}

void FrmPixmora::NewIcon(int size) {
    m_editor.NewIcon(size);
    ShowState();
}

void FrmPixmora::NewIconOfTypedSize() {
    QInputDialog dialog(this);
    dialog.setObjectName("newIconSize");
    dialog.setWindowTitle(Text(kTextNewIconTitle));
    dialog.setLabelText(Text(kTextNewIconSize));
    dialog.setInputMode(QInputDialog::IntInput);
    // Sizes run from 1 to kMaxIconSize, starting from the current icon's size; Cancel leaves the
    // icon unchanged.
    dialog.setIntRange(1, kMaxIconSize);
    dialog.setIntValue(m_editor.Document().IconSize());
    if (dialog.exec() != QDialog::Accepted) return;
    NewIcon(dialog.intValue());
}

void FrmPixmora::MnuImageAction_Click(int action) {
    m_commands->ImageAction(action);
}

void FrmPixmora::DisplayResults() {
    m_editor.DisplayResults();
    ShowState();
}

void FrmPixmora::LoadPalette() {
    // Called back through PixmoraCommands, which received this method in the constructor; it reads
    // from the same folder Load uses.
    m_editor.Palette().LoadPalette(m_commands->PaletteReadFolder());
    m_palette->Refresh();
}

void FrmPixmora::ShowState() {
    // The full refresh: file-dependent state first, then the canvas, then the panels.
    SyncFileState();
    m_canvas->Refresh();
    ShowPanels();
}

void FrmPixmora::ShowPanels() {
    const IconDocument& document = m_editor.Document();
    const ToolSession& session = m_editor.Session();
    m_preview->SetPreview(m_editor.View().PicIcon);
    m_coords->SetTexts(QString::fromStdString(session.lblCoord),
                       QString::fromStdString(session.lblStr));
    // The rulers follow the canvas scroll, so their marks line up with the visible cells.
    const QPoint scroll = m_canvas->ScrollOffset();
    m_picH->SetLayout(document.IconSize(), m_editor.View().CellSize, scroll.x());
    m_picV->SetLayout(document.IconSize(), m_editor.View().CellSize, scroll.y());
    m_picH->SetMarker(session.MarkerX);
    m_picV->SetMarker(session.MarkerY);
    m_picLeft->SetBox(session.PicLeft);
    m_picRight->SetBox(session.PicRight);
    if (windowTitle().toStdString() != document.Caption)
        setWindowTitle(QString::fromStdString(document.Caption));
    // Language texts are read only when what they show changes.
    if (m_shownTitle != document.CurTitle) {
        m_shownTitle = document.CurTitle;
        // An empty title shows the untitled text instead.
        m_filePanel->setText(document.CurTitle.empty() ? Text(kTextUntitled)
                                                       : QString::fromStdString(document.CurTitle));
    }
    // A state text of 0 means the saved text is shown.
    const int stateText = m_editor.StatePanelText() == 0 ? kTextSaved : m_editor.StatePanelText();
    if (m_shownStateText != stateText) {
        m_shownStateText = stateText;
        m_statePanel->setText(Text(stateText));
    }
    UpdateEditMenu();
    SyncToolPanel();
}

void FrmPixmora::UpdateEditMenu() {
    m_commands->UpdateEditMenu();
}

void FrmPixmora::SyncToolPanel() {
    UniBut* current = m_BrBt[static_cast<std::size_t>(ToolPanelButton(m_editor.Session().CurTool))];
    // Sets the current tool's button only when it is not already down; a chooser or the model may
    // have changed the tool.
    if (!current->value()) current->SetValue(true);
}

void FrmPixmora::ToolbarClick(int index) {
    const auto i = static_cast<std::size_t>(index);
    // The command button springs back and the current tool's button is shown down again, whatever
    // the click does.
    m_tBt[i]->SetValue(false);
    m_BrBt[static_cast<std::size_t>(ToolPanelButton(m_editor.Session().CurTool))]->SetValue(true);
    const ToolbarItem* item = nullptr;
    // Finds the item whose index matches; with none, the click does nothing more.
    for (const ToolbarItem& candidate : kToolbarItems) {
        if (candidate.index == index) item = &candidate;
    }
    if (item == nullptr) return;
    switch (item->command) {
        case ToolbarCommand::kNewIcon:
            // The new-icon button's tag holds the size index, set at start or by its chooser.
            MnuIconSize_Click(m_tags[i].toInt());
            break;
        case ToolbarCommand::kUndo:
            m_editor.Undo();
            ShowState();
            break;
        case ToolbarCommand::kRedo:
            m_editor.Redo();
            ShowState();
            break;
        case ToolbarCommand::kOpen:
            if (m_files.Files != nullptr)
                RunFileCommand([this] { m_files.Files->MnuOpen_Click(); });
            break;
        case ToolbarCommand::kSave: {
            // A depth chosen with the arrow saves under a new name at that depth, once.
            const QString depth = m_tags[i];
            // The tag is emptied before saving, so a chosen depth is used once; later clicks save
            // plainly.
            m_tags[i].clear();
            if (m_files.Files == nullptr) break;
            if (depth.isEmpty()) {
                RunFileCommand([this] { m_files.Files->MnuSave_Click(); });
            } else {
                // The depth tag is the row passed to mnuCl_Click, as a choice on the depth menu
                // would pass it.
                RunFileCommand([this, row = depth.toInt()] { m_files.Files->mnuCl_Click(row); });
            }
            break;
        }
        case ToolbarCommand::kSettings:
            if (m_files.Files != nullptr) ShowSettings();
            break;
        default:
            // Other commands go to PixmoraCommands with the tag as an integer; an empty tag gives
            // 0.
            m_commands->ToolbarCommand(item->command, m_tags[i].toInt());
            break;
    }
}

void FrmPixmora::OpenChooserFor(ChooserId id, QWidget* button) {
    const ChooserShape& shape = Chooser(id);
    QStringList rows;
    for (int r = 0; r < shape.rowCount; ++r) {
        const char* literal = shape.literals[static_cast<std::size_t>(r)];
        // Each row shows its fixed text when the chooser has one, else the language text given for
        // that row.
        rows << (literal != nullptr ? QString::fromLatin1(literal)
                                    : Text(shape.texts[static_cast<std::size_t>(r)]));
    }
    // Only one chooser is open at a time; the old one is closed first.
    if (m_chooser) m_chooser->close();
    auto* chooser = new ChooserWindow(id, rows, &m_toolbarImages, this);
    connect(chooser, &ChooserWindow::RowChosen, this,
            [this, id](int row) { ApplyChoice(id, row); });
    // The chooser opens just below the button's bottom-left corner.
    chooser->move(button->mapToGlobal(QPoint(0, button->height())));
    m_chooser = chooser;
    chooser->show();
}

void FrmPixmora::ApplyChoice(ChooserId id, int row) {
    const ChooserChoice choice = ChooseRow(id, row);
    if (!choice.valid) return;
    const ChooserShape& shape = Chooser(id);
    const auto owner = static_cast<std::size_t>(shape.ownerButton);
    // An invalid row changes nothing; otherwise each part of the choice applies only when it is 0
    // or more, so one row may change size, action and shape together.
    if (choice.sizeIndex >= 0) MnuIconSize_Click(choice.sizeIndex);
    if (choice.imageAction >= 0) MnuImageAction_Click(choice.imageAction);
    if (choice.shapeRow >= 0) m_editor.ChooseShape(choice.shapeRow);
    // On the tool panel the owner button takes the picture and is pressed; on the toolbar it takes
    // the picture and may keep a tag, such as the depth ToolbarClick uses for the next save.
    if (shape.onToolPanel) {
        if (choice.ind >= 0) m_BrBt[owner]->SetInd(choice.ind);
        m_BrBt[owner]->SetValue(true);
    } else {
        if (choice.ind >= 0) m_tBt[owner]->SetInd(choice.ind);
        if (choice.setsTag) m_tags[owner] = QString::fromStdString(choice.tag);
    }
    ShowState();
}

void FrmPixmora::SetRulers(bool shown) {
    m_picH->setVisible(shown);
    m_picV->setVisible(shown);
    m_command3->setVisible(shown);
    // The canvas moves into the rulers' space when they are hidden.
    m_canvas->move(shown ? kCanvasWithRulers : kCanvasWithoutRulers);
}

void FrmPixmora::closeEvent(QCloseEvent* event) {
    m_editor.CommitSelection();
    // Without file commands there is no question and a dirty icon closes as it is; a refused
    // question keeps the window open.
    if (m_editor.Document().bDirty && m_files.Files != nullptr && !m_files.Files->QuerySave()) {
        // A Save As from the question may have changed the file and the recent list.
        ShowState();
        event->ignore();
        return;
    }
    // From here the close goes ahead: the undo history is cleared, then the recent files and the
    // current folder are stored.
    m_editor.ClearUndo();
    if (m_files.Store != nullptr) {
        if (m_files.Recent != nullptr) SaveRecentFiles(*m_files.Store, *m_files.Recent);
        if (m_files.Files != nullptr) {
            SaveRecentFolder(*m_files.Store, m_files.Files->CurrentFolder());
        }
    }
    event->accept();
}

void FrmPixmora::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when at least one local file is among its items; dragMoveEvent
    // repeats the same check.
    if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void FrmPixmora::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void FrmPixmora::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = DroppedFiles(event->mimeData());
    // Without file commands, or with no local files, the drop is left unaccepted.
    if (paths.empty() || m_files.Files == nullptr) return;
    event->acceptProposedAction();
    // The open may ask questions and show the chooser; the file manager's drag ends first.
    QTimer::singleShot(0, this, [this, paths = std::move(paths)] {
        RunFileCommand([this, &paths] { m_files.Files->OpenDropped(paths); });
    });
}

}  // namespace glora
