/*
 * Tests DecodePicture, which reads PNG bytes into a DecodedImage and reports a PictureError. It
 * also tests ScalePictureToSizes, which makes one square AlphaImage per accepted size. The picture
 * keeps its aspect ratio inside each square, is centred along its short side with clear alpha
 * around it, and shrinking averages areas of pixels. Pictures that are too large, cut off or not
 * PNG are refused with their own error.
 */
#include <gtest/gtest.h>

#include "codec/picture_sizes.h"
#include "codec/png_writer.h"

namespace glora {
namespace {

// Encodes a picture of one colour and one alpha value, for feeding to DecodePicture.
std::vector<std::uint8_t> Png(int width, int height, Color color, std::uint8_t alpha = 255) {
    AlphaImage image;
    image.color = Surface(width, height, color);
    image.alpha.assign(static_cast<std::size_t>(width) * height, alpha);
    return EncodePng(image);
}

TEST(PictureSizes, AWidePictureFillsEachSquareAcrossAndIsCentredDown) {
    DecodedImage picture;
    ASSERT_EQ(DecodePicture(ByteView(Png(600, 300, Rgb(200, 10, 10))), picture),
              PictureError::kNone);
    // Sizes 0 and 257 are dropped, and 16, 48 and 256 come back in order.
    const int sizes[] = {16, 0, 48, 257, 256};
    const std::vector<AlphaImage> images = ScalePictureToSizes(picture, sizes);
    ASSERT_EQ(images.size(), 3u);
    const int expected[] = {16, 48, 256};
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = expected[i];
        SCOPED_TRACE(size);
        ASSERT_EQ(images[i].color.Width(), size);
        ASSERT_EQ(images[i].color.Height(), size);
        // Half the height, centred: a quarter of the rows clear above and below.
        for (int y = 0; y < size; ++y) {
            // A 600 x 300 picture is 2:1, so at size 48 it spans 48 x 24, with rows 12 to 35
            // opaque.
            const bool inside = y >= size / 4 && y < size / 4 + size / 2;
            // Alpha is checked in column 0 and colour in the last column, so the picture must
            // reach both edges.
            EXPECT_EQ(images[i].alpha[static_cast<std::size_t>(y) * size], inside ? 255 : 0) << y;
            if (inside) {
                EXPECT_EQ(images[i].color.GetPixel(size - 1, y), Rgb(200, 10, 10));
            }
        }
    }
}

TEST(PictureSizes, ShrinkingAveragesTheArea) {
    AlphaImage checker;
    checker.color = Surface(512, 512);
    checker.alpha.assign(512 * 512, 255);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if ((x + y) % 2) checker.color.SetPixel(x, y, kWhite);
    DecodedImage picture;
    ASSERT_EQ(DecodePicture(ByteView(EncodePng(checker)), picture), PictureError::kNone);
    const int sizes[] = {32};
    // Each output pixel covers a 16 x 16 block of the checkerboard, half black and half white.
    const Color c = ScalePictureToSizes(picture, sizes)[0].color.GetPixel(10, 10);
    EXPECT_NEAR(static_cast<int>(c & 0xFF), 128, 1);  // grey, not the nearest black or white
}

TEST(PictureSizes, RefusedPicturesSayWhy) {
    DecodedImage picture;
    // kMaxPictureSide itself is accepted, and one pixel more is refused.
    EXPECT_EQ(DecodePicture(ByteView(Png(kMaxPictureSide + 1, 1, kWhite)), picture),
              PictureError::kTooLarge);
    EXPECT_EQ(DecodePicture(ByteView(Png(kMaxPictureSide, 1, kWhite)), picture),
              PictureError::kNone);
    std::vector<std::uint8_t> cut = Png(300, 300, kWhite);
    cut.resize(cut.size() - 20);
    EXPECT_EQ(DecodePicture(ByteView(cut), picture), PictureError::kUndecodable);
    // A failed decode resets the picture, leaving width 0.
    EXPECT_EQ(picture.width, 0);
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(DecodePicture(ByteView(text), picture), PictureError::kNotPng);
    // Scaling a refused picture yields no images at all.
    EXPECT_TRUE(ScalePictureToSizes(picture, std::vector<int>{16}).empty());
}

}  // namespace
}  // namespace glora
