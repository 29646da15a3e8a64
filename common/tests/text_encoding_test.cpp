/*
 * Tests the text helpers. IsValidUtf8 checks a byte string against the UTF-8 rules, Cp1251ToUtf8
 * turns single-byte Cyrillic code page text into UTF-8, and CutUtf8 keeps a given number of
 * characters rather than bytes.
 */
#include "common/text_encoding.h"

#include <gtest/gtest.h>

namespace glora {
namespace {

// Besides checking the byte patterns, the check refuses overlong forms, surrogates, code points
// past U+10FFFF, sequences cut short and stray continuation bytes.
TEST(IsValidUtf8, AcceptsWellFormedAndRefusesMalformedText) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"\xD0\x94\xD0\xB5\xD0\xB9", true},           // Дей
        {"\xE2\x84\x96 \xF0\x9F\x98\x80", true},      // № and a four-byte character
        {"\xC4\xE5\xE9\xF1\xF2\xE2\xE8\xFF", false},  // "Действия" in Windows-1251
        {"\xD0", false},                              // cut short
        {"\xC0\xAF", false},                          // overlong "/"
        {"\xE0\x80\xAF", false},                      // overlong, three bytes
        {"\xED\xA0\x80", false},                      // surrogate
        {"\xF4\x90\x80\x80", false},                  // past U+10FFFF
        {"\x80", false},                              // stray continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Each input byte becomes one character. An unassigned byte becomes the replacement character, so
// the output stays valid UTF-8, as the last check confirms for bytes at both ends of the upper
// half.
TEST(Cp1251ToUtf8, MapsTheCyrillicCodePage) {
    EXPECT_EQ(Cp1251ToUtf8("&\xC4\xE5\xE9\xF1\xF2\xE2\xE8\xFF"), "&Действия");
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xDF\xE0\xFF"), "АЯая");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\xAB\xBB"), "Ёё№«»");
    EXPECT_EQ(Cp1251ToUtf8("\x80\x88\x96\x99"), "Ђ€–™");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");  // unassigned
    EXPECT_TRUE(IsValidUtf8(Cp1251ToUtf8(std::string("\x80\x81\xFE\xFF", 4))));
}

// The limit counts characters, so a multibyte character counts as one. A limit at or above the
// length returns the text unchanged, and zero returns an empty string.
TEST(CutUtf8, CountsCharactersNotBytes) {
    EXPECT_EQ(CutUtf8("абвгд", 3), "абв");
    EXPECT_EQ(CutUtf8("ab№c", 3), "ab№");
    EXPECT_EQ(CutUtf8("abc", 3), "abc");
    EXPECT_EQ(CutUtf8("abc", 10), "abc");
    EXPECT_EQ(CutUtf8("abc", 0), "");
}

}  // namespace
}  // namespace glora
