/*
 * Tests LoadIconFromGroup, which picks an entry from an IconGroup, decodes it and scales it into a
 * LoadedIcon's frames. The tests cover masked pixels when shrinking, which entry a size chooses,
 * and falling back past damage. They also check hot-spot scaling and clamping, and refusal of
 * sizes out of range.
 */
#include "platform/icons/loaded_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

// Every entry built here declares 16 x 16, whatever DIB it carries.
IconEntry EntryOf(Bytes data) {
    IconEntry e;
    e.width = e.height = 16;
    e.data = std::move(data);
    return e;
}

// The one AND-masked pixel is black; shrinking to 1 x 1 averages only the three opaque pixels, so
// it neither darkens nor hides the result.
TEST(LoadedIconTest, ShrinkingKeepsTransparentBlackOutOfTheColour) {
    DibLayout s;
    s.width = s.height = 2;
    s.bitCount = 24;
    s.pixels = {Rgb(200, 0, 0), kBlack, Rgb(100, 0, 0), Rgb(0, 0, 0)};
    s.mask = {0, 1, 0, 0};
    IconGroup g;
    g.entries.push_back(EntryOf(MakeDib(s)));
    LoadedIcon icon;
    ASSERT_TRUE(LoadIconFromGroup(g, 1, 1, icon).ok);
    ASSERT_EQ(icon.Width(), 1);
    EXPECT_EQ(icon.frames[0].image.color.GetPixel(0, 0), Rgb(100, 0, 0));  // (200 + 100 + 0) / 3
    EXPECT_FALSE(icon.frames[0].image.MaskAt(0, 0));
}

TEST(LoadedIconTest, LoadsTheBestImageAtTheRequestedSize) {
    IconGroup g;
    g.entries.push_back(EntryOf(SolidDib(16, Rgb(1, 1, 1))));
    g.entries.push_back(EntryOf(SolidDib(48, Rgb(2, 2, 2))));
    LoadedIcon icon;
    ASSERT_TRUE(LoadIconFromGroup(g, 32, 32, icon).ok);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    EXPECT_EQ(icon.frames[0].image.color.GetPixel(31, 31), Rgb(2, 2, 2));  // the 48 scaled down
    // A request of 0 by 0 keeps the chosen entry's own size.
    ASSERT_TRUE(LoadIconFromGroup(g, 0, 0, icon).ok);
    EXPECT_EQ(icon.Width(), 16);  // the first entry's size
}

TEST(LoadedIconTest, DamagedBestImageGivesWayToTheNext) {
    IconGroup g;
    g.entries.push_back(EntryOf(SolidDib(16, Rgb(1, 1, 1))));
    Bytes broken = SolidDib(32, Rgb(2, 2, 2));
    broken.resize(60);
    g.entries.push_back(EntryOf(broken));
    LoadedIcon icon;
    ASSERT_TRUE(LoadIconFromGroup(g, 32, 32, icon).ok);
    EXPECT_EQ(icon.frames[0].image.color.GetPixel(0, 0), Rgb(1, 1, 1));

    // With only the truncated entry left, the decoder's reason is passed up and icon is left
    // empty.
    g.entries.erase(g.entries.begin());
    const Status s = LoadIconFromGroup(g, 32, 32, icon);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.reason, "image data truncated");
    EXPECT_TRUE(icon.IsEmpty());
}

TEST(LoadedIconTest, HotSpotIsScaledAndKeptInsideTheImage) {
    IconGroup g;
    g.isCursor = true;
    g.entries.push_back(EntryOf(SolidDib(32, kWhite)));
    g.entries[0].hotspotX = 10;
    g.entries[0].hotspotY = 31;
    LoadedIcon icon;
    ASSERT_TRUE(LoadIconFromGroup(g, 16, 16, icon).ok);
    EXPECT_TRUE(icon.isCursor);
    // Shrinking 32 to 16 halves the hot spot: 10 gives 5, and 31 gives 15.5, kept as 15.
    EXPECT_EQ(icon.frames[0].hotspotX, 5);
    EXPECT_EQ(icon.frames[0].hotspotY, 15);
    // At native size a hot spot of 65535 is clamped to the last pixel, 31.
    g.entries[0].hotspotX = g.entries[0].hotspotY = 65535;
    ASSERT_TRUE(LoadIconFromGroup(g, 0, 0, icon).ok);
    EXPECT_EQ(icon.frames[0].hotspotX, 31);
    EXPECT_EQ(icon.frames[0].hotspotY, 31);
}

TEST(LoadedIconTest, RequestedSizeOutOfRangeFails) {
    IconGroup g;
    g.entries.push_back(EntryOf(SolidDib(16, kWhite)));
    LoadedIcon icon;
    EXPECT_FALSE(LoadIconFromGroup(g, 100000, 100000, icon).ok);
    EXPECT_FALSE(LoadIconFromGroup(g, -1, 16, icon).ok);
}

}  // namespace
}  // namespace glora
