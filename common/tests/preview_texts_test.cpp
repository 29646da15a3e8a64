/*
 * Tests PreviewLines, which turns a file's size and pixel dimensions into three label lines with
 * aligned values, and FitPreview, which scales a picture into a square box.
 */
#include <gtest/gtest.h>

#include "common/preview_texts.h"

namespace glora {
namespace {

TEST(PreviewTexts, SizeHeightAndWidthLines) {
    struct Case {
        std::uint64_t bytes;
        const char* size;
    };
    // Kilobytes are rounded half to even: 512 bytes (0.5) gives 00 and 1536 (1.5) gives 02, while
    // 700 gives 01. Values below 100 get two digits.
    for (const Case c : {Case{1500, "Size :     01 Kb"}, Case{700, "Size :     01 Kb"},
                         Case{400, "Size :     00 Kb"}, Case{512, "Size :     00 Kb"},
                         Case{1536, "Size :     02 Kb"}, Case{150 * 1024, "Size :     150 Kb"}}) {
        EXPECT_EQ(PreviewLines(PreviewFacts{c.bytes, 32, 32})[0], c.size) << c.bytes;
    }
    const auto lines = PreviewLines(PreviewFacts{766, 32, 48});
    EXPECT_EQ(lines[1], "Height :   48 Pixels");
    EXPECT_EQ(lines[2], "Width :    32 Pixels");
    const auto none = PreviewLines(std::nullopt);
    EXPECT_EQ(none[0], "Size :     N/A");
    EXPECT_EQ(none[1], "Height :   N/A");
    EXPECT_EQ(none[2], "Width :    N/A");
}

TEST(PreviewTexts, OtherWordsKeepTheColumnsByCharactersNotBytes) {
    const PreviewWords russian{"Размер :", "Высота :", "Ширина :", "пикс.", "Кб", "н/д"};
    // Alignment counts characters: the eight-character Russian labels put their values in the same
    // column as the English ones, though they take more bytes. A negative height keeps its sign
    // inside the column.
    const auto lines = PreviewLines(PreviewFacts{1536, 48, -32}, russian);
    EXPECT_EQ(lines[0], "Размер :   02 Кб");
    EXPECT_EQ(lines[1], "Высота :  -32 пикс.");
    EXPECT_EQ(lines[2], "Ширина :   48 пикс.");
    const auto none = PreviewLines(std::nullopt, russian);
    EXPECT_EQ(none[0], "Размер :   н/д");
    EXPECT_EQ(none[2], "Ширина :   н/д");
    // A long label moves every value over.
    const auto wide = PreviewLines(std::nullopt, {"Dimensione file :", "H :", "W :"});
    EXPECT_EQ(wide[0], "Dimensione file :   N/A");
    EXPECT_EQ(wide[1], "H :                 N/A");
}

TEST(PreviewTexts, PicturesFitTheBoxWithTheirProportions) {
    // The longer side fills the box: 16 by 48 into 150 scales by 150 / 48 = 3.125, which gives 50
    // by 150. A zero side stays zero.
    EXPECT_EQ(FitPreview(16, 48, 150).Width, 50);
    EXPECT_EQ(FitPreview(16, 48, 150).Height, 150);
    EXPECT_EQ(FitPreview(48, 16, 150).Height, 50);
    EXPECT_EQ(FitPreview(32, 32, 150).Width, 150);
    EXPECT_EQ(FitPreview(0, 32, 150).Width, 0);
}

}  // namespace
}  // namespace glora
