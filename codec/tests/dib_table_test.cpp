// One table of DIB payloads run through every reader that decodes them: the platform's payload
// decoder, the icon-file parser feeding it, and the codec's decode of a chosen image.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "codec/icon_reader.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_file.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"

namespace glora {
namespace {

struct DibCase {
    std::string name;
    int side;
    int bits;
    int paletteEntries;  // stored and given as biClrUsed when below the full palette
    std::uint32_t headerSize = 40;
    bool topDown = false;
    enum Alpha { kNoAlpha, kSomeAlpha, kZeroAlpha } alpha = kNoAlpha;
    // Bytes cut from the end of the payload, and the platform's reason for refusing it.
    std::size_t cut = 0;
    std::string truncatedReason = {};
};

void PrintTo(const DibCase& c, std::ostream* os) {
    *os << c.name;
}

// The palette's entry 0 is black, so bytes a short file lacks read as black in the codec.
Color PaletteEntry(int i) {
    return i == 0 ? kBlack
                  : Rgb(static_cast<std::uint8_t>(i * 37), 200, static_cast<std::uint8_t>(255 - i));
}

struct Built {
    test::Bytes payload;
    std::vector<Color> color;  // expected colour plane, top row first
    std::vector<bool> transparent;
    int presentRows = 0;  // rows of the colour plane whose bytes the payload holds, from the top
};

Built Build(const DibCase& c) {
    test::DibLayout s;
    s.width = s.height = c.side;
    s.bitCount = c.bits;
    s.topDown = c.topDown;
    s.headerSize = c.headerSize;
    const int full = c.bits <= 8 ? 1 << c.bits : 0;
    for (int i = 0; i < c.paletteEntries; ++i) s.palette.push_back(PaletteEntry(i));
    if (c.paletteEntries != full) s.clrUsed = static_cast<std::uint32_t>(c.paletteEntries);
    Built b;
    const int n = c.side * c.side;
    for (int i = 0; i < n; ++i) {
        const int x = i % c.side, y = i / c.side;
        std::uint32_t v = 0;
        Color expect = kBlack;
        if (c.bits <= 8) {
            // Every index the depth can hold, those past a short palette included (black).
            v = static_cast<std::uint32_t>((x * 7 + y * 3) % (1 << c.bits));
            expect = v < static_cast<std::uint32_t>(c.paletteEntries)
                         ? PaletteEntry(static_cast<int>(v))
                         : kBlack;
        } else {
            v = Rgb(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 77);
            expect = v;
        }
        s.pixels.push_back(v);
        const bool maskBit = (x + 2 * y) % 5 == 0;
        s.mask.push_back(maskBit ? 1 : 0);
        bool transparent = maskBit;
        if (c.alpha == DibCase::kSomeAlpha) {
            // Alpha decides, and a pixel it hides is drawn black.
            const std::uint8_t a = static_cast<std::uint8_t>((x * 16 + y) % 256);
            s.alpha.push_back(a);
            transparent = a < 128;
            if (transparent) expect = kBlack;
        } else if (c.alpha == DibCase::kZeroAlpha) {
            s.alpha.push_back(0);
        }
        b.color.push_back(expect);
        b.transparent.push_back(transparent);
    }
    b.payload = test::MakeDib(s);
    b.payload.resize(b.payload.size() - c.cut);
    const std::size_t xorRow = (static_cast<std::size_t>(c.side) * c.bits + 31) / 32 * 4;
    const std::size_t pixelsAt = c.headerSize + 4u * c.paletteEntries;
    const std::size_t rowsInFile =
        b.payload.size() > pixelsAt
            ? std::min<std::size_t>((b.payload.size() - pixelsAt) / xorRow, c.side)
            : 0;
    b.presentRows = static_cast<int>(rowsInFile);
    return b;
}

void ExpectPlanes(const DibCase& c, const Built& b, const Surface& color, const Surface& mask,
                  const std::string& reader) {
    ASSERT_EQ(color.Width(), c.side) << reader;
    ASSERT_EQ(mask.Height(), c.side) << reader;
    int wrong = 0;
    for (int y = 0; y < c.side; ++y)
        for (int x = 0; x < c.side; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * c.side + x;
            // Rows the file lacks (a truncated payload read by the codec) are black and opaque.
            const int fileRow = c.topDown ? y : c.side - 1 - y;
            const bool present = fileRow < b.presentRows;
            const Color wantColor = present ? b.color[i] : kBlack;
            const Color wantMask = c.cut == 0 && b.transparent[i] ? kWhite : kBlack;
            if (color.GetPixel(x, y) != wantColor || mask.GetPixel(x, y) != wantMask) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << reader << ": pixels differing from the table";
}

class DibTableTest : public ::testing::TestWithParam<DibCase> {};

TEST_P(DibTableTest, EveryReaderDecodesTheSamePixels) {
    const DibCase& c = GetParam();
    const Built b = Build(c);
    const test::Bytes file = test::OneEntryFile(b.payload, c.side);

    // The platform's payload decoder, straight and through the icon-file parser.
    DecodedImage decoded;
    PixelBudget budget;
    const Status direct =
        DecodeIconPayload(ByteView(b.payload.data(), b.payload.size()), decoded, budget);
    IconGroup group;
    ASSERT_TRUE(ParseIconFile(ByteView(file.data(), file.size()), group).ok);
    ASSERT_EQ(group.entries.size(), 1u);
    DecodedImage parsed;
    const Status viaFile = DecodeIconEntry(group.entries[0], parsed);
    if (c.cut != 0) {
        EXPECT_FALSE(direct.ok);
        EXPECT_EQ(direct.reason, c.truncatedReason);
        EXPECT_EQ(viaFile.reason, c.truncatedReason);
    } else {
        ASSERT_TRUE(direct.ok) << direct.reason;
        ASSERT_TRUE(viaFile.ok) << viaFile.reason;
        EXPECT_EQ(decoded.bitCount, c.bits);
        Surface color, mask;
        SplitIconPlanes(decoded, color, mask);
        ExpectPlanes(c, b, color, mask, "payload decoder");
        SplitIconPlanes(parsed, color, mask);
        ExpectPlanes(c, b, color, mask, "icon file");
    }

    // The codec decodes what a short file holds; at 32 bits it hands the payload to the
    // platform, which refuses a short one.
    CodecState state;
    state.ChosenFormat = {0, c.bits, c.side, c.side};
    NullMessageSink quiet;
    const bool codec = DecodeIconImage(state, ByteView(file.data(), file.size()), quiet);
    if (c.cut != 0 && c.bits == 32) {
        EXPECT_FALSE(codec);
    } else {
        ASSERT_TRUE(codec && state.DecodedColor && state.DecodedMask);
        ExpectPlanes(c, b, *state.DecodedColor, *state.DecodedMask, "codec");
    }
}

const DibCase kCases[] = {
    {"Mono16", 16, 1, 2},
    {"Mono48OddPalette", 48, 1, 1},
    {"Nibble32", 32, 4, 16},
    {"Nibble16ShortPalette", 16, 4, 3},
    {"Nibble16Header108", 16, 4, 16, 108},
    {"Byte48", 48, 8, 256},
    {"Byte32ShortPalette", 32, 8, 5},
    {"Byte32Header124TopDown", 32, 8, 256, 124, true},
    {"Rgb16", 16, 24, 0},
    {"Rgb48TopDown", 48, 24, 0, 40, true},
    {"Rgba32", 32, 32, 0, 40, false, DibCase::kSomeAlpha},
    {"Rgba48ZeroAlphaMaskDecides", 48, 32, 0, 40, false, DibCase::kZeroAlpha},
    {"Byte16CutInRows", 16, 8, 256, 40, false, DibCase::kNoAlpha, 64 + 16 * 7,
     "image data truncated"},
    {"Nibble32CutInPalette", 32, 4, 16, 40, false, DibCase::kNoAlpha, 128 + 512 + 10,
     "palette truncated"},
    {"Rgb32TopDownCut", 32, 24, 0, 40, true, DibCase::kNoAlpha, 128 + 96 * 3,
     "image data truncated"},
    {"Rgba16Cut", 16, 32, 0, 40, false, DibCase::kSomeAlpha, 64 + 64 * 2, "image data truncated"},
};

INSTANTIATE_TEST_SUITE_P(Payloads, DibTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace glora
