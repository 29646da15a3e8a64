/*
 * Checks the byte layouts of EncodeIconFile and EncodeCursorFile, the SaveIconFile and
 * SaveCursorFile writes to disk, and ReplaceIconImage, which rewrites one image of a multi-image
 * file. Written files are read back with DecodeIconImage and LoadSingleIcon to compare pixels, and
 * their sizes are compared with PlaneSizesFor. Colour counts 2, 16 and 256 give 1, 4 and 8 bits,
 * and -1 gives 24. ReplaceIconImage takes the image to replace from state.LoadedFormat and reports
 * failures to a message sink.
 */
#include <gtest/gtest.h>

#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/image_format.h"
#include "codec/palettes.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"

namespace glora {
namespace {

using test::Bytes;
using test::U16At;
using test::U32At;

TEST(SaveIconFile, SixteenPixelMonochromeIconIs198Bytes) {
    CodecState state;
    const Bytes file = EncodeIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2);
    // 22 + 176 (16 pixels at 1 bit) = 198; idType and idCount are both 1.
    ASSERT_EQ(file.size(), 198u);
    EXPECT_EQ(U16At(file, 2), 1);
    EXPECT_EQ(U16At(file, 4), 1);
    EXPECT_EQ(U32At(file, 22 + 8), 32u);  // biHeight twice the height
    // Palette: black, white.
    EXPECT_EQ(Bytes(file.begin() + 62, file.begin() + 70), (Bytes{0, 0, 0, 0, 255, 255, 255, 0}));
}

TEST(SaveIconFile, ThirtyTwoPixelSixteenColourIcon) {
    CodecState state;
    const Bytes file = EncodeIconFile(state, test::MakeMask(32), test::MakePicture(32, 16), 16);
    // 22 + 744; the entry has bColorCount 0 even at 16 colours, planes 1, 4 bits, 744 as E8 02,
    // and offset 22.
    ASSERT_EQ(file.size(), 766u);
    EXPECT_EQ(Bytes(file.begin() + 6, file.begin() + 22),
              (Bytes{32, 32, 0, 0, 1, 0, 4, 0, 0xE8, 0x02, 0, 0, 22, 0, 0, 0}));
    // The palette starts at 22 + 40 = 62, four bytes per colour in blue, green, red, zero order.
    EXPECT_EQ(Bytes(file.begin() + 62, file.begin() + 70), (Bytes{0, 0, 0, 0, 0, 0, 0x80, 0}));
    EXPECT_EQ(U16At(file, 22 + 14), 4);   // biBitCount
    // A one-image file leaves biSizeImage 0, unlike the replacement entry written by
    // ReplaceIconImage.
    EXPECT_EQ(U32At(file, 22 + 20), 0u);  // biSizeImage
}

TEST(SaveIconFile, FortyEightPixelTrueColourLayout) {
    CodecState state;
    Surface mask(48, 48, kBlack, true);
    mask.SetPixel(0, 47, kWhite);
    // -1 selects 24 bits, so no palette: 40 + 6912 + 384 = 7336.
    const Bytes file = EncodeIconFile(state, mask, test::MakePicture(48, -1), -1);
    EXPECT_EQ(U32At(file, 14), 7336u);
    ASSERT_EQ(file.size(), 22u + 7336u);
    // Mask pixel (0, 47) is the bottom-left one; rows are stored bottom-up with the leftmost pixel
    // in the top bit, so the first AND byte is 0x80.
    EXPECT_EQ(file[22 + 40 + 6912], 0x80);  // the AND plane starts after the header and XOR rows
}

TEST(SaveCursorFile, KeepsTheHotSpotInPlanesAndBitCount) {
    CodecState state;
    state.HotSpotX = 3;
    state.HotSpotY = 5;
    // The entry's planes (offset 4) and bit-count (offset 6) fields hold HotSpotX 3 and HotSpotY
    // 5; the depth is in the header, 8 bits for 256 colours, giving 22 + 1384 bytes.
    const Bytes file = EncodeCursorFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 256);
    EXPECT_EQ(U16At(file, 2), 2);
    EXPECT_EQ(U16At(file, 6 + 4), 3);
    EXPECT_EQ(U16At(file, 6 + 6), 5);
    EXPECT_EQ(U16At(file, 22 + 14), 8);
    EXPECT_EQ(file.size(), 22u + 1384u);
}

