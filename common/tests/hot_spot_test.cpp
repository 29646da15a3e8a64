#include "common/hot_spot.h"

#include <gtest/gtest.h>

#include "common/mouse_buttons.h"

namespace glora {
namespace {

TEST(HotSpotPicker, PressChoosesTheCellAndOkStoresIt) {
    const Surface mask(32, 32, kWhite, true);
    const Surface image(32, 32, kBlack);
    HotSpotPicker picker(mask, image, 31);
    EXPECT_EQ(picker.CellSize(), 12);
    std::int16_t x = 7, y = 7;

    // Ok without a press gives (0, 0).
    HotSpotPicker untouched(mask, image, 31);
    untouched.Ok(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(untouched.bDialogCancelled);

    picker.MouseDown(kRightButton, 200, 200);
    EXPECT_EQ(picker.HotX(), 0);
    picker.MouseDown(kLeftButton, 100, 47);
    EXPECT_EQ(picker.HotX(), 8);
    EXPECT_EQ(picker.HotY(), 3);
    EXPECT_EQ(picker.LblHotX(), "08");
    EXPECT_EQ(picker.LblHotY(), "03");
    EXPECT_EQ(picker.OutlineX(), 96);
    EXPECT_TRUE(picker.bDialogCancelled);  // Cancel now would keep the previous hot spot
    picker.Ok(x, y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 3);

    // Past the last cell the outline follows the press, the value stops at the last cell.
    picker.MouseDown(kLeftButton, 384.4, 10);
    EXPECT_EQ(picker.OutlineX(), 384);
    EXPECT_EQ(picker.HotX(), 31);
    EXPECT_EQ(picker.MouseMove(500, 30), "31, 02");
}

TEST(HotSpotPicker, ViewShowsTheIconOverGreyOnTheGrid) {
    Surface mask(16, 16, kWhite, true);
    Surface image(16, 16, kBlack);
    mask.SetPixel(1, 0, kBlack);
    image.SetPixel(1, 0, Rgb(255, 0, 0));  // opaque red
    image.SetPixel(2, 0, kWhite);          // inverse white
    HotSpotPicker picker(mask, image, 15);
    const Surface& v = picker.View();
    EXPECT_EQ(picker.CellSize(), 24);
    EXPECT_EQ(v.GetPixel(0, 0), HotSpotPicker::kGridColor);
    EXPECT_EQ(v.GetPixel(24, 10), HotSpotPicker::kGridColor);
    EXPECT_EQ(v.GetPixel(10, 10), HotSpotPicker::kViewBack);           // transparent
    EXPECT_EQ(v.GetPixel(34, 10), Rgb(255, 0, 0));                     // opaque
    EXPECT_EQ(v.GetPixel(58, 10), HotSpotPicker::kViewBack ^ kWhite);  // inverted grey
}

}  // namespace
}  // namespace glora
