#include "platform/raster/bmp_file.h"

#include <gtest/gtest.h>

#include "platform/io/file_bytes.h"
#include "testing/temp_folder.h"
#include "testing/ascii_surface.h"

namespace glora {
namespace {

using test::FromAscii;

TEST(EncodeBmp24, HeadersBottomUpRowsAndPadding) {
    // 3 x 2: rows of 9 bytes padded to 12.
    const Surface s = FromAscii({"rgb",  //
                                 "#.r"});
    const std::vector<std::uint8_t> bytes = EncodeBmp24(s);
    const std::vector<std::uint8_t> expected = {
        'B', 'M', 78,  0, 0,   0, 0,   0, 0,   0, 54, 0, 0, 0,  // file header: size 78, data at 54
        40,  0,   0,   0, 3,   0, 0,   0, 2,   0, 0,  0,  // info header: 40, width 3, height 2
        1,   0,   24,  0, 0,   0, 0,   0, 24,  0, 0,  0,  // planes, 24 bits, no compression, 24
        0,   0,   0,   0, 0,   0, 0,   0, 0,   0, 0,  0, 0, 0,
        0,   0,                                           // resolution and colour counts
        255, 255, 255, 0, 0,   0, 0,   0, 255, 0, 0,  0,  // bottom row: white, black, red
        0,   0,   255, 0, 255, 0, 255, 0, 0,   0, 0,  0,  // top row: red, green, blue (B, G, R)
    };
    EXPECT_EQ(bytes, expected);
}

TEST(SaveBitmapFile, WritesTheEncodedBytesAndRefusesAnEmptyPicture) {
    test::TempFolder dir;
    const Surface s = FromAscii({"r#", "g."});
    ASSERT_TRUE(SaveBitmapFile(s, dir / "a.bmp"));
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(ReadFileBytes(dir / "a.bmp", read));
    EXPECT_EQ(read, EncodeBmp24(s));

    Status empty = SaveBitmapFile(Surface(), dir / "b.bmp");
    EXPECT_FALSE(empty);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.bmp"));
    EXPECT_FALSE(SaveBitmapFile(s, dir / "missing" / "c.bmp"));
}

}  // namespace
}  // namespace glora