TEST(SaveIconFile, RefusesPlanesOfAnUnsupportedSize) {
    CodecState state;
    // A 24-pixel size, planes of different sizes and non-square planes each give an empty result;
    // a 64-pixel save fails with a status and creates no file.
    EXPECT_TRUE(EncodeIconFile(state, Surface(24, 24), Surface(24, 24), 2).empty());
    EXPECT_TRUE(EncodeIconFile(state, Surface(16, 16), Surface(32, 32), 2).empty());
    EXPECT_TRUE(EncodeIconFile(state, Surface(32, 16), Surface(32, 16), 2).empty());
    test::TempDir dir;
    Status why;
    EXPECT_FALSE(SaveIconFile(state, Surface(64, 64), Surface(64, 64), 2, dir / "a.ico", &why));
    EXPECT_FALSE(why.ok);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.ico"));
}

// Every size and depth written and read back by both readers, pixel for pixel.
TEST(SaveIconFile, RoundTripsEverySizeAndDepth) {
    for (int size : {16, 32, 48}) {
        for (int colorCount : {2, 16, 256, -1}) {
            SCOPED_TRACE(std::to_string(size) + "/" + std::to_string(colorCount));
            CodecState state;
            const Surface mask = test::MakeMask(size);
            const Surface picture = test::MakePicture(size, colorCount);
            // The picture needs exactly the requested count, so no colour is remapped and the
            // round trip must be exact.
            ASSERT_EQ(NeededColorCount(picture), colorCount);
            const Bytes file = EncodeIconFile(state, mask, picture, colorCount);
            const int bits = BitCountForColorCount(colorCount);
            EXPECT_EQ(file.size(),
                      22u + static_cast<std::size_t>(PlaneSizesFor(size, bits).bytesInRes));

            test::RecordingMessageSink messages;
            state.ChosenFormat = {0, bits, size, size};
            ASSERT_TRUE(DecodeIconImage(state, ByteView(file), messages));
            EXPECT_EQ(*state.DecodedMask, mask);
            EXPECT_EQ(*state.DecodedColor, picture);

            LoadedPicture loaded;
            ASSERT_TRUE(LoadSingleIcon(ByteView(file), loaded, messages));
            EXPECT_EQ(loaded.Mask, mask);
            EXPECT_EQ(loaded.Image, picture);
            EXPECT_TRUE(messages.Messages().empty());
        }
    }
}

