// The PNG writer, read back by the suite's PNG decoder.
#include <gtest/gtest.h>

#include "codec/png_writer.h"
#include "platform/icons/png_decoder.h"

namespace glora {
namespace {

Surface Stripes(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixel(x, y,
                       Rgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>(x ^ y)));
    return s;
}

DecodedImage Decode(const std::vector<std::uint8_t>& png) {
    DecodedImage out;
    EXPECT_TRUE(DecodePngImage(ByteView(png.data(), png.size()), out).ok);
    return out;
}

TEST(PngWriter, KeepsEveryColourAndAlphaValue) {
    AlphaImage image{Stripes(256, 3), {}};
    for (int i = 0; i < 256 * 3; ++i) image.alpha.push_back(static_cast<std::uint8_t>(i));
    const DecodedImage back = Decode(EncodePng(image));
    ASSERT_EQ(back.width, 256);
    ASSERT_EQ(back.height, 3);
    EXPECT_EQ(std::vector<Color>(back.color.Pixels().begin(), back.color.Pixels().end()),
              std::vector<Color>(image.color.Pixels().begin(), image.color.Pixels().end()));
    EXPECT_EQ(std::vector<std::uint8_t>(back.alpha.begin(), back.alpha.end()), image.alpha);
}

TEST(PngWriter, WritesAPictureWithoutAlphaOpaque) {
    const Surface picture = Stripes(5, 7);
    const DecodedImage back = Decode(EncodePng(picture));
    EXPECT_EQ(std::vector<Color>(back.color.Pixels().begin(), back.color.Pixels().end()),
              std::vector<Color>(picture.Pixels().begin(), picture.Pixels().end()));
    for (std::uint8_t a : back.alpha) EXPECT_EQ(a, 255);
}

TEST(PngWriter, RefusesMismatchedOrEmptyImages) {
    EXPECT_TRUE(EncodePng(AlphaImage{Surface(4, 4), std::vector<std::uint8_t>(15, 255)}).empty());
    EXPECT_TRUE(EncodePng(Surface()).empty());
}

}  // namespace
}  // namespace glora
