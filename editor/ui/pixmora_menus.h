#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace glora {

// Every item of the editor's menus, named after its control; items of a control array carry
// their index ("kMnuEditAction7" is item 7 of `MnuEditAction`).
enum class MenuItem : int {
    kMnuFile,
    kMnuNew,
    kMnuIconSize0,
    kMnuIconSize1,
    kMnuIconSize2,
    kMnuIconSizeMore0,
    kMnuIconSizeMore1,
    kMnuIconSizeMore2,
    kMnuIconSizeMore3,
    kMnuIconSizeMore4,
    kMnuIconSizeMore5,
    kMnuIconSizeMore6,
    kMnuIconSizeOther,
    kMnuOpen,
    kMnuSave,
    kMnuSaveAs,
    kMnuCl0,
    kMnuCl1,
    kMnuCl2,
    kMnuCl3,
    kMnuSaveAsBitmap,
    kMnuExportXcursor,
    kMnuExportPng,
    kMnuPrint,
    kMnuCreateResource,
    kMnuAni,
    kMnuRecent0,
    kMnuRecent1,
    kMnuRecent2,
    kMnuRecent3,
    kMnuRecent4,
    kMnuExit,
    kMnuView,
    kMnuRul,
    kMnuZoomIn,
    kMnuZoomOut,
    kMnuZoomFit,
    kMnuEdit,
    kMnuEditAction0,
    kMnuEditAction1,
    kMnuEditAction3,
    kMnuEditAction4,
    kMnuEditAction5,
    kMnuEditAction6,
    kMnuEditAction7,
    kMnuEditAction9,
    kMnuEditAction10,
    kMnuImage,
    kMnuMulti,
    kMnuImageAction0,
    kMnuImageAction1,
    kMnuImageAction3,
    kMnuImageAction4,
    kMnuImageAction6,
    kMnuImageAction7,
    kMnuImageAction8,
    kMnuImageAction9,
    kMnuImageAction11,
    kMnuImageAction12,
    kMnuImageAction14,
    kMnuImageAction16,
    kMnuColor,
    kMnuColorAction0,
    kMnuColorAction1,
    kMnuColorAction2,
    kMnuColorAction4,
    kMnuFx,
    kMnuFxAction2,
    kMnuAssociate,
    kMnuHelp,
    kMnuAbout,
    kMnuHelpItem,
    kMnuWww,
    kMnuEmail,
    kCount
};

// Language texts of the items beyond the classic ones: the typed size of a new icon and the zoom.
constexpr int kTextOtherIconSize = 331;
constexpr int kTextZoomIn = 332;
constexpr int kTextZoomOut = 333;
constexpr int kTextZoomFit = 334;
constexpr int kTextExportPng = 338;

// The new icon sizes offered after the classic 16, 32 and 48, in the order of their items.
constexpr int kMoreIconSizes[] = {20, 24, 40, 64, 96, 128, 256};
constexpr MenuItem MoreIconSizeItem(int i) {
    return static_cast<MenuItem>(static_cast<int>(MenuItem::kMnuIconSizeMore0) + i);
}

// Items of the arrays the window walks by number: new icon sizes 0 to 2, Save As depths 0 to 3,
// recent items 0 (the separator) to 4.
constexpr MenuItem IconSizeItem(int i) {
    return static_cast<MenuItem>(static_cast<int>(MenuItem::kMnuIconSize0) + i);
}
constexpr MenuItem SaveAsDepthItem(int i) {
    return static_cast<MenuItem>(static_cast<int>(MenuItem::kMnuCl0) + i);
}
constexpr MenuItem RecentItem(int i) {
    return static_cast<MenuItem>(static_cast<int>(MenuItem::kMnuRecent0) + i);
}

// The menus of the editor's main window, with their design captions, shortcuts and language
// text numbers. Items whose commands the program does not have yet are present and disabled.
class PixmoraMenus {
  public:
    explicit PixmoraMenus(QMenuBar* bar);

    // Sets every caption that has a text number from `text` (the activation handler's job).
    void ApplyCaptions(const std::function<QString(int)>& text);

    // An item; every item exists once the menus are built. Menus answer their menu action.
    QAction* Item(MenuItem item) const { return m_items[static_cast<std::size_t>(item)]; }
    QMenu* EditMenu() const { return m_editMenu; }
    QMenu* FileMenu() const { return m_fileMenu; }

  private:
    struct Caption {
        QAction* action;
        int text;
        QString suffix;  // kept after the language text (the tab and "Alt+F4" of Exit)
    };

    QAction* Add(QMenu* menu, MenuItem item, const QString& name, int text, const QString& design,
                 const QString& shortcut = {}, bool enabled = false);
    QMenu* AddMenu(QMenuBar* bar, MenuItem item, const QString& name, int text,
                   const QString& design);
    QMenu* AddSubMenu(QMenu* menu, MenuItem item, const QString& name, int text,
                      const QString& design);
    void Keep(MenuItem item, QAction* action, int text);

    std::array<QAction*, static_cast<std::size_t>(MenuItem::kCount)> m_items{};
    std::vector<Caption> m_captions;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
};

}  // namespace glora
