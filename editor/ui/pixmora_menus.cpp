#include "editor/ui/pixmora_menus.h"

#include <span>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace glora {

namespace {

// An item of a control array of menu items; indexes without an item are separators.
struct IndexedItem {
    int index;
    int text;
    const char* design;
    const char* shortcut;
};

constexpr IndexedItem kEditItems[] = {
    {0, 58, "&Undo", "Ctrl+U"},         {1, 59, "&Redo", "Ctrl+R"},
    {3, 60, "Cu&t", "Ctrl+X"},          {4, 61, "&Copy", "Ctrl+C"},
    {5, 62, "&Paste", "Ctrl+V"},        {6, 63, "Paste &Opaque", ""},
    {7, 65, "Clea&r Selection", "Del"}, {9, 66, "&Hide Selection", "Ctrl+H"},
    {10, 67, "&Select All", "Ctrl+A"},
};

constexpr IndexedItem kImageItems[] = {
    {0, 70, "Flip &Horizontal", ""},      {1, 71, "Flip &Vertical", ""},
    {3, 72, "Rotate 90\u00b0 &Left", ""}, {4, 73, "Rotate 90\u00b0 &Right", ""},
    {6, 74, "Reflect from Ri&ght", ""},   {7, 75, "Reflect from Le&ft", ""},
    {8, 76, "Reflect from &Bottom", ""},  {9, 77, "Reflect from &Top", ""},
    {11, 256, "&Replace Color", ""},      {12, 257, "&Shader Effect", ""},
    {14, 78, "&Add Text...", "Ctrl+T"},   {16, 79, "&Buttonize", "Ctrl+J"},
};

constexpr IndexedItem kColorItems[] = {
    {0, 81, "&Invert Colors", "Ctrl+I"},
    {1, 82, "&GrayScale", "Ctrl+L"},
    {2, 83, "&Adjust Colors...", "Ctrl+K"},
    {4, 84, "Gra&dient...", "Ctrl+G"},
};

// Adds items 0 .. last of a control array, a separator where an index has no item.
template <typename AddFn>
void AddIndexed(QMenu* menu, const QString& array, std::span<const IndexedItem> items, AddFn add) {
    int next = 0;
    for (const IndexedItem& item : items) {
        for (; next < item.index; ++next) menu->addSeparator();
        add(menu, array + QString::number(item.index), item.text, QString::fromUtf8(item.design),
            QString::fromLatin1(item.shortcut));
        next = item.index + 1;
    }
}

}  // namespace

