#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/json_text.h"
#include "cli/tests/icon_source_fixtures.h"
#include "codec/tests/codec_fixtures.h"

namespace glora {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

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
    ico[6] = ico[7] = 48;
    const auto r = Glora({"info", Write("a.ico", ico)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("a.ico: ico, 1 image\n"));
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
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "glora info: " + bad + ": not an icon, cursor or program file\n");
    EXPECT_THAT(r.out, HasSubstr("a.ico: ico, 1 image"));
    EXPECT_THAT(r.out, Not(HasSubstr("junk")));

    const auto j = Glora({"info", "--json", bad, good});
    EXPECT_EQ(j.code, 1);
    EXPECT_THAT(j.out, HasSubstr("\"kind\":\"unknown\",\"error\":\"not an icon, cursor or "
                                 "program file\"},\n{"));
    EXPECT_EQ(Glora({"info"}).code, 2);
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

}  // namespace
}  // namespace glora
