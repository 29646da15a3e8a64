/*
 * Tests ListIconImages, which reads an icon file's directory and builds a numbered list of
 * readable lines, one bit depth per entry in ItemData, an Editable flag per image and a Selected
 * index. It also tests FormatOfListedImage and ShowWhyNotEditable, which read back from that list.
 * The fixtures join single-image encodings into one file. Some tests then patch bytes at offsets
 * taken from the directory, to show that each image's own header decides what is listed. Cut-off
 * files, counts larger than the directory, empty input and file paths are covered too.
 */
#include <gtest/gtest.h>

#include "codec/icon_writer.h"
#include "codec/image_list.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"

namespace glora {
namespace {

using test::Bytes;

// Three square images of 16, 32 and 48 pixels. The last argument is 16, 256 and -1, and the first
// test shows these listed as 16 Color, 256 Color and True Color.
Bytes ThreeImageFile() {
    CodecState state;
    return test::JoinIconFiles({
        EncodeIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 16),
        EncodeIconFile(state, Surface(32, 32, kWhite, true), Surface(32, 32), 256),
        EncodeIconFile(state, Surface(48, 48, kWhite, true), Surface(48, 48), -1),
    });
}

TEST(ListIconImages, ListsEveryEntryFromItsHeader) {
    IconImageList list;
    // The count of 3 matches the three joined images.
    ASSERT_TRUE(ListIconImages(ByteView(ThreeImageFile()), 3, list));
    EXPECT_EQ(list.Lines,
              (std::vector<std::string>{"001: 16 x 16 - 16 Color", "002: 32 x 32 - 256 Color",
                                        "003: 48 x 48 - True Color"}));
    // ItemData holds the bit depth of each entry: 4, 8 and 24 for 16, 256 and true colour.
    EXPECT_EQ(list.ItemData, (std::vector<int>{4, 8, 24}));
    EXPECT_EQ(list.Selected, 0);
    // The index is zero-based: index 1 is the second entry, giving its index, its 8 bits and its
    // 32 x 32 size.
    EXPECT_EQ(FormatOfListedImage(list, 1), (ImageFormat{1, 8, 32, 32}));
    // Index 3 is past the three entries, so a default ImageFormat comes back.
    EXPECT_EQ(FormatOfListedImage(list, 3), ImageFormat{});
}

TEST(ListIconImages, TrustsTheHeaderNotTheDirectory) {
    Bytes file = ThreeImageFile();
    file[6] = 99;  // the directory's width is not used
    // Directory records are 16 bytes long and start after the 6-byte file header, so 18, 34 and 50
    // are the data-offset fields (record start + 12) of records 0, 1 and 2.
    const std::size_t header0 = test::U32At(file, 18);
    const std::size_t header1 = test::U32At(file, 34);
    const std::size_t header2 = test::U32At(file, 50);
    // Byte 14 of a bitmap header is its bit count, and 4 and 8 are its width and height. A bit
    // count of 1 is listed as Monochrome.
    test::PutU16(file, header0 + 14, 1);
    test::PutU16(file, header1 + 14, 32);
    test::PutU32(file, header1 + 4, 64);  // listed as it is; the decoder judges the size
    // The height of 128 counts both masks of a 64-pixel-high icon, so the entry is listed as 64 x
    // 64.
    test::PutU32(file, header1 + 8, 128);
    // A 16-bit header is listed as True Color with ItemData 24.
    test::PutU16(file, header2 + 14, 16);
    IconImageList list;
    ASSERT_TRUE(ListIconImages(ByteView(file), 3, list));
    EXPECT_EQ(list.Lines,
              (std::vector<std::string>{"001: 16 x 16 - Monochrome", "002: 64 x 64 - True Color",
                                        "003: 48 x 48 - True Color"}));
    EXPECT_EQ(list.ItemData, (std::vector<int>{1, 24, 24}));
}

TEST(ListIconImages, NumbersWithAtLeastThreeDigits) {
    CodecState state;
    // The last argument 2 gives a Monochrome image.
    const Bytes one = EncodeIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2);
    const Bytes file = test::JoinIconFiles(std::vector<Bytes>(1000, one));
    IconImageList list;
    ASSERT_TRUE(ListIconImages(ByteView(file), 1000, list));
    EXPECT_EQ(list.Lines[9], "010: 16 x 16 - Monochrome");
    // The numbers are zero-padded to three digits, and the thousandth entry simply widens to four.
    EXPECT_EQ(list.Lines[999], "1000: 16 x 16 - Monochrome");
    EXPECT_EQ(FormatOfListedImage(list, 999), (ImageFormat{999, 1, 16, 16}));
}

