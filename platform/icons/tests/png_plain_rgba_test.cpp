#include "platform/icons/png_plain_rgba.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/icons/png_decoder.h"

namespace glora {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32Be(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& png, const char* type, const Bytes& body) {
    Put32Be(png, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    Put32Be(png, static_cast<std::uint32_t>(
                     crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// An 8-bit RGBA PNG of the given filtered rows (filter byte first), the compressed stream split
// over two IDAT chunks; `text` adds a tEXt chunk, which the plain decoder leaves to the general
// one.
Bytes MakePng(int width, int height, const Bytes& filtered, bool text = false) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    Put32Be(ihdr, static_cast<std::uint32_t>(width));
    Put32Be(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    if (text) Chunk(png, "tEXt", Bytes{'a', 0, 'b'});
    uLongf size = compressBound(filtered.size());
    Bytes z(size);
    compress(z.data(), &size, filtered.data(), filtered.size());
    z.resize(size);
    const std::size_t half = z.size() / 2;
    Chunk(png, "IDAT", Bytes(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(half)));
    Chunk(png, "IDAT", Bytes(z.begin() + static_cast<std::ptrdiff_t>(half), z.end()));
    Chunk(png, "IEND", {});
    return png;
}

// Random filtered rows whose filter bytes follow `filters` (repeated): arbitrary bytes after a
// valid filter byte always make a valid image.
Bytes RandomRows(int width, int height, const std::string& filters, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(
            static_cast<std::uint8_t>(filters[static_cast<std::size_t>(y) % filters.size()] - '0'));
        for (int i = 0; i < width * 4; ++i) rows.push_back(static_cast<std::uint8_t>(rng()));
    }
    return rows;
}

void ExpectSameImage(const DecodedImage& a, const DecodedImage& b, const std::string& what) {
    ASSERT_EQ(a.width, b.width) << what;
    ASSERT_EQ(a.height, b.height) << what;
    for (int y = 0; y < a.height; ++y)
        ASSERT_EQ(std::memcmp(a.color.Row(y), b.color.Row(y), sizeof(Color) * a.width), 0)
            << what << " row " << y;
    EXPECT_EQ(a.alpha, b.alpha) << what;
}

// Every filter, alone, mixed and in runs of Paeth rows of every length the decoder groups, at
// widths down to one pixel: the plain decoder takes each image and gives the general decoder's
// pixels for the same rows.
TEST(PngPlainRgbaTest, MatchesTheGeneralDecoderForEveryFilter) {
    const struct {
        int width, height;
        std::string filters;
    } cases[] = {
        {5, 3, "0"},
        {5, 3, "1"},
        {5, 3, "2"},
        {5, 3, "3"},
        {5, 3, "4"},
        {1, 9, "4"},
        {3, 11, "012344"},
        {17, 13, "4441444442"},
        {256, 256, "1444411122242224144422224224124424442223"},
        {256, 1, "4"},
        {2, 256, "34"},
    };
    unsigned seed = 1;
    for (const auto& c : cases) {
        const std::string what =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.filters;
        const Bytes rows = RandomRows(c.width, c.height, c.filters, seed++);
        const Bytes plain = MakePng(c.width, c.height, rows);
        const Bytes general = MakePng(c.width, c.height, rows, /*text=*/true);
        std::vector<Color> scratch(static_cast<std::size_t>(c.width) * c.height);
        auto* rgba = reinterpret_cast<std::uint8_t*>(scratch.data());
        EXPECT_TRUE(
            DecodePlainRgbaPng(ByteView(plain.data(), plain.size()), c.width, c.height, rgba))
            << what;
        EXPECT_FALSE(
            DecodePlainRgbaPng(ByteView(general.data(), general.size()), c.width, c.height, rgba))
            << what;
        DecodedImage fast, slow;
        ASSERT_TRUE(DecodePngImage(ByteView(plain.data(), plain.size()), fast).ok) << what;
        ASSERT_TRUE(DecodePngImage(ByteView(general.data(), general.size()), slow).ok) << what;
        ExpectSameImage(fast, slow, what);
    }
}

// What the plain decoder does not take is left to the general one, which then decides: damaged
// files still fail with its reasons, unusual but valid ones still decode.
TEST(PngPlainRgbaTest, LeavesEverythingElseToTheGeneralDecoder) {
    const Bytes rows = RandomRows(4, 4, "4", 7);
    const Bytes good = MakePng(4, 4, rows);
    Bytes badFilter = rows;
    badFilter[0] = 5;
    Bytes badIdatCrc = good;
    const std::size_t firstIdat = 33;                      // after the signature and IHDR
    badIdatCrc[firstIdat + 8 + good[firstIdat + 3]] ^= 1;  // its CRC (a short chunk)
    Bytes extraRow = rows;
    extraRow.insert(extraRow.end(), rows.begin(), rows.begin() + 17);
    const struct {
        const char* name;
        Bytes png;
        bool decodes;
    } cases[] = {
        {"unknown filter", MakePng(4, 4, badFilter), false},
        {"IDAT CRC", badIdatCrc, false},
        {"image data cut", Bytes(good.begin(), good.end() - 30), false},
        {"image data too long", MakePng(4, 4, extraRow), true},
        {"bytes after IEND",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }(),
         true},
    };
    for (const auto& c : cases) {
        std::vector<Color> scratch(16);
        EXPECT_FALSE(DecodePlainRgbaPng(ByteView(c.png.data(), c.png.size()), 4, 4,
                                        reinterpret_cast<std::uint8_t*>(scratch.data())))
            << c.name;
        DecodedImage image;
        EXPECT_EQ(DecodePngImage(ByteView(c.png.data(), c.png.size()), image).ok, c.decodes)
            << c.name;
    }
}

}  // namespace
}  // namespace glora