// At a depth lower than the picture needs, every pixel takes the nearest palette colour.
TEST(SaveIconFile, LowerDepthWritesTheNearestColour) {
    CodecState state;
    const Surface mask(32, 32, kBlack, true);
    Surface picture(32, 32, kBlack);
    picture.SetPixel(0, 0, Rgb(250, 5, 5));
    picture.SetPixel(1, 0, Rgb(1, 1, 1));
    picture.SetPixel(2, 0, Rgb(130, 130, 126));
    // At 16 colours each pixel takes the nearest palette colour: (250, 5, 5) to (255, 0, 0), (1,
    // 1, 1) to black, (130, 130, 126) to (128, 128, 128).
    const Bytes file = EncodeIconFile(state, mask, picture, 16);
    test::RecordingMessageSink messages;
    LoadedPicture loaded;
    ASSERT_TRUE(LoadSingleIcon(ByteView(file), loaded, messages));
    EXPECT_EQ(loaded.Image.GetPixel(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(loaded.Image.GetPixel(1, 0), kBlack);
    EXPECT_EQ(loaded.Image.GetPixel(2, 0), Rgb(128, 128, 128));

    // 256 colours of a picture with more: the colours past the table's 254 come out near.
    Surface rich(48, 48, kBlack);
    // 2304 pixels, with red i % 256 and green 0 or 2 by the parity of i / 256, so up to 512
    // colours; a red plus green difference of at most 3 is accepted.
    for (int i = 0; i < 48 * 48; ++i)
        rich.SetPixel(
            i % 48, i / 48,
            Rgb(static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 256 % 2 * 2), 0));
    const Bytes richFile = EncodeIconFile(state, Surface(48, 48, kBlack, true), rich, 256);
    ASSERT_TRUE(LoadSingleIcon(ByteView(richFile), loaded, messages));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const Color want = rich.GetPixel(x, y);
            const Color got = loaded.Image.GetPixel(x, y);
            ASSERT_LE(std::abs(RedOf(want) - RedOf(got)) + std::abs(GreenOf(want) - GreenOf(got)),
                      3)
                << x << "," << y;
        }
    }
}

// The one-scan survey must give the bytes, and leave the palette, that the depth it found gives.
TEST(EncodeIconFile, SurveyGivesTheBytesOfTheDepthItFinds) {
    // Black 32 x 32 with white at (5, 5); for colours above 0 rows 0 to 29 are overwritten with
    // Rgb(200 - c, 7, 9) in runs of three, and the bottom-right pixel becomes extra.
    auto picture = [](int colours, Color extra) {
        Surface s(32, 32, kBlack);
        s.SetPixel(5, 5, kWhite);
        // Colours in runs, each met again further down, so that first sight decides the order.
        for (int i = 0; i < 32 * 30; ++i) {
            const int c = colours > 0 ? (i / 3) % colours : 0;
            if (colours > 0)
                s.SetPixel(i % 32, i / 32, Rgb(static_cast<std::uint8_t>(200 - c), 7, 9));
        }
        s.SetPixel(31, 31, extra);
        return s;
    };
    // Pictures whose counts fall on different depths and near the 256 limit, and pixels with bits
    // above the 24 colour bits set, must be counted the same by SurveyColorPlane and
    // NeededColorCount.
    const struct {
        const char* what;
        Surface color;
    } cases[] = {
        {"black and white", picture(0, kWhite)},
        {"fixed 16", picture(0, Rgb(128, 0, 128))},
        {"one other colour", picture(1, kBlack)},
        {"254 colours", picture(253, Rgb(1, 2, 3))},
        {"255 colours", picture(254, Rgb(1, 2, 3))},
        {"a pixel with the top byte set", picture(20, 0x01000000u | Rgb(200, 7, 9))},
        {"top-byte white", picture(20, 0x7FFFFFFFu)},
    };
    const Surface mask(32, 32, kBlack, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CodecState surveyed, counted;
        const ColorPlaneSurvey survey = SurveyColorPlane(c.color);
        EXPECT_EQ(survey.colorCount, NeededColorCount(c.color));
        // The survey overload must give the same bytes and the same Palette256 as passing the
        // counted colour count.
        EXPECT_EQ(EncodeIconFile(surveyed, mask, c.color, survey),
                  EncodeIconFile(counted, mask, c.color, NeededColorCount(c.color)));
        EXPECT_EQ(surveyed.Palette256, counted.Palette256);
    }
}