PixmoraMenus::PixmoraMenus(QMenuBar* bar) {
    auto add = [this](QMenu* menu, const QString& name, int text, const QString& design,
                      const QString& shortcut) { return Add(menu, name, text, design, shortcut); };

    // File
    m_fileMenu = AddMenu(bar, "MnuFile", 47, "&File");
    QMenu* newMenu = AddSubMenu(m_fileMenu, "MnuNew", 48, "&Create New Icon...");
    const char* sizes[] = {"&16 x 16", "&32 x 32", "&48 x 48"};
    for (int i = 0; i < 3; ++i) {
        Add(newMenu, QStringLiteral("MnuIconSize%1").arg(i), 0, QString::fromLatin1(sizes[i]),
            i == 1 ? QStringLiteral("Ctrl+F2") : QString(), true);
    }
    Add(m_fileMenu, "MnuOpen", 49, "&Open Icon...", "Ctrl+O");
    Add(m_fileMenu, "MnuSave", 50, "&Save Icon", "Ctrl+S");
    QMenu* saveAs = AddSubMenu(m_fileMenu, "MnuSaveAs", 51, "Save Icon &As...");
    const char* depths[] = {"Monocrome", "16 color", "256 color", "TrueColor"};
    for (int i = 0; i < 4; ++i) {
        Add(saveAs, QStringLiteral("mnuCl%1").arg(i), 280 + i, QString::fromLatin1(depths[i]));
    }
    saveAs->menuAction()->setEnabled(false);
    Add(m_fileMenu, "MnuSaveAsBitmap", 52, "E&xport Icon...", "Ctrl+B");
    m_fileMenu->addSeparator();
    Add(m_fileMenu, "mnuPrint", 254, "&Print...", "Ctrl+P");
    m_fileMenu->addSeparator();
    Add(m_fileMenu, "MnuCreateResource", 53, "&Tierpack...", "Ctrl+M");
    Add(m_fileMenu, "mnuANI", 255, "&Reelpack...", "Ctrl+N");
    // The recent files: a separator and four slots, hidden while the list is empty.
    for (int i = 0; i < 5; ++i) {
        QAction* recent = i == 0 ? m_fileMenu->addSeparator() : m_fileMenu->addAction(QString());
        recent->setObjectName(QStringLiteral("MnuRecent%1").arg(i));
        recent->setVisible(false);
        m_actions.insert(recent->objectName(), recent);
    }
    m_fileMenu->addSeparator();
    QAction* exit = Add(m_fileMenu, "MnuExit", 54, "E&xit\tAlt+F4", {}, true);
    m_captions.back().suffix = QStringLiteral("\tAlt+F4");
    (void)exit;

    // View
    QMenu* view = AddMenu(bar, "mnuView", 55, "&View");
    QAction* rulers = Add(view, "mnuRul", 56, "&Rulers", {}, true);
    rulers->setCheckable(true);
    rulers->setChecked(true);

    // Edit
    m_editMenu = AddMenu(bar, "mnuEdit", 57, "&Edit");
    AddIndexed(m_editMenu, "MnuEditAction", kEditItems, add);
    // Undo and redo also answer the keys today's editors use for them.
    m_actions.value("MnuEditAction0")
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+U")), QKeySequence(QStringLiteral("Ctrl+Z"))});
    m_actions.value("MnuEditAction1")
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+R")),
                        QKeySequence(QStringLiteral("Ctrl+Y")),
                        QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});

    // Image
    QMenu* image = AddMenu(bar, "MnuImage", 68, "&Image");
    Add(image, "mnuMulti", 69, "View &Tierset...");
    image->addSeparator();
    AddIndexed(image, "MnuImageAction", kImageItems, add);

    // Colors
    QMenu* colors = AddMenu(bar, "MnuColor", 80, "&Colors");
    AddIndexed(colors, "MnuColorAction", kColorItems, add);

    // Tools
    QMenu* tools = AddMenu(bar, "MnuFx", 85, "&Tools");
    Add(tools, "MnuFxAction2", 86, "Screen &Capture...", "Ctrl+F");
    tools->addSeparator();
    Add(tools, "mnuAssociate", 87, "&Settings...");

    // Help: its own caption stays "&?" in every language.
    QMenu* help = AddMenu(bar, "mnuHelp", 0, "&?");
    Add(help, "MnuAbout", 89, "&About...");
    Add(help, "mnuHelpItem", 90, "&Contents...", "F1");
    help->addSeparator();
    Add(help, "mnuWWW", 91, "Program &Web-site...");
    Add(help, "mnuEmail", 258, "&E-mail to authors...");
}

QAction* PixmoraMenus::Add(QMenu* menu, const QString& name, int text, const QString& design,
                           const QString& shortcut, bool enabled) {
    QAction* action = menu->addAction(design);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
    action->setEnabled(enabled);
    m_actions.insert(name, action);
    if (text != 0) m_captions.push_back({action, text, {}});
    return action;
}

QMenu* PixmoraMenus::AddMenu(QMenuBar* bar, const QString& name, int text, const QString& design) {
    QMenu* menu = bar->addMenu(design);
    menu->setObjectName(name);
    m_actions.insert(name, menu->menuAction());
    if (text != 0) m_captions.push_back({menu->menuAction(), text, {}});
    return menu;
}

QMenu* PixmoraMenus::AddSubMenu(QMenu* parent, const QString& name, int text,
                                const QString& design) {
    QMenu* menu = parent->addMenu(design);
    menu->setObjectName(name);
    m_actions.insert(name, menu->menuAction());
    if (text != 0) m_captions.push_back({menu->menuAction(), text, {}});
    return menu;
}

void PixmoraMenus::ApplyCaptions(const std::function<QString(int)>& text) {
    for (const Caption& c : m_captions) c.action->setText(text(c.text) + c.suffix);
}

}  // namespace glora
