#include "platform/raster/bit_plane.h"

#include <gtest/gtest.h>

#include <vector>

namespace glora {
namespace {

// A row of 11 pixels: 0, 2, 8 and 10 set. The copied bytes carry stray bits past the width.
TEST(BitPlane, RowsInAndOutAgreeWithSinglePixels) {
    const std::uint8_t bits[2] = {0xA0, 0xBF};  // 1010 0000, 101 + five stray bits
    const std::vector<std::uint8_t> values = {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1};
    BitPlane copied(11, 2), packed(11, 2), single(11, 2);
    copied.CopyRow(1, bits);
    packed.PackRow(1, values.data());
    for (int x = 0; x < 11; ++x) single.Set(x, 1, values[x] != 0);
    EXPECT_EQ(copied, single);  // the stray bits are not kept
    EXPECT_EQ(packed, single);
    EXPECT_FALSE(copied.Get(1, 1));
    EXPECT_TRUE(copied.Get(10, 1));
    EXPECT_FALSE(copied.Get(11, 1));  // outside
    EXPECT_FALSE(copied.Get(0, 0));
}

TEST(BitPlane, ResizeFillsEveryPixelAndNothingPastTheWidth) {
    BitPlane set(0, 0);
    set.Resize(9, 2, true);
    BitPlane one(9, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x) one.Set(x, y, true);
    EXPECT_EQ(set, one);
    set.Resize(9, 2);
    EXPECT_EQ(set, BitPlane(9, 2));
    EXPECT_FALSE(set.Get(8, 1));
}

}  // namespace
}  // namespace glora
