#include "platform/icons/loaded_icon.h"

#include <gtest/gtest.h>

#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

IconEntry EntryOf(Bytes data) {
    IconEntry e;
    e.width = e.height = 16;
    e.data = std::move(data);
    return e;
}

TEST(LoadedIconTest, ShrinkingAveragesEachArea) {
    // 4 x 2 opaque image: left 2 x 2 block red/blue stripes, right block all green.
    DecodedImage img;
    img.width = 4;
    img.height = 2;
    img.color = Surface(4, 2);
    img.mask = Surface(4, 2, kBlack, true);
    img.color.SetPixel(0, 0, Rgb(200, 0, 0));
    img.color.SetPixel(1, 0, Rgb(0, 0, 100));
    img.color.SetPixel(0, 1, Rgb(200, 0, 0));
    img.color.SetPixel(1, 1, Rgb(0, 0, 100));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) img.color.SetPixel(x, y, Rgb(0, 250, 0));
    const DecodedImage half = ScaleDecodedImage(img, 2, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.color.GetPixel(0, 0), Rgb(100, 0, 50));
    EXPECT_EQ(half.color.GetPixel(1, 0), Rgb(0, 250, 0));

    // Three pixels onto two: the middle one is split between them.
    DecodedImage row;
    row.width = 3;
    row.height = 1;
    row.color = Surface(3, 1);
    row.mask = Surface(3, 1, kBlack, true);
    row.color.SetPixel(0, 0, Rgb(90, 0, 0));
    row.color.SetPixel(1, 0, Rgb(30, 0, 0));
    row.color.SetPixel(2, 0, Rgb(0, 0, 0));
    const DecodedImage two = ScaleDecodedImage(row, 2, 1);
    EXPECT_EQ(two.color.GetPixel(0, 0), Rgb(70, 0, 0));  // (90 + 30 / 2) / 1.5
    EXPECT_EQ(two.color.GetPixel(1, 0), Rgb(10, 0, 0));
}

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
    EXPECT_EQ(icon.frames[0].image.mask.GetPixel(0, 0), kBlack);
}

TEST(LoadedIconTest, AlphaImagesAveragePremultiplied) {
    DecodedImage img;
    img.width = 2;
    img.height = 1;
    img.color = Surface(2, 1);
    img.mask = Surface(2, 1, kBlack, true);
    img.color.SetPixel(0, 0, Rgb(200, 100, 0));
    img.color.SetPixel(1, 0, Rgb(0, 0, 255));  // invisible: alpha 0
    img.alpha = {255, 0};
    const DecodedImage one = ScaleDecodedImage(img, 1, 1);
    EXPECT_EQ(one.color.GetPixel(0, 0), Rgb(200, 100, 0));
    EXPECT_EQ(one.alpha, (std::vector<std::uint8_t>{128}));
    EXPECT_EQ(one.mask.GetPixel(0, 0), kBlack);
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
    EXPECT_EQ(icon.frames[0].hotspotX, 5);
    EXPECT_EQ(icon.frames[0].hotspotY, 15);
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
