/*
 * Tests ParseInstallInf, which turns the text of a cursor-set install file into a CursorSetInf: a
 * scheme name and a list of role and file pairs. The files can come from three places: a scheme
 * registry line listing paths in role order, one registry line per role, or the [Strings] keys
 * alone. Each %name% is filled in from [Strings], and the template shows the key lookup ignores
 * case, as with %Text% and text. The parser must read the same set from UTF-16 or UTF-8 with byte
 * order marks, from CRLF lines and from continued lines. It must refuse input that names no
 * cursor, that expands past 4096 characters, or that exceeds kMaxInstallInfBytes.
 */
#include "codec/install_inf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glora {
namespace {

using ::testing::HasSubstr;

// Copies each char as one raw byte, with no encoding step, so the parser sees exactly the test's
// bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Returns the Status so tests can use it as a bool and read its reason.
Status Parse(const std::string& text, CursorSetInf& out) {
    const auto bytes = Bytes(text);
    return ParseInstallInf(ByteView(bytes), out);
}

// The usual template of cursor sets, misspellings and all.
constexpr const char* kTemplate = R"([Version]
signature="$CHICAGO$"

[DefaultInstall]
CopyFiles = Scheme.Cur, Scheme.Txt
AddReg    = Scheme.Reg

[DestinationDirs]
Scheme.Cur = 10,"%CUR_DIR%"

[Scheme.Reg]
HKCU,"Control Panel\Cursors\Schemes","%SCHEME_NAME%",,"%10%\%CUR_DIR%\%pointer%,%10%\%CUR_DIR%\%help%,%10%\%CUR_DIR%\%work%,%10%\%CUR_DIR%\%busy%,%10%\%CUR_DIR%\%precission%,%10%\%CUR_DIR%\%Text%,%10%\%CUR_DIR%\%Hand%,%10%\%CUR_DIR%\%unavailiable%,%10%\%CUR_DIR%\%Vert%,%10%\%CUR_DIR%\%Horz%,%10%\%CUR_DIR%\%Dgn1%,%10%\%CUR_DIR%\%Dgn2%,%10%\%CUR_DIR%\%move%,%10%\%CUR_DIR%\%alternate%,%10%\%CUR_DIR%\%link%"

; The files
[Scheme.Cur]
Normal.ani

[Strings]
CUR_DIR       = "Cursors\Glass Set"
SCHEME_NAME   = "Glass Set"
pointer       = "Normal.ani"
help          = "Help.cur"
work          = "Working.ani"
busy          = "Busy.ani"
precission    = "Precision.cur"
text          = "Text.cur"
hand          = "Handwriting.cur"
unavailiable  = "Unavailable.cur"
vert          = "Vertical.cur"
horz          = "Horizontal.cur"
dgn1          = "Diagonal1.cur"
dgn2          = "Diagonal2.cur"
move          = "Move.cur"
alternate     = "Alternate.cur"
link          = "Link.cur"
)";

// The file each role gets, in role order, once the template's %name% references are filled in.
const std::vector<std::string> kTemplateFiles = {
    "Normal.ani",    "Help.cur",        "Working.ani",     "Busy.ani",      "Precision.cur",
    "Text.cur",      "Handwriting.cur", "Unavailable.cur", "Vertical.cur",  "Horizontal.cur",
    "Diagonal1.cur", "Diagonal2.cur",   "Move.cur",        "Alternate.cur", "Link.cur"};

std::vector<std::string> Files(const CursorSetInf& set) {
    std::vector<std::string> files;
    for (const InfCursor& c : set.cursors) files.push_back(c.file);
    return files;
}

TEST(InstallInf, TheSchemeLineGivesEveryRoleInOrderWithNamesFilledIn) {
    CursorSetInf set;
    ASSERT_TRUE(Parse(kTemplate, set));
    EXPECT_EQ(set.schemeName, "Glass Set");
    EXPECT_EQ(Files(set), kTemplateFiles);
    // Place i in the scheme list is role i, so the fifteen places map to CursorRole 0 to 14 in
    // order.
    for (std::size_t i = 0; i < set.cursors.size(); ++i) {
        EXPECT_EQ(set.cursors[i].role, static_cast<CursorRole>(i));
    }
}

TEST(InstallInf, ReadsTheSameSetInEveryEncodingAndLineStyle) {
    // UTF-16 with its mark and CRLF lines, as Windows' editors save it.
    std::string crlf;
    // Puts a CR before each LF, turning the template into CRLF lines.
    for (char c : std::string(kTemplate)) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // FF FE is the little-endian UTF-16 byte order mark. Each ASCII char followed by a zero byte
    // is its UTF-16LE form, and that works because the template is all ASCII.
    std::vector<std::uint8_t> utf16 = {0xFF, 0xFE};
    for (char c : crlf) {
        utf16.push_back(static_cast<std::uint8_t>(c));
        utf16.push_back(0);
    }
    // A line continued with '\', and UTF-8 with its mark.
    std::string continued = kTemplate;
    const auto at = continued.find("%10%\\%CUR_DIR%\\%work%");
    // Breaks the quoted scheme value with a backslash and newline before its third path. The
    // parser must join the lines again, or the roles after it would shift.
    continued.insert(at, "\\\n   ");
    // EF BB BF is the UTF-8 byte order mark, which the parser must skip.
    const std::string utf8 = "\xEF\xBB\xBF" + continued;

    for (const auto& bytes : {utf16, Bytes(crlf), Bytes(utf8)}) {
        CursorSetInf set;
        ASSERT_TRUE(ParseInstallInf(ByteView(bytes), set));
        EXPECT_EQ(set.schemeName, "Glass Set");
        EXPECT_EQ(Files(set), kTemplateFiles);
    }
}

