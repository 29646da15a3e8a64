/*
 * Wires the main window's menu items, toolbar buttons, Select All button and selection keys to the
 * editor's edit and image commands. Every command runs through Run, which calls it and then the
 * window's showState so the view redraws. The clipboard, paste options, effect dialogs, printer
 * choice and colour choice each have an owned default and a settable replacement. EditCommands is
 * built from the current clipboard and paste options, so replacing either one rebuilds it, and the
 * menu lambdas look m_edit up again on each trigger. Menu enabled states are recomputed when the
 * Image menu opens or the system clipboard changes.
 */
#include "editor/ui/pixmora_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "common/widgets/surface_image.h"
#include "common/widgets/user_messages.h"
#include "editor/model/editor.h"
#include "editor/model/palette_editor.h"
#include "editor/ui/frm_col_adj.h"
#include "editor/ui/frm_grad.h"
#include "editor/ui/frm_palette.h"
#include "editor/ui/frm_snap.h"
#include "editor/ui/frm_txt.h"
#include "editor/ui/pixmora_menus.h"
#include "editor/ui/qt_picture_clipboard.h"

namespace glora {

namespace {

// Pairs a menu item with the action index ImageCommands receives. The indices have gaps (2, 5, 10,
// 13, 15, for example), and those have no menu item here.
struct IndexedItem {
    int index;
    MenuItem item;
};
constexpr IndexedItem kImageItems[] = {
    {0, MenuItem::kMnuImageAction0},   {1, MenuItem::kMnuImageAction1},
    {3, MenuItem::kMnuImageAction3},   {4, MenuItem::kMnuImageAction4},
    {6, MenuItem::kMnuImageAction6},   {7, MenuItem::kMnuImageAction7},
    {8, MenuItem::kMnuImageAction8},   {9, MenuItem::kMnuImageAction9},
    {11, MenuItem::kMnuImageAction11}, {12, MenuItem::kMnuImageAction12},
    {14, MenuItem::kMnuImageAction14}, {16, MenuItem::kMnuImageAction16},
};
constexpr IndexedItem kColorItems[] = {
    {0, MenuItem::kMnuColorAction0},
    {1, MenuItem::kMnuColorAction1},
    {2, MenuItem::kMnuColorAction2},
    {4, MenuItem::kMnuColorAction4},
};
// The four reflect items, in the same order as the array from ReflectEnabled.
constexpr MenuItem kReflectItems[] = {MenuItem::kMnuImageAction6, MenuItem::kMnuImageAction7,
                                      MenuItem::kMnuImageAction8, MenuItem::kMnuImageAction9};

}  // namespace

// The QObject parent is the window widget, so Qt deletes the commands with it. Members initialise
// in declaration order: the owned defaults come first, then m_clipboard and m_pasteOptions point
// at them, and then m_edit is built from those two.
PixmoraCommands::PixmoraCommands(Editor& editor, CommandsWindow window, PixmoraMenus& menus,
                                 const LanguageState& language, UserMessages& messages,
                                 std::filesystem::path programFolder)
    : QObject(&window.widget),
      m_editor(editor),
      m_window(std::move(window)),
      m_menus(menus),
      m_language(language),
      m_messages(messages),
      m_programFolder(std::move(programFolder)),
      m_ownClipboard(std::make_unique<QtPictureClipboard>()),
      m_ownPasteOptions(std::make_unique<FrmPasteOptions>(language, &m_window.widget)),
      m_ownAdjust(std::make_unique<QtColorAdjustDialog>(language, &m_window.widget)),
      m_ownGradient(std::make_unique<QtGradientDialog>(language, &m_window.widget)),
      m_ownText(std::make_unique<QtTextDialog>(language, &m_window.widget)),
      m_ownGrabber(std::make_unique<QtScreenGrabber>(language, messages, &m_window.widget)),
      m_clipboard(m_ownClipboard.get()),
      m_pasteOptions(m_ownPasteOptions.get()),
      m_edit(std::make_unique<EditCommands>(editor, *m_clipboard, *m_pasteOptions)),
      m_image(editor),
      m_choosePrinter(ChoosePrinterWithDialog),
      m_chooseColor(ChooseColorWithDialog) {
    // Passing all nulls gives ImageCommands the owned Qt dialogs.
    SetDialogs({});
    Connect();
    ConnectKeys();
}

PixmoraCommands::~PixmoraCommands() = default;

void PixmoraCommands::SetClipboard(PictureClipboard* clipboard) {
    // EditCommands takes the clipboard when it is built, so a new one is built rather than
    // changed.
    m_clipboard = clipboard != nullptr ? clipboard : m_ownClipboard.get();
    m_edit = std::make_unique<EditCommands>(m_editor, *m_clipboard, *m_pasteOptions);
}

void PixmoraCommands::SetPasteOptions(PasteOptions* options) {
    // As with the clipboard, null restores the owned paste options, and EditCommands is rebuilt
    // around the result.
    m_pasteOptions = options != nullptr ? options : m_ownPasteOptions.get();
    m_edit = std::make_unique<EditCommands>(m_editor, *m_clipboard, *m_pasteOptions);
}

void PixmoraCommands::SetDialogs(const EffectDialogs& dialogs) {
    // Each null field falls back to its own owned dialog, so a test can replace the gradient
    // dialog alone and keep the rest.
    m_image.SetDialogs({dialogs.adjust != nullptr ? dialogs.adjust : m_ownAdjust.get(),
                        dialogs.gradient != nullptr ? dialogs.gradient : m_ownGradient.get(),
                        dialogs.text != nullptr ? dialogs.text : m_ownText.get(),
                        dialogs.grabber != nullptr ? dialogs.grabber : m_ownGrabber.get()});
}

template <typename Command>
void PixmoraCommands::Run(Command command) {
    // showState runs after every command, whatever the command did.
    command();
    m_window.showState();
}

void PixmoraCommands::Connect() {
    // Each item given a command is enabled here and triggers through Run; the menu updates may
    // later disable it again.
    auto on = [this](MenuItem item, auto command) {
        QAction* action = m_menus.Item(item);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    };
    // edit() reads m_edit at trigger time, so menu items still reach the current EditCommands
    // after SetClipboard or SetPasteOptions replaced it.
    auto edit = [this] { return m_edit.get(); };
    on(MenuItem::kMnuEditAction3, [edit] { edit()->Cut(); });
    on(MenuItem::kMnuEditAction4, [edit] { edit()->Copy(); });
    on(MenuItem::kMnuEditAction5, [edit] { edit()->Paste(false); });
    on(MenuItem::kMnuEditAction6, [edit] { edit()->Paste(true); });
    on(MenuItem::kMnuEditAction7, [edit] { edit()->ClearSelection(); });
    on(MenuItem::kMnuEditAction9, [edit] { edit()->HideSelection(); });
    on(MenuItem::kMnuEditAction10, [edit] { edit()->SelectAll(); });
    for (const IndexedItem& entry : kImageItems) {
        // Each lambda captures its own index, so kMnuImageAction11 calls ImageAction(11).
        on(entry.item, [this, i = entry.index] { m_image.ImageAction(i); });
    }
    for (const IndexedItem& entry : kColorItems) {
        on(entry.item, [this, i = entry.index] { m_image.ColorAction(i); });
    }
    on(MenuItem::kMnuFxAction2, [this] { m_image.ScreenCapture(); });
    // Print is connected directly rather than through Run, so no showState follows it.
    QAction* print = m_menus.Item(MenuItem::kMnuPrint);
    print->setEnabled(true);
    connect(print, &QAction::triggered, this, &PixmoraCommands::Print);
    // The reflect items are rechecked each time the Image menu is about to open. Without a
    // submenu, nothing is connected.
    if (QMenu* image = m_menus.Item(MenuItem::kMnuImage)->menu()) {
        connect(image, &QMenu::aboutToShow, this, &PixmoraCommands::UpdateImageMenu);
    }
    // Paste follows what other programs put on the clipboard.
    if (QClipboard* clipboard = QApplication::clipboard()) {
        // The returned state is discarded here; only the enabled flags it sets matter.
        connect(clipboard, &QClipboard::dataChanged, this, [this] { UpdateEditMenu(); });
    }
    m_window.selectAll->setEnabled(true);
    connect(m_window.selectAll, &QPushButton::clicked, this,
            [this] { Run([this] { m_edit->SelectAll(); }); });
}

void PixmoraCommands::ConnectKeys() {
    // Keys for a selection: the arrows nudge it by a cell, Escape drops a floating one, Enter
    // commits it. They do nothing without a selection.
    struct Key {
        int key;
        int dx, dy;
    };
    // Each arrow moves the selection by one cell: Left is (-1, 0) and Down is (0, 1), since y
    // grows downwards.
    for (const Key& k : {Key{Qt::Key_Left, -1, 0}, Key{Qt::Key_Right, 1, 0}, Key{Qt::Key_Up, 0, -1},
                         Key{Qt::Key_Down, 0, 1}}) {
        // The shortcuts are children of the window widget, so they are deleted with it.
        auto* shortcut = new QShortcut(QKeySequence(k.key), &m_window.widget);
        connect(shortcut, &QShortcut::activated, this,
                [this, k] { Run([this, k] { m_edit->Nudge(k.dx, k.dy); }); });
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &m_window.widget);
    connect(escape, &QShortcut::activated, this,
            [this] { Run([this] { m_edit->DropFloating(); }); });
    // Both the main Return key and the keypad Enter commit.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(key), &m_window.widget);
        connect(enter, &QShortcut::activated, this,
                [this] { Run([this] { m_edit->CommitFloating(); }); });
    }
}

