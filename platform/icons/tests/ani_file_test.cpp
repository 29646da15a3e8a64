/*
 * Tests ParseAniFile and LoadAniIcon on RIFF bytes built by the test writers. Each frame is a
 * one-image 16x16 cursor in a solid colour set by its index, so a drawn pixel tells which frame a
 * step shows. The cases cover INFO text, rate and seq chunks, odd-sized chunks with and without
 * pad bytes, lists whose declared size is wrong, refusals with their exact reasons, hostile sizes,
 * counts and nesting, clamping of step values, and confinement of each frame's directory to its
 * own chunk. Results are compared through FramesOf, JiffiesOf and PayloadsOf.
 */
#include "platform/icons/ani_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_limits.h"
#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

Color FrameColor(int i) {
    // Red is 10 times (index + 1): frame 0 is 10, frame 2 is 30, distinct within a byte up to
    // index 24.
    return Rgb(static_cast<std::uint8_t>(10 * (i + 1)), 0, 0);
}

Bytes FrameFile(int i) {
    return MakeIconFile({{SolidDib(16, FrameColor(i)), 16, 16, 3, 4}}, true);
}

Bytes Frames(int n) {
    Bytes icons;
    // Every frame gets its own icon chunk inside one fram list, in index order.
    for (int i = 0; i < n; ++i) icons = Concat({icons, RiffChunk("icon", FrameFile(i))});
    return RiffList("fram", icons);
}

Bytes Dwords(const std::vector<std::uint32_t>& values) {
    Bytes b;
    for (std::uint32_t v : values) b = Concat({b, Dword(v)});
    return b;
}

Status Parse(const Bytes& b, AniFile& ani) {
    return ParseAniFile(ByteView(b.data(), b.size()), ani);
}

std::vector<int> FramesOf(const AniFile& ani) {
    std::vector<int> f;
    for (const AniStep& s : ani.steps) f.push_back(s.frame);
    return f;
}
std::vector<int> JiffiesOf(const AniFile& ani) {
    std::vector<int> j;
    for (const AniStep& s : ani.steps) j.push_back(s.jiffies);
    return j;
}

