// PNG out of every icon kind and PNG in to every icon kind, through glora convert.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/convert_png.h"
#include "cli/tests/glora_run.h"
#include "codec/icon_images.h"
#include "codec/xcursor.h"
#include "platform/icons/png_decoder.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/icon_images_fixtures.h"
#include "testing/icon_pixels.h"
#include "testing/xcursor_fixtures.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using ::testing::HasSubstr;

// Every pixel of a decoded PNG: alpha and colour as the icon readers show them.
std::vector<test::PixelLook> PngLooks(const Bytes& png) {
    DecodedImage image;
    EXPECT_TRUE(DecodePngImage(ByteView(png), image).ok);
    std::vector<test::PixelLook> looks;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            looks.push_back({image.alpha[static_cast<std::size_t>(y) * image.width + x],
                             image.color.GetPixel(x, y)});
        }
    }
    return looks;
}

// A side x side image whose pixels all differ, with every alpha value.
std::vector<std::uint32_t> Rgba(int side) {
    std::vector<std::uint32_t> rgba;
    for (int i = 0; i < side * side; ++i) {
        rgba.push_back(static_cast<std::uint32_t>(i * 13 % 256) << 24 |
                       static_cast<std::uint32_t>(i * 7 % 256) << 16 |
                       static_cast<std::uint32_t>(i % 251) << 8 |
                       static_cast<std::uint32_t>(i / 256));
    }
    return rgba;
}

Bytes Dib32(int side) {
    test::DibLayout dib;
    dib.width = dib.height = side;
    dib.bitCount = 32;
    for (std::uint32_t p : Rgba(side)) {
        dib.pixels.push_back(p & 0xFFFFFF);
        dib.alpha.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    return test::MakeDib(dib);
}

// A 4-bit image with transparent pixels (mask over black): those become clear, the rest opaque.
Bytes Dib4WithMask() {
    test::DibLayout dib;
    dib.width = dib.height = 16;
    dib.bitCount = 4;
    for (int i = 0; i < 16; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 16);
        dib.palette.push_back(Rgb(v, 0, v / 2));  // index 0 black, so masked pixels are clear
    }
    for (int i = 0; i < 256; ++i) {
        const bool clear = i % 5 == 0;
        dib.pixels.push_back(clear ? 0u : static_cast<std::uint32_t>(1 + i % 15));
        dib.mask.push_back(clear ? 1 : 0);
    }
    return test::MakeDib(dib);
}

// What a written icon's image shows, read without the suite's readers (PNG entries decoded).
std::vector<test::PixelLook> EntryLooks(const Bytes& file) {
    const Bytes payload = test::EntryPayload(file, 0);
    if (IsPngSignature(ByteView(payload))) return PngLooks(payload);
    const auto pixels = test::ReadIconPixels(file);
    return pixels ? pixels->looks : std::vector<test::PixelLook>{};
}

// Icon to PNG and back, and PNG to icon and back: every pixel and alpha value stays.
TEST(PngConvert, OutAndInKeepEveryPixelAndAlpha) {
    struct Case {
        const char* name;
        Bytes source;  // an icon file, or a PNG
        const char* ending;
    } cases[] = {
        {"32-bit icon", test::MakeIconFile({{Dib32(32), 32, 32, 1, 32}}), ".ico"},
        {"4-bit icon with mask", test::MakeIconFile({{Dib4WithMask(), 16, 16, 1, 4}}), ".ico"},
        {"48 PNG", test::MakePngRgba(48, 48, Rgba(48)), ".png"},
        {"256 PNG", test::MakePngRgba(256, 256, Rgba(256)), ".png"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path in = dir / (std::string("in") + c.ending);
        test::WriteAll(in, c.source);
        const std::vector<test::PixelLook> want =
            std::string(c.ending) == ".png" ? PngLooks(c.source) : EntryLooks(c.source);

        const GloraRun toPng = Glora({"convert", in.string(), (dir / "a.png").string()});
        ASSERT_EQ(toPng.code, 0) << toPng.err;
        EXPECT_EQ(PngLooks(test::ReadAll(dir / "a.png")), want);

        const GloraRun toIco =
            Glora({"convert", (dir / "a.png").string(), (dir / "b.ico").string()});
        ASSERT_EQ(toIco.code, 0) << toIco.err;
        const Bytes ico = test::ReadAll(dir / "b.ico");
        EXPECT_EQ(EntryLooks(ico), want);
        // 256 x 256 goes in as PNG, as the pack stores it; smaller images as 32-bit bitmaps.
        EXPECT_EQ(IsPngSignature(ByteView(test::EntryPayload(ico, 0))),
                  std::string(c.name) == "256 PNG");

        ASSERT_EQ(Glora({"convert", (dir / "b.ico").string(), (dir / "c.png").string()}).code, 0);
        EXPECT_EQ(test::ReadAll(dir / "c.png"), test::ReadAll(dir / "a.png"));
    }
}

// Without --all the largest image; with it every image, named by size and depth.
TEST(PngConvert, AllWritesEveryImageByNumberedNames) {
    test::TempDir dir;
    test::DibLayout small;
    small.width = small.height = 16;
    small.bitCount = 24;
    small.pixels.assign(256, 0x102030);
    const Bytes file = test::MakeIconFile({{test::MakeDib(small), 16, 16, 1, 24},
                                           {Dib32(32), 32, 32, 1, 32},
                                           {Dib32(32), 32, 32, 1, 32}});
    test::WriteAll(dir / "app.ico", file);

    ASSERT_EQ(Glora({"convert", (dir / "app.ico").string(), (dir / "best.png").string()}).code, 0);
    EXPECT_EQ(PngLooks(test::ReadAll(dir / "best.png")).size(), 32u * 32u);

    const GloraRun all =
        Glora({"convert", (dir / "app.ico").string(), (dir / "app.png").string(), "--all"});
    ASSERT_EQ(all.code, 0) << all.err;
    for (const char* name : {"app-16x16-24.png", "app-32x32-32.png", "app-32x32-32-2.png"}) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "app.png"));
    EXPECT_EQ(NumberedPngPath("/t/x.png", 48, 48, 32, 1), fs::path("/t/x-48x48-32.png"));

    // An Xcursor's every frame of every size.
    test::WriteAll(dir / "watch",
                   test::XcursorFileBytes({test::SolidXcursorImage(24, 24, 0xFF112233, 1, 1, 40),
                                           test::SolidXcursorImage(24, 24, 0x80112233, 1, 1, 40),
                                           test::SolidXcursorImage(32, 32, 0xFF112233, 1, 1)}));
    ASSERT_EQ(Glora({"convert", (dir / "watch").string(), (dir / "w.png").string(), "--all"}).code,
              0);
    for (const char* name : {"w-24x24-32.png", "w-24x24-32-2.png", "w-32x32-32.png"}) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
}

