/*
 * Checks the ICO and CUR directory parser against files built in memory by the test writer.
 * ParseIconFile copies each entry's payload into the IconGroup. ReadIconFileInPlace leaves each
 * entry's data empty and views the file's own bytes, and the two must agree. Cursor hot spots come
 * from the directory, malformed headers are refused, and counts are capped by the bytes present.
 * Payload spans are clamped to the file, and a per-file allowance keeps aliased entries from
 * multiplying copies and decoded pixels.
 */
#include "platform/icons/icon_file.h"

#include <gtest/gtest.h>

#include "platform/icons/icon_decoder.h"
#include "platform/icons/loaded_icon.h"
#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

// Wraps owned bytes in a ByteView; g is filled in place, and the returned Status's ok field says
// whether parsing succeeded.
Status Parse(const Bytes& b, IconGroup& g) {
    return ParseIconFile(ByteView(b.data(), b.size()), g);
}

// Two DIBs of different depths and a PNG come back in directory order, each with exactly its own
// payload bytes.
TEST(IconFileTest, ReadsEveryEntryWithItsPayload) {
    const Bytes small = SolidDib(16, kWhite, 24);
    const Bytes big = SolidDib(32, kWhite, 32);
    const Bytes png = MakePngRgba(1, 1, {0xFFFFFFFFu});
    const Bytes file =
        MakeIconFile({{small, 16, 16, 1, 24}, {big, 32, 32, 1, 32}, {png, 256, 256, 1, 32}});
    IconGroup g;
    ASSERT_TRUE(Parse(file, g).ok);
    EXPECT_FALSE(g.isCursor);
    ASSERT_EQ(g.entries.size(), 3u);
    EXPECT_EQ(g.entries[0].data, small);
    EXPECT_EQ(g.entries[1].data, big);
    EXPECT_EQ(g.entries[1].bitCount, 32);
    EXPECT_EQ(g.entries[2].width, 256);  // 0 in the directory
    EXPECT_EQ(g.entries[2].height, 256);
    EXPECT_EQ(g.entries[2].data, png);
}

// Read in place, an entry holds no copy: its payload is the file's own bytes, clamped and
// measured as the copying parse does, and a cursor's depth still comes from its header.
TEST(IconFileTest, InPlaceEntriesViewTheSamePayloadsInTheFile) {
    // In a cursor file the planes and bit-count fields hold the hot spot, so these entries claim
    // (3, 4) and (1, 1) while their DIBs are 24- and 8-bit.
    const Bytes file = MakeIconFile(
        {{SolidDib(16, kWhite, 24), 16, 16, 3, 4}, {SolidDib(32, kWhite, 8), 32, 32, 1, 1}},
        /*cursor=*/true);
    const Bytes cut(file.begin(), file.end() - 10);  // the last payload runs past the end
    for (const Bytes* bytes : {&file, &cut}) {
        IconGroup copied, inPlace;
        ASSERT_TRUE(Parse(*bytes, copied).ok);
        ASSERT_TRUE(ReadIconFileInPlace(ByteView(bytes->data(), bytes->size()), inPlace).ok);
        ASSERT_EQ(inPlace.entries.size(), copied.entries.size());
        for (std::size_t i = 0; i < copied.entries.size(); ++i) {
            const IconEntry& e = inPlace.entries[i];
            EXPECT_TRUE(e.data.empty());
            // The payload pointer lies inside the file buffer, so the entry views the file rather
            // than a copy.
            EXPECT_GE(e.Payload().Data(), bytes->data());
            EXPECT_EQ(Bytes(e.Payload().Data(), e.Payload().Data() + e.Payload().Size()),
                      copied.entries[i].data);
            EXPECT_EQ(e.bitCount, copied.entries[i].bitCount);
            EXPECT_EQ(e.hotspotX, copied.entries[i].hotspotX);
        }
    }
}

// Planes (7) and bit count (9) become hotspotX and hotspotY; the depth, 4, is read from the DIB
// header instead.
TEST(IconFileTest, CursorHotSpotComesFromPlanesAndBitCount) {
    const Bytes file = MakeIconFile({{SolidDib(32, kWhite, 4), 32, 32, 7, 9}}, true);
    IconGroup g;
    ASSERT_TRUE(Parse(file, g).ok);
    EXPECT_TRUE(g.isCursor);
    ASSERT_EQ(g.entries.size(), 1u);
    EXPECT_EQ(g.entries[0].hotspotX, 7);
    EXPECT_EQ(g.entries[0].hotspotY, 9);
    EXPECT_EQ(g.entries[0].bitCount, 4);  // from the payload
}

// Each case changes one byte of a valid one-entry file: byte 0 is reserved, byte 2 the type, byte
// 4 the count. Twenty-one bytes stop one short of the 6-byte header plus one 16-byte line.
TEST(IconFileTest, BadDirectoriesAreRefused) {
    Bytes good = MakeIconFile({{SolidDib(16, kWhite), 16, 16, 1, 24}});
    auto with = [&](std::size_t at, std::uint8_t v) {
        Bytes b = good;
        b[at] = v;
        return b;
    };
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"five bytes", Bytes(good.begin(), good.begin() + 5)},
        {"reserved not 0", with(0, 1)},
        {"type 0", with(2, 0)},
        {"type 3", with(2, 3)},
        {"count 0", with(4, 0)},
        {"directory cut", Bytes(good.begin(), good.begin() + 21)},
    };
    for (const auto& c : cases) {
        IconGroup g;
        EXPECT_FALSE(Parse(c.bytes, g).ok) << c.name;
    }
}

