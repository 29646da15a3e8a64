/*
 * Builds icon files in memory with EncodeIconFile, then patches single header fields with PutU16
 * and PutU32 to check IsIconFile, GetIconCount, DecodeIconImage and LoadSingleIcon.
 * DecodeIconImage reads the entry that state.ChosenFormat names and leaves DecodedMask and
 * DecodedColor in the state; LoadSingleIcon fills a LoadedPicture instead. Failures go to a
 * RecordingMessageSink, whose messages are compared by text number, suffix and icon. Offsets
 * follow the file layout: a 6-byte directory, 16-byte entries, and for a one-image file a 40-byte
 * header at 22.
 */
#include <gtest/gtest.h>

#include <random>

#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"

namespace glora {
namespace {

using test::Bytes;
using Message = test::RecordingMessageSink::Message;

// A one-image 4-bit icon with a size x size mask and picture; its image data starts at offset 22.
Bytes SixteenColourIcon(int size) {
    CodecState state;
    return EncodeIconFile(state, test::MakeMask(size), test::MakePicture(size, 16), 16);
}

// A one-image icon whose header says 32 bits: colours BGRA, then the AND rows.
Bytes ThirtyTwoBitIcon(int size, std::uint8_t alphaOfFirst, std::uint8_t alphaOfRest) {
    Bytes file = SixteenColourIcon(size);
    // Keeps only the directory, the entry and the 40-byte header, then sets biBitCount (header
    // offset 14) to 32.
    file.resize(22 + 40);
    test::PutU16(file, 22 + 14, 32);
    // Colour rows are stored bottom-up, so i = 0 is the bottom-left pixel; i = 1 writes blue 1,
    // green 2, red 3, which reads back as Rgb(3, 2, 1).
    for (int i = 0; i < size * size; ++i) {
        file.push_back(static_cast<std::uint8_t>(i));      // blue
        file.push_back(static_cast<std::uint8_t>(i + 1));  // green
        file.push_back(static_cast<std::uint8_t>(i + 2));  // red
        file.push_back(i == 0 ? alphaOfFirst : alphaOfRest);
    }
    // AND rows are padded to 4 bytes, (size + 31) / 32 * 4 per row, so 4 bytes for 16 or 32
    // pixels; all zero means opaque.
    file.resize(file.size() + static_cast<std::size_t>((size + 31) / 32 * 4 * size), 0);
    // dwBytesInRes (entry offset 8) becomes everything after the 22-byte prefix; for size 32 that
    // is 40 + 4096 + 128 = 4264.
    test::PutU32(file, 6 + 8, static_cast<std::uint32_t>(file.size() - 22));
    return file;
}

TEST(IsIconFile, ChecksTheDirectoryAndFirstEntry) {
    const Bytes good = SixteenColourIcon(16);
    struct Case {
        const char* name;
        std::size_t at;
        int width;  // 1, 2 or 4 bytes
        std::uint32_t value;
        bool expected;
    };
    // Each case overwrites one field at an offset with a width in bytes; the expectations require
    // idReserved 0, idType 1, idCount positive as a signed 16-bit value, bReserved 0, and
    // dwBytesInRes and dwImageOffset nonzero and positive as signed 32-bit values, while a zero
    // width or height and any bColorCount pass.
    const Case cases[] = {
        {"valid", 0, 2, 0, true},
        {"idReserved", 0, 2, 1, false},
        {"cursor", 2, 2, 2, false},
        {"idType 0", 2, 2, 0, false},
        {"no images", 4, 2, 0, false},
        {"negative count", 4, 2, 0x8000, false},
        {"bWidth 0 (256 pixels)", 6, 1, 0, true},
        {"bHeight 0 (256 pixels)", 7, 1, 0, true},
        {"bReserved", 9, 1, 1, false},
        {"bColorCount is not looked at", 8, 1, 16, true},
        {"dwBytesInRes 0", 14, 4, 0, false},
        {"dwBytesInRes negative", 14, 4, 0x80000000, false},
        {"dwImageOffset 0", 18, 4, 0, false},
        {"dwImageOffset negative", 18, 4, 0xFFFFFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = good;
        if (c.width == 1) file[c.at] = static_cast<std::uint8_t>(c.value);
        if (c.width == 2) test::PutU16(file, c.at, static_cast<std::uint16_t>(c.value));
        if (c.width == 4) test::PutU32(file, c.at, c.value);
        EXPECT_EQ(IsIconFile(ByteView(file)), c.expected);
    }
    // Twenty-one bytes is one short of directory plus first entry, so the check must fail before
    // reading the entry.
    EXPECT_FALSE(IsIconFile(ByteView(Bytes(good.begin(), good.begin() + 21))));
    EXPECT_FALSE(IsIconFile(ByteView()));

    test::TempDir dir;
    test::WriteAll(dir / "a.ico", good);
    // The path overload gives true only for a readable icon file; a missing file and a folder both
    // give false.
    EXPECT_TRUE(IsIconFile(dir / "a.ico"));
    EXPECT_FALSE(IsIconFile(dir / "missing.ico"));
    EXPECT_FALSE(IsIconFile(dir.Path()));
}

TEST(GetIconCount, AnswersThePositiveCountElseZero) {
    Bytes file = SixteenColourIcon(16);
    EXPECT_EQ(GetIconCount(ByteView(file)), 1);
    // idCount is read as signed: 0x7FFF is the largest count answered, while 0x8001 is negative
    // and gives 0.
    test::PutU16(file, 4, 0x7FFF);
    EXPECT_EQ(GetIconCount(ByteView(file)), 32767);
    test::PutU16(file, 4, 0x8001);
    EXPECT_EQ(GetIconCount(ByteView(file)), 0);
    // The idCount field at offset 4 is cut off after one byte, so the count is 0.
    EXPECT_EQ(GetIconCount(ByteView(Bytes{0, 0, 1, 0, 5})), 0);
    test::TempDir dir;
    EXPECT_EQ(GetIconCount(dir / "missing.ico"), 0);
    EXPECT_EQ(GetIconCount(dir.Path()), 0);
}

TEST(DecodeIconImage, ReadsTheEntryThatChosenFormatNames) {
    CodecState state;
    std::vector<Bytes> singles;
    std::vector<Surface> pictures;
    // Five 32 x 32 images differing only in red (1, 11, 21, 31, 41), each with an all-black mask
    // and written at 256 colours, hence 8 bits in ChosenFormat below.
    for (int i = 0; i < 5; ++i) {
        Surface p(32, 32, Rgb(static_cast<std::uint8_t>(10 * i + 1), 2, 3));
        singles.push_back(EncodeIconFile(state, Surface(32, 32, kBlack, true), p, 256));
        pictures.push_back(p);
    }
    Bytes file = test::JoinIconFiles(singles);
    test::RecordingMessageSink messages;
    // The format is index, bits, width, height, as the other uses in these tests show.
    state.ChosenFormat = {3, 8, 32, 32};
    ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
    EXPECT_EQ(*state.DecodedColor, pictures[3]);
    EXPECT_TRUE(state.DecodedMask->IsMonochrome());

    // Entry 3 is the one at offset 54: point it at image 4's data.
    test::PutU32(file, 54 + 12, test::U32At(file, 70 + 12));
    ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
    EXPECT_EQ(*state.DecodedColor, pictures[4]);
    EXPECT_TRUE(messages.Messages().empty());

    // Release empties both optionals; the second call checks that releasing an already released
    // state is accepted.
    ReleaseDecoded(state);
    EXPECT_FALSE(state.DecodedMask);
    EXPECT_FALSE(state.DecodedColor);
    ReleaseDecoded(state);
}

TEST(DecodeIconImage, DecodesA32BitEntryWithItsOwnLayoutAndAlpha) {
    // Pixel 0 (bottom left) is see-through, every other pixel opaque.
    const Bytes file = ThirtyTwoBitIcon(32, 0, 255);
    CodecState state;
    // ChosenFormat says 24 bits while the entry's header says 32, and the result shows the
    // header's depth is used.
    state.ChosenFormat = {0, 24, 32, 32};
    test::RecordingMessageSink messages;
    ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
    EXPECT_TRUE(messages.Messages().empty());
    // Row 30 is the second stored row and starts at pixel 32, so its first colour is Rgb(34, 33,
    // 32).
    EXPECT_EQ(state.DecodedMask->GetPixel(0, 31), kWhite);
    EXPECT_EQ(state.DecodedColor->GetPixel(0, 31), kBlack);
    EXPECT_EQ(state.DecodedMask->GetPixel(1, 31), kBlack);
    EXPECT_EQ(state.DecodedColor->GetPixel(1, 31), Rgb(3, 2, 1));
    EXPECT_EQ(state.DecodedColor->GetPixel(0, 30), Rgb(34, 33, 32));

    // Colour rows cut off: nothing half-decoded, text 140.
    const Bytes cut(file.begin(), file.begin() + 22 + 40 + 100);
    test::RecordingMessageSink cutMessages;
    EXPECT_FALSE(DecodeIconImage(state, ByteView(cut), cutMessages));
    EXPECT_FALSE(state.DecodedColor.has_value());
    EXPECT_EQ(cutMessages.Messages().size(), 1u);
}

TEST(DecodeIconImage, ShortFileDecodesMissingBytesAsBlackAndOpaque) {
    Bytes file = SixteenColourIcon(16);
    // At 4 bits a 16-pixel row is 8 bytes, so after the 40-byte header and 64-byte palette the 64
    // colour bytes kept are the bottom 8 rows: row 15 survives, row 0 does not.
    file.resize(22 + 40 + 64 + 64);  // half of the 4-bit rows, no mask
    CodecState state;
    state.ChosenFormat = {0, 4, 16, 16};
    test::RecordingMessageSink messages;
    ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
    EXPECT_EQ(state.DecodedColor->GetPixel(5, 0), kBlack);
    EXPECT_EQ(state.DecodedColor->GetPixel(1, 15), test::MakePicture(16, 16).GetPixel(1, 15));
    // With no AND plane left, every mask pixel reads as opaque black.
    EXPECT_EQ(*state.DecodedMask, Surface(16, 16, kBlack, true));

    // Even a file holding nothing past its directory: an all-black opaque image.
    file.resize(22);
    ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
    EXPECT_EQ(*state.DecodedColor, Surface(16, 16));
    EXPECT_TRUE(messages.Messages().empty());
}

// The second image of a file is read from its own header: the palette after the header's size
// and with its colour count, the rows in the order the height's sign gives; a PNG of a size the
// editor edits decodes too.
TEST(DecodeIconImage, ReadsTheLayoutTheEntrysHeaderGives) {
    struct Case {
        const char* name;
        std::uint32_t headerSize, clrUsed;
        bool topDown;
    };
    // Header sizes 40, 108 and 124 move the palette, clrUsed 3 shortens it and topDown flips the
    // row order; ChosenFormat index 1 picks the second image.
    const Case cases[] = {
        {"plain", 40, 0, false},          {"short palette", 40, 3, false},
        {"longer header", 108, 0, false}, {"longer header, short palette", 124, 3, false},
        {"top-down", 40, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = test::JoinIconFiles(
            {SixteenColourIcon(16),
             test::OneEntryFile(test::ThreeColourDib(32, c.headerSize, c.clrUsed, c.topDown), 32)});
        CodecState state;
        state.ChosenFormat = {1, 4, 32, 32};
        test::RecordingMessageSink messages;
        ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
        // Mismatches are counted so a failing case reports one number; column 0 must be
        // transparent and its colour is not compared.
        int wrong = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                wrong += state.DecodedMask->GetPixel(x, y) != (x == 0 ? kWhite : kBlack);
                wrong +=
                    x > 0 && state.DecodedColor->GetPixel(x, y) != test::ThreeColourPixel(x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(messages.Messages().empty());
    }
}

TEST(DecodeIconImage, RefusesWrongSizesAndUnreadableFiles) {
    const Bytes file = SixteenColourIcon(32);
    struct Case {
        ImageFormat format;
        Message message;
    };
    // Sizes other than the entry's 32 x 32, including 0 x 0, give text 132 with the requested size
    // as suffix; index -1 gives text 140 with no suffix.
    const Case cases[] = {
        {{0, 4, 64, 64}, {132, "\n\n64 x 64 pix", MessageIcon::kWarning}},
        {{0, 4, 32, 16}, {132, "\n\n32 x 16 pix", MessageIcon::kWarning}},
        {{0, 4, 0, 0}, {132, "\n\n0 x 0 pix", MessageIcon::kWarning}},
        {{-1, 4, 32, 32}, {140, "", MessageIcon::kWarning}},
    };
    for (const Case& c : cases) {
        CodecState state;
        state.ChosenFormat = {0, 4, 32, 32};
        test::RecordingMessageSink messages;
        // A good decode first fills the state, so the following failure must be seen to clear both
        // surfaces.
        ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
        state.ChosenFormat = c.format;
        EXPECT_FALSE(DecodeIconImage(state, ByteView(file), messages));
        EXPECT_EQ(messages.Messages(), std::vector<Message>{c.message});
        EXPECT_FALSE(state.DecodedMask);
        EXPECT_FALSE(state.DecodedColor);
    }
    test::TempDir dir;
    CodecState state;
    state.ChosenFormat = {0, 4, 32, 32};
    test::RecordingMessageSink messages;
    // A missing path gives text 140; the same state then decodes the file from disk.
    EXPECT_FALSE(DecodeIconImage(state, dir / "missing.ico", messages));
    EXPECT_EQ(messages.Messages(), (std::vector<Message>{{140, "", MessageIcon::kWarning}}));
    test::WriteAll(dir / "a.ico", file);
    EXPECT_TRUE(DecodeIconImage(state, dir / "a.ico", messages));
}

TEST(LoadSingleIcon, ChecksTheSizeInTheHeader) {
    struct Case {
        std::int32_t biWidth, biHeight;
        bool loads;
        const char* suffix;
    };
    // biHeight covers colour and mask rows, so it is halved with integer division before the
    // check: 65 gives 32, and 16 by 64 is reported as "16 x 32 pix". A negative height means
    // top-down rows and loads; a negative width is refused.
    const Case cases[] = {
        {64, 128, false, "\n\n64 x 64 pix"},
        {32, 32, false, "\n\n32 x 16 pix"},
        {16, 64, false, "\n\n16 x 32 pix"},
        {32, 65, true, ""},  // 65 / 2 = 32
        {32, 64, true, ""},
        {-32, 64, false, "\n\n-32 x 32 pix"},
        {32, -64, true, ""},  // rows stored top-down
    };
    const Bytes good = SixteenColourIcon(32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        Bytes file = good;
        // biWidth sits at header offset 4, biHeight at 8.
        test::PutU32(file, 22 + 4, static_cast<std::uint32_t>(c.biWidth));
        test::PutU32(file, 22 + 8, static_cast<std::uint32_t>(c.biHeight));
        test::RecordingMessageSink messages;
        LoadedPicture loaded;
        EXPECT_EQ(LoadSingleIcon(ByteView(file), loaded, messages), c.loads);
        if (c.loads) {
            EXPECT_TRUE(messages.Messages().empty());
            EXPECT_EQ(loaded.Width(), 32);
        } else {
            EXPECT_EQ(messages.Messages(),
                      (std::vector<Message>{{132, c.suffix, MessageIcon::kWarning}}));
        }
    }
}

TEST(LoadSingleIcon, BadFilesGiveFalseAndText140) {
    const Bytes good = SixteenColourIcon(16);
    // A cut-off mask is tolerated (those rows stay opaque); cut-off colour rows are not.
    Bytes truncated(good.begin(), good.end() - 80);
    Bytes pastEnd = good;
    // dwImageOffset (offset 18) points past the 318-byte file.
    test::PutU32(pastEnd, 18, 1000);
    Bytes hugeOffset = good;
    // Here offset plus image size no longer fits in 32 bits; the load must still fail.
    test::PutU32(hugeOffset, 18, 0xFFFFFFF0);
    Bytes sixteenBits = good;
    // biBitCount 16 and biCompression (header offset 16) set to 2 are both refused.
    test::PutU16(sixteenBits, 22 + 14, 16);
    Bytes compressed = good;
    test::PutU32(compressed, 22 + 16, 2);
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"directory only", Bytes(good.begin(), good.begin() + 22)},
        {"colour rows cut off", truncated},
        {"offset past the end", pastEnd},
        {"huge offset", hugeOffset},
        {"16 bits", sixteenBits},
        {"compressed", compressed},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        test::RecordingMessageSink messages;
        LoadedPicture loaded;
        EXPECT_FALSE(LoadSingleIcon(ByteView(file), loaded, messages));
        EXPECT_EQ(messages.Messages(), (std::vector<Message>{{140, "", MessageIcon::kWarning}}));
    }
    test::TempDir dir;
    test::RecordingMessageSink messages;
    LoadedPicture loaded;
    EXPECT_FALSE(LoadSingleIcon(dir / "missing.ico", loaded, messages));
    EXPECT_FALSE(LoadSingleIcon(dir.Path(), loaded, messages));
    // The missing file and the folder add one message each.
    EXPECT_EQ(messages.Messages().size(), 2u);
    test::WriteAll(dir / "a.ico", good);
    EXPECT_TRUE(LoadSingleIcon(dir / "a.ico", loaded, messages));
}

TEST(LoadSingleIcon, ThirtyTwoBitAlphaDecidesTheMask) {
    test::RecordingMessageSink messages;
    LoadedPicture loaded;
    // Alpha 127 on pixel 0 and 128 elsewhere: 127 reads as transparent, 128 as opaque.
    ASSERT_TRUE(LoadSingleIcon(ByteView(ThirtyTwoBitIcon(16, 127, 128)), loaded, messages));
    EXPECT_EQ(loaded.Mask.GetPixel(0, 15), kWhite);  // alpha 127: transparent, colour black
    EXPECT_EQ(loaded.Image.GetPixel(0, 15), kBlack);
    EXPECT_EQ(loaded.Mask.GetPixel(1, 15), kBlack);
    EXPECT_EQ(loaded.Image.GetPixel(1, 15), Rgb(3, 2, 1));
    // No alpha at all: the AND mask (all zero here, opaque) decides.
    ASSERT_TRUE(LoadSingleIcon(ByteView(ThirtyTwoBitIcon(16, 0, 0)), loaded, messages));
    EXPECT_EQ(loaded.Mask.GetPixel(0, 15), kBlack);
    // Pixel 0's colour bytes are blue 0, green 1, red 2.
    EXPECT_EQ(loaded.Image.GetPixel(0, 15), Rgb(2, 1, 0));
}

TEST(Readers, SurviveRandomAndMangledBytes) {
    // A fixed seed keeps the 2000 rounds repeatable; even rounds are up to 199 random bytes, odd
    // rounds a valid 48 x 48 file with four of its first 70 bytes overwritten, then cut to a
    // random length.
    std::mt19937 random(12345);
    const Bytes good = SixteenColourIcon(48);
    for (int round = 0; round < 2000; ++round) {
        Bytes file;
        if (round % 2 == 0) {
            file.resize(random() % 200);
            for (auto& b : file) b = static_cast<std::uint8_t>(random());
        } else {
            file = good;
            for (int k = 0; k < 4; ++k) file[random() % 70] = static_cast<std::uint8_t>(random());
            file.resize(random() % (file.size() + 1));
        }
        const ByteView view(file);
        // Results are not checked here; the calls only have to return.
        IsIconFile(view);
        GetIconCount(view);
        CodecState state;
        state.ChosenFormat = {static_cast<std::int32_t>(random() % 4), 8, 48, 48};
        // NullMessageSink drops DecodeIconImage's messages; only LoadSingleIcon's are checked.
        NullMessageSink quiet;
        DecodeIconImage(state, view, quiet);
        test::RecordingMessageSink messages;
        LoadedPicture loaded;
        // Any failed load reports exactly one message, text 132 or 140.
        if (!LoadSingleIcon(view, loaded, messages)) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const int text = messages.Messages()[0].textNumber;
            EXPECT_TRUE(text == 132 || text == 140);
        }
    }
}

}  // namespace
}  // namespace glora