TEST(PngConvert, RefusesWithTheFileAndTheReason) {
    test::TempDir dir;
    test::WriteAll(dir / "big.png", test::MakePngRgba(300, 20, std::vector<std::uint32_t>(6000)));
    test::WriteAll(dir / "ok.png", test::MakePngRgba(4, 4, std::vector<std::uint32_t>(16)));
    const GloraRun big = Glora({"convert", (dir / "big.png").string(), (dir / "x.ico").string()});
    EXPECT_EQ(big.code, 1);
    EXPECT_THAT(big.err, HasSubstr("big.png"));
    EXPECT_FALSE(fs::exists(dir / "x.ico"));
    const GloraRun second =
        Glora({"convert", (dir / "ok.png").string(), (dir / "x.ico").string(), "--image", "2"});
    EXPECT_EQ(second.code, 1);
    EXPECT_THAT(second.err, HasSubstr("no image 2"));
    EXPECT_EQ(Glora({"convert", (dir / "ok.png").string(), (dir / "x.ico").string(), "--all"}).code,
              2);
}

// Today's icon: list and convert take every image by number, the 256 PNG and the 32-bit ones
// with their alpha, and name the image that cannot be read with its reason.
TEST(PngConvert, ModernIconImagesByNumber) {
    test::TempDir dir;
    const std::string in = (dir / "modern.ico").string();
    test::WriteAll(in, test::MakeModernIcon());
    const GloraRun listed = Glora({"list", in});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr("005: 20 x 20 - True Color\n"));
    EXPECT_THAT(listed.out, HasSubstr("009: 256 x 256 - PNG\n010: unreadable\n"));
    EXPECT_EQ(Glora({"list", in, "--image", "10"}).out,
              "010: unreadable (the image data does not decode)\n");

    const struct {
        int number;
        int size;
    } images[] = {{5, 20}, {8, 96}, {9, 256}};
    for (const auto& c : images) {
        SCOPED_TRACE(c.number);
        const std::string number = std::to_string(c.number);
        ASSERT_EQ(Glora({"convert", in, (dir / "o.png").string(), "--image", number}).code, 0);
        ASSERT_EQ(Glora({"convert", in, (dir / "o.ico").string(), "--image", number}).code, 0);
        const AlphaImage soft = test::MakeSoftImage(c.size, c.size);
        IconFileImages back;
        ASSERT_EQ(OpenIconImagesFile(dir / "o.ico", back), IconOpenError::kNone);
        ASSERT_EQ(back.Images.size(), 1u);
        EXPECT_EQ(back.Images[0].IsPng, c.size == 256);
        EXPECT_EQ(back.Images[0].Argb.alpha, soft.alpha);
        ASSERT_EQ(OpenIconImagesFile(dir / "o.png", back), IconOpenError::kNone);
        EXPECT_EQ(back.Images[0].Argb.alpha, soft.alpha);
        EXPECT_EQ(back.Images[0].Argb.color, soft.color);
    }
    const GloraRun bad = Glora({"convert", in, (dir / "x.ico").string(), "--image", "10"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_THAT(bad.err, HasSubstr("image 10"));
    EXPECT_FALSE(fs::exists(dir / "x.ico"));
}

}  // namespace
}  // namespace glora
