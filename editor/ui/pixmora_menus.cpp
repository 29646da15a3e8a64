/*
 * Builds the editor's menu bar in a fixed order and records every item in a table indexed by
 * MenuItem. Items with a nonzero language text number also go on a caption list. Add, AddMenu and
 * AddSubMenu create the Qt object, name it and pass it to Keep. ApplyCaptions later replaces the
 * design captions from that list. Control arrays with gaps are laid out from the constexpr tables
 * by AddIndexed, with a separator at each missing index. Items made by Add start disabled unless
 * `enabled` is passed as true.
 */
#include "editor/ui/pixmora_menus.h"

#include <iterator>
#include <span>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/linux_cursor_dialog.h"

namespace glora {

namespace {

// An item of a control array of menu items; indexes without an item are separators.
struct IndexedItem {
    // Slot of the item in the table built by Keep.
    MenuItem item;
    // Position within the control array; it also ends the object name, and gaps between indexes
    // become separators.
    int index;
    // Language text number, later passed to ApplyCaptions' callback.
    int text;
    // Caption shown until ApplyCaptions runs.
    const char* design;
    // An empty string means Add sets no shortcut.
    const char* shortcut;
};

using M = MenuItem;

// Indexes must ascend; the missing 2 and 8 become separators.
constexpr IndexedItem kEditItems[] = {
    {M::kMnuEditAction0, 0, 58, "&Undo", "Ctrl+U"},
    {M::kMnuEditAction1, 1, 59, "&Redo", "Ctrl+R"},
    {M::kMnuEditAction3, 3, 60, "Cu&t", "Ctrl+X"},
    {M::kMnuEditAction4, 4, 61, "&Copy", "Ctrl+C"},
    {M::kMnuEditAction5, 5, 62, "&Paste", "Ctrl+V"},
    {M::kMnuEditAction6, 6, 63, "Paste &Opaque", ""},
    {M::kMnuEditAction7, 7, 65, "Clea&r Selection", "Del"},
    {M::kMnuEditAction9, 9, 66, "&Hide Selection", "Ctrl+H"},
    {M::kMnuEditAction10, 10, 67, "&Select All", "Ctrl+A"},
};

// The missing indexes 2, 5, 10, 13 and 15 become separators.
constexpr IndexedItem kImageItems[] = {
    {M::kMnuImageAction0, 0, 70, "Flip &Horizontal", ""},
    {M::kMnuImageAction1, 1, 71, "Flip &Vertical", ""},
    {M::kMnuImageAction3, 3, 72, "Rotate 90\u00b0 &Left", ""},
    {M::kMnuImageAction4, 4, 73, "Rotate 90\u00b0 &Right", ""},
    {M::kMnuImageAction6, 6, 74, "Reflect from Ri&ght", ""},
    {M::kMnuImageAction7, 7, 75, "Reflect from Le&ft", ""},
    {M::kMnuImageAction8, 8, 76, "Reflect from &Bottom", ""},
    {M::kMnuImageAction9, 9, 77, "Reflect from &Top", ""},
    {M::kMnuImageAction11, 11, 256, "&Replace Color", ""},
    {M::kMnuImageAction12, 12, 257, "&Shader Effect", ""},
    {M::kMnuImageAction14, 14, 78, "&Add Text...", "Ctrl+T"},
    {M::kMnuImageAction16, 16, 79, "&Buttonize", "Ctrl+J"},
};

// The missing index 3 becomes a separator.
constexpr IndexedItem kColorItems[] = {
    {M::kMnuColorAction0, 0, 81, "&Invert Colors", "Ctrl+I"},
    {M::kMnuColorAction1, 1, 82, "&GrayScale", "Ctrl+L"},
    {M::kMnuColorAction2, 2, 83, "&Adjust Colors...", "Ctrl+K"},
    {M::kMnuColorAction4, 4, 84, "Gra&dient...", "Ctrl+G"},
};

// Adds items 0 .. last of a control array, a separator where an index has no item.
template <typename AddFn>
void AddIndexed(QMenu* menu, const QString& array, std::span<const IndexedItem> items, AddFn add) {
    // `next` is the first index not yet placed: in kColorItems, after item 2 next is 3, so item 4
    // gets one separator first and next becomes 5. Nothing is added after the last item.
    int next = 0;
    for (const IndexedItem& item : items) {
        for (; next < item.index; ++next) menu->addSeparator();
        // The object name is the array name plus the index, e.g. "MnuColorAction4".
        add(menu, item.item, array + QString::number(item.index), item.text,
            QString::fromUtf8(item.design), QString::fromLatin1(item.shortcut));
        next = item.index + 1;
    }
}

}  // namespace

PixmoraMenus::PixmoraMenus(QMenuBar* bar) {
    // Adapts the private Add to AddFn; the enabled argument is left out, so array items are built
    // disabled.
    auto add = [this](QMenu* menu, MenuItem item, const QString& name, int text,
                      const QString& design, const QString& shortcut) {
        return Add(menu, item, name, text, design, shortcut);
    };

    // File
    m_fileMenu = AddMenu(bar, M::kMnuFile, "MnuFile", 47, "&File");
    QMenu* newMenu = AddSubMenu(m_fileMenu, M::kMnuNew, "MnuNew", 48, "&Create New Icon...");
    const char* sizes[] = {"&16 x 16", "&32 x 32", "&48 x 48"};
    // Text number 0 keeps these off the caption list, so the design caption stays in every
    // language; only 32 x 32 (i == 1) gets Ctrl+F2.
    for (int i = 0; i < 3; ++i) {
        Add(newMenu, IconSizeItem(i), QStringLiteral("MnuIconSize%1").arg(i), 0,
            QString::fromLatin1(sizes[i]), i == 1 ? QStringLiteral("Ctrl+F2") : QString(), true);
    }
    // Today's sizes: numbers read the same in every language.
    newMenu->addSeparator();
    // MoreIconSizeItem only adds i to kMnuIconSizeMore0, so each size needs its own enumerator;
    // the caption comes from the value, e.g. i = 3 gives "64 x 64".
    for (int i = 0; i < static_cast<int>(std::size(kMoreIconSizes)); ++i) {
        const int n = kMoreIconSizes[i];
        Add(newMenu, MoreIconSizeItem(i), QStringLiteral("mnuIconSizeMore%1").arg(i), 0,
            QStringLiteral("%1 x %1").arg(n), {}, true);
    }
    newMenu->addSeparator();
    Add(newMenu, M::kMnuIconSizeOther, "mnuIconSizeOther", kTextOtherIconSize, "&Other Size...", {},
        true);
    Add(m_fileMenu, M::kMnuOpen, "MnuOpen", 49, "&Open Icon...", "Ctrl+O");
    Add(m_fileMenu, M::kMnuSave, "MnuSave", 50, "&Save Icon", "Ctrl+S");
    QMenu* saveAs = AddSubMenu(m_fileMenu, M::kMnuSaveAs, "MnuSaveAs", 51, "Save Icon &As...");
    const char* depths[] = {"Monocrome", "16 color", "256 color", "TrueColor"};
    // The four depths take the consecutive text numbers 280 to 283 and are built disabled.
    for (int i = 0; i < 4; ++i) {
        Add(saveAs, SaveAsDepthItem(i), QStringLiteral("mnuCl%1").arg(i), 280 + i,
            QString::fromLatin1(depths[i]));
    }
    // Disabling the submenu's action makes the whole submenu unreachable.
    saveAs->menuAction()->setEnabled(false);
    Add(m_fileMenu, M::kMnuSaveAsBitmap, "MnuSaveAsBitmap", 52, "E&xport Icon...", "Ctrl+B");
    Add(m_fileMenu, M::kMnuExportXcursor, "mnuExportXcursor", kTextExportLinuxCursor,
        "Export as Linux Cursor...");
    Add(m_fileMenu, M::kMnuExportPng, "mnuExportPng", kTextExportPng, "Export as P&NG Picture...");
    m_fileMenu->addSeparator();
    Add(m_fileMenu, M::kMnuPrint, "mnuPrint", 254, "&Print...", "Ctrl+P");
    m_fileMenu->addSeparator();
    Add(m_fileMenu, M::kMnuCreateResource, "MnuCreateResource", 53, "&Tierpack...", "Ctrl+M");
    Add(m_fileMenu, M::kMnuAni, "mnuANI", 255, "&Reelpack...", "Ctrl+N");
    // The recent files: a separator and four slots, hidden while the list is empty.
    for (int i = 0; i < 5; ++i) {
        // Slot 0 is the separator itself, kept so the window can show it with the slots; text 0
        // keeps ApplyCaptions from overwriting the captions of the slots.
        QAction* recent = i == 0 ? m_fileMenu->addSeparator() : m_fileMenu->addAction(QString());
        recent->setObjectName(QStringLiteral("MnuRecent%1").arg(i));
        recent->setVisible(false);
        Keep(RecentItem(i), recent, 0);
    }
    m_fileMenu->addSeparator();
    // The Alt+F4 here is caption text only; no shortcut is set.
    Add(m_fileMenu, M::kMnuExit, "MnuExit", 54, "E&xit\tAlt+F4", {}, true);
    // Add has just pushed Exit's caption, so back() is its entry; the suffix restores the tab and
    // Alt+F4 after the language text.
    m_captions.back().suffix = QStringLiteral("\tAlt+F4");

    // View
    QMenu* view = AddMenu(bar, M::kMnuView, "mnuView", 55, "&View");
    // Rulers start checked and enabled.
    QAction* rulers = Add(view, M::kMnuRul, "mnuRul", 56, "&Rulers", {}, true);
    rulers->setCheckable(true);
    rulers->setChecked(true);
    view->addSeparator();
    Add(view, M::kMnuZoomIn, "mnuZoomIn", kTextZoomIn, "Zoom &In", "Ctrl++", true);
    // setShortcuts replaces the one Add set, so Ctrl++ is repeated; Ctrl+= lets the key work
    // without Shift.
    Item(M::kMnuZoomIn)
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    Add(view, M::kMnuZoomOut, "mnuZoomOut", kTextZoomOut, "Zoom &Out", "Ctrl+-", true);
    Add(view, M::kMnuZoomFit, "mnuZoomFit", kTextZoomFit, "&Fit to Window", "Ctrl+0", true);

    // Edit
    m_editMenu = AddMenu(bar, M::kMnuEdit, "mnuEdit", 57, "&Edit");
    AddIndexed(m_editMenu, "MnuEditAction", kEditItems, add);
    // Undo and redo also answer the keys today's editors use for them.
    Item(M::kMnuEditAction0)
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+U")), QKeySequence(QStringLiteral("Ctrl+Z"))});
    // The first sequence in the list stays the primary shortcut, so Ctrl+R keeps its place.
    Item(M::kMnuEditAction1)
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+R")),
                        QKeySequence(QStringLiteral("Ctrl+Y")),
                        QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});

    // Image
    QMenu* image = AddMenu(bar, M::kMnuImage, "MnuImage", 68, "&Image");
    Add(image, M::kMnuMulti, "mnuMulti", 69, "View &Tierset...");
    image->addSeparator();
    AddIndexed(image, "MnuImageAction", kImageItems, add);

    // Colors
    QMenu* colors = AddMenu(bar, M::kMnuColor, "MnuColor", 80, "&Colors");
    AddIndexed(colors, "MnuColorAction", kColorItems, add);

    // Tools
    QMenu* tools = AddMenu(bar, M::kMnuFx, "MnuFx", 85, "&Tools");
    Add(tools, M::kMnuFxAction2, "MnuFxAction2", 86, "Screen &Capture...", "Ctrl+F");
    tools->addSeparator();
    Add(tools, M::kMnuAssociate, "mnuAssociate", 87, "&Settings...");

    // Help: its own caption stays "&?" in every language.
    QMenu* help = AddMenu(bar, M::kMnuHelp, "mnuHelp", 0, "&?");
    Add(help, M::kMnuAbout, "MnuAbout", 89, "&About...");
    Add(help, M::kMnuHelpItem, "mnuHelpItem", 90, "&Contents...", "F1");
    help->addSeparator();
    Add(help, M::kMnuWww, "mnuWWW", 91, "Program &Web-site...");
    // Built disabled; ConnectSuiteLinks sets it from CanMail.
    Add(help, M::kMnuEmail, "mnuEmail", 258, "&E-mail to authors...");
}

