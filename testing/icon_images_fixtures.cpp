/*
 * Builds test icons from synthetic pixels. MakeSoftImage fills a colour surface and an alpha
 * plane, and UndecodableImage forges an entry that is kept byte for byte. MakeModernIcon feeds
 * both, together with palette images from MakeMask and MakePicture, through EncodeIconImages into
 * one file.
 */
#include "testing/icon_images_fixtures.h"

#include "codec/icon_images_writer.h"
#include "testing/codec_fixtures.h"

namespace glora::test {

AlphaImage MakeSoftImage(int width, int height) {
    AlphaImage image;
    image.color = Surface(width, height);
    // One alpha byte per pixel, row by row, indexed y * width + x as at the store below.
    image.alpha.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The uint8_t casts wrap each channel modulo 256; at x = 100 the red value 301 becomes
            // 45.
            image.color.SetPixel(
                x, y,
                Rgb(static_cast<std::uint8_t>(x * 3 + 1), static_cast<std::uint8_t>(y * 5 + 2),
                    static_cast<std::uint8_t>((x * y) & 0xFF)));
            // The value is the pixel's index modulo 256. A 16x16 image therefore holds each alpha
            // from 0 to 255 exactly once, and larger images repeat the run.
            image.alpha[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>((x + y * width) % 256);
        }
    }
    return image;
}

IconImage UndecodableImage() {
    IconImage image;
    Bytes payload(64, 0xA5);
    PutU32(payload, 0, 40);  // a BITMAPINFOHEADER ...
    // Width 32 and height 64: the header counts colour and mask rows together, twice the entry's
    // 32.
    PutU32(payload, 4, 32);
    PutU32(payload, 8, 64);
    PutU16(payload, 12, 1);
    PutU16(payload, 14, 7);  // ... of a depth no DIB has
    image.Payload = payload;
    image.Entry.bWidth = 32;
    image.Entry.bHeight = 32;
    image.Entry.wPlanes = 1;
    image.Entry.wBitCount = 7;
    image.Entry.dwBytesInRes = static_cast<std::uint32_t>(payload.size());
    image.Problem = ImageProblem::kUndecodable;
    return image;
}

std::vector<std::uint8_t> MakeModernIcon(bool withUndecodable) {
    std::vector<ImageToWrite> images;
    const struct { int size, bits; } planes[] = {{16, 1}, {24, 4}, {32, 8}, {48, 24}};
    for (const auto& p : planes) {
        // Palette size 2 to the power of the depth; a 24-bit plane passes -1 instead.
        const int colors = p.bits == 1 ? 2 : p.bits == 4 ? 16 : p.bits == 8 ? 256 : -1;
        images.push_back(
            ImageToWrite::FromPlanes({MakeMask(p.size), MakePicture(p.size, colors)}, p.bits));
    }
    for (const int size : {20, 40, 64, 96}) {
        images.push_back(ImageToWrite::FromArgb(MakeSoftImage(size, size)));
    }
    // 128 px or the undecodable entry takes the same slot, so the file holds 10 images either way:
    // 4 planes, 4 soft images, that slot and 256 px.
    if (!withUndecodable) images.push_back(ImageToWrite::FromArgb(MakeSoftImage(128, 128)));
    images.push_back(ImageToWrite::FromArgb(MakeSoftImage(256, 256)));
    const IconImage undecodable = UndecodableImage();
    if (withUndecodable) images.push_back(ImageToWrite::KeepImage(undecodable));
    std::vector<std::uint8_t> bytes;
    EncodeIconImages(images, /*cursor=*/false, bytes);
    return bytes;
}

}  // namespace glora::test
