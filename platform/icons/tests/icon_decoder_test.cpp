/*
 * Tests DecodeIconPayload, DecodeIconEntry and PeekIconEntry on payloads built by MakeDib and the
 * PNG writers. The cases cover every palette and true-colour depth, both row orders, the AND mask,
 * 32-bit and PNG alpha, the pixel budget, reuse of one DecodedImage, and hostile headers that must
 * fail. MaskAt is true for a transparent pixel. It follows alpha below 128 when the image has
 * alpha, and the AND mask otherwise, with a missing or cut mask counting as opaque.
 */
#include "platform/icons/icon_decoder.h"

#include <gtest/gtest.h>

#include "platform/icons/png_decoder.h"
#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kBlue = Rgb(0, 0, 255);

// Each call gets its own default PixelBudget, so no test drains a shared one.
Status Decode(const Bytes& payload, DecodedImage& out) {
    PixelBudget budget;
    return DecodeIconPayload(ByteView(payload.data(), payload.size()), out, budget);
}

// A 3 x 2 image (odd width, not square) whose pixels are all different, at each palette depth.
struct DepthCase {
    int bitCount;
    bool topDown;
};

class PaletteDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(PaletteDepthTest, DecodesEveryPixelAndTheMask) {
    const auto [bits, topDown] = GetParam();
    DibLayout s;
    s.width = 3;
    s.height = 2;
    s.bitCount = bits;
    s.topDown = topDown;
    // Six distinct colours, cut to two at 1 bit, where every index above 1 is clamped to 1.
    s.palette = {kBlack, kWhite, kRed, kGreen, kBlue, Rgb(1, 2, 3)};
    if (bits == 1) s.palette.resize(2);
    const std::uint32_t maxIndex = bits == 1 ? 1 : 5;
    s.pixels = {1,
                0,
                std::min(2u, maxIndex),
                std::min(3u, maxIndex),
                std::min(4u, maxIndex),
                std::min(5u, maxIndex)};
    s.clrUsed = static_cast<std::uint32_t>(s.palette.size());
    // A set mask bit marks its pixel transparent, as read back through MaskAt.
    s.mask = {0, 1, 0, 0, 0, 1};
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    EXPECT_EQ(img.bitCount, bits);
    EXPECT_FALSE(img.HasAlpha());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(img.color.GetPixel(i % 3, i / 3), s.palette[s.pixels[i]]) << "pixel " << i;
        EXPECT_EQ(img.MaskAt(i % 3, i / 3), s.mask[i] != 0) << "pixel " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PaletteDepthTest,
                         ::testing::Values(DepthCase{1, false}, DepthCase{4, false},
                                           DepthCase{8, false}, DepthCase{8, true},
                                           DepthCase{4, true}, DepthCase{1, true}));

// In both row orders, (0,0) reads back as the first pixel given to MakeDib, so the decoder undoes
// the stored row order.
TEST(IconDecoderTest, TrueColourTopDownAndBottomUp) {
    for (bool topDown : {false, true}) {
        DibLayout s;
        s.width = 2;
        s.height = 2;
        s.bitCount = 24;
        s.topDown = topDown;
        s.pixels = {kRed, kGreen, kBlue, Rgb(10, 20, 30)};
        DecodedImage img;
        ASSERT_TRUE(Decode(MakeDib(s), img).ok);
        EXPECT_EQ(img.color.GetPixel(0, 0), kRed);
        EXPECT_EQ(img.color.GetPixel(1, 0), kGreen);
        EXPECT_EQ(img.color.GetPixel(0, 1), kBlue);
        EXPECT_EQ(img.color.GetPixel(1, 1), Rgb(10, 20, 30));
    }
}

TEST(IconDecoderTest, SixteenBitsDefaultAndBitfields) {
    DibLayout s;
    s.width = 2;
    s.height = 1;
    s.bitCount = 16;
    // Without bitfields, 16 bits are 5-5-5, and a full 5-bit channel reads back as 255.
    s.pixels = {0x7C00, 0x001F};  // 5-5-5: red, blue
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    EXPECT_EQ(img.color.GetPixel(0, 0), kRed);
    EXPECT_EQ(img.color.GetPixel(1, 0), kBlue);

    // Compression 3 supplies the channel masks instead; here they are 5-6-5, where 0x07E0 is a
    // full green.
    s.compression = 3;
    s.bitfields = {0xF800, 0x07E0, 0x001F};  // 5-6-5
    s.pixels = {0x07E0, 0xF800};
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    EXPECT_EQ(img.color.GetPixel(0, 0), kGreen);
    EXPECT_EQ(img.color.GetPixel(1, 0), kRed);
}

