/*
 * Checks that a mask plane and a colour plane are composited over a white background, and that the
 * bitmap and GIF exporters write exactly that composite to disk. A shared 2 x 2 Planes value
 * covers all four mask and colour combinations. The file test first plants stale files, so the
 * exports must replace them. It then compares the bytes read back with the in-memory encoders, and
 * finally checks that a path inside a missing directory fails.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codec/export_picture.h"
#include "codec/gif_writer.h"
#include "platform/raster/bmp_file.h"

namespace glora {
namespace {

// A stream that fails to open reads nothing, so a missing file gives an empty vector and the
// comparison fails instead of throwing.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four pixels: transparent, opaque red, inverse (mask white, colour (0, 255, 0)), opaque black.
struct Planes {
    // The mask starts white everywhere, so pixel (0, 0), left as white mask over black colour, is
    // the transparent one.
    Surface mask{2, 2, kWhite, true};
    Surface color{2, 2, kBlack};
    Planes() {
        mask.SetPixel(1, 0, kBlack);
        color.SetPixel(1, 0, Rgb(255, 0, 0));
        // Pixel (0, 1) keeps its white mask but gets a non-black colour, which makes it the
        // inverse pixel.
        color.SetPixel(0, 1, Rgb(0, 255, 0));
        mask.SetPixel(1, 1, kBlack);
    }
};

TEST(ExportPicture, CompositeOverWhite) {
    const Planes p;
    const Surface out = CompositeOverWhite(p.mask, p.color);
    ASSERT_EQ(out.Width(), 2);
    EXPECT_EQ(out.GetPixel(0, 0), kWhite);            // transparent shows the white background
    EXPECT_EQ(out.GetPixel(1, 0), Rgb(255, 0, 0));    // opaque shows its colour
    // White (255, 255, 255) flipped by (0, 255, 0) leaves (255, 0, 255).
    EXPECT_EQ(out.GetPixel(0, 1), Rgb(255, 0, 255));  // inverse flips white by its colour
    EXPECT_EQ(out.GetPixel(1, 1), kBlack);
}

TEST(ExportPicture, FilesHoldTheCompositeAndReplaceOldOnes) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("export_picture_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Planes p;
    const Surface composite = CompositeOverWhite(p.mask, p.color);
    // Stale files are planted first, so equality below proves each export replaced the old file
    // rather than leaving it or appending to it.
    for (const char* name : {"a.bmp", "a.gif"}) std::ofstream(dir / name) << "old content";

    ASSERT_TRUE(ExportBitmapFile(p.mask, p.color, dir / "a.bmp").ok);
    EXPECT_EQ(ReadAll(dir / "a.bmp"), EncodeBmp24(composite));

    GifState state;
    ASSERT_TRUE(ExportGifFile(state, p.mask, p.color, dir / "a.gif").ok);
    EXPECT_EQ(ReadAll(dir / "a.gif"), EncodeGif(composite));

    // The directory "no" is never created, so this write has nowhere to go and must report
    // failure.
    EXPECT_FALSE(ExportBitmapFile(p.mask, p.color, dir / "no" / "a.bmp").ok);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glora
