/*
 * Tests the chooser row mapping and the chooser window. ChooseRow turns a chooser id and a row
 * into a ChooserChoice, and which fields it fills depends on the kind of chooser. ChooserWindow is
 * built from a chooser id and its row texts. The tests check how it sizes itself, where its
 * highlight frame sits and which mouse releases choose a row.
 */
#include "editor/ui/chooser_window.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include "testing/widgets/ui_test_support.h"
#include "editor/ui/toolbar_layout.h"

namespace glora {
namespace {

// One expected row: the picture action, the ind value and the tag that ChooseRow should give for
// this chooser and row.
struct RowCase {
    ChooserId id;
    int row;
    int imageAction;
    int ind;
    const char* tag;
};

TEST(ChooserRowsTest, ImageChoosersSetActionPictureAndTag) {
    // Each chooser adds the row to its own action offset of 0, 3 or 6, so kFrmCh3 row 3 gives 6 +
    // 3 = 9. Across the three choosers ind climbs from 24, giving 31 for that row, and the tag is
    // the action as text.
    const RowCase cases[] = {
        {ChooserId::kFrmCh1, 0, 0, 24, "0"}, {ChooserId::kFrmCh1, 1, 1, 25, "1"},
        {ChooserId::kFrmCh2, 0, 3, 26, "3"}, {ChooserId::kFrmCh2, 1, 4, 27, "4"},
        {ChooserId::kFrmCh3, 0, 6, 28, "6"}, {ChooserId::kFrmCh3, 3, 9, 31, "9"},
    };
    for (const RowCase& c : cases) {
        const ChooserChoice choice = ChooseRow(c.id, c.row);
        // Names the chooser and row in any failure, because every case reports under the one test.
        SCOPED_TRACE(Chooser(c.id).name + std::string(" row ") + std::to_string(c.row));
        EXPECT_TRUE(choice.valid);
        EXPECT_EQ(choice.imageAction, c.imageAction);
        EXPECT_EQ(choice.ind, c.ind);
        EXPECT_EQ(choice.tag, c.tag);
    }
}

TEST(ChooserRowsTest, SizesDepthsAndShapes) {
    EXPECT_EQ(ChooseRow(ChooserId::kFrmCh4, 2).sizeIndex, 2);
    EXPECT_EQ(ChooseRow(ChooserId::kFrmCh4, 2).tag, "2");
    // A depth row leaves imageAction and sizeIndex at -1.
    const ChooserChoice depth = ChooseRow(ChooserId::kFrmCh5, 3);
    EXPECT_EQ(depth.depthRow, 3);
    EXPECT_EQ(depth.imageAction, -1);
    EXPECT_EQ(depth.sizeIndex, -1);
    const ChooserChoice shape = ChooseRow(ChooserId::kFrmRectMenu, 5);
    EXPECT_EQ(shape.shapeRow, 5);
    EXPECT_EQ(shape.ind, 12);
    EXPECT_FALSE(shape.setsTag);
}

TEST(ChooserRowsTest, ARowOutsideTheListChoosesNothing) {
    for (ChooserId id :
         {ChooserId::kFrmCh1, ChooserId::kFrmCh4, ChooserId::kFrmCh5, ChooserId::kFrmRectMenu}) {
        EXPECT_FALSE(ChooseRow(id, -1).valid);
        // rowCount is the first row past the end, so both bounds fail.
        EXPECT_FALSE(ChooseRow(id, Chooser(id).rowCount).valid);
    }
}

TEST(ChooserWindowTest, FrameFollowsTheMouseWithinTheRows) {
    ChooserWindow chooser(ChooserId::kFrmRectMenu, {"a", "b", "c", "d", "e", "f"}, nullptr,
                          nullptr);
    // With six rows the window keeps its design size. HighlightTop clamps the frame's top to 2
    // above the rows and to 87 below them, and in between it follows the mouse: y 20 gives 19.
    EXPECT_EQ(chooser.size(), QSize(176, 105));
    EXPECT_EQ(chooser.HighlightTop(-1), 2);
    EXPECT_EQ(chooser.HighlightTop(20), 19);
    EXPECT_EQ(chooser.HighlightTop(1000), 87);
}

// Rows longer than the design width widen the chooser so that every row shows whole.
TEST(ChooserWindowTest, WidensToItsLongestRow) {
    const QString longRow = QString::fromUtf8("Закрашенный прямоугольник с контуром");
    ChooserWindow chooser(ChooserId::kFrmRectMenu, {"a", longRow, "c", "d", "e", "f"}, nullptr,
                          nullptr);
    EXPECT_EQ(chooser.height(), 105);
    // Only the width grows. The bound is the long row's text advance plus fixed extras, so the
    // check holds for whichever font the widget gets.
    EXPECT_GE(chooser.width(),
              QFontMetrics(chooser.font()).horizontalAdvance(longRow) + 20 + 2 * 3 + 7);
}

TEST(ChooserWindowTest, AReleaseBeyondTheRowsKeepsItOpen) {
    auto* chooser = new ChooserWindow(ChooserId::kFrmCh1, {"flip h", "flip v"}, nullptr, nullptr);
    int chosen = -1;
    QObject::connect(chooser, &ChooserWindow::RowChosen, [&](int row) { chosen = row; });
    chooser->show();
    test::Release(chooser, {30, 50});  // dragged out below the rows
    test::Release(chooser, {30, -10});
    EXPECT_EQ(chosen, -1);
    EXPECT_TRUE(chooser->isVisible());
    // This release is given relative to ClientOrigin. Client y 20 falls on the second row, so
    // RowChosen reports 1 and only then.
    test::Release(chooser, ChooserWindow::ClientOrigin() + QPoint(30, 20));
    EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace glora