TEST(IconFileTest, CountIsCappedByTheBytesPresent) {
    // 65535 entries claimed, one present: the 22-byte shape.
    Bytes b = MakeIconFile({{SolidDib(16, kWhite), 16, 16, 1, 24}});
    b[4] = b[5] = 0xFF;
    IconGroup g;
    ASSERT_TRUE(Parse(b, g).ok);
    EXPECT_EQ(g.entries.size(), (b.size() - 6) / 16);  // the payload's bytes read as entries
    // Cut to exactly one line, the count caps at 1; that entry's payload lies wholly past the end,
    // so it is kept empty rather than refused.
    b.resize(22);
    ASSERT_TRUE(Parse(b, g).ok);
    EXPECT_EQ(g.entries.size(), 1u);
    EXPECT_TRUE(g.entries[0].data.empty());
}

// Where a case sets only one of size and offset, the other is -1. A span past the end or wrapping
// 32 bits yields nothing. A size of zero, too small or all ones gives way to the DIB header's own
// size. Offset 2 is honoured and clamped to the 10 bytes declared.
TEST(IconFileTest, PayloadSpansAreClampedToTheFile) {
    const Bytes dib = SolidDib(16, kWhite);
    struct Case {
        const char* name;
        std::int64_t size, offset;
        std::size_t expected;
    } cases[] = {
        {"offset past the end", -1, 0x10000, 0},
        {"offset + size wraps", 0x200, 0xFFFFFF00, 0},
        {"size 0xFFFFFFFF", 0xFFFFFFFF, -1, dib.size()},
        {"size 0: the header's own size", 0, -1, dib.size()},
        {"size too small: the header's own size", 100, -1, dib.size()},
        {"offset inside the directory", 10, 2, 10},
    };
    for (const Case& c : cases) {
        EntrySpec e{dib, 16, 16, 1, 24};
        e.sizeOverride = c.size;
        e.offsetOverride = c.offset;
        IconGroup g;
        ASSERT_TRUE(Parse(MakeIconFile({e}), g).ok) << c.name;
        EXPECT_EQ(g.entries[0].data.size(), c.expected) << c.name;
        DecodedImage img;
        if (c.expected != dib.size()) {
            EXPECT_FALSE(DecodeIconEntry(g.entries[0], img).ok) << c.name;
        }
    }
}

TEST(IconFileTest, AliasedEntriesAreBoundedInEntriesBytesAndPixels) {
    // Thousands of entries aliasing one 256 x 256 image.
    const Bytes dib = SolidDib(256, kWhite, 32);
    // The specs carry no payload; the loop below points all 3000 lines at the one DIB appended
    // after the directory.
    std::vector<EntrySpec> entries(3000, EntrySpec{{}, 256, 256, 1, 32});
    Bytes file = MakeIconFile(entries);
    const auto offset = static_cast<std::uint32_t>(file.size());
    file.insert(file.end(), dib.begin(), dib.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Lines follow the 6-byte header at 16 bytes each; bytes 8 to 11 hold the size and 12 to
        // 15 the offset, least significant first.
        const std::size_t at = 6 + 16 * i;
        for (int k = 0; k < 4; ++k) {
            file[at + 8 + k] = static_cast<std::uint8_t>(dib.size() >> (8 * k));
            file[at + 12 + k] = static_cast<std::uint8_t>(offset >> (8 * k));
        }
    }
    IconGroup g;
    ASSERT_TRUE(Parse(file, g).ok);
    EXPECT_LE(g.entries.size(), static_cast<std::size_t>(kMaxEntriesPerGroup));
    std::uint64_t copied = 0;
    for (const IconEntry& e : g.entries) copied += e.data.size();
    // Copies are bounded by a small multiple of the file's size.
    EXPECT_LE(copied + g.entries.size() * kEntryCostBytes, IconFileCopyAllowance(file.size()));
    // Each kept entry copies the whole 256 x 256 DIB, so few fit before allowanceReached is set.
    EXPECT_LT(g.entries.size(), 30u);
    EXPECT_TRUE(g.allowanceReached);

    // One budget spans all entries; each kept entry must still decode within the per-file pixel
    // limit.
    PixelBudget budget;
    int decoded = 0;
    for (const IconEntry& e : g.entries) {
        DecodedImage img;
        if (DecodeIconEntry(e, img, budget).ok) ++decoded;
    }
    EXPECT_EQ(static_cast<std::uint64_t>(decoded), g.entries.size());
    EXPECT_LE(static_cast<std::uint64_t>(decoded), kMaxDecodedPixelsPerFile / (256 * 256));
}

}  // namespace
}  // namespace glora
