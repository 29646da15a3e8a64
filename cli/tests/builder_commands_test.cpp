/*
 * Tests the pack and ani commands by running Glora on files in a temporary folder. They check the
 * placement of images in slots and that their bytes are copied unchanged. They check clashes with
 * and without --replace, including a bitmap against a PNG, and that 32-bit and PNG images are
 * taken beyond the slots. They check animated cursors with sequences, rates and hot-spot warnings.
 * Refusals must exit with 2 for usage or with 1 and one error line, leaving no output file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/glora_run.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "platform/icons/ani_file.h"
#include "platform/icons/icon_file.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/tier_fixtures.h"

namespace glora {
namespace {

using test::Bytes;
using test::Icon32;
using test::PutU16;
using test::PutU32;
using test::TierIcon;
using test::U16At;
using test::U32At;

// The cursor's transparent pixels are blackened and its hot spot is (hotspot, hotspot), so frames
// built with different values differ only there.
Bytes Cursor(int size, int colorCount, int hotspot) {
    Surface mask = test::MakeMask(size);
    Surface color = test::MakePicture(size, colorCount);
    test::BlackenTransparent(mask, color);
    CodecState state;
    state.HotSpotX = state.HotSpotY = static_cast<std::int16_t>(hotspot);
    return EncodeCursorFile(state, mask, color, colorCount);
}

// A failure must exit with 1 and print exactly one line: the only newline is the last character.
void ExpectOneLineFailure(const GloraRun& r) {
    EXPECT_EQ(r.code, 1);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

class BuilderCommandsTest : public ::testing::Test {
  protected:
    // Writes the bytes into the temporary folder and gives back the full path to pass to Glora.
    std::string File(const std::string& name, const Bytes& bytes) {
        test::WriteAll(m_dir / name, bytes);
        return Path(name);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    test::TempDir m_dir;
};

TEST_F(BuilderCommandsTest, PackPutsEachImageInItsSlot) {
    const Bytes mono16 = TierIcon(16, 2);
    const Bytes true48 = TierIcon(48, -1);
    const GloraRun r =
        Glora({"pack", Path("out.ico"), File("a.ico", mono16), File("b.ico", true48)});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes out = test::ReadAll(m_dir / "out.ico");
    // The output holds a two-entry directory and both images' data.
    ASSERT_EQ(out.size(), 7550u);
    // Offsets sit 12 bytes into each 16-byte entry after the 6-byte header, at 18 and 34. The
    // first image's data starts at 38 = 6 + 2 x 16, right after the directory.
    EXPECT_EQ(U32At(out, 18), 38u);
    EXPECT_EQ(U32At(out, 34), 7374u);
    // The 16 x 16 image comes last, and its data equals mono16's after that file's 6-byte header
    // and single 16-byte entry.
    EXPECT_EQ(Bytes(out.begin() + 7374, out.end()), Bytes(mono16.begin() + 22, mono16.end()));
}

TEST_F(BuilderCommandsTest, PackSharedSlotsNeedReplace) {
    // Both inputs are 32 x 32 with 16 colours, so they claim the same slot.
    const std::string first = File("a.ico", TierIcon(32, 16, 1));
    const Bytes later = TierIcon(32, 16, 2);
    const std::string second = File("b.ico", later);
    // Without --replace the clash is a one-line failure and no output is written.
    ExpectOneLineFailure(Glora({"pack", Path("out.ico"), first, second}));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out.ico"));

    ASSERT_EQ(Glora({"pack", "--replace", Path("out.ico"), first, second}).code, 0);
    const Bytes out = test::ReadAll(m_dir / "out.ico");
    ASSERT_EQ(out.size(), later.size());  // one image: the later one, data unchanged
    EXPECT_EQ(Bytes(out.begin() + 22, out.end()), Bytes(later.begin() + 22, later.end()));
}

// A 256 x 256 image as a 32-bit bitmap and again as PNG: one size and depth, so one image.
TEST_F(BuilderCommandsTest, PackReplacesABitmapByAPngOfTheSameSizeAndDepth) {
    const std::string bitmap = File("bmp.ico", Icon32(256, true));
    const Bytes png =
        test::MakePngRgba(256, 256, std::vector<std::uint32_t>(256 * 256, 0xFF0000FF));
    // The PNG is wrapped as the single entry of an icon file.
    const std::string packed = File("png.ico", test::OneEntryFile(png, 0));

    const GloraRun refused = Glora({"pack", Path("out.ico"), bitmap, packed});
    ExpectOneLineFailure(refused);
    EXPECT_THAT(refused.err, ::testing::HasSubstr("--replace"));

    const GloraRun r = Glora({"pack", "--replace", Path("out.ico"), bitmap, packed});
    ASSERT_EQ(r.code, 0) << r.err;
    // The warning names the later input first, then the one it replaced, each with the Describe
    // text.
    EXPECT_EQ(r.err, "glora pack: " + packed + " (256 x 256, 32 bits, PNG) replaces " + bitmap +
                         " (256 x 256, 32 bits)\n");
    const Bytes out = test::ReadAll(m_dir / "out.ico");
    ASSERT_EQ(U16At(out, 4), 1);  // one image: the PNG, bytes unchanged
    EXPECT_EQ(Bytes(out.begin() + 22, out.end()), png);
}

TEST_F(BuilderCommandsTest, PackRefusals) {
    const std::pair<int, int> kinds[] = {{16, 2},   {32, 2},  {48, 2},   {16, 16},
                                         {32, 16},  {48, 16}, {16, 256}, {32, 256},
                                         {48, 256}, {16, -1}, {32, -1}};
    // The eleven inputs differ in size or depth, so each claims its own slot, one more than the
    // ten allowed.
    std::vector<std::string> eleven = {"pack", Path("out.ico")};
    int n = 0;
    for (auto [size, colors] : kinds) {
        eleven.push_back(File("i" + std::to_string(n++) + ".ico", TierIcon(size, colors)));
    }
    const GloraRun full = Glora(eleven);
    ExpectOneLineFailure(full);
    EXPECT_THAT(full.err, ::testing::HasSubstr("at most 10"));

    Bytes odd = TierIcon(32, 16);
    // The image data starts at 22; bytes 4 and 8 of it are the bitmap header's width and height,
    // set here to 24 and 48 so the image fits no slot.
    PutU32(odd, 22 + 4, 24);
    PutU32(odd, 22 + 8, 48);
    ExpectOneLineFailure(Glora({"pack", Path("out.ico"), File("odd.ico", odd)}));
    // A missing input and an output in a missing folder are both failures, not usage errors.
    ExpectOneLineFailure(Glora({"pack", Path("out.ico"), Path("missing.ico")}));
    ExpectOneLineFailure(Glora({"pack", Path("no/out.ico"), File("a.ico", TierIcon(16, 2))}));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out.ico"));
    // An output with no inputs, or an unknown option, exits with 2.
    EXPECT_EQ(Glora({"pack", Path("out.ico")}).code, 2);
    EXPECT_EQ(Glora({"pack", "--bogus", "1", Path("out.ico"), Path("a.ico")}).code, 2);
}

TEST_F(BuilderCommandsTest, PackTakes32BitImagesBeyondTheSlots) {
    const GloraRun r =
        Glora({"pack", Path("out.ico"), File("a.ico", TierIcon(16, 16)),
               File("big.ico", Icon32(64, true)), File("nomask.ico", Icon32(32, false))});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes out = test::ReadAll(m_dir / "out.ico");
    IconGroup group;
    ASSERT_TRUE(ParseIconFile(ByteView(out), group));
    ASSERT_EQ(group.entries.size(), 3u);
    // The 64 x 64 32-bit image comes first, ahead of smaller images.
    EXPECT_EQ(group.entries[0].width, 64);
    EXPECT_EQ(group.entries[0].bitCount, 32);
    EXPECT_EQ(group.entries[1].width, 32);
    // 40 header bytes, 32 x 32 x 4 pixel bytes and a 1-bit mask of 32 rows of 4 bytes, which makes
    // 128.
    EXPECT_EQ(group.entries[1].data.size(), 40u + 32 * 32 * 4 + 128);  // the mask added
    // The 16-colour slot image comes last.
    EXPECT_EQ(group.entries[2].bitCount, 4);
}

// A PNG file is one image beyond the slots, stored as PNG byte for byte; one too large is refused
// with its name and the reason.
TEST_F(BuilderCommandsTest, PackTakesPngFiles) {
    const Bytes png = test::MakePngRgba(256, 256, std::vector<std::uint32_t>(256 * 256, 0x80FF0000));
    const GloraRun r = Glora({"pack", Path("out.ico"), File("a.ico", TierIcon(16, 16)),
                              File("large.png", png)});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes out = test::ReadAll(m_dir / "out.ico");
    ASSERT_EQ(U16At(out, 4), 2);
    // The first entry is the PNG, since images beyond the slots are written first.
    EXPECT_EQ(out[6], 0);  // 256 written as 0
    // The first entry's offset, at 6 + 12, points at the PNG bytes, unchanged.
    EXPECT_EQ(Bytes(out.begin() + U32At(out, 6 + 12), out.begin() + U32At(out, 6 + 12) + png.size()),
              png);

    // A 300-pixel-wide PNG is over the 256 limit, and the error must name the file.
    const std::string huge =
        File("huge.png", test::MakePngRgba(300, 4, std::vector<std::uint32_t>(1200)));
    const GloraRun refused = Glora({"pack", Path("x.ico"), huge});
    ExpectOneLineFailure(refused);
    EXPECT_THAT(refused.err, ::testing::HasSubstr(huge));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "x.ico"));
}

TEST_F(BuilderCommandsTest, AniWritesEveryFrameWithSequenceAndRates) {
    const Bytes a = Cursor(32, 2, 1);
    const Bytes b = Cursor(32, 16, 7);
    const std::string pa = File("a.cur", a), pb = File("b.cur", b);
    // The interval is 100 ms, the sequence is 1,2,2,1 and the rates are in milliseconds.
    const GloraRun r = Glora({"ani", Path("spin.ani"), "--interval", "100", "--sequence", "1,2,2,1",
                              "--rates", "50,100,200,1000", pa, pb});
    ASSERT_EQ(r.code, 0) << r.err;
    // The hot spots differ: written, with a warning that names both frames.
    EXPECT_THAT(r.err, ::testing::StartsWith("glora ani: warning: "));
    // The hot spots (1, 1) and (7, 7) differ, so each frame is listed.
    EXPECT_THAT(r.err,
                ::testing::HasSubstr("\n  1. a.cur: 32 x 32 (1, 1)\n  2. b.cur: 32 x 32 (7, 7)\n"));
    const Bytes out = test::ReadAll(m_dir / "spin.ani");
    AniFile ani;
    ASSERT_TRUE(ParseAniFile(ByteView(out), ani));
    EXPECT_EQ(ani.frames.size(), 2u);
    // At 60 jiffies per second, 100 ms is 6 jiffies.
    EXPECT_EQ(ani.displayRate, 6);
    EXPECT_EQ(ani.title, "spin");
    ASSERT_EQ(ani.steps.size(), 4u);
    // Sequence numbers count from 1, so 1,2,2,1 gives frames 0,1,1,0. The rates 50, 100, 200 and
    // 1000 ms give 3, 6, 12 and 60 jiffies.
    const int frames[] = {0, 1, 1, 0}, jiffies[] = {3, 6, 12, 60};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ani.steps[i].frame, frames[i]);
        EXPECT_EQ(ani.steps[i].jiffies, jiffies[i]);
    }
}

TEST_F(BuilderCommandsTest, AniTargetMayBeAFrame) {
    const Bytes a = Cursor(16, 2, 0);
    const std::string pa = File("a.cur", a);
    // The first pa is the target and the other two are the frames, so the frames must be read
    // before the target is written.
    const GloraRun r = Glora({"ani", pa, pa, pa});
    ASSERT_EQ(r.code, 0);
    // Identical frames share a hot spot, so no warning is printed.
    EXPECT_EQ(r.err, "") << "frames alike are written without a word";
    AniFile ani;
    const Bytes out = test::ReadAll(pa);
    ASSERT_TRUE(ParseAniFile(ByteView(out), ani));
    EXPECT_EQ(ani.frames.size(), 2u);
    EXPECT_EQ(Bytes(out.begin() + 180, out.begin() + 180 + static_cast<long>(a.size())), a);
}

TEST_F(BuilderCommandsTest, AniRefusals) {
    const std::string pa = File("a.cur", Cursor(16, 2, 0));
    const std::string ico = File("b.ico", TierIcon(16, 2));
    // A non-number, an out-of-range value, a negative value and zero are all usage errors.
    for (const char* interval : {"abc", "1e12", "-50", "0"}) {
        EXPECT_EQ(Glora({"ani", Path("o.ani"), "--interval", interval, pa}).code, 2) << interval;
    }
    // Frame 3 does not exist when only two frames are given.
    EXPECT_EQ(Glora({"ani", Path("o.ani"), "--sequence", "1,3", pa, pa}).code, 2);
    // One rate for two steps is a usage error.
    EXPECT_EQ(Glora({"ani", Path("o.ani"), "--rates", "10", pa, pa}).code, 2);
    EXPECT_EQ(Glora({"ani", Path("o.ani")}).code, 2);
    // An icon mixed among cursor frames is a failure, not a usage error.
    ExpectOneLineFailure(Glora({"ani", Path("o.ani"), pa, ico}));
    ExpectOneLineFailure(Glora({"ani", Path("o.ani"), Path("gone.cur")}));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "o.ani"));
    EXPECT_EQ(Glora({"ani", "--help"}).code, 0);
    // The top-level help lists the pack command.
    EXPECT_THAT(Glora({"--help"}).out, ::testing::HasSubstr("pack"));
}

}  // namespace
}  // namespace glora
