/*
 * Checks the ANI writer against exact expected bytes. One file of two odd and even frames is built
 * field by field; offsets are checked in a larger file; a file with a sequence and rates is read
 * back through the suite's own parser; and a table pins how interval text parses and which display
 * rate it gives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codec/ani_writer.h"
#include "platform/icons/ani_file.h"
#include "testing/codec_fixtures.h"

namespace glora {
namespace {

using test::Bytes;
using test::U32At;

void Put(Bytes& b, std::string_view s) {
    b.insert(b.end(), s.begin(), s.end());
}
// Writes a 32-bit value least significant byte first, as RIFF stores it.
void Put(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

TEST(AniWriter, TwoFramesLaidOutByteForByte) {
    AniContent content;
    content.frames = {Bytes{'a', 'b', 'c', 'd', 'e'}, Bytes{'w', 'x', 'y', 'z'}};
    content.displayRate = 6;
    content.title = "walk";

    Bytes expected;
    Put(expected, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: 198 - 8 = 190.
    Put(expected, 190u);
    Put(expected, "ACON");
    Put(expected, "anih");
    // The chunk size and then the header's own size (36 each), 2 frames, 2 steps, four zero
    // fields, rate 6 and flags 1.
    for (std::uint32_t v : {36u, 36u, 2u, 2u, 0u, 0u, 0u, 0u, 6u, 1u}) Put(expected, v);
    ASSERT_EQ(expected.size(), 56u);
    Put(expected, "LIST");
    Put(expected, 96u);
    Put(expected, "INFO");
    Put(expected, "INAM");
    // The name field is 62 bytes: "walk" and 58 zeros.
    Put(expected, 62u);
    Put(expected, "walk");
    expected.resize(expected.size() + 58, 0);
    Put(expected, "IART");
    Put(expected, 14u);
    Put(expected, "Glyphoramont ");
    expected.push_back(0);
    ASSERT_EQ(expected.size(), 160u);
    Put(expected, "LIST");
    // "fram" (4), then the first frame's header, 5 bytes and a pad (14), then the second frame's
    // header and 4 bytes (12): 30 in all.
    Put(expected, 30u);
    Put(expected, "fram");
    Put(expected, "icon");
    Put(expected, 5u);
    Put(expected, "abcde");
    expected.push_back(0);  // pad after the odd frame, not in its size
    Put(expected, "icon");
    Put(expected, 4u);
    Put(expected, "wxyz");

    EXPECT_EQ(EncodeAniFile(content), expected);
}

TEST(AniWriter, SizesOfTwoEvenFrames) {
    AniContent content;
    content.frames = {Bytes(326, 1), Bytes(766, 2)};
    content.displayRate = 6;
    const Bytes file = EncodeAniFile(content);
    // 160 bytes of headers, 8 for the frame list's header, then 4 + (8 + 326) + (8 + 766) = 1112
    // bytes: 1280 in total.
    ASSERT_EQ(file.size(), 1280u);
    EXPECT_EQ(U32At(file, 4), 1272u);
    EXPECT_EQ(U32At(file, 164), 1112u);
    EXPECT_EQ(U32At(file, 8 + 4 + 8 + 28), 6u);  // anih display rate
    // Offset 180 is the first byte of the first frame: the frame list starts at 160, and its
    // header, "fram" and the first "icon" header take 20 bytes.
    EXPECT_EQ(file[180], 1);
    EXPECT_EQ(file[179 + 326], 1);
    // 326 is even, so the second frame's header follows with no pad byte.
    EXPECT_EQ(U32At(file, 180 + 326), 0x6E6F6369u);  // "icon"
}

TEST(AniWriter, RatesAndSequenceAreReadBackAsSteps) {
    AniContent content;
    content.frames = {Bytes(7, 1), Bytes(9, 2)};
    content.displayRate = 6;
    content.sequence = {0, 1, 0};
    content.rates = {3, 12, 30};
    content.title = std::string(80, 't');  // cut to its field
    const Bytes file = EncodeAniFile(content);
    // Offset 52 is the anih flags field, 32 bytes into the body after the 12-byte RIFF header and
    // the 8-byte chunk header.
    EXPECT_EQ(U32At(file, 12 + 8 + 32), 3u);  // icon frames, with a sequence
    EXPECT_EQ(U32At(file, 4), file.size() - 8);

    // Our own reader walks every chunk; the odd frames' pad bytes are where it expects them.
    AniFile read;
    ASSERT_TRUE(ParseAniFile(ByteView(file), read));
    EXPECT_EQ(read.declaredFrames, 2u);
    // The name field holds 62 bytes including its terminating zero, so an 80-character title keeps
    // 61.
    EXPECT_EQ(read.title, std::string(61, 't'));
    EXPECT_EQ(read.artist, "Glyphoramont ");
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[1].frame, 1);
    EXPECT_EQ(read.steps[2].jiffies, 30);
}

TEST(AniWriter, IntervalTextAndDisplayRate) {
    struct Case {
        const char* text;
        std::optional<int> ms;
        int rate;  // when ms is given
    };
    // Accepted intervals run from 1 to 32767 ms, and fractions round to the nearest whole ms. The
    // expected rates are ms × 60 / 1000 rounded to the nearest, halves to even (25 → 1.5 → 2, 75 →
    // 4.5 → 4), and never below 1 (1 → 0.06 → 1).
    const Case cases[] = {
        {"abc", std::nullopt, 0},
        {"1e12", std::nullopt, 0},
        {"-50", std::nullopt, 0},
        {"0", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"inf", std::nullopt, 0},
        {"0x10", std::nullopt, 0},
        {"32768", std::nullopt, 0},
        {"100", 100, 6},
        {" 100 ", 100, 6},
        {"32767", 32767, 1966},
        {"1", 1, 1},
        {"25", 25, 2},
        {"75", 75, 4},
        {"100.5", 100, 6},
        {"1e2", 100, 6},
        {"+16.7", 17, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIntervalText(c.text), c.ms) << '"' << c.text << '"';
        if (c.ms) {
            EXPECT_EQ(DisplayRateForInterval(*c.ms), c.rate) << c.text;
        }
    }
}

}  // namespace
}  // namespace glora
