/*
 * Fixed layout data for the editor's command toolbar and its six drop-down choosers, plus the rule
 * for what choosing a chooser row does. kToolbarItems and kToolbarSeparatorsTwips are public
 * tables in twips. kChoosers is private and reached only through Chooser. ChooseRow checks the row
 * against that chooser's rowCount, then fills only the ChooserChoice fields that chooser changes,
 * leaving the rest at their "untouched" values.
 */
#include "editor/ui/toolbar_layout.h"

namespace glora {

// The entries are in screen order, not tBt index order: index 16 (Print) sits between Save and
// Cut. The arrow flag picks the width, for example Save at 1200 with an arrow ends at 1200 + 555 =
// 1755.
const std::array<ToolbarItem, kToolbarCount> kToolbarItems = {{
    {0, 180, true, 16, "1", ToolbarCommand::kNewIcon},
    {1, 780, false, 17, "", ToolbarCommand::kOpen},
    {2, 1200, true, 18, "", ToolbarCommand::kSave},
    {16, 1920, false, 36, "", ToolbarCommand::kPrint},
    {3, 2460, false, 19, "", ToolbarCommand::kCut},
    {4, 2880, false, 20, "", ToolbarCommand::kCopy},
    {5, 3300, false, 21, "", ToolbarCommand::kPaste},
    {6, 3810, false, 22, "", ToolbarCommand::kUndo},
    {7, 4260, false, 23, "", ToolbarCommand::kRedo},
    {8, 4770, true, 24, "0", ToolbarCommand::kImageAction},
    {9, 5370, true, 26, "3", ToolbarCommand::kImageAction},
    {10, 5970, true, 28, "6", ToolbarCommand::kImageAction},
    {11, 6660, false, 15, "", ToolbarCommand::kAddText},
    {12, 7080, false, 32, "", ToolbarCommand::kButtonize},
    {13, 7590, false, 33, "", ToolbarCommand::kInvertColors},
    {14, 8010, false, 34, "", ToolbarCommand::kGradient},
    {17, 8550, false, 37, "", ToolbarCommand::kReplaceColor},
    {18, 8970, false, 38, "", ToolbarCommand::kShaderEffect},
    {15, 9510, false, 35, "", ToolbarCommand::kSettings},
}};

// Each separator lies in a gap between buttons. For example, 1830 falls after Save, which ends at
// 1755, and before Print, which starts at 1920.
const std::array<int, 8> kToolbarSeparatorsTwips = {1830, 2370, 3720, 4680, 6570, 7500, 8460, 9420};

namespace {

// The entries must follow the order of ChooserId, because Chooser indexes this array by the enum's
// numeric value. FrmCh4 uses only literal row texts; the others use language text numbers.
const std::array<ChooserShape, kChooserCount> kChoosers = {{
    {ChooserId::kFrmCh4,
     "FrmCh4",
     1125,
     810,
     3,
     {"16 x 16", "32 x 32", "48 x 48"},
     {},
     0,
     0,
     false},
    {ChooserId::kFrmCh5, "FrmCh5", 2190, 1080, 4, {}, {280, 281, 282, 283}, 0, 2, false},
    {ChooserId::kFrmCh1, "FrmCh1", 2415, 540, 2, {}, {100, 102}, 24, 8, false},
    {ChooserId::kFrmCh2, "FrmCh2", 2385, 540, 2, {}, {103, 105}, 26, 9, false},
    {ChooserId::kFrmCh3, "FrmCh3", 2415, 1065, 4, {}, {106, 108, 109, 110}, 28, 10, false},
    {ChooserId::kFrmRectMenu,
     "frmRectMenu",
     2640,
     1575,
     6,
     {},
     {122, 123, 124, 125, 126, 127},
     7,
     6,
     true},
}};

}  // namespace

const ChooserShape& Chooser(ChooserId id) {
    // There is no bounds check here; the lookup depends on the array holding exactly the six
    // choosers in enum order.
    return kChoosers[static_cast<std::size_t>(id)];
}

ChooserChoice ChooseRow(ChooserId id, int row) {
    ChooserChoice c;
    // For a row outside the chooser, the result stays invalid with every field untouched. This
    // happens, for example, when the mouse is released below the last row.
    if (row < 0 || row >= Chooser(id).rowCount) return c;
    c.valid = true;
    switch (id) {
        case ChooserId::kFrmCh4:
            c.sizeIndex = row;
            c.tag = std::to_string(row);
            c.setsTag = true;
            break;
        case ChooserId::kFrmCh5:
            c.depthRow = row;
            c.tag = std::to_string(row);
            c.setsTag = true;
            break;
        case ChooserId::kFrmCh1:
            c.imageAction = row;
            // The picture bases 24, 26 and 28 match each chooser's firstPicture. For example,
            // FrmCh2 row 1 gives imageAction 4, ind 27 and tag "4".
            c.ind = 24 + row;
            c.tag = std::to_string(row);
            c.setsTag = true;
            break;
        case ChooserId::kFrmCh2:
            c.imageAction = 3 + row;
            c.ind = 26 + row;
            c.tag = std::to_string(3 + row);
            c.setsTag = true;
            break;
        case ChooserId::kFrmCh3:
            c.imageAction = 6 + row;
            c.ind = 28 + row;
            c.tag = std::to_string(6 + row);
            c.setsTag = true;
            break;
        case ChooserId::kFrmRectMenu:
            // The shape chooser changes only the owner's picture, ind = 7 + row, and leaves
            // setsTag false, so the tag is kept.
            c.shapeRow = row;
            c.ind = 7 + row;
            break;
    }
    return c;
}

}  // namespace glora
