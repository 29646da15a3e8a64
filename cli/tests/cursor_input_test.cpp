// Cursors and images of every shape other programs write go through list and convert whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/tests/glora_run.h"
#include "codec/xcursor.h"
#include "platform/icons/ani_file.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/icon_pixels.h"

namespace glora {
namespace {

using test::Bytes;
using ::testing::HasSubstr;

struct Shape {
    const char* name;
    int width, height, bits;
    bool png = false;
    int dirWidth = -1;  // the size the directory claims, when not the real one
};

// A w x h image whose pixels are all different: opaque colours, and at 32 bits every alpha.
test::DibLayout Pattern(const Shape& s) {
    test::DibLayout dib;
    dib.width = s.width;
    dib.height = s.height;
    dib.bitCount = s.bits;
    if (s.bits <= 8) {
        const int n = 1 << s.bits;
        for (int i = 0; i < n; ++i) {
            dib.palette.push_back(Rgb(static_cast<std::uint8_t>(i * 255 / (n - 1)),
                                      static_cast<std::uint8_t>(i * 37), 90));
        }
    }
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const int i = y * s.width + x;
            dib.pixels.push_back(
                s.bits <= 8 ? static_cast<std::uint32_t>(i % (1 << s.bits))
                            : Rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200));
            dib.mask.push_back(i % 7 == 3 ? 1 : 0);  // a transparent or inverse pixel now and then
            if (s.bits == 32) dib.alpha.push_back(static_cast<std::uint8_t>(i * 13 % 256));
        }
    }
    // Transparent pixels black, so the mask decides as other readers take it.
    for (std::size_t i = 0; i < dib.pixels.size(); ++i) {
        if (s.bits != 32 && dib.mask[i] && i % 2 == 0) dib.pixels[i] = 0;
    }
    return dib;
}

Bytes CursorOf(const Shape& s, int hotX, int hotY) {
    Bytes payload;
    if (s.png) {
        std::vector<std::uint32_t> rgba;
        for (int i = 0; i < s.width * s.height; ++i)
            rgba.push_back(0x00123456u | static_cast<std::uint32_t>(i * 13 % 256) << 24);
        payload = test::MakePngRgba(s.width, s.height, rgba);
    } else {
        payload = test::MakeDib(Pattern(s));
    }
    test::EntrySpec entry{payload, s.dirWidth >= 0 ? s.dirWidth : s.width,
                          s.dirWidth >= 0 ? s.dirWidth : s.height, hotX, hotY};
    return test::MakeIconFile({entry}, /*cursor=*/true);
}

TEST(CursorInput, ListAndConvertTakeEveryShapeWhole) {
    const Shape shapes[] = {
        {"32-bit alpha", 32, 32, 32},
        {"128 alpha", 128, 128, 32},
        {"1 x 4 mono", 1, 4, 1},
        {"5 x 3 at 4 bits", 5, 3, 4},
        {"256 x 64 true colour", 256, 64, 24},
        {"8-bit", 48, 48, 8},
        {"PNG", 64, 64, 32, true},
        {"directory says 0 x 0", 32, 32, 4, false, 0},
        {"directory says 16", 32, 32, 24, false, 16},
    };
    test::TempDir dir;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const Bytes source = CursorOf(s, s.width - 1, s.height / 2);
        test::WriteAll(dir / "in.cur", source);

        const GloraRun listed = Glora({"list", (dir / "in.cur").string()});
        ASSERT_EQ(listed.code, 0) << listed.err;
        EXPECT_THAT(listed.out, HasSubstr("001: " + std::to_string(s.width) + " x " +
                                          std::to_string(s.height)));

        // To a cursor: the same hot spot and the same pixels.
        const GloraRun run =
            Glora({"convert", (dir / "in.cur").string(), (dir / "out.cur").string()});
        ASSERT_EQ(run.code, 0) << run.err;
        const Bytes out = test::ReadAll(dir / "out.cur");
        EXPECT_EQ(test::U16At(out, 2), 2);
        EXPECT_EQ(test::U16At(out, 10), s.width - 1);
        EXPECT_EQ(test::U16At(out, 12), s.height / 2);
        const auto written = test::ReadIconPixels(out);
        ASSERT_TRUE(written.has_value());
        if (!s.png) {
            EXPECT_EQ(written->looks, test::ReadIconPixels(source)->looks);
        }

        // To an icon, and a hot spot given wins.
        ASSERT_EQ(Glora({"convert", (dir / "in.cur").string(), (dir / "out.ico").string()}).code,
                  0);
        EXPECT_EQ(test::U16At(test::ReadAll(dir / "out.ico"), 2), 1);
        ASSERT_EQ(Glora({"convert", (dir / "in.cur").string(), (dir / "hot.cur").string(),
                         "--hotspot", "0,0"})
                      .code,
                  0);
        EXPECT_EQ(test::U16At(test::ReadAll(dir / "hot.cur"), 10), 0);
    }
}