TEST(ListIconImages, ListsEveryKindOfEntryAndSelectsTheFirstEditable) {
    CodecState state;
    const Bytes sixteen = EncodeIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 16);
    // A 256 x 256 PNG first (stored width 0), a 48 x 48 PNG, a top-down DIB, a
    // 16 x 16 image, then an entry pointing past the end of the file.
    Bytes file = test::JoinIconFiles({
        test::OneEntryFile(test::PngHead(256, 256), 0),
        test::OneEntryFile(test::PngHead(48, 48), 48),
        test::OneEntryFile(test::ThreeColourDib(32, 40, 3, /*topDown=*/true), 32),
        sixteen,
        sixteen,
    });
    // 6 + 16 * 4 + 12 is the data-offset field of the fifth record. Pointing it far past the end
    // makes that entry unreadable, with ItemData 0.
    test::PutU32(file, 6 + 16 * 4 + 12, 0xFFFFFF00);
    IconImageList list;
    ASSERT_TRUE(ListIconImages(ByteView(file), 5, list));
    // The 256 x 256 PNG is listed at its real size even though its stored width is 0. PNG entries
    // get ItemData 24.
    EXPECT_EQ(list.Lines, (std::vector<std::string>{"001: 256 x 256 - PNG", "002: 48 x 48 - PNG",
                                                    "003: 32 x 32 - 16 Color",
                                                    "004: 16 x 16 - 16 Color", "005: unreadable"}));
    EXPECT_EQ(list.ItemData, (std::vector<int>{24, 24, 4, 4, 0}));
    std::vector<bool> editable;
    for (const ListedImage& image : list.Images) editable.push_back(image.Editable);
    // Only the 256 x 256 PNG and the unreadable entry are not editable. The 48 x 48 PNG is
    // editable.
    EXPECT_EQ(editable, (std::vector<bool>{false, true, true, true, false}));
    // Selected skips the non-editable first entry and lands on index 1.
    EXPECT_EQ(list.Selected, 1);
    EXPECT_EQ(FormatOfListedImage(list, 4).Width, 0);

    test::RecordingMessageSink messages;
    // ShowWhyNotEditable posts a warning and returns true for an entry that is not editable. It
    // returns false and posts nothing for an editable one, so only two messages are recorded.
    EXPECT_TRUE(ShowWhyNotEditable(list, 0, messages));
    EXPECT_TRUE(ShowWhyNotEditable(list, 4, messages));
    EXPECT_FALSE(ShowWhyNotEditable(list, 2, messages));
    EXPECT_EQ(messages.Messages(),
              (std::vector<test::RecordingMessageSink::Message>{
                  {kTextBadIconSize, "\n\n256 x 256 pix", MessageIcon::kWarning},
                  {kTextCannotReadFile, "", MessageIcon::kWarning}}));
}

TEST(ListIconImages, ListsWhatTheDirectoryHoldsAndFailsOnlyWhenNothingIsThere) {
    const Bytes good = ThreeImageFile();
    // Cut inside the third directory record: two records remain, their images are gone.
    IconImageList list;
    // 40 bytes are the 6-byte header, two whole 16-byte records and 2 bytes of the third. So only
    // two records are listed, and their data lies past the cut.
    ASSERT_TRUE(ListIconImages(ByteView(Bytes(good.begin(), good.begin() + 40)), 3, list));
    EXPECT_EQ(list.Lines, (std::vector<std::string>{"001: unreadable", "002: unreadable"}));
    EXPECT_FALSE(list.AnyEditable());
    // A cut-off file keeps the images it still holds whole.
    ASSERT_TRUE(
        ListIconImages(ByteView(Bytes(good.begin(), good.begin() + 54 + 40 + 100)), 3, list));
    EXPECT_EQ(list.Lines[0], "001: 16 x 16 - 16 Color");
    EXPECT_EQ(list.Selected, 0);
    // A count larger than the directory lists the records there are and allocates nothing large.
    ASSERT_TRUE(ListIconImages(ByteView(good), 32767, list));
    EXPECT_EQ(list.Lines.size(), (good.size() - 6) / 16);

    // Failure still resets the list: no lines, and Selected becomes -1.
    EXPECT_FALSE(ListIconImages(ByteView(), 3, list));
    EXPECT_TRUE(list.Lines.empty());
    EXPECT_EQ(list.Selected, -1);
    test::TempDir dir;
    // The path form fails when the file cannot be opened.
    EXPECT_FALSE(ListIconImages(dir / "missing.ico", 1, list));
    test::WriteAll(dir / "a.ico", good);
    EXPECT_TRUE(ListIconImages(dir / "a.ico", 3, list));
    EXPECT_EQ(list.Lines.size(), 3u);
}

}  // namespace
}  // namespace glora
