/*
 * Tests for the info command's text and JSON output, and for the two escaping helpers it relies
 * on: JsonString and TerminalText. InfoTest gives each test its own temporary directory. Write
 * puts bytes there and returns the path. Each test then runs Glora in process and checks the exit
 * code, stdout and stderr. The text and JSON runs of one test read the same bytes, written again
 * under the same name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/json_text.h"
#include "cli/tests/icon_source_fixtures.h"
#include "common/terminal_text.h"
#include "platform/icons/icon_limits.h"
#include "testing/codec_fixtures.h"

namespace glora {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Write overwrites an existing file of the same name, so a test may write "a.ico" twice without
// clashing.
class InfoTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const test::Bytes& bytes) {
        test::WriteAll(m_dir / name, bytes);
        return (m_dir / name).string();
    }
    test::TempDir m_dir;
};

TEST_F(InfoTest, IconFileShowsPayloadSizeAndDepthOverTheDirectory) {
    // The directory claims 48 x 48; the payload is a 16 x 16 image of 32 bits.
    test::Bytes ico = test::IconFileOf(test::kRed, 16);
    // In an ICO file the 6-byte header is followed by the first directory entry, whose first two
    // bytes are width and height. Setting both to 48 makes the directory disagree with the 16 x 16
    // payload, so info must report what the payload holds.
    ico[6] = ico[7] = 48;
    const auto r = Glora({"info", Write("a.ico", ico)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("a.ico: ico, 1 image\n"));
    // 1128 adds up as a 40-byte header, 16*16*4 = 1024 pixel bytes and a 64-byte mask. The 32 x 32
    // images below give 40 + 4096 + 128 = 4264 the same way.
    EXPECT_THAT(r.out, HasSubstr("image 1: 16 x 16, 32 bits, 1128 bytes (directory says 48 x 48)"));

    const auto j = Glora({"info", "--json", Write("a.ico", ico)});
    EXPECT_THAT(j.out, HasSubstr("\"kind\":\"ico\",\"iconGroups\":[{\"id\":null,\"name\":null,"
                                 "\"images\":[{\"width\":16,\"height\":16,\"bitCount\":32,"
                                 "\"png\":false,\"bytes\":1128,\"directoryWidth\":48"));
    EXPECT_THAT(j.out, HasSubstr("\"cursorGroups\":[],\"animations\":[]"));
}

TEST_F(InfoTest, ProgramListsIconAndCursorGroupsWithIdsNamesAndHotSpots) {
    const auto r = Glora({"info", Write("prog.dll", test::ProgramFile())});
    ASSERT_EQ(r.code, 0) << r.err;
    // Groups are numbered from 0 within each kind, in stored order. That is why MAIN, a named
    // group, is icon group 0 and id 7 is icon group 1.
    EXPECT_THAT(r.out, HasSubstr("prog.dll: pe, 2 icon groups, 1 cursor group\n"
                                 "  icon group 0 (name \"MAIN\"): 2 images\n"
                                 "    32 x 32, 32 bits, 4264 bytes\n"
                                 "    16 x 16, 32 bits, 1128 bytes\n"
                                 "  icon group 1 (id 7): 1 image\n"
                                 "    32 x 32, 32 bits, 4264 bytes\n"
                                 "  cursor group 0 (id 9): 1 image\n"
                                 "    32 x 32, 32 bits, 4264 bytes, hot spot 5,7\n"));

    const auto j = Glora({"info", "--json", Write("prog.dll", test::ProgramFile())});
    EXPECT_THAT(j.out, HasSubstr("\"kind\":\"pe\",\"iconGroups\":[{\"id\":null,\"name\":\"MAIN\""));
    EXPECT_THAT(j.out, HasSubstr("{\"id\":7,\"name\":null,\"images\":[{\"width\":32"));
    EXPECT_THAT(j.out, HasSubstr("\"cursorGroups\":[{\"id\":9,\"name\":null,\"images\":[{"));
    EXPECT_THAT(j.out, HasSubstr("\"hotspotX\":5,\"hotspotY\":7}"));
}

TEST_F(InfoTest, AnimatedCursorShowsFramesStepsRatesAndSequence) {
    const auto r = Glora({"info", Write("spin.ani", test::AnimatedCursorFile())});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("spin.ani: ani\n  3 frames, 4 steps, display rate 10 jiffies, "
                                 "seq chunk\n"));
    EXPECT_THAT(r.out, HasSubstr("  frame 2: 1 image\n"));
    // Every step shows the same 10 jiffies because the file has no rate chunk (rateChunk is false
    // in the JSON).
    EXPECT_THAT(r.out, HasSubstr("  steps (frame:jiffies): 2:10 0:10 1:10 2:10\n"));

    const auto j = Glora({"info", "--json", Write("spin.ani", test::AnimatedCursorFile())});
    EXPECT_THAT(j.out, HasSubstr("\"steps\":[{\"frame\":2,\"jiffies\":10},{\"frame\":0,"));
    EXPECT_THAT(j.out, HasSubstr("\"displayRate\":10,\"rateChunk\":false,\"seqChunk\":true,"
                                 "\"declaredFrames\":3,\"declaredSteps\":4"));
}

TEST_F(InfoTest, BadFileIsOneLineAndTheOthersGoOn) {
    const std::string bad = Write("junk.dll", test::Bytes(100, 'x'));
    const std::string good = Write("a.ico", test::IconFileOf(test::kRed));
    const auto r = Glora({"info", bad, good});
    // A bad file makes the exit code 1 while the good file is still listed. A run with no files at
    // all exits with 2.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "glora info: " + bad + ": not an icon, cursor or program file\n");
    EXPECT_THAT(r.out, HasSubstr("a.ico: ico, 1 image"));
    EXPECT_THAT(r.out, Not(HasSubstr("junk")));

    const auto j = Glora({"info", "--json", bad, good});
    EXPECT_EQ(j.code, 1);
    // In JSON the bad file still gets a record of kind "unknown" with its error. The ",\n{" after
    // it shows the good file's record follows.
    EXPECT_THAT(j.out, HasSubstr("\"kind\":\"unknown\",\"error\":\"not an icon, cursor or "
                                 "program file\"},\n{"));
    EXPECT_EQ(Glora({"info"}).code, 2);
}

// Names and texts stored in files, and paths in error lines, reach the terminal escaped: no
// ESC, BEL, CR or LF of theirs gets through.
TEST_F(InfoTest, ControlCharactersInStoredTextsAndPathsAreEscaped) {
    const std::u16string hostile = u"T\x1b]0;owned\x07\r\nfake line";
    test::PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(16, test::kRed));
    pe.AddNamed(kRtGroupIcon, hostile, test::IconGroupData({{16, 16, 32, 0, 1}}));
    // An animated cursor with an INFO list whose title and artist carry the same.
    test::Bytes ani = test::AnimatedCursorFile();
    const std::string text = "T\x1b[2J\x07\r\nfake";
    // Builds one RIFF subchunk: a 4-byte tag, a little-endian size, the text and its NUL. The size
    // counts the NUL but not the pad byte that keeps chunks even. Here the text is 12 bytes, so n
    // is 13 and one pad byte is added.
    auto item = [&](const char* tag) {
        test::Bytes b(tag, tag + 4);
        const std::size_t n = text.size() + 1;
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
        b.insert(b.end(), text.begin(), text.end());
        b.push_back(0);
        if (n % 2) b.push_back(0);
        return b;
    };
    test::Bytes list = {'I', 'N', 'F', 'O'};
    for (const char* tag : {"INAM", "IART"}) {
        const test::Bytes b = item(tag);
        list.insert(list.end(), b.begin(), b.end());
    }
    test::Bytes chunk = {'L', 'I', 'S', 'T'};
    // The LIST size covers everything after the size field, including the "INFO" type.
    for (int k = 0; k < 4; ++k) chunk.push_back(static_cast<std::uint8_t>(list.size() >> (8 * k)));
    chunk.insert(chunk.end(), list.begin(), list.end());
    ani.insert(ani.end(), chunk.begin(), chunk.end());
    // The RIFF size at offset 4 counts every byte after the tag and size field. Rewriting it makes
    // the appended LIST fall inside the file the reader sees.
    test::Put32(ani, 4, static_cast<std::uint32_t>(ani.size() - 8));

    const std::string bad = Write("junk\x1b[2J\r.dll", test::Bytes(100, 'x'));
    const auto r = Glora({"info", Write("p.dll", pe.Build()), Write("t.ani", ani), bad});
    for (const std::string& out : {r.out, r.err}) {
        for (const char c : {'\x1b', '\x07', '\r'}) EXPECT_EQ(out.find(c), std::string::npos);
    }
    // ESC is shown as \e, BEL as \x07, and CR and LF as \r and \n. The quotes around the name are
    // added by info, not by the escaping.
    EXPECT_THAT(r.out, HasSubstr("name \"T\\e]0;owned\\x07\\r\\nfake line\""));
    EXPECT_THAT(r.out, HasSubstr("title \"T\\e[2J\\x07\\r\\nfake\"\n"));
    EXPECT_THAT(r.out, HasSubstr("artist \"T\\e[2J\\x07\\r\\nfake\"\n"));
    EXPECT_THAT(r.err, HasSubstr("junk\\e[2J\\r.dll: not an icon"));
}

// 32 767 groups sharing one directory of 512 lines naming one 8-byte image: what is listed is
// bounded by the file's allowance, and the groups past it say why they are empty.
TEST_F(InfoTest, AFloodOfEntriesStopsAtTheFilesAllowance) {
    const test::Bytes file =
        test::AliasingGroupsPe(32767, 512, test::Bytes{0x89, 'P', 'N', 'G', 1, 2, 3, 4});
    const std::string path = Write("flood.dll", file);
    const auto r = Glora({"info", path});
    EXPECT_EQ(r.code, 0) << r.err;
    // Reaching the allowance is not an error: the exit code stays 0 and the last group, id 32767,
    // is still listed with its reason.
    EXPECT_THAT(r.out, HasSubstr("icon group 32766 (id 32767): 0 images (allowance reached)\n"));
    const auto j = Glora({"info", "--json", path});
    EXPECT_THAT(j.out, HasSubstr("\"images\":[],\"allowanceReached\":true}"));
    // What one entry costs in the allowance bounds the text: a line per entry.
    const std::uint64_t lines = ReadAllowanceBytes(file.size()) / kEntryCostBytes + 32767;
    // Without the allowance, 32767 groups of 512 entries would give about 16.7 million lines. The
    // 64- and 192-byte ceilings per line keep both outputs proportional to the allowance instead.
    EXPECT_LT(r.out.size(), lines * 64);
    EXPECT_LT(j.out.size(), lines * 192);
}

TEST(JsonStringTest, EscapesAndRepairsText) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"tab\there\n", "\"tab\\there\\n\""},
        {std::string("\x01", 1), "\"\\u0001\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},             // valid UTF-8 kept
        {"bad\xff", "\"bad\\ufffd\""},                  // a stray byte
        {"\xc3", "\"\\ufffd\""},                        // a cut sequence
        {"\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\""},  // an overlong form
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

TEST(TerminalTextTest, EscapesWhatATerminalWouldObey) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain name.ico", "plain name.ico"},
        {"a\\b", "a\\\\b"},
        {"\x1b]0;t\x07", "\\e]0;t\\x07"},
        {"l1\r\nl2\t", "l1\\r\\nl2\\t"},
        {std::string("\0\x7f", 2), "\\x00\\x7f"},
        {"caf\xc3\xa9 \xd0\xb8", "caf\xc3\xa9 \xd0\xb8"},  // valid UTF-8 kept
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},  // C1 CSI as UTF-8
        {"\x9b"
         "2J\xff",
         "\\x9b2J\\xff"},  // stray bytes
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalText(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace glora