// An Xcursor of two nominal sizes and three frames, the larger size wider than its nominal size
// and with only two frames, as real themes have them.
std::vector<XcursorImage> Theme() {
    std::vector<XcursorImage> images;
    auto add = [&](std::uint32_t nominal, int w, int h, std::uint32_t delay, std::uint32_t seed) {
        XcursorImage image{nominal, w, h, w - 1, h / 3, delay, {}};
        for (int i = 0; i < w * h; ++i) {
            const std::uint32_t a = (seed * 31 + static_cast<std::uint32_t>(i) * 7) % 256;
            image.argb.push_back(Premultiply(a << 24 | (seed * 0x010203u + i) % 0x1000000));
        }
        images.push_back(image);
    };
    add(24, 24, 24, 50, 1);
    add(24, 24, 24, 100, 2);
    add(24, 24, 24, 0, 3);
    add(32, 40, 32, 50, 4);
    add(32, 40, 32, 100, 5);
    return images;
}

// The Xcursor pixels the entry of a written file holds.
std::vector<std::uint32_t> PremultipliedPixels(const Bytes& file, int index) {
    std::vector<std::uint32_t> out;
    const auto pixels = test::ReadIconPixels(file, index);
    if (!pixels) return out;
    for (const test::PixelLook& look : pixels->looks) {
        out.push_back(Premultiply(std::uint32_t{look.alpha} << 24 |
                                  std::uint32_t{RedOf(look.color)} << 16 |
                                  std::uint32_t{GreenOf(look.color)} << 8 | BlueOf(look.color)));
    }
    return out;
}

TEST(XcursorInput, ConvertsToACursorOfEverySizeAndAnAnimationOfEveryFrame) {
    test::TempDir dir;
    const std::vector<XcursorImage> theme = Theme();
    test::WriteAll(dir / "arrow", EncodeXcursor(theme));  // theme files have no ending

    ASSERT_EQ(Glora({"convert", (dir / "arrow").string(), (dir / "arrow.cur").string()}).code, 0);
    const Bytes cur = test::ReadAll(dir / "arrow.cur");
    ASSERT_EQ(test::U16At(cur, 4), 2);  // the first frame of each nominal size
    EXPECT_EQ(cur[6], 24);
    EXPECT_EQ(test::U16At(cur, 10), 23);  // hot spot
    EXPECT_EQ(test::U16At(cur, 12), 8);
    EXPECT_EQ(cur[6 + 16], 40);  // at its real width
    EXPECT_EQ(PremultipliedPixels(cur, 0), theme[0].argb);
    EXPECT_EQ(PremultipliedPixels(cur, 1), theme[3].argb);

    ASSERT_EQ(Glora({"convert", (dir / "arrow").string(), (dir / "arrow.ani").string()}).code, 0);
    AniFile ani;
    ASSERT_TRUE(ParseAniFile(ByteView(test::ReadAll(dir / "arrow.ani")), ani));
    ASSERT_EQ(ani.frames.size(), 3u);
    ASSERT_EQ(ani.steps.size(), 3u);
    // 50 ms is 3 jiffies, 100 ms 6, and a delay of 0 is one jiffy.
    EXPECT_EQ(ani.steps[0].jiffies, 3);
    EXPECT_EQ(ani.steps[1].jiffies, 6);
    EXPECT_EQ(ani.steps[2].jiffies, 1);
    for (const IconGroup& frame : ani.frames) EXPECT_EQ(frame.entries.size(), 2u);
    // The larger size has two frames: the third repeats its last.
    EXPECT_EQ(ani.frames[2].entries[1].Payload().Size(), ani.frames[1].entries[1].Payload().Size());

    const GloraRun refused =
        Glora({"convert", (dir / "arrow").string(), (dir / "arrow.gif").string()});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr(".cur, .ani or .ico"));
}

}  // namespace
}  // namespace glora
