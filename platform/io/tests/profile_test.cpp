/*
 * Tests the settings-file code. FindProfileValue, SetProfileValue and RemoveProfileValue work on
 * text; ReadIni and WriteIni work on files. Lookups match section and key names without regard to
 * case and take the first match. They trim blanks and drop enclosing quotes, and pass other bytes
 * through unchanged. Edits touch only the line concerned and keep every other line, line ending
 * and byte order mark byte for byte. The parameterized suites name each case, so failures and test
 * listings show which one it was.
 */
#include "platform/io/profile.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// One lookup: the text, the section and key asked for, and the value expected, with nullopt for a
// missing key.
struct LookupCase {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

// Cases print by name, so ctest lists them readably.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class FindProfileValueTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindProfileValueTest, FindsTheValue) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(FindProfileValue(c.text, c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindProfileValueTest,
    ::testing::Values(
        LookupCase{"Plain", "[main]\nlanguage=russian.lng\n", "main", "language", "russian.lng"},
        LookupCase{"NamesIgnoreCase", "[MAIN]\nLanguage=x\n", "Main", "LANGUAGE", "x"},
        LookupCase{"BlanksAroundEverything", "  [ main ]  \r\n  key  =  a b  \t\r\n", "main", "key",
                   "a b"},
        LookupCase{"FirstKeyWins", "[main]\nk=1\nK=2\n", "main", "k", "1"},
        LookupCase{"FirstSectionWins", "[main]\na=1\n[Main]\na=2\nb=3\n", "main", "b",
                   std::nullopt},
        LookupCase{"OtherSectionIgnored", "[other]\nk=1\n[main]\nj=2\n", "main", "k", std::nullopt},
        LookupCase{"KeysBeforeAnySectionIgnored", "k=0\n[main]\n", "main", "k", std::nullopt},
        LookupCase{"MissingSection", "[other]\nk=1\n", "main", "k", std::nullopt},
        LookupCase{"CommentIsNoKey", "[main]\n;k=1\nk=2\n", "main", "k", "2"},
        LookupCase{"EmptyValue", "[main]\nk=\n", "main", "k", ""},
        LookupCase{"ValueKeepsEqualSigns", "[main]\nk=a=b\n", "main", "k", "a=b"},
        LookupCase{"EnclosingQuotesDropped", "[main]\nk=\" x \"\nj='y'\n", "main", "k", " x "},
        LookupCase{"InnerQuotesKept", "[main]\nk=show \"Tips\" now\n", "main", "k",
                   "show \"Tips\" now"},
        LookupCase{"UnmatchedQuotesKept", "[main]\nk=\"x'\n", "main", "k", "\"x'"},
        LookupCase{"LoneCarriageReturnsEndLines", "[main]\rk=1\rj=2", "main", "j", "2"},
        LookupCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[main]\nk=1\n", "main", "k", "1"},
        LookupCase{"BytesPassThrough", "[main]\n1=\xC4\xE5\xE9\n", "main", "1", "\xC4\xE5\xE9"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ReadIni, MissingFileSectionOrKeyGivesTheDefault) {
    TempFolder dir;
    EXPECT_EQ(ReadIni(dir / "none.ini", "main", "k", "dflt"), "dflt");
    // A folder given as the file reads as missing and gives the default.
    EXPECT_EQ(ReadIni(dir.Path(), "main", "k", "dflt"), "dflt");  // a folder is no file
    WriteText(dir / "a.ini", "[other]\nk=1\n[main]\nj=2\n");
    EXPECT_EQ(ReadIni(dir / "a.ini", "main", "k", "dflt"), "dflt");
    EXPECT_EQ(ReadIni(dir / "a.ini", "none", "j", ""), "");
    EXPECT_EQ(ReadIni(dir / "a.ini", "main", "j", "dflt"), "2");
}

TEST(ReadIni, CutsValuesAt254Bytes) {
    TempFolder dir;
    const std::string v254(254, 'a');
    WriteText(dir / "a.ini", "[main]\nlong=" + v254 + "bc\nexact=" + v254 + "\n");
    // The value here is 256 bytes long and reads back as its first 254.
    EXPECT_EQ(ReadIni(dir / "a.ini", "main", "long", ""), v254);
    EXPECT_EQ(ReadIni(dir / "a.ini", "main", "exact", ""), v254);
    // The default is cut to 254 bytes too, so the 255-byte default comes back shortened.
    EXPECT_EQ(ReadIni(dir / "a.ini", "main", "none", v254 + "x"), v254);
}

// One edit: the text before, the section, key and value to set, and the whole text expected
// afterwards.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SetProfileValueTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SetProfileValueTest, KeepsEveryOtherLine) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(SetProfileValue(c.before, c.section, c.key, c.value), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetProfileValueTest,
    ::testing::Values(
        WriteCase{"ReplacesInPlaceWithCrLf",
                  "; settings\r\n[Other]\r\nk=0\r\n[MAIN]\r\nff0 = 1 ; note\r\nsubfld=0\r\n",
                  "main", "FF0", "0",
                  "; settings\r\n[Other]\r\nk=0\r\n[MAIN]\r\nff0 = 0\r\nsubfld=0\r\n"},
        WriteCase{"OnlyTheFirstOfDuplicateKeys", "[main]\nk=1\nk=2\n", "main", "k", "3",
                  "[main]\nk=3\nk=2\n"},
        WriteCase{"NewKeyBeforeBlankLinesOfItsSection", "[main]\na=1\n; c\n\n\n[next]\nb=2\n",
                  "main", "k", "v", "[main]\na=1\n; c\nk=v\n\n\n[next]\nb=2\n"},
        WriteCase{"NewKeyInLastSectionWithoutFinalLineEnd", "[main]\na=1", "main", "k", "v",
                  "[main]\na=1\nk=v\n"},
        WriteCase{"NewSectionAppendedAfterABlankLine", "[a]\r\nx=1\r\n", "main", "k", "v",
                  "[a]\r\nx=1\r\n\r\n[main]\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterUnterminatedLine", "[a]\nx=1", "main", "k", "v",
                  "[a]\nx=1\n\n[main]\nk=v\n"},
        WriteCase{"EmptyText", "", "main", "k", "v", "[main]\nk=v\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[main]\nk=1\n", "main", "k", "2",
                  "\xEF\xBB\xBF[main]\nk=2\n"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WriteIni, CreatesTheFileAndReadsBack) {
    TempFolder dir;
    // A missing file is created holding only the section and key, with LF line ends.
    ASSERT_TRUE(WriteIni(dir / "glora.ini", "main", "language", "russian.lng"));
    EXPECT_EQ(ReadText(dir / "glora.ini"), "[main]\nlanguage=russian.lng\n");
    // "MAIN" matches the existing [main] section, so no second section is added and both keys read
    // back.
    ASSERT_TRUE(WriteIni(dir / "glora.ini", "MAIN", "showtips", "1"));
    EXPECT_EQ(ReadIni(dir / "glora.ini", "main", "showtips", ""), "1");
    EXPECT_EQ(ReadIni(dir / "glora.ini", "main", "language", ""), "russian.lng");
}

TEST(WriteIni, RefusesLineBreaksAndLeavesTheFileAlone) {
    TempFolder dir;
    const std::string before = "[main]\nlanguage=english.lng\n";
    WriteText(dir / "a.ini", before);
    // Sections, keys or values containing CR, LF or NUL are refused, and so is an empty key, all
    // before the file is touched. A value therefore cannot add a section or a key.
    EXPECT_FALSE(WriteIni(dir / "a.ini", "main", "language", "x\n[evil]\nk=1"));
    EXPECT_FALSE(WriteIni(dir / "a.ini", "main", "lang\ruage", "x"));
    EXPECT_FALSE(WriteIni(dir / "a.ini", "ma\nin", "language", "x"));
    EXPECT_FALSE(WriteIni(dir / "a.ini", "main", std::string_view("k\0", 2), "x"));
    EXPECT_FALSE(WriteIni(dir / "a.ini", "main", "", "x"));
    EXPECT_EQ(ReadText(dir / "a.ini"), before);
}

TEST(WriteIni, FailsWhenTheTargetCannotBeRead) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "sub.ini");
    // A folder with the file's name is not replaced.
    EXPECT_FALSE(WriteIni(dir / "sub.ini", "main", "k", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub.ini"));
    // A missing parent folder fails too.
    EXPECT_FALSE(WriteIni(dir / "missing" / "a.ini", "main", "k", "v"));
}

TEST(Profile, RemoveValueDropsEveryCopyAndKeepsOtherLinesByteForByte) {
    const std::string text = "; c\r\n[S]\r\na=1\r\n B = 2\r\nc=3\r\n\r\n[T]\r\nb=4\r\n";
    // " B = 2" in [S] is matched without regard to case or blanks and removed, while the b in [T]
    // stays.
    EXPECT_EQ(RemoveProfileValue(text, "s", "b"), "; c\r\n[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=4\r\n");
    EXPECT_EQ(RemoveProfileValue(text, "S", "zz"), text);
    // The key on the unterminated last line is removed whole, so no stray text is left after
    // "[S]\n".
    EXPECT_EQ(RemoveProfileValue("[S]\nb=1", "S", "b"), "[S]\n");
    // Every copy is removed, in both the [S] and the [s] section, unlike lookups, which stop at
    // the first section.
    EXPECT_EQ(RemoveProfileValue("[S]\nb=1\nb=2\n[s]\nB=3\n", "S", "b"), "[S]\n[s]\n");
}

}  // namespace

}  // namespace glora
