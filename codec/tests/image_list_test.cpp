#include <gtest/gtest.h>

#include "codec/icon_writer.h"
#include "codec/image_list.h"
#include "codec/tests/codec_fixtures.h"

namespace glora {
namespace {

using test::Bytes;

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
    ASSERT_TRUE(ListIconImages(ByteView(ThreeImageFile()), 3, list));
    EXPECT_EQ(list.Lines,
              (std::vector<std::string>{"001: 16 x 16 - 16 Color", "002: 32 x 32 - 256 Color",
                                        "003: 48 x 48 - True Color"}));
    EXPECT_EQ(list.ItemData, (std::vector<int>{4, 8, 24}));
    EXPECT_EQ(list.Selected, 0);
    EXPECT_EQ(FormatOfListedImage(list, 1), (ImageFormat{1, 8, 32, 32}));
    EXPECT_EQ(FormatOfListedImage(list, 3), ImageFormat{});
}

TEST(ListIconImages, TrustsTheHeaderNotTheDirectory) {
    Bytes file = ThreeImageFile();
    file[6] = 99;  // the directory's width is not used
    const std::size_t header0 = test::U32At(file, 18);
    const std::size_t header1 = test::U32At(file, 34);
    const std::size_t header2 = test::U32At(file, 50);
    test::PutU16(file, header0 + 14, 1);
    test::PutU16(file, header1 + 14, 32);
    test::PutU32(file, header1 + 4, 64);  // listed as it is; the decoder judges the size
    test::PutU32(file, header1 + 8, 128);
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
    const Bytes one = EncodeIconFile(state, Surface(16, 16, kWhite, true), Surface(16, 16), 2);
    const Bytes file = test::JoinIconFiles(std::vector<Bytes>(1000, one));
    IconImageList list;
    ASSERT_TRUE(ListIconImages(ByteView(file), 1000, list));
    EXPECT_EQ(list.Lines[9], "010: 16 x 16 - Monochrome");
    EXPECT_EQ(list.Lines[999], "1000: 16 x 16 - Monochrome");
    EXPECT_EQ(FormatOfListedImage(list, 999), (ImageFormat{999, 1, 16, 16}));
}

TEST(ListIconImages, FailsWhenAnEntryOrHeaderIsMissing) {
    const Bytes good = ThreeImageFile();
    Bytes lyingOffset = good;
    test::PutU32(lyingOffset, 34, 0xFFFFFFF0);
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"directory cut", Bytes(good.begin(), good.begin() + 40)},
        {"header cut", Bytes(good.begin(), good.begin() + 54 + 39)},
        {"offset past the end", lyingOffset},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        IconImageList list;
        EXPECT_FALSE(ListIconImages(ByteView(file), 3, list));
        EXPECT_TRUE(list.Lines.empty());
        EXPECT_EQ(list.Selected, -1);
    }
    // A count larger than the directory: nothing is listed, nothing large is allocated.
    IconImageList list;
    EXPECT_FALSE(ListIconImages(ByteView(good), 32767, list));
    test::TempDir dir;
    EXPECT_FALSE(ListIconImages(dir / "missing.ico", 1, list));
    test::WriteAll(dir / "a.ico", good);
    EXPECT_TRUE(ListIconImages(dir / "a.ico", 3, list));
    EXPECT_EQ(list.Lines.size(), 3u);
}

}  // namespace
}  // namespace glora