TEST(IconDecoderTest, AnyNonZeroAlphaWinsOverTheMask) {
    DibLayout s;
    s.width = 3;
    s.height = 1;
    s.bitCount = 32;
    s.pixels = {kRed, kGreen, kBlue};
    // 255 is opaque while 127 and 0 fall below 128, so MaskAt follows them and ignores the mask
    // bits.
    s.alpha = {255, 127, 0};
    s.mask = {1, 0, 0};  // says the opposite of the alpha
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    ASSERT_TRUE(img.HasAlpha());
    EXPECT_EQ(std::vector<std::uint8_t>(img.alpha.begin(), img.alpha.end()),
              (std::vector<std::uint8_t>{255, 127, 0}));
    EXPECT_FALSE(img.MaskAt(0, 0));
    EXPECT_TRUE(img.MaskAt(1, 0));
    EXPECT_TRUE(img.MaskAt(2, 0));
    EXPECT_EQ(img.color.GetPixel(1, 0), kGreen);  // colour kept for blending
}

TEST(IconDecoderTest, AllZeroAlphaLeavesTheMaskInCharge) {
    DibLayout s;
    s.width = 2;
    s.height = 1;
    s.bitCount = 32;
    // An all-zero alpha channel counts as none, so HasAlpha is false and the AND mask decides.
    s.pixels = {kRed, kBlack};
    s.mask = {0, 1};
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    EXPECT_FALSE(img.HasAlpha());
    EXPECT_FALSE(img.MaskAt(0, 0));
    EXPECT_TRUE(img.MaskAt(1, 0));
}

TEST(IconDecoderTest, MissingMaskIsOpaque) {
    DibLayout s;
    s.width = 4;
    s.height = 4;
    s.bitCount = 24;
    s.pixels.assign(16, kRed);
    // With no mask rows at all, every pixel is opaque.
    s.withMask = false;
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_FALSE(img.MaskAt(x, y));
}

TEST(IconDecoderTest, IndexBeyondTheRealPaletteIsBlack) {
    DibLayout s;
    s.width = 2;
    s.height = 1;
    s.bitCount = 8;
    s.palette = {kRed, kGreen};
    s.clrUsed = 2;
    // Index 200 lies past the two colours clrUsed declares, so it reads as black.
    s.pixels = {1, 200};
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    EXPECT_EQ(img.color.GetPixel(0, 0), kGreen);
    EXPECT_EQ(img.color.GetPixel(1, 0), kBlack);
}

TEST(IconDecoderTest, SizeComesFromThePayloadNotTheDirectory) {
    IconEntry e;
    e.width = e.height = 16;
    e.bitCount = 4;
    e.data = SolidDib(40, kRed);
    // The entry claims 16 x 16 at 4 bits, but peeking and decoding both report the 40 x 40, 24-bit
    // size in the payload header.
    const IconEntryInfo info = PeekIconEntry(e);
    EXPECT_EQ(info.width, 40);
    EXPECT_EQ(info.height, 40);
    EXPECT_EQ(info.bitCount, 24);
    DecodedImage img;
    ASSERT_TRUE(DecodeIconEntry(e, img).ok);
    EXPECT_EQ(img.width, 40);
}

TEST(IconDecoderTest, PngEntriesOfAnyColourType) {
    // Alpha sits in the top byte here; the second pixel's 0x40 is below 128, so that pixel is
    // transparent.
    const Bytes rgba = MakePngRgba(2, 1, {0xFF0000FFu, 0x4000FF00u});
    DecodedImage img;
    ASSERT_TRUE(Decode(rgba, img).ok);
    EXPECT_EQ(img.bitCount, 32);
    EXPECT_EQ(img.color.GetPixel(0, 0), kRed);
    EXPECT_EQ(img.color.GetPixel(1, 0), kGreen);
    EXPECT_EQ(std::vector<std::uint8_t>(img.alpha.begin(), img.alpha.end()),
              (std::vector<std::uint8_t>{255, 0x40}));
    EXPECT_TRUE(img.MaskAt(1, 0));

    // A grey PNG spreads each level over all three channels and gets full alpha.
    ASSERT_TRUE(Decode(MakePngGray(2, 2, {0, 50, 100, 255}), img).ok);
    EXPECT_EQ(img.color.GetPixel(1, 0), Rgb(50, 50, 50));
    EXPECT_EQ(img.alpha[3], 255);
}

