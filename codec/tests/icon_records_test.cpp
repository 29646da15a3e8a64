/*
 * Checks the icon layout helpers: PlaneSizesFor against a table of byte counts for 16, 32 and 48
 * pixels at 1, 4, 8 and 24 bits, the FormatCase numbering, BitCountForColorCount, and that
 * IconDir, IconDirEntry and BitmapInfoHeader write packed little-endian bytes and read them back
 * only within the buffer.
 */
#include <gtest/gtest.h>

#include "codec/image_format.h"
#include "platform/icons/icon_records.h"

namespace glora {
namespace {

TEST(PlaneSizes, MatchTheTableForEverySizeAndDepth) {
    struct Row {
        int size, bits, xorRow, xorPlane, andRow, andPlane, palette, bytesInRes;
    };
    // Rows are padded to 4 bytes and bytesInRes is 40 + palette + xorPlane + andPlane; at 32
    // pixels and 4 bits: xorRow 16, xorPlane 512, andRow 4, andPlane 128, palette 16 * 4 = 64, so
    // 744. At 24 bits there is no palette.
    const Row rows[] = {
        {16, 1, 4, 64, 4, 64, 8, 176},         {16, 4, 8, 128, 4, 64, 64, 296},
        {16, 8, 16, 256, 4, 64, 1024, 1384},   {16, 24, 48, 768, 4, 64, 0, 872},
        {32, 1, 4, 128, 4, 128, 8, 304},       {32, 4, 16, 512, 4, 128, 64, 744},
        {32, 8, 32, 1024, 4, 128, 1024, 2216}, {32, 24, 96, 3072, 4, 128, 0, 3240},
        {48, 1, 8, 384, 8, 384, 8, 816},       {48, 4, 24, 1152, 8, 384, 64, 1640},
        {48, 8, 48, 2304, 8, 384, 1024, 3752}, {48, 24, 144, 6912, 8, 384, 0, 7336},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.size) + "/" + std::to_string(r.bits));
        const PlaneSizes s = PlaneSizesFor(r.size, r.bits);
        EXPECT_EQ(s.xorRow, r.xorRow);
        EXPECT_EQ(s.xorPlane, r.xorPlane);
        EXPECT_EQ(s.andRow, r.andRow);
        EXPECT_EQ(s.andPlane, r.andPlane);
        EXPECT_EQ(s.palette, r.palette);
        EXPECT_EQ(s.bytesInRes, r.bytesInRes);
    }
    // 32 bits (and anything unknown) is laid out as 24.
    EXPECT_EQ(PlaneSizesFor(32, 32).bytesInRes, 3240);
}

TEST(FormatCase, NumbersSizeAndDepthFromOneToTwelve) {
    // Cases run 1 to 4 for 16 pixels, 5 to 8 for 32 and 9 to 12 for 48, in depth order 1, 4, 8,
    // 24; 32 bits counts as 24 and an unsupported size gives 0.
    EXPECT_EQ(FormatCase(16, 1), 1);
    EXPECT_EQ(FormatCase(16, 24), 4);
    EXPECT_EQ(FormatCase(32, 1), 5);
    EXPECT_EQ(FormatCase(32, 4), 6);
    EXPECT_EQ(FormatCase(48, 8), 11);
    EXPECT_EQ(FormatCase(48, 24), 12);
    EXPECT_EQ(FormatCase(48, 32), 12);
    EXPECT_EQ(FormatCase(64, 1), 0);
}

TEST(ColorCount, GivesTheBitCount) {
    EXPECT_EQ(BitCountForColorCount(2), 1);
    EXPECT_EQ(BitCountForColorCount(16), 4);
    EXPECT_EQ(BitCountForColorCount(256), 8);
    // Any count other than 2, 16 or 256, such as -1 or 0, gives 24 bits.
    EXPECT_EQ(BitCountForColorCount(-1), 24);
    EXPECT_EQ(BitCountForColorCount(0), 24);
}

TEST(Records, WriteLittleEndianFieldsWithoutPadding) {
    std::vector<std::uint8_t> out;
    IconDir{0, 2, 3}.AppendTo(out);
    IconDirEntry{32, 32, 0, 0, 1, 4, 744, 22}.AppendTo(out);
    BitmapInfoHeader header;
    header.biWidth = 32;
    header.biHeight = 64;
    header.biBitCount = 4;
    header.biSizeImage = 0x01020304;
    header.AppendTo(out);
    // 744 is 0x2E8, written E8 02, and 0x01020304 comes out 4, 3, 2, 1; biSize 40 and biPlanes 1
    // appear without being set.
    const std::vector<std::uint8_t> expected = {
        0,  0,  2, 0, 3,  0,                                    // ICONDIR
        32, 32, 0, 0, 1,  0, 4, 0, 0xE8, 2, 0, 0, 22, 0, 0, 0,  // entry
        40, 0,  0, 0, 32, 0, 0, 0, 64,   0, 0, 0, 1,  0, 4, 0, 0, 0, 0, 0,
        4,  3,  2, 1, 0,  0, 0, 0, 0,    0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(out, expected);

    const ByteView view(out);
    EXPECT_EQ(IconDir::Read(view, 0)->idCount, 3);
    const auto entry = IconDirEntry::Read(view, 6);
    EXPECT_EQ(entry->dwBytesInRes, 744u);
    EXPECT_EQ(entry->dwImageOffset, 22u);
    const auto read = BitmapInfoHeader::Read(view, 22);
    EXPECT_EQ(read->biHeight, 64);
    EXPECT_EQ(read->biSizeImage, 0x01020304u);
    // The buffer is 62 bytes, so a 40-byte header at 23 would end at 63; at ~0ull - 4, offset plus
    // 16 overflows 64 bits and Read must still refuse.
    EXPECT_FALSE(BitmapInfoHeader::Read(view, 23));
    EXPECT_FALSE(IconDirEntry::Read(view, ~0ull - 4));
}

}  // namespace
}  // namespace glora
