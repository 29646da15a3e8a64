/*
 * Tests the hot-spot form: the zoom it picks for each icon size, how a left press on the enlarged
 * picture marks a cell and fills the two coordinate boxes, and how the boxes outlive a reload
 * while the mark does not. It also covers how Save checks typed values against the icon's range
 * before it writes them out. Each test loads the form first, since the zoom, the range and the
 * mark all come from what was loaded.
 */
#include <gtest/gtest.h>

#include "common/mouse_buttons.h"
#include "explorer/model/hot_spot_form.h"

namespace glora {
namespace {

class HotSpotFormTest : public ::testing::Test {
  protected:
    Surface mask{32, 32, kWhite};
    Surface image{32, 32, kBlack};
    HotSpotForm form;
};

TEST_F(HotSpotFormTest, TheZoomFitsTheIconTo384Pixels) {
    // Each pair gives the same 384 pixels of cells (16 × 24, 32 × 12, 48 × 8); the view is 385
    // wide in every case.
    for (const auto& [size, zoom] : {std::pair{16, 24}, std::pair{32, 12}, std::pair{48, 8}}) {
        const Surface m(size, size, kWhite), c(size, size, kBlack);
        form.Load(m, c, size - 1, 0, 0);
        EXPECT_EQ(form.ZoomFactor(), zoom) << size;
        EXPECT_EQ(form.View().Width(), 385) << size;
    }
}

TEST_F(HotSpotFormTest, APressMarksTheCellAndFillsTheBoxesWhichTheNextCursorKeeps) {
    form.Load(mask, image, 31, 0, 0);
    EXPECT_EQ(form.txtXcoord, "00");
    // With the zoom of 12 a 32-pixel icon gets, 65 / 12 = 5 and 125 / 12 = 10, both shown with two
    // digits.
    EXPECT_EQ(form.CellUnder(65, 125), "05, 10");
    // Only the left button marks a cell; a right press changes nothing.
    form.MouseDown(kRightButton, 65, 125);
    EXPECT_FALSE(form.Mark());
    form.MouseDown(kLeftButton, 65, 125);
    ASSERT_TRUE(form.Mark());
    EXPECT_EQ(*form.Mark(), std::pair(5, 10));
    EXPECT_EQ(form.txtXcoord, "05");
    EXPECT_EQ(form.txtYcoord, "10");
    std::int16_t x = -1, y = -1;
    ASSERT_TRUE(form.Save(x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 10);

    // Shown again: the picture drawn afresh (no mark), the boxes as they were.
    form.Load(mask, image, 31, 0, 0);
    EXPECT_FALSE(form.Mark());
    EXPECT_EQ(form.txtXcoord, "05");
    EXPECT_EQ(form.txtYcoord, "10");
    // A cursor of its own: its spot in the boxes and marked.
    form.LoadOwn(mask, image, 31, 3, 4);
    EXPECT_EQ(form.txtXcoord, "03");
    EXPECT_EQ(*form.Mark(), std::pair(3, 4));
}

TEST_F(HotSpotFormTest, TypedValuesOutsideTheIconAreRefused) {
    form.Load(mask, image, 31, 0, 0);
    struct Case {
        const char* x;
        const char* y;
        int wantX, wantY;  // -1: refused
    } cases[] = {
        {"7", " 31 ", 7, 31}, {"00", "0", 0, 0},    {"32", "0", -1, -1},  {"0", "-1", -1, -1},
        {"", "4", -1, -1},    {"abc", "4", -1, -1}, {"5.5", "4", -1, -1}, {"1000", "4", -1, -1},
    };
    // Spaces around a number are accepted, as is a leading zero; 32 and -1 fall outside 0 - 31,
    // and empty, letters, a fraction or four digits are refused. A refused Save leaves both
    // outputs as they were, hence the 99s.
    for (const Case& c : cases) {
        form.txtXcoord = c.x;
        form.txtYcoord = c.y;
        std::int16_t x = 99, y = 99;
        EXPECT_EQ(form.Save(x, y), c.wantX >= 0) << c.x << "," << c.y;
        if (c.wantX >= 0) {
            EXPECT_EQ(x, c.wantX);
            EXPECT_EQ(y, c.wantY);
        } else {
            EXPECT_EQ(x, 99);  // nothing changed
        }
    }
    // The range follows the last Load, whose last pixel was 31.
    EXPECT_EQ(form.RangeSuffix(), " 0 - 31.");
}

}  // namespace
}  // namespace glora