TEST(IconDecoderTest, BudgetStopsDecodeAmplification) {
    const Bytes dib = SolidDib(16, kRed);
    // The budget holds 768 pixels and each 16 x 16 decode spends 256, so three decodes fit and the
    // fourth fails.
    PixelBudget budget(16 * 16 * 3);
    DecodedImage img;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(DecodeIconPayload(ByteView(dib.data(), dib.size()), img, budget).ok);
    EXPECT_FALSE(DecodeIconPayload(ByteView(dib.data(), dib.size()), img, budget).ok);
}

// Hostile payloads: each must fail cleanly.
Bytes Patched(Bytes b, std::size_t at, std::uint32_t v, int width = 4) {
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}

TEST(IconDecoderTest, HostilePayloadsFailCleanly) {
    const Bytes good = SolidDib(16, kRed);
    DibLayout pal;
    pal.width = pal.height = 16;
    pal.bitCount = 8;
    pal.palette.assign(256, kRed);
    const Bytes good8 = MakeDib(pal);
    Bytes png = MakePngRgba(2, 2, {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu});
    Bytes badCrc = png;
    // Signature 8 + length 4 + type 4 + IHDR data 13 puts the CRC's first byte at 29.
    badCrc[29] ^= 0xFF;                                                             // IHDR CRC
    // PNG stores width and height big-endian at 16 and 20, so writing 0xA0860100 little-endian
    // leaves bytes 00 01 86 A0, which read as 100000.
    const Bytes hugePng = Patched(Patched(png, 16, 0xA0860100u), 20, 0xA0860100u);  // 100000 BE
    struct Case {
        const char* name;
        Bytes payload;
    } cases[] = {
        {"empty", {}},
        {"biSize 0", Patched(good, 0, 0)},
        {"biSize 41", Patched(good, 0, 41)},
        {"biSize huge", Patched(good, 0, 0xFFFFFFFFu)},
        {"header cut", Bytes(good.begin(), good.begin() + 30)},
        {"width 0", Patched(good, 4, 0)},
        {"width negative", Patched(good, 4, 0xFFFFFFF0u)},
        {"width huge", Patched(good, 4, 0x7FFFFFFFu)},
        {"height 0", Patched(good, 8, 0)},
        {"height 1", Patched(good, 8, 1)},
        {"height huge", Patched(good, 8, 0x80000000u)},
        {"bits 0", Patched(good, 14, 0, 2)},
        {"bits 2", Patched(good, 14, 2, 2)},
        {"bits 64", Patched(good, 14, 64, 2)},
        {"bits 65535", Patched(good, 14, 65535, 2)},
        {"clrUsed huge", Patched(good8, 32, 0xFFFFFFFFu)},
        {"RLE8", Patched(good8, 16, 1)},
        {"JPEG inside", Patched(good, 16, 4)},
        {"PNG inside", Patched(good, 16, 5)},
        {"bitfields on 24 bits", Patched(good, 16, 3)},
        {"colour rows cut", Bytes(good.begin(), good.begin() + 40 + 100)},
        {"palette cut", Bytes(good8.begin(), good8.begin() + 300)},
        {"PNG 100000 square", hugePng},
        {"PNG bad CRC", badCrc},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG data cut", Bytes(png.begin(), png.end() - 20)},
    };
    // The DIB patches follow the bitmap info header: size at 0, width at 4, height at 8, bit count
    // at 14, compression at 16 and colours used at 32. 100 bytes after the 40-byte header is less
    // than 16 rows of 48, and 300 bytes cannot hold 256 palette entries.
    for (const Case& c : cases) {
        DecodedImage img;
        EXPECT_FALSE(Decode(c.payload, img).ok) << c.name;
    }
}

// A mask cut short leaves the rows it lacks opaque, also under a 32-bit image whose alpha is
// all zero (the mask is in charge there).
TEST(IconDecoderTest, CutMaskKeepsTheMissingRowsOpaque) {
    // A 2-pixel mask row is padded to 4 bytes and rows are stored bottom-up, so dropping the last
    // 4 bytes removes row 0's mask: row 1 stays transparent and row 0 turns opaque.
    for (const int bitCount : {24, 32}) {
        DibLayout s;
        s.width = s.height = 2;
        s.bitCount = bitCount;
        s.pixels.assign(4, kRed);
        s.mask = {1, 1, 1, 1};
        Bytes dib = MakeDib(s);
        dib.resize(dib.size() - 4);  // the top row's mask is gone
        DecodedImage img;
        ASSERT_TRUE(Decode(dib, img).ok) << bitCount;
        EXPECT_FALSE(img.HasAlpha()) << bitCount;
        EXPECT_TRUE(img.MaskAt(0, 1)) << bitCount;
        EXPECT_FALSE(img.MaskAt(0, 0)) << bitCount;
        EXPECT_FALSE(img.MaskAt(1, 0)) << bitCount;
    }
}