// With no seq chunk, each frame becomes one step in order, and every step takes the header's rate
// of 10.
TEST(AniFileTest, InfoBeforeHeaderAndOneStepPerFrame) {
    const Bytes info = RiffList(
        "INFO", Concat({RiffChunk("INAM", {'R', 'u', 'n', 0}), RiffChunk("IART", {'M', 'e', 0})}));
    const Bytes file = AniFileBytes(Concat({info, AniHeader(3, 3, 10), Frames(3)}));
    AniFile ani;
    ASSERT_TRUE(Parse(file, ani).ok);
    EXPECT_EQ(ani.title, "Run");
    EXPECT_EQ(ani.artist, "Me");
    EXPECT_EQ(ani.frames.size(), 3u);
    EXPECT_TRUE(ani.frames[0].isCursor);
    EXPECT_EQ(FramesOf(ani), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(JiffiesOf(ani), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(ani.displayRate, 10);
}

TEST(AniFileTest, SequenceAndRateChunks) {
    const Bytes file = AniFileBytes(Concat({AniHeader(3, 4, 7, kAniFlagIcon | kAniFlagSequence),
                                            RiffChunk("rate", Dwords({1, 2, 3, 4})),
                                            RiffChunk("seq ", Dwords({2, 0, 2, 1})), Frames(3)}));
    AniFile ani;
    ASSERT_TRUE(Parse(file, ani).ok);
    EXPECT_EQ(FramesOf(ani), (std::vector<int>{2, 0, 2, 1}));
    EXPECT_EQ(JiffiesOf(ani), (std::vector<int>{1, 2, 3, 4}));

    LoadedIcon icon;
    ASSERT_TRUE(LoadAniIcon(ani, 32, 32, icon).ok);
    EXPECT_TRUE(icon.isCursor);
    // Three frames are decoded for four steps, because step 0 and step 2 share frame 2.
    ASSERT_EQ(icon.frames.size(), 3u);
    EXPECT_EQ(icon.frames[0].hotspotX, 6);  // 3 at 16 pixels, scaled to 32
    EXPECT_EQ(icon.frames[0].hotspotY, 8);
    Surface dst(32, 32);
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(DrawIconEx(dst, 0, 0, icon, step, 32, 32, kDiNormal));
        // Drawing a step must show the colour of the frame seq names for it.
        EXPECT_EQ(dst.GetPixel(5, 5), FrameColor(ani.steps[step].frame)) << "step " << step;
    }
    // Step 4 is one past the last step, so drawing it fails.
    EXPECT_FALSE(DrawIconEx(dst, 0, 0, icon, 4, 32, 32, kDiNormal));
}

TEST(AniFileTest, OddSizesWithAndWithoutThePadByte) {
    // The NUL ends the title at "Abc"; the trailing byte makes the chunk odd so the pad byte
    // matters.
    const Bytes odd = {'A', 'b', 'c', 0, 'x'};  // five bytes
    for (bool pad : {true, false}) {
        const Bytes info =
            RiffList("INFO", Concat({RiffChunk("INAM", odd, pad), RiffChunk("IART", {'Z', 0})}));
        Bytes frame = FrameFile(0);
        frame.push_back(0xEE);  // an odd-sized frame
        const Bytes fram = RiffList(
            "fram", Concat({RiffChunk("icon", frame, pad), RiffChunk("icon", FrameFile(1))}));
        const Bytes file = AniFileBytes(Concat({info, AniHeader(2, 2, 1), fram}));
        AniFile ani;
        ASSERT_TRUE(Parse(file, ani).ok) << pad;
        EXPECT_EQ(ani.title, "Abc");
        EXPECT_EQ(ani.artist, "Z") << pad;
        ASSERT_EQ(ani.frames.size(), 2u) << pad;
        EXPECT_EQ(ani.frames[1].entries.size(), 1u) << pad;
    }
}

// How a writer got a list's size wrong: off by `by` bytes, or with the pad byte of its odd-sized
// last child left out while the size still counts it.
struct Slip {
    // Added to the list's declared size; negative under-counts.
    int by = 0;
    bool padLeftOut = false;
};
constexpr Slip kWellFormed{};
// The size counts one more byte than the list holds: the absent pad byte.
constexpr Slip kPadLeftOut{1, true};

Bytes SlippedList(const std::string& type, const Bytes& firstChildren, const std::string& lastId,
                  const Bytes& lastData, Slip slip) {
    // The pad byte after the odd last child is written unless padLeftOut; slip.by then shifts the
    // list's declared size.
    return RiffList(type, Concat({firstChildren, RiffChunk(lastId, lastData, !slip.padLeftOut)}),
                    slip.by);
}

// Three frames in four steps with their own rates, a title and an artist; the last child of
// each list is odd-sized. With `framLast` the frames end the file and anih follows INFO; without,
// the fram list follows INFO, and rate and seq follow the frames.
Bytes SlippedAni(Slip info, Slip fram, bool framLast) {
    const Bytes infoList =
        SlippedList("INFO", RiffChunk("INAM", {'R', 'u', 'n', 0}), "IART", {'M', 'e', 0}, info);
    // Odd to its last byte, which the image's own size counts, so losing any byte shows.
    const Bytes lastFrame =
        MakeIconFile({{Concat({SolidDib(16, FrameColor(2)), {0xEE}}), 16, 16, 3, 4}}, true);
    const Bytes framList = SlippedList(
        "fram", Concat({RiffChunk("icon", FrameFile(0)), RiffChunk("icon", FrameFile(1))}), "icon",
        lastFrame, fram);
    const Bytes header = AniHeader(3, 4, 7, kAniFlagIcon | kAniFlagSequence);
    const Bytes timing =
        Concat({RiffChunk("rate", Dwords({1, 2, 3, 4})), RiffChunk("seq ", Dwords({2, 0, 2, 1}))});
    // Two orders, so a size that overruns its list lands on a different following chunk in each:
    // anih, rate and seq in one, fram or rate in the other.
    return AniFileBytes(framLast ? Concat({infoList, header, timing, framList})
                                 : Concat({header, infoList, framList, timing}));
}

std::vector<Bytes> PayloadsOf(const AniFile& ani) {
    std::vector<Bytes> payloads;
    for (const IconGroup& frame : ani.frames)
        for (const IconEntry& entry : frame.entries) payloads.push_back(entry.data);
    return payloads;
}

// Every miscount, in both orders, must parse to the same payloads, steps, rates and text as the
// well-formed file.
TEST(AniFileTest, ListsThatMiscountTheirSizeReadAsTheWellFormedFile) {
    const struct {
        const char* name;
        Slip info, fram;
    } cases[] = {
        {"INFO over-counted by 2", {2}, kWellFormed},
        {"INFO under-counted by 2", {-2}, kWellFormed},
        {"INFO pad byte left out", kPadLeftOut, kWellFormed},
        {"INFO over-counted past the next header", {12}, kWellFormed},
        {"fram over-counted by 2", kWellFormed, {2}},
        {"fram under-counted by 2", kWellFormed, {-2}},
        {"fram pad byte left out", kWellFormed, kPadLeftOut},
        {"fram over-counted past the next header", kWellFormed, {12}},
        {"both lists miscounted", {-2}, {2}},
    };
    for (bool framLast : {true, false}) {
        AniFile expected;
        ASSERT_TRUE(Parse(SlippedAni(kWellFormed, kWellFormed, framLast), expected).ok);
        ASSERT_EQ(PayloadsOf(expected).size(), 3u);
        ASSERT_EQ(expected.steps.size(), 4u);
        for (const auto& c : cases) {
            const std::string where = std::string(c.name) + (framLast ? ", fram last" : "");
            AniFile ani;
            const Status s = Parse(SlippedAni(c.info, c.fram, framLast), ani);
            EXPECT_TRUE(s.ok) << where << ": " << s.reason;
            EXPECT_EQ(PayloadsOf(ani), PayloadsOf(expected)) << where;
            EXPECT_EQ(FramesOf(ani), FramesOf(expected)) << where;
            EXPECT_EQ(JiffiesOf(ani), JiffiesOf(expected)) << where;
            EXPECT_EQ(ani.title, "Run") << where;
            EXPECT_EQ(ani.artist, "Me") << where;
        }
    }
}

// However lists miscount, a file that really lacks its header or frames is refused for that.
TEST(AniFileTest, RefusalsNameWhatIsMissing) {
    const Bytes fram2 = Frames(2);
    const Bytes overCountedInfo =
        SlippedList("INFO", RiffChunk("INAM", {'R', 'u', 'n', 0}), "IART", {'M', 'e', 0}, {2});
    Bytes tooDeep = RiffChunk("icon", FrameFile(0));
    // Wraps the icon chunk one list deeper than kMaxAniListDepth allows.
    for (int i = 0; i <= kMaxAniListDepth; ++i) tooDeep = RiffList("fram", tooDeep);
    const struct {
        const char* name;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"no anih", AniFileBytes(Concat({overCountedInfo, fram2})),
         "animated cursor header (anih) missing"},
        {"anih of 8 bytes", AniFileBytes(Concat({RiffChunk("anih", Dwords({36, 2})), fram2})),
         "animated cursor header (anih) cut short: 8 of 36 bytes"},
        {"no fram list", AniFileBytes(Concat({overCountedInfo, AniHeader(2, 2, 5)})),
         "animated cursor holds no frames (no fram list)"},
        {"fram list without icons",
         AniFileBytes(Concat({AniHeader(2, 2, 5), RiffList("fram", RiffChunk("junk", {1, 2}), 2)})),
         "animated cursor holds no frames (no icon chunk in its fram list)"},
        {"frames nested too deep", AniFileBytes(Concat({AniHeader(1, 1, 5), tooDeep})),
         "animated cursor holds no frames (its fram lists nest deeper than 4)"},
        {"raw frames", AniFileBytes(Concat({AniHeader(2, 2, 5, 0), fram2})),
         "animated cursor frames are raw bitmaps, not icons"},
        {"empty seq", AniFileBytes(Concat({AniHeader(2, 2, 5, 3), RiffChunk("seq ", {}), fram2})),
         "animated cursor holds no steps (empty seq chunk)"},
    };
    for (const auto& c : cases) {
        AniFile ani;
        const Status s = Parse(c.file, ani);
        EXPECT_FALSE(s.ok) << c.name;
        EXPECT_EQ(s.reason, c.reason) << c.name;
    }
}

