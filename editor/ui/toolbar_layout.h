#pragma once

#include <array>
#include <string>

namespace glora {

// What a toolbar button runs when its main part is clicked.
enum class ToolbarCommand {
    kNewIcon,
    kOpen,
    kSave,
    kPrint,
    kCut,
    kCopy,
    kPaste,
    kUndo,
    kRedo,
    kImageAction,
    kAddText,
    kButtonize,
    kInvertColors,
    kGradient,
    kReplaceColor,
    kShaderEffect,
    kSettings,
};

// One button of the command toolbar `tBt`, in twips as the form lays it out.
struct ToolbarItem {
    int index;      // tBt(index)
    int leftTwips;  // all are 375 twips high at top 180
    bool arrow;     // 555 twips wide with a drop-down arrow, else 375
    int ind;        // picture number in the toolbar strip
    const char* tag;
    ToolbarCommand command;
};

constexpr int kToolbarCount = 19;
constexpr int kTwipsPerPixel = 15;
constexpr int kToolbarTopTwips = 180;
constexpr int kToolbarHeightTwips = 375;
constexpr int kToolbarArrowWidthTwips = 555;
constexpr int kToolbarPlainWidthTwips = 375;

// Screen order, left to right.
extern const std::array<ToolbarItem, kToolbarCount> kToolbarItems;
// Left edges of the thin separators between groups of buttons (twips).
extern const std::array<int, 8> kToolbarSeparatorsTwips;

// The tool panel `BrBt`: ten buttons of which the first seven show; item 6 has the shape arrow.
constexpr int kToolPanelCount = 10;
constexpr int kToolPanelVisible = 7;
constexpr int kToolPanelLeftTwips = 180;
constexpr int kToolPanelWidthTwips = 465;
constexpr int kToolPanelHeightTwips = 330;
constexpr std::array<int, kToolPanelCount> kToolPanelTopsTwips = {870,  1230, 1590, 1950, 2310,
                                                                  2670, 3030, 3375, 3735, 4095};
// Picture number of tool-panel item i as the window sets it at load.
constexpr int ToolPanelInd(int i) {
    return i <= 6 ? i + 1 : i + 6;
}

// The six drop-down choosers.
enum class ChooserId { kFrmCh4, kFrmCh5, kFrmCh1, kFrmCh2, kFrmCh3, kFrmRectMenu };
constexpr int kChooserCount = 6;

struct ChooserShape {
    ChooserId id;
    const char* name;
    int widthTwips;
    int heightTwips;
    int rowCount;
    // Row i shows literal text `literals[i]` when set, else language text `firstText` + step i.
    std::array<const char*, 6> literals;
    std::array<int, 6> texts;  // language text numbers of the rows (0 = literal)
    int firstPicture;          // picture of row 0; 0 = no pictures
    int ownerButton;           // tBt item, or BrBt item for the shape chooser
    bool onToolPanel;
};

const ChooserShape& Chooser(ChooserId id);

// What choosing a row does; fields left at -1 (or empty) stay untouched.
struct ChooserChoice {
    bool valid = false;  // a release outside the rows chooses nothing
    int sizeIndex = -1;  // new icon of size index 0, 1, 2
    int depthRow = -1;   // Save As depth row for the save button's tag
    int imageAction = -1;
    int shapeRow = -1;  // shape tools 6 + row
    int ind = -1;       // new picture number of the owner button
    std::string tag;    // new tag of the owner button
    bool setsTag = false;
};

// The action of row `row` (from the mouse position: y \ row height) of a chooser.
ChooserChoice ChooseRow(ChooserId id, int row);

}  // namespace glora