// Rows wide enough for the whole-byte, whole-word and shuffled paths (4-bit rows go 64 pixels at a
// time, 24-bit ones 8), with widths that leave a tail at every depth: every pixel, its mask and
// alpha read back as written.
struct WideCase {
    int bitCount;
    int width, height;
    bool alpha;  // 32 bits: non-zero alpha; else all zero and the AND mask decides
};

class WideRowTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideRowTest, EveryPixelMatchesItsSource) {
    const WideCase c = GetParam();
    DibLayout s;
    s.width = c.width;
    s.height = c.height;
    s.bitCount = c.bitCount;
    // Odd widths are also stored top-down, so both row orders meet the wide paths.
    s.topDown = c.width % 2 == 1;
    const int n = c.width * c.height;
    std::uint32_t seed = 7;
    // A fixed linear congruential generator makes the data the same on every run.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    if (c.bitCount <= 8)
        for (int i = 0; i < (1 << c.bitCount); ++i) s.palette.push_back(next() & 0xFFFFFF);
    s.clrUsed = static_cast<std::uint32_t>(s.palette.size());
    for (int i = 0; i < n; ++i) {
        const auto colours = static_cast<std::uint32_t>(s.palette.size());
        s.pixels.push_back(c.bitCount <= 8 ? next() % colours : next() & 0xFFFFFF);
        s.mask.push_back(next() % 3 == 0 ? 1 : 0);
        if (c.alpha) s.alpha.push_back(static_cast<std::uint8_t>(next()));
    }
    // Forcing one non-zero alpha keeps the channel from counting as absent.
    if (c.alpha) s.alpha[0] = 1;  // at least one non-zero
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(s), img).ok);
    ASSERT_EQ(img.HasAlpha(), c.alpha);
    for (int i = 0; i < n; ++i) {
        const int x = i % c.width, y = i / c.width;
        const Color want = c.bitCount <= 8 ? s.palette[s.pixels[i]] : s.pixels[i];
        ASSERT_EQ(img.color.GetPixel(x, y), want) << x << "," << y;
        // With alpha, a pixel is transparent when its alpha is below 128; otherwise the mask bit
        // decides.
        const bool transparent = c.alpha ? s.alpha[i] < 128 : s.mask[i] != 0;
        ASSERT_EQ(img.MaskAt(x, y), transparent) << x << "," << y;
        if (c.alpha) {
            ASSERT_EQ(img.alpha[static_cast<std::size_t>(i)], s.alpha[i]);
        }
    }
}

// 133 is two 64-pixel runs and a 5-pixel tail, 128 has no tail, and 13 never fills a run; at 24
// bits 40 is five 8-pixel runs and 37 leaves 5 over.
INSTANTIATE_TEST_SUITE_P(Depths, WideRowTest,
                         ::testing::Values(WideCase{1, 37, 5, false}, WideCase{4, 37, 40, false},
                                           WideCase{4, 133, 3, false}, WideCase{4, 128, 2, false},
                                           WideCase{4, 13, 3, false}, WideCase{8, 37, 5, false},
                                           WideCase{24, 37, 5, false}, WideCase{24, 40, 2, false},
                                           WideCase{32, 37, 5, true}, WideCase{32, 37, 5, false}));

TEST(IconDecoderTest, DecodingAgainIntoOneImageLeavesNothingOfTheLast) {
    DibLayout withAlpha;
    withAlpha.width = withAlpha.height = 4;
    withAlpha.bitCount = 32;
    withAlpha.pixels.assign(16, kGreen);
    withAlpha.alpha.assign(16, 200);
    const Bytes plain = SolidDib(2, kRed);
    DecodedImage img;
    ASSERT_TRUE(Decode(MakeDib(withAlpha), img).ok);
    // The second decode into img must drop the 4 x 4 size and the alpha of the first, matching a
    // decode into a fresh image.
    ASSERT_TRUE(Decode(plain, img).ok);
    DecodedImage fresh;
    ASSERT_TRUE(Decode(plain, fresh).ok);
    EXPECT_EQ(img.width, 2);
    EXPECT_FALSE(img.HasAlpha());
    EXPECT_EQ(img.color, fresh.color);
    EXPECT_EQ(img.mask, fresh.mask);
    // A failed decode leaves the image empty.
    EXPECT_FALSE(Decode(Bytes(plain.begin(), plain.begin() + 20), img).ok);
    EXPECT_EQ(img.width, 0);
    EXPECT_TRUE(img.color.IsEmpty());
}

}  // namespace
}  // namespace glora