// The menu state is read once and each flag is copied to its item. Undo and redo get only their
// enabled state here; this class connects no trigger to them.
EditMenuState PixmoraCommands::UpdateEditMenu() {
    const EditMenuState m = m_edit->MenuState();
    m_menus.Item(MenuItem::kMnuEditAction0)->setEnabled(m.undo);
    m_menus.Item(MenuItem::kMnuEditAction1)->setEnabled(m.redo);
    m_menus.Item(MenuItem::kMnuEditAction3)->setEnabled(m.cut);
    m_menus.Item(MenuItem::kMnuEditAction4)->setEnabled(m.copy);
    m_menus.Item(MenuItem::kMnuEditAction5)->setEnabled(m.paste);
    m_menus.Item(MenuItem::kMnuEditAction6)->setEnabled(m.pasteOpaque);
    m_menus.Item(MenuItem::kMnuEditAction7)->setEnabled(m.clearSelection);
    m_menus.Item(MenuItem::kMnuEditAction9)->setEnabled(m.hideSelection);
    m_menus.Item(MenuItem::kMnuEditAction10)->setEnabled(m.selectAll);
    return m;
}

void PixmoraCommands::UpdateImageMenu() {
    // The four flags match kReflectItems position by position.
    const std::array<bool, 4> reflect = m_image.ReflectEnabled();
    for (std::size_t i = 0; i < 4; ++i) m_menus.Item(kReflectItems[i])->setEnabled(reflect[i]);
}