TEST(SaveIconFile, ReplacesAnExistingFileAndKeepsItOnFailure) {
    test::TempDir dir;
    CodecState state;
    const auto path = dir / "icon.ico";
    // 1000 bytes of 7 are replaced by the 198-byte icon, not partly overwritten.
    test::WriteAll(path, Bytes(1000, 7));
    ASSERT_TRUE(SaveIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2, path));
    EXPECT_EQ(test::ReadAll(path).size(), 198u);

    Status why;
    // A target inside a missing folder fails and fills the reason.
    EXPECT_FALSE(SaveIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2,
                              dir / "missing" / "icon.ico", &why));
    EXPECT_FALSE(why.reason.empty());
    // The target is a folder: nothing is deleted or written.
    std::filesystem::create_directory(dir / "folder.ico");
    EXPECT_FALSE(SaveCursorFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2,
                                dir / "folder.ico"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.ico"));
    // Only icon.ico and folder.ico remain, so the failed saves left no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

class ReplaceIconImageTest : public ::testing::Test {
  protected:
    // Three one-image files, 16 pixels at 16 colours, 32 at 256 and 48 at 24 bits, joined into
    // m_source in that order.
    void SetUp() override {
        CodecState other;
        m_images = {EncodeIconFile(other, test::MakeMask(16), test::MakePicture(16, 16), 16),
                    EncodeIconFile(other, test::MakeMask(32), test::MakePicture(32, 256), 256),
                    EncodeIconFile(other, test::MakeMask(48), test::MakePicture(48, -1), -1)};
        m_source = test::JoinIconFiles(m_images);
    }
    // Image data of one-image file i.
    Bytes DataOf(std::size_t i) const { return Bytes(m_images[i].begin() + 22, m_images[i].end()); }

    std::vector<Bytes> m_images;
    Bytes m_source;
};

TEST_F(ReplaceIconImageTest, PutsTheNewImageFirstAndPacksTheOthers) {
    CodecState state;
    // Index 2, the 48-pixel image, is replaced by a 16-colour picture.
    state.LoadedFormat = {2, 24, 48, 48};
    Surface picture(48, 48, Rgb(255, 0, 0));
    test::RecordingMessageSink messages;
    Bytes out;
    ASSERT_TRUE(ReplaceIconImage(state, Surface(48, 48, kBlack, true), picture, 16,
                                 ByteView(m_source), out, messages));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 6), Bytes(m_source.begin(), m_source.begin() + 6));
    // The new entry: 48 x 48 at 4 bits, at offset 6 + 16 x 3.
    EXPECT_EQ(Bytes(out.begin() + 6, out.begin() + 22),
              (Bytes{48, 48, 0, 0, 1, 0, 4, 0, 0x68, 0x06, 0, 0, 54, 0, 0, 0}));
    // The new data follows the three entries at 54; 48 pixels at 4 bits is 40 + 64 + 1152 + 384 =
    // 1640, written 68 06, and here biSizeImage (header offset 20) holds 1640 too.
    EXPECT_EQ(U32At(out, 54 + 20), 1640u);  // biSizeImage holds dwBytesInRes here
    // Old images 0 and 1 follow, entries unchanged but for their offsets, data byte for byte.
    std::uint32_t offset = 54 + 1640;
    for (std::size_t position = 1; position <= 2; ++position) {
        const std::size_t old = position - 1;
        const std::size_t at = 6 + 16 * position;
        EXPECT_EQ(
            Bytes(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + 12)),
            Bytes(m_source.begin() + static_cast<long>(6 + 16 * old),
                  m_source.begin() + static_cast<long>(6 + 16 * old + 12)));
        EXPECT_EQ(U32At(out, at + 12), offset);
        const Bytes data = DataOf(old);
        EXPECT_EQ(Bytes(out.begin() + offset, out.begin() + offset + data.size()), data);
        offset += static_cast<std::uint32_t>(data.size());
    }
    // The file ends right after the last image.
    EXPECT_EQ(out.size(), offset);

    // The rewritten file reads back: entry 0 is the new red image.
    state.ChosenFormat = {0, 4, 48, 48};
    ASSERT_TRUE(DecodeIconImage(state, ByteView(out), messages));
    EXPECT_EQ(state.DecodedColor->GetPixel(10, 10), Rgb(255, 0, 0));
}