TEST(InstallInf, PerRoleLinesAndStringsAloneAlsoNameTheFiles) {
    struct Case {
        const char* what;
        std::string text;
        std::string scheme;
        std::vector<std::pair<CursorRole, std::string>> cursors;
    };
    // The expected lists are in role order, not line order: the hand line comes before SizeNWSE
    // but is listed after it. The first case also shows that HKCU and HKEY_CURRENT_USER both work,
    // folders are stripped from paths, an empty value name carries the scheme name and a trailing
    // ';' comment is dropped. The second case shows that unquoted values and upper-case extensions
    // are accepted. It also shows that keys naming non-cursor files, such as .txt or a folder, are
    // ignored. In the third case the empty second place leaves that role out, so c.cur takes the
    // third role.
    const Case cases[] = {
        {"one registry line per role, the default value naming the scheme",
         "[Reg]\n"
         "HKCU,\"Control Panel\\Cursors\",,0x00020000,\"%NAME%\"\n"
         "HKCU,\"Control Panel\\Cursors\",Arrow,0x00020000,\"%10%\\Cursors\\a.cur\"\n"
         "HKEY_CURRENT_USER,\"Control Panel\\Cursors\",hand,0x00020000,\"%10%\\Cursors\\l.ani\"\n"
         "HKCU,\"Control Panel\\Cursors\",SizeNWSE,0x00020000,\"d 1.cur\" ; a comment\n"
         "[Strings]\nNAME=Per Role\n",
         "Per Role",
         {{CursorRole::kArrow, "a.cur"},
          {CursorRole::kSizeNWSE, "d 1.cur"},
          {CursorRole::kHand, "l.ani"}}},
        {"no registry lines: the [Strings] keys that name cursor files",
         "[Strings]\nScheme_Name = \"Bare\"\nNormal Select = \"arrow.cur\"\n"
         "Precision=cross.CUR\nunavailiable=\"no.ani\"\nreadme=\"read me.txt\"\n"
         "CUR_DIR=\"Cursors\\Bare\"\n",
         "Bare",
         {{CursorRole::kArrow, "arrow.cur"},
          {CursorRole::kCrosshair, "cross.CUR"},
          {CursorRole::kNo, "no.ani"}}},
        {"a short scheme list, an empty place and a quote in a name",
         "[R]\nHKCU,\"Control Panel\\Cursors\\Schemes\",\"Q\"\"s\",,\"a.cur,,c.cur\"\n",
         "Q\"s",
         {{CursorRole::kArrow, "a.cur"}, {CursorRole::kAppStarting, "c.cur"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CursorSetInf set;
        ASSERT_TRUE(Parse(c.text, set));
        EXPECT_EQ(set.schemeName, c.scheme);
        std::vector<std::pair<CursorRole, std::string>> got;
        for (const InfCursor& cursor : set.cursors) got.emplace_back(cursor.role, cursor.file);
        EXPECT_EQ(got, c.cursors);
    }
}

TEST(InstallInf, RefusesWhatNamesNothingOrGrowsWithoutBound) {
    CursorSetInf set;
    // The reason text carries the cause, here that no cursor is named.
    EXPECT_THAT(Parse("[Version]\nsignature=\"$CHICAGO$\"\n", set).reason,
                HasSubstr("names no cursor"));
    EXPECT_FALSE(Parse("", set));
    // Strings are filled in once, so growth is bounded by the line; past the cap it is refused.
    const std::string longName(1000, 'x');
    std::string value;
    // A 1000-character string used five times would reach 5000 characters, past the 4096 cap.
    for (int i = 0; i < 5; ++i) value += "%x%";
    EXPECT_THAT(
        Parse("[Strings]\nx=\"" + longName +
                  "\"\n[R]\nHKCU,\"Control Panel\\Cursors\\Schemes\",n,,\"" + value + "\"\n",
              set)
            .reason,
        HasSubstr("grows past 4096"));
    // A name past the cap names no file a folder can hold: that role is left out.
    ASSERT_TRUE(
        Parse("[Strings]\nNormal=a.cur\nPrecision=\"" + std::string(5000, 'p') + ".cur\"\n", set));
    ASSERT_EQ(set.cursors.size(), 1u);
    EXPECT_EQ(set.cursors[0].file, "a.cur");
    std::string big = "[Strings]\nx=";
    // One byte past kMaxInstallInfBytes is refused as kTooLarge before anything is parsed.
    big.resize(kMaxInstallInfBytes + 1, 'x');
    const Status st = Parse(big, set);
    EXPECT_EQ(st.Code(), StatusCode::kTooLarge);
}

}  // namespace
}  // namespace glora