struct HostileCase {
    const char* name;
    Bytes file;
    bool ok;
    std::size_t frames = 0, steps = 0;
};

// Writes v little-endian over the four bytes at offset at, in a copy.
Bytes WithU32(Bytes b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}

std::vector<HostileCase> HostileCases() {
    const Bytes fram2 = Frames(2);
    std::vector<HostileCase> c;
    auto anih = [](std::uint32_t frames, std::uint32_t steps, std::uint32_t rate = 5,
                   std::uint32_t flags = 1) { return AniHeader(frames, steps, rate, flags); };
    c.push_back({"anih size 0", AniFileBytes(Concat({RiffChunk("anih", {}), fram2})), false});
    c.push_back(
        {"anih size 8", AniFileBytes(Concat({RiffChunk("anih", Dwords({36, 2})), fram2})), false});
    // 36 real header bytes (nine dwords) plus 964 filler bytes make a 1000-byte anih that still
    // parses.
    Bytes longAnih = Concat({Dwords({36, 2, 2, 0, 0, 0, 0, 5, 1}), Bytes(964, 0xAB)});
    c.push_back(
        {"anih size 1000", AniFileBytes(Concat({RiffChunk("anih", longAnih), fram2})), true, 2, 2});
    Bytes hugeAnih = Concat({anih(2, 2), fram2});
    // Offset 4 is the size field of the leading anih chunk, which now claims far more than the
    // file holds.
    hugeAnih = WithU32(hugeAnih, 4, 0x7FFFFFFF);
    c.push_back({"anih size 0x7FFFFFFF", AniFileBytes(hugeAnih), false});
    // The first anih counts: 2 frames and 2 steps, not 9.
    c.push_back(
        {"two anih", AniFileBytes(Concat({anih(2, 2), anih(9, 9, 5, 0), fram2})), true, 2, 2});
    c.push_back({"no anih", AniFileBytes(fram2), false});
    // Frame counts come from the icon chunks present, whatever nFrames says: 0, huge or 5 all give
    // 2.
    c.push_back({"nFrames 0", AniFileBytes(Concat({anih(0, 0), fram2})), true, 2, 2});
    c.push_back({"nFrames huge", AniFileBytes(Concat({anih(0xFFFFFFFF, 2), fram2})), true, 2, 2});
    c.push_back(
        {"nFrames above the chunks", AniFileBytes(Concat({anih(5, 5), fram2})), true, 2, 2});
    // Without seq, a huge nSteps still yields one step per frame.
    c.push_back(
        {"nSteps 2^31 no seq", AniFileBytes(Concat({anih(2, 0x80000000u), fram2})), true, 2, 2});
    // With seq, the step count is the seq chunk's length, 3, not nSteps.
    c.push_back({"nSteps 2^31 with seq",
                 AniFileBytes(Concat(
                     {anih(2, 0x80000000u, 5, 3), RiffChunk("seq ", Dwords({1, 0, 1})), fram2})),
                 true, 2, 3});
    c.push_back({"seq shorter than nSteps",
                 AniFileBytes(Concat({anih(2, 5, 5, 3), RiffChunk("seq ", Dwords({1, 0})), fram2})),
                 true, 2, 2});
    // The sequence flag without a seq chunk falls back to one step per frame.
    c.push_back(
        {"AF_SEQUENCE without seq", AniFileBytes(Concat({anih(2, 4, 5, 3), fram2})), true, 2, 2});
    c.push_back({"no frames", AniFileBytes(anih(2, 2)), false});
    c.push_back({"raw frames", AniFileBytes(Concat({anih(2, 2, 5, 0), fram2})), false});
    c.push_back({"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'A', 'C', 'O', 'N'}, false});
    c.push_back(
        {"RIFF header only", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'C', 'O', 'N'}, false});
    // The RIFF size field is wrong both ways, yet the chunks present still parse.
    c.push_back({"RIFF size too small", WithU32(AniFileBytes(Concat({anih(2, 2), fram2})), 4, 4),
                 true, 2, 2});
    c.push_back({"RIFF size too large",
                 WithU32(AniFileBytes(Concat({anih(2, 2), fram2})), 4, 0xFFFFFFF0u), true, 2, 2});
    // The fram list claims far more than the file holds.
    Bytes longList = AniFileBytes(Concat({anih(2, 2), fram2}));
    // 12 bytes of RIFF header, then the 44-byte anih chunk (8 header plus 36 body), then 4 bytes
    // of "LIST" reach the fram list's size.
    longList = WithU32(longList, 12 + 44 + 4, 0x7FFFFFF0u);
    c.push_back({"list size beyond the file", longList, true, 2, 2});
    // An icon chunk claiming more than its list: cut to the list.
    const Bytes frame = FrameFile(0);
    Bytes claim = RiffChunk("icon", frame);
    // The chunk claims 1 MiB; it is cut to its fram list, so the junk chunk after the list is not
    // taken as frame data.
    claim = WithU32(claim, 4, 0x00100000u);
    c.push_back({"chunk beyond its parent",
                 AniFileBytes(
                     Concat({anih(1, 1), RiffList("fram", claim), RiffChunk("junk", Bytes(8, 0))})),
                 true, 1, 1});
    c.push_back(
        {"non-icon and empty chunks in fram",
         AniFileBytes(Concat({anih(0, 0), RiffList("fram", Concat({RiffChunk("junk", {1, 2, 3}),
                                                                   RiffChunk("icon", {}),
                                                                   RiffChunk("icon", frame)}))})),
         true, 2, 2});
    // Built outside in, so the test stays linear in the nesting depth.
    const Bytes innermost = RiffChunk("icon", frame);
    constexpr int kDepth = 10000;
    Bytes nested;
    for (int i = 0; i < kDepth; ++i) {
        // A level's inner size covers the innermost chunk plus 12 bytes per list header nested
        // below it; RiffList-style framing adds 4 for the type.
        const auto inner = static_cast<std::uint32_t>(innermost.size() + 12 * (kDepth - 1 - i));
        const Bytes header = Concat({{'L', 'I', 'S', 'T'}, Dword(inner + 4), {'f', 'r', 'a', 'm'}});
        nested.insert(nested.end(), header.begin(), header.end());
    }
    nested.insert(nested.end(), innermost.begin(), innermost.end());
    // Refused for nesting deeper than the limit, read in time linear in the depth.
    c.push_back({"LIST nested 10000 deep", AniFileBytes(Concat({anih(1, 1), nested})), false});
    // Each of 2000 lists holds one that claims the rest of the file: were those claims walked,
    // every list would walk all that follow it, nested again at each level.
    const Bytes claimant =
        RiffList("fram", Concat({{'L', 'I', 'S', 'T'}, Dword(0xFFFFFFF0u), {'f', 'r', 'a', 'm'}}));
    Bytes claimants = anih(1, 1);
    for (int i = 0; i < 2000; ++i)
        claimants.insert(claimants.end(), claimant.begin(), claimant.end());
    // No icon chunk anywhere, so the file is refused; the case checks the walk stays bounded.
    c.push_back({"2000 lists claiming the rest of the file", AniFileBytes(claimants), false});
    return c;
}

TEST(AniFileTest, HostileFilesGiveAnErrorOrABoundedResult) {
    for (const HostileCase& c : HostileCases()) {
        AniFile ani;
        const Status s = Parse(c.file, ani);
        // Only the outcome is compared, so the reason is printed to explain a mismatch.
        ASSERT_EQ(s.ok, c.ok) << c.name << ": " << s.reason;
        if (!s.ok) continue;
        EXPECT_EQ(ani.frames.size(), c.frames) << c.name;
        EXPECT_EQ(ani.steps.size(), c.steps) << c.name;
        for (const AniStep& step : ani.steps) {
            // Every step of an accepted file must name an existing frame and last at least one
            // jiffy, and the result must load.
            EXPECT_GE(step.frame, 0) << c.name;
            EXPECT_LT(static_cast<std::size_t>(step.frame), ani.frames.size()) << c.name;
            EXPECT_GE(step.jiffies, 1) << c.name;
        }
        LoadedIcon icon;
        EXPECT_TRUE(LoadAniIcon(ani, 16, 16, icon).ok) << c.name;
    }
}

TEST(AniFileTest, StepValuesAreClamped) {
    const Bytes file =
        AniFileBytes(Concat({AniHeader(2, 3, 0, 3), RiffChunk("rate", Dwords({0, 0xFFFFFFFF})),
                             RiffChunk("seq ", Dwords({7, 1, 0xFFFFFFFF})), Frames(2)}));
    AniFile ani;
    ASSERT_TRUE(Parse(file, ani).ok);
    // Both out-of-range seq values come out as frame 1, alongside the valid 1.
    EXPECT_EQ(FramesOf(ani), (std::vector<int>{1, 1, 1}));
    // Rate 0 becomes 1, 0xFFFFFFFF becomes INT_MAX, and the step without a rate takes the header's
    // 0, raised to 1.
    EXPECT_EQ(JiffiesOf(ani), (std::vector<int>{1, std::numeric_limits<int>::max(), 1}));
}

TEST(AniFileTest, EachFrameIsConfinedToItsChunk) {
    // Frame 0's directory points past its own chunk, into frame 1.
    Bytes frame0 = FrameFile(0);
    // Eight bytes past the end of frame 0's chunk, which lies inside frame 1's chunk.
    const std::uint32_t outside = static_cast<std::uint32_t>(frame0.size() + 8);
    // 6 bytes of directory header, then offset 12 inside the first 16-byte entry holds the image's
    // file offset.
    frame0 = WithU32(frame0, 6 + 12, outside);
    const Bytes file = AniFileBytes(Concat(
        {AniHeader(2, 2, 5),
         RiffList("fram", Concat({RiffChunk("icon", frame0), RiffChunk("icon", FrameFile(1))}))}));
    AniFile ani;
    ASSERT_TRUE(Parse(file, ani).ok);
    ASSERT_EQ(ani.frames.size(), 2u);
    ASSERT_EQ(ani.frames[0].entries.size(), 1u);
    // The entry stays but holds no bytes, since its image lies outside its own chunk.
    EXPECT_TRUE(ani.frames[0].entries[0].data.empty());
    // The step of the broken frame shows the first frame that loads.
    LoadedIcon icon;
    ASSERT_TRUE(LoadAniIcon(ani, 0, 0, icon).ok);
    EXPECT_EQ(icon.steps[0].frame, 1);
}

}  // namespace
}  // namespace glora