// Keeping an item twice overwrites its slot; text 0 adds no caption entry.
void PixmoraMenus::Keep(MenuItem item, QAction* action, int text) {
    m_items[static_cast<std::size_t>(item)] = action;
    if (text != 0) m_captions.push_back({action, text, {}});
}

// The menu shows `design` until ApplyCaptions replaces it.
QAction* PixmoraMenus::Add(QMenu* menu, MenuItem item, const QString& name, int text,
                           const QString& design, const QString& shortcut, bool enabled) {
    QAction* action = menu->addAction(design);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
    action->setEnabled(enabled);
    Keep(item, action, text);
    return action;
}

// The menu's own action is stored, so Item returns the action that shows or disables the whole
// menu.
QMenu* PixmoraMenus::AddMenu(QMenuBar* bar, MenuItem item, const QString& name, int text,
                             const QString& design) {
    QMenu* menu = bar->addMenu(design);
    menu->setObjectName(name);
    Keep(item, menu->menuAction(), text);
    return menu;
}

// Same as AddMenu, but under a parent menu.
QMenu* PixmoraMenus::AddSubMenu(QMenu* parent, MenuItem item, const QString& name, int text,
                                const QString& design) {
    QMenu* menu = parent->addMenu(design);
    menu->setObjectName(name);
    Keep(item, menu->menuAction(), text);
    return menu;
}

// Runs in build order, passing each stored text number to the callback and appending the suffix.
void PixmoraMenus::ApplyCaptions(const std::function<QString(int)>& text) {
    for (const Caption& c : m_captions) c.action->setText(text(c.text) + c.suffix);
}

}  // namespace glora