TEST_F(ReplaceIconImageTest, RewritesInPlaceWhenTheTargetIsEmptyOrTheSource) {
    test::TempDir dir;
    const auto path = dir / "tierset.ico";
    CodecState state;
    // Each round replaces index 0, the 16-pixel image, with a 1-bit one.
    state.LoadedFormat = {0, 4, 16, 16};
    test::RecordingMessageSink messages;
    for (const std::filesystem::path& target :
         {std::filesystem::path(), dir.Path() / "." / "tierset.ico", path}) {
        SCOPED_TRACE(target.string());
        test::WriteAll(path, m_source);
        ASSERT_TRUE(ReplaceIconImage(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2, path,
                                     target, messages));
        const Bytes out = test::ReadAll(path);
        EXPECT_EQ(U16At(out, 6 + 6), 1);  // the new image, 1 bit
        const Bytes last = DataOf(2);
        // With index 0 replaced, images 1 and 2 follow, so the file still ends with image 2's
        // data.
        EXPECT_EQ(Bytes(out.end() - static_cast<long>(last.size()), out.end()), last);
    }
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(ReplaceIconImageTest, WritesToAnotherTargetAndLeavesTheSource) {
    test::TempDir dir;
    test::WriteAll(dir / "a.ico", m_source);
    CodecState state;
    // Index 1 is replaced at 24 bits into b.ico; a.ico stays byte for byte and b.ico still has
    // three entries.
    state.LoadedFormat = {1, 8, 32, 32};
    test::RecordingMessageSink messages;
    ASSERT_TRUE(ReplaceIconImage(state, Surface(32, 32, kWhite, true), Surface(32, 32), -1,
                                 dir / "a.ico", dir / "b.ico", messages));
    EXPECT_EQ(test::ReadAll(dir / "a.ico"), m_source);
    EXPECT_EQ(GetIconCount(dir / "b.ico"), 3);
}

TEST_F(ReplaceIconImageTest, FailsWithAMessageAndWritesNothing) {
    test::TempDir dir;
    CodecState state;
    test::RecordingMessageSink messages;
    const Surface mask(16, 16, kWhite, true);
    const Surface color(16, 16);

    struct Case {
        const char* name;
        Bytes source;
        int index;
    };
    // cut leaves the last image one byte short, lying sets entry 1's dwImageOffset (6 + 16 + 12),
    // and 30 bytes end inside entry 1.
    Bytes cut = m_source;
    cut.resize(cut.size() - 1);  // the last image's data runs past the end
    Bytes lying = m_source;
    test::PutU32(lying, 6 + 16 + 12, 0x7FFFFFF0);
    Bytes shortDirectory(m_source.begin(), m_source.begin() + 30);
    const Case cases[] = {
        {"index past the directory", m_source, 3},
        {"negative index", m_source, -1},
        {"truncated data", cut, 0},
        {"offset past the end", lying, 0},
        {"directory cut short", shortDirectory, 0},
        {"empty", Bytes{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        const auto path = dir / "src.ico";
        const auto target = dir / "out.ico";
        test::WriteAll(path, c.source);
        state.LoadedFormat = {c.index, 4, 16, 16};
        // Each case fails with one message of text number 0 and no icon, creates no target and
        // leaves the source unchanged.
        EXPECT_FALSE(ReplaceIconImage(state, mask, color, 2, path, target, messages));
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].textNumber, 0);
        EXPECT_EQ(messages.Messages()[0].icon, MessageIcon::kNone);
        EXPECT_FALSE(std::filesystem::exists(target));
        EXPECT_EQ(test::ReadAll(path), c.source);
    }

    messages.Clear();
    state.LoadedFormat = {0, 4, 16, 16};
    // A missing source with an empty target gives one message whose text is not empty.
    EXPECT_FALSE(ReplaceIconImage(state, mask, color, 2, dir / "none.ico", {}, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_FALSE(messages.Messages()[0].text.empty());
}

}  // namespace
}  // namespace glora
