/*
 * Checks the slot arithmetic and the byte layout Tierset::Encode writes. Also checks that PackList
 * encodes slot-only images identically and that Put replaces by slot. ReadSlotImage's rules are
 * tested on TierIcon files whose directory or bitmap header fields are patched at fixed offsets.
 */
#include <gtest/gtest.h>

#include "testing/codec_fixtures.h"
#include "testing/tier_fixtures.h"
#include "tierset/model/pack_list.h"
#include "tierset/model/slot_image.h"
#include "tierset/model/tier_slots.h"
#include "tierset/model/tierset.h"

namespace glora {
namespace {

using test::Bytes;
using test::PutU16;
using test::PutU32;
using test::TierIcon;
using test::U16At;
using test::U32At;

TEST(TierSlots, SizeDepthAndDataSizeOfEverySlot) {
    struct Row {
        int slot, size, bits, bytes;
    };
    // Slot 0 is 40 header bytes + 8 palette bytes + 16 rows x 4 bytes of colour + 16 rows x 4
    // bytes of mask = 176. Slot 11 is 40 + 48 x 48 x 3 + 48 rows x 8 mask bytes = 7336.
    const Row rows[] = {{0, 16, 1, 176},  {1, 32, 1, 304},  {2, 48, 1, 816},    {3, 16, 4, 296},
                        {4, 32, 4, 744},  {5, 48, 4, 1640}, {6, 16, 8, 1384},   {7, 32, 8, 2216},
                        {8, 48, 8, 3752}, {9, 16, 24, 872}, {10, 32, 24, 3240}, {11, 48, 24, 7336}};
    for (const Row& r : rows) {
        EXPECT_EQ(TierSlotFor(r.size, r.bits), r.slot);
        EXPECT_EQ(TierSlotSize(r.slot), r.size);
        EXPECT_EQ(TierSlotBitCount(r.slot), r.bits);
        EXPECT_EQ(TierSlotDataSize(r.slot), r.bytes) << "slot " << r.slot;
    }
    // 24 pixels has no size step and 32 bits no depth step, so neither pair has a slot.
    EXPECT_EQ(TierSlotFor(24, 4), -1);
    EXPECT_EQ(TierSlotFor(32, 32), -1);
}

SlotImage SlotOf(const Bytes& file, int index = 0) {
    SlotImage image;
    const auto refusal = ReadSlotImage(ByteView(file), index, image);
    // gtest evaluates the streamed Reason only when the assertion fails, that is, when a refusal
    // exists.
    EXPECT_FALSE(refusal) << refusal->Reason;
    return image;
}

TEST(Tierset, TwoSlotsAreWrittenLargestFirstBehindTheirDirectory) {
    const Bytes mono16 = TierIcon(16, 2);
    const Bytes true48 = TierIcon(48, -1);
    Tierset tierset;
    // Put in ascending slot order, yet encoded largest first.
    tierset.Put(SlotOf(mono16));
    tierset.Put(SlotOf(true48));
    const Bytes file = tierset.Encode();

    ASSERT_EQ(file.size(), 7550u);
    // Reserved 0, type 1 (icon), two entries.
    EXPECT_EQ(U16At(file, 0), 0);
    EXPECT_EQ(U16At(file, 2), 1);
    EXPECT_EQ(U16At(file, 4), 2);
    // Entry 0: 48 x 48 true colour; entry 1: 16 x 16 monochrome.
    const Bytes entry0 = {48, 48, 0, 0, 1, 0, 24, 0, 0xA8, 0x1C, 0, 0, 38, 0, 0, 0};
    const Bytes entry1 = {16, 16, 2, 0, 1, 0, 1, 0, 176, 0, 0, 0, 0xCE, 0x1C, 0, 0};
    EXPECT_EQ(Bytes(file.begin() + 6, file.begin() + 22), entry0);
    EXPECT_EQ(Bytes(file.begin() + 22, file.begin() + 38), entry1);
    // The second image starts after the 38-byte directory and the 7336 bytes of slot 11: 38 + 7336
    // = 7374.
    EXPECT_EQ(U32At(file, 34), 7374u);
    // The data are the sources' own bytes, from their bitmap headers on.
    EXPECT_EQ(Bytes(file.begin() + 38, file.begin() + 7374),
              Bytes(true48.begin() + 22, true48.begin() + 22 + 7336));
    EXPECT_EQ(Bytes(file.begin() + 7374, file.end()),
              Bytes(mono16.begin() + 22, mono16.begin() + 22 + 176));
}

TEST(Tierset, TheCommandLineListWritesSlotImagesAsTheWindowDoes) {
    // glora pack and tierpack must make the same file from the same slot images.
    Tierset tierset;
    PackList pack;
    // Added in mixed order. Equal output means both writers order the slots the same way.
    for (auto [size, colors] : {std::pair{32, 16}, {16, -1}, {48, 2}, {16, 256}}) {
        const Bytes file = TierIcon(size, colors);
        tierset.Put(SlotOf(file));
        PackImage image;
        ASSERT_FALSE(ReadPackImage(ByteView(file), 0, image));
        ASSERT_FALSE(pack.Put(image));
    }
    EXPECT_EQ(pack.Encode(), tierset.Encode());
}

TEST(Tierset, PutReplacesTheImageOfItsSlot) {
    Tierset tierset;
    tierset.Put(SlotOf(TierIcon(32, 16, 1)));
    const SlotImage second = SlotOf(TierIcon(32, 16, 2));
    // A second image of slot 4 replaces the first instead of adding a slot.
    tierset.Put(second);
    EXPECT_EQ(tierset.UsedCount(), 1);
    ASSERT_TRUE(tierset.IsUsed(4));
    EXPECT_EQ(tierset.Slot(4)->Data, second.Data);
}

TEST(SlotImage, SizeDepthAndDataComeFromTheChosenEntry) {
    // A file of three images; the third is taken whole, whatever the others are.
    const Bytes file = test::JoinIconFiles({TierIcon(16, 2), TierIcon(48, 256), TierIcon(32, 16)});
    const SlotImage image = SlotOf(file, 2);
    EXPECT_EQ(image.Slot, 4);
    EXPECT_EQ(image.Data.size(), 744u);
    // Entry 2 starts at 6 + 16 x 2, and its image offset field is 12 bytes into it.
    const std::uint32_t offset = U32At(file, 6 + 16 * 2 + 12);
    EXPECT_EQ(image.Data, Bytes(file.begin() + offset, file.begin() + offset + 744));
}

TEST(SlotImage, ACursorsDepthComesFromItsBitmapHeader) {
    // A cursor's entry holds the hot spot where an icon's holds planes and bit count.
    Bytes cursor = TierIcon(32, 16);
    // Type 2 makes it a cursor. The entry fields at 4 and 6 are overwritten as hot-spot values
    // would be; the depth still comes from the bitmap header.
    PutU16(cursor, 2, 2);
    PutU16(cursor, 6 + 4, 5);
    PutU16(cursor, 6 + 6, 8);
    const SlotImage image = SlotOf(cursor);
    EXPECT_EQ(image.Slot, 4);
    EXPECT_EQ(image.Entry.wPlanes, 1);
    EXPECT_EQ(image.Entry.wBitCount, 4);
}

TEST(SlotImage, RefusesWhatDoesNotFitASlot) {
    const Bytes good = TierIcon(32, 16);
    // Relative to this header, width is at +4, height at +8, bit count at +14, compression at +16
    // and colours used at +32.
    const std::uint32_t at = U32At(good, 18);  // the bitmap header
    auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    const Bytes png = [] {
        // A one-entry directory of 22 bytes, whose entry points at offset 22 with a 12-byte
        // payload that begins with the PNG signature.
        Bytes b(6 + 16, 0);
        PutU16(b, 2, 1);
        PutU16(b, 4, 1);
        const Bytes sig = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13};
        PutU32(b, 6 + 8, static_cast<std::uint32_t>(sig.size()));
        PutU32(b, 6 + 12, 22);
        b.insert(b.end(), sig.begin(), sig.end());
        return b;
    }();
    struct Case {
        const char* name;
        Bytes file;
        int text;
    };
    // "entry shorter" sets the first entry's byte count (at 14) to 700, below slot 4's 744.
    // "offset past the end" moves its image offset (at 18) beyond the file.
    const Case cases[] = {
        {"not an icon", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0}, 140},
        {"file cut inside the image", Bytes(good.begin(), good.end() - 10), 140},
        {"entry shorter than the layout", with([](Bytes& b) { PutU32(b, 14, 700); }), 140},
        {"offset past the end", with([](Bytes& b) { PutU32(b, 18, 5000); }), 140},
        {"PNG entry", png, 140},
        {"32 bits", with([&](Bytes& b) { PutU16(b, at + 14, 32); }), 140},
        {"2 bits", with([&](Bytes& b) { PutU16(b, at + 14, 2); }), 140},
        {"RLE compressed", with([&](Bytes& b) { PutU32(b, at + 16, 2); }), 140},
        {"short palette", with([&](Bytes& b) { PutU32(b, at + 32, 3); }), 140},
        {"24 x 24", with([&](Bytes& b) { PutU32(b, at + 4, 24), PutU32(b, at + 8, 48); }), 132},
        {"not square", with([&](Bytes& b) { PutU32(b, at + 8, 32); }), 132},
        {"top-down", with([&](Bytes& b) { PutU32(b, at + 8, static_cast<std::uint32_t>(-64)); }),
         132},
    };
    for (const Case& c : cases) {
        SlotImage image;
        const auto refusal = ReadSlotImage(ByteView(c.file), 0, image);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->TextNumber, c.text) << c.name;
        EXPECT_FALSE(refusal->Reason.empty()) << c.name;
        // Every refusal leaves the output empty, because ReadSlotImage resets it first.
        EXPECT_TRUE(image.Data.empty()) << c.name;
    }
}

}  // namespace
}  // namespace glora
