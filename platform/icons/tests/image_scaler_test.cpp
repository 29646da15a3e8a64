#include "platform/icons/image_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/icons/decoded_image.h"
#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

// Scaling written plainly, one destination pixel at a time from its weighted source pixels:
// what the row-wise paths must give to the bit. Along a shrinking axis src -> dst, pixel i covers
// source positions [i src / dst, (i + 1) src / dst); the overlaps, counted in 1/dst of a source
// pixel, are whole numbers, so every sum below is a whole number held exactly in a double and
// each quotient rounds as the exact one does.
DecodedImage ReferenceScale(const DecodedImage& image, int width, int height) {
    auto taps = [](int src, int dst) {
        std::vector<std::vector<std::pair<int, double>>> t(static_cast<std::size_t>(dst));
        for (int i = 0; i < dst; ++i) {
            if (dst >= src) {
                const double scale = static_cast<double>(src) / dst;
                t[i].push_back({std::min(src - 1, static_cast<int>((i + 0.5) * scale)), 1.0});
                continue;
            }
            for (int s = 0; s < src; ++s) {
                const long overlap =
                    std::min<long>((s + 1L) * dst, (i + 1L) * src) -
                    std::max<long>(static_cast<long>(s) * dst, static_cast<long>(i) * src);
                if (overlap > 0) t[i].push_back({s, static_cast<double>(overlap)});
            }
        }
        return t;
    };
    auto toByte = [](double v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    DecodedImage out;
    out.width = width;
    out.height = height;
    out.bitCount = image.bitCount;
    out.color = Surface(width, height);
    const bool hasAlpha = image.HasAlpha();
    if (!hasAlpha) out.mask = BitPlane(width, height);
    if (hasAlpha) out.alpha.assign(static_cast<std::size_t>(width) * height, 0);
    const auto xs = taps(image.width, width), ys = taps(image.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[2][3] = {}, weight[2] = {}, alphaSum = 0, total = 0;
            for (const auto& [sy, wy] : ys[y])
                for (const auto& [sx, wx] : xs[x]) {
                    const double w = wy * wx;
                    const Color c = image.color.GetPixel(sx, sy);
                    total += w;
                    if (hasAlpha) {
                        const double a =
                            image.alpha[static_cast<std::size_t>(sy) * image.width + sx];
                        alphaSum += w * a;
                        sum[0][0] += w * a * RedOf(c);
                        sum[0][1] += w * a * GreenOf(c);
                        sum[0][2] += w * a * BlueOf(c);
                    } else {
                        const int k = image.MaskAt(sx, sy) ? 1 : 0;
                        weight[k] += w;
                        sum[k][0] += w * RedOf(c);
                        sum[k][1] += w * GreenOf(c);
                        sum[k][2] += w * BlueOf(c);
                    }
                }
            if (hasAlpha) {
                const std::uint8_t a = toByte(alphaSum / total);
                out.alpha[static_cast<std::size_t>(y) * width + x] = a;
                if (alphaSum > 0)
                    out.color.SetPixel(
                        x, y,
                        Rgb(toByte(sum[0][0] / alphaSum), toByte(sum[0][1] / alphaSum),
                            toByte(sum[0][2] / alphaSum)));
            } else {
                const int k = weight[0] * 2 >= total ? 0 : 1;
                out.color.SetPixel(x, y,
                                   Rgb(toByte(sum[k][0] / weight[k]), toByte(sum[k][1] / weight[k]),
                                       toByte(sum[k][2] / weight[k])));
                if (k == 1) out.mask.Set(x, y, true);
            }
        }
    return out;
}

// Noise with every kind of pixel: opaque, transparent, half-transparent, and (in mask images)
// transparent pixels of any colour.
DecodedImage NoiseImage(int width, int height, bool withAlpha, std::uint32_t seed) {
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    DecodedImage img;
    img.width = width;
    img.height = height;
    img.bitCount = 32;
    img.color = Surface(width, height);
    if (!withAlpha) img.mask = BitPlane(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            img.color.SetPixel(x, y, next());
            const bool transparent = next() % 3 == 0;
            if (!withAlpha) img.mask.Set(x, y, transparent);
            if (withAlpha) {
                const std::uint32_t r = next();
                img.alpha.push_back(static_cast<std::uint8_t>(r % 4 == 0   ? 0
                                                              : r % 4 == 1 ? 255
                                                                           : r >> 4));
            }
        }
    return img;
}

TEST(ImageScalerTest, ScalingMatchesThePlainReferenceToTheBit) {
    struct Case {
        int fromW, fromH, toW, toH;
    };
    // Whole-number and fractional shrinks, growing, one axis each way, single pixels; sources
    // so tall that their column sums are handed on in several bands, whole-number and not.
    const Case cases[] = {
        {7, 7, 3, 3},   {3, 3, 7, 7},     {256, 256, 16, 16}, {16, 16, 48, 48}, {48, 48, 32, 32},
        {1, 1, 48, 48}, {48, 48, 16, 16}, {100, 100, 48, 48}, {32, 32, 16, 48}, {20, 9, 20, 3},
        {5, 1, 1, 1},   {33, 17, 11, 17}, {2, 70001, 1, 3},   {1, 131072, 2, 2}};
    for (const Case& c : cases)
        for (bool withAlpha : {false, true}) {
            const DecodedImage img = NoiseImage(c.fromW, c.fromH, withAlpha, 11u + c.fromW);
            const DecodedImage got = ScaleDecodedImage(img, c.toW, c.toH);
            const DecodedImage want = ReferenceScale(img, c.toW, c.toH);
            const std::string what = std::to_string(c.fromW) + "x" + std::to_string(c.fromH) +
                                     " to " + std::to_string(c.toW) + "x" + std::to_string(c.toH) +
                                     (withAlpha ? " alpha" : " mask");
            EXPECT_EQ(got.color, want.color) << what;
            EXPECT_EQ(got.mask, want.mask) << what;
            EXPECT_EQ(got.alpha, want.alpha) << what;
        }
}

TEST(ImageScalerTest, ShrinkingRoundsExactHalvesUp) {
    // One-row images shrunk where an average, or the opaque share of a pixel, is exactly a half.
    // Four pixels onto three: the outer targets weigh their pixels 3 : 1, the middle one 2 : 2.
    // Three onto two: 2 : 1 and 1 : 2. Red channels, alpha and masks worked out by hand.
    struct Case {
        const char* what;
        int toW;
        std::vector<std::uint8_t> red;
        std::vector<std::uint8_t> alpha;               // empty: a mask image
        std::vector<bool> transparent;                 // mask images: the AND mask
        std::vector<std::uint8_t> wantRed, wantAlpha;  // wantAlpha empty for mask images
        std::vector<bool> wantMask;
    };
    const Case cases[] = {
        // (3 x 0 + 2) / 4 = 0.5, (2 x 2 + 2 x 2) / 4 = 2, (2 + 3 x 0) / 4 = 0.5.
        {"colour",
         3,
         {0, 2, 2, 0},
         {},
         {false, false, false, false},
         {1, 2, 1},
         {},
         {false, false, false}},
        // The middle target is half opaque (30) and half transparent (200): opaque wins.
        {"mask",
         3,
         {10, 200, 30, 10},
         {},
         {false, true, false, false},
         {10, 30, 15},
         {},
         {false, false, false}},
        // Alpha (3 x 0 + 2) / 4 = 0.5 and (126 + 3 x 128) / 4 = 127.5, which is no longer
        // transparent in the mask.
        {"alpha",
         3,
         {50, 50, 50, 50},
         {0, 2, 126, 128},
         {},
         {50, 50, 50},
         {1, 64, 128},
         {true, true, false}},
        // Premultiplied: (2 x 1 x 0 + 2 x 1) / (2 x 1 + 2) = 0.5; alpha 4 / 3 and 512 / 3.
        {"alpha colour", 2, {0, 1, 0}, {1, 2, 255}, {}, {1, 0}, {1, 171}, {true, false}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.red.size());
        DecodedImage img;
        img.width = n;
        img.height = 1;
        img.bitCount = 32;
        img.color = Surface(n, 1);
        if (c.alpha.empty()) img.mask = BitPlane(n, 1);
        for (int x = 0; x < n; ++x) {
            img.color.SetPixel(x, 0, Rgb(c.red[x], 7, 0));
            if (c.alpha.empty()) img.mask.Set(x, 0, c.transparent[x]);
            if (!c.alpha.empty()) img.alpha.push_back(c.alpha[x]);
        }
        const DecodedImage got = ScaleDecodedImage(img, c.toW, 1);
        ASSERT_EQ(got.width, c.toW) << c.what;
        for (int x = 0; x < c.toW; ++x) {
            EXPECT_EQ(got.color.GetPixel(x, 0), Rgb(c.wantRed[x], 7, 0)) << c.what << " " << x;
            EXPECT_EQ(got.MaskAt(x, 0), c.wantMask[x]) << c.what << " " << x;
            if (!c.wantAlpha.empty()) {
                EXPECT_EQ(got.alpha[x], c.wantAlpha[x]) << c.what << " " << x;
            }
        }
    }
}

TEST(ImageScalerTest, ShrinkingAveragesEachArea) {
    // 4 x 2 opaque image: left 2 x 2 block red/blue stripes, right block all green.
    DecodedImage img;
    img.width = 4;
    img.height = 2;
    img.color = Surface(4, 2);
    img.mask = BitPlane(4, 2);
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
    row.mask = BitPlane(3, 1);
    row.color.SetPixel(0, 0, Rgb(90, 0, 0));
    row.color.SetPixel(1, 0, Rgb(30, 0, 0));
    row.color.SetPixel(2, 0, Rgb(0, 0, 0));
    const DecodedImage two = ScaleDecodedImage(row, 2, 1);
    EXPECT_EQ(two.color.GetPixel(0, 0), Rgb(70, 0, 0));  // (90 + 30 / 2) / 1.5
    EXPECT_EQ(two.color.GetPixel(1, 0), Rgb(10, 0, 0));
}

// Planes that do not match the image's size are not read; the result is black and opaque, not
// whatever memory its planes were given.
TEST(ImageScalerTest, ScalingPlanesOfTheWrongSizeGivesBlack) {
    DecodedImage img;
    img.width = img.height = 8;
    img.color = Surface(4, 4, kWhite);
    img.mask = BitPlane(4, 4, true);
    const DecodedImage got = ScaleDecodedImage(img, 16, 16);
    ASSERT_EQ(got.width, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(got.color.GetPixel(x, y), kBlack) << x << "," << y;
            ASSERT_FALSE(got.MaskAt(x, y)) << x << "," << y;
        }
}

TEST(ImageScalerTest, AlphaImagesAveragePremultiplied) {
    DecodedImage img;
    img.width = 2;
    img.height = 1;
    img.color = Surface(2, 1);
    img.color.SetPixel(0, 0, Rgb(200, 100, 0));
    img.color.SetPixel(1, 0, Rgb(0, 0, 255));  // invisible: alpha 0
    img.alpha = {255, 0};
    const DecodedImage one = ScaleDecodedImage(img, 1, 1);
    EXPECT_EQ(one.color.GetPixel(0, 0), Rgb(200, 100, 0));
    EXPECT_EQ(std::vector<std::uint8_t>(one.alpha.begin(), one.alpha.end()),
              (std::vector<std::uint8_t>{128}));
    EXPECT_FALSE(one.MaskAt(0, 0));
}

}  // namespace
}  // namespace glora