bool PixmoraCommands::ToolbarCommand(glora::ToolbarCommand command, int tag) {
    // Cut, copy and paste act only when their menu items would be enabled.
    const EditMenuState m = m_edit->MenuState();
    switch (command) {
        case ToolbarCommand::kCut:
            // True is returned even when the command is disabled, because the button was still
            // recognised.
            if (m.cut) Run([this] { m_edit->Cut(); });
            return true;
        case ToolbarCommand::kCopy:
            if (m.copy) Run([this] { m_edit->Copy(); });
            return true;
        case ToolbarCommand::kPaste:
            if (m.paste) Run([this] { m_edit->Paste(false); });
            return true;
        case ToolbarCommand::kPrint:
            Print();
            return true;
        case ToolbarCommand::kImageAction:
            // A generic image button passes its tag as the index, while the named buttons below
            // use fixed indices.
            ImageAction(tag);
            return true;
        case ToolbarCommand::kAddText:
            ImageAction(kAddText);
            return true;
        case ToolbarCommand::kButtonize:
            ImageAction(kButtonize);
            return true;
        case ToolbarCommand::kReplaceColor:
            ImageAction(kReplaceColor);
            return true;
        case ToolbarCommand::kShaderEffect:
            ImageAction(kShaderEffect);
            return true;
        case ToolbarCommand::kInvertColors:
            ColorAction(kInvertColors);
            return true;
        case ToolbarCommand::kGradient:
            ColorAction(kGradient);
            return true;
        default:
            // False lets the caller handle commands that are not listed here.
            return false;
    }
}

void PixmoraCommands::ImageAction(int index) {
    Run([this, index] { m_image.ImageAction(index); });
}

void PixmoraCommands::ColorAction(int index) {
    Run([this, index] { m_image.ColorAction(index); });
}

void PixmoraCommands::ScreenCapture() {
    Run([this] { m_image.ScreenCapture(); });
}

void PixmoraCommands::Print() {
    // The dialog gets the picture as it is now, converted to a QImage. exec runs it modally, and
    // it is destroyed on return.
    FrmPrint dialog(m_language, m_messages, ToQImage(m_image.PrintPicture()), m_choosePrinter,
                    &m_window.widget);
    dialog.exec();
}

std::filesystem::path PixmoraCommands::PaletteReadFolder() const {
    // The folders are combined afresh on each call, so a folder set later by SetSettingsFolder is
    // used.
    return PaletteFolders{m_settingsFolder, m_programFolder}.ReadFolder();
}

void PixmoraCommands::ShowPaletteEditor() {
    // One closed a moment ago may not be gone yet: a new one takes its place.
    if (m_paletteEditor && m_paletteEditor->isVisible()) {
        m_paletteEditor->raise();
        return;
    }
    // The editor starts from the current swatches and writes to the write folder; it receives
    // loadPalette so the window can reload the palette.
    auto* editor = new FrmPalette(m_language, m_messages, m_editor.Palette().Swatches(),
                                  PaletteFolders{m_settingsFolder, m_programFolder}.WriteFolder(),
                                  m_chooseColor, m_window.loadPalette, &m_window.widget);
    // Closing deletes the editor, and that resets m_paletteEditor to null.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    m_paletteEditor = editor;
    editor->show();
}

}  // namespace glora
