/*
 * Drives ShellIconFile and the path-based helpers over generated icon, cursor, animated cursor,
 * Xcursor, PE and DOS bytes. The tests check four things: what kind and count each content
 * reports, what each index extracts as a still image and at what size, that a group shared by
 * hundreds of entries still extracts within limits, and that path calls open only regular files.
 * Bytes come from the test builders, and most are opened in memory through OpenBytes.
 */
#include "platform/icons/shell_icons.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "platform/icons/pe_resources.h"
#include "testing/resource_tree_fixtures.h"
#include "testing/temp_folder.h"
#include "testing/xcursor_fixtures.h"

namespace glora {
namespace {

using test::Bytes;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
// Colors read back hold the channels in the reverse byte order of the RGB values given to the
// builders, so red 0xFF0000 reads as 0x0000FF.
constexpr Color kRedPixel = 0x0000FF, kGreenPixel = 0x00FF00, kBluePixel = 0xFF0000;

// at(0) throws when nothing was extracted, and the test then fails with an exception instead of
// reading past the end.
Color TopLeft(const LoadedIcon& icon) {
    return icon.frames.at(0).image.color.GetPixel(0, 0);
}

Bytes Ico(std::uint32_t rgb, bool cursor = false) {
    return test::IcoFile(test::SolidDib(32, rgb), 32, cursor);
}

// One 32-pixel red icon under resource id 1, named by a single group, so a program that counts
// exactly one icon.
Bytes SmallPe() {
    test::PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(32, kRed));
    pe.Add(kRtGroupIcon, 1, test::IconGroupData({{32, 32, 32, 0, 1}}));
    return pe.Build();
}

struct KindCase {
    const char* name;
    Bytes bytes;
    IconFileKind kind;
    int count;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class KindAndCount : public ::testing::TestWithParam<KindCase> {};

// The kind comes from the content; the count is what index -1 answers.
TEST_P(KindAndCount, FromContent) {
    // OpenBytes is allowed to fail here, since text, empty and image-less inputs must still report
    // a kind and a count afterwards.
    const KindCase& c = GetParam();
    ShellIconFile shell;
    shell.OpenBytes(ByteView(c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(shell.Kind(), c.kind);
    EXPECT_EQ(shell.IconCount(), c.count);
}

Bytes DosOnly() {
    Bytes b(0x80, 0);
    b[0] = 'M';
    b[1] = 'Z';
    // The DOS header points to offset 0x40, where only zeros follow, so there is no PE signature
    // and the kind stays kDos with no icons.
    test::Put32(b, 0x3C, 0x40);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, KindAndCount,
    ::testing::Values(
        KindCase{"Icon", Ico(kRed), IconFileKind::kIcon, 1},
        KindCase{"Cursor", Ico(kRed, true), IconFileKind::kCursor, 1},
        KindCase{"AniCountsSteps",
                 test::AniFileBytes({Ico(kRed, true), Ico(kGreen, true)}, {0, 1, 1, 0, 1}),
                 IconFileKind::kAnimatedCursor, 5},
        KindCase{"Program", SmallPe(), IconFileKind::kPe, 1},
        KindCase{"XcursorCountsSizes",
                 test::XcursorFileBytes({test::SolidXcursorImage(32, 32, 0xFFFF0000, 1, 2),
                                         test::SolidXcursorImage(24, 24, 0xFFFF0000, 1, 2),
                                         test::SolidXcursorImage(32, 32, 0xFF00FF00, 1, 2)}),
                 IconFileKind::kXcursor, 2},
        KindCase{"DosProgram", DosOnly(), IconFileKind::kDos, 0},
        KindCase{"Text", Bytes{'h', 'e', 'l', 'l', 'o'}, IconFileKind::kUnknown, 0},
        KindCase{"Empty", Bytes{}, IconFileKind::kUnknown, 0},
        KindCase{"IconWithoutImages", Bytes{0, 0, 1, 0, 0, 0}, IconFileKind::kUnknown, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ShellIcons, AniIndexIsAStepShownAsAStillImage) {
    const Bytes ani =
        test::AniFileBytes({Ico(kRed, true), Ico(kGreen, true), Ico(kBlue, true)}, {2, 0, 1});
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(ani.data(), ani.size())).ok);
    const Color expected[] = {kBluePixel, kRedPixel, kGreenPixel};
    for (int step = 0; step < 3; ++step) {
        LoadedIcon icon;
        ASSERT_TRUE(shell.ExtractIcon(step, 16, 16, icon).ok);
        EXPECT_TRUE(icon.steps.empty());
        EXPECT_EQ(icon.frames.size(), 1u);
        EXPECT_EQ(TopLeft(icon), expected[step]);
    }
    LoadedIcon icon;
    // There are three steps, so index 3 is out of range.
    EXPECT_FALSE(shell.ExtractIcon(3, 16, 16, icon).ok);
}

// Index n is the first frame of the n-th nominal size, smallest first, a cursor with its hot
// spot and alpha; scaled when another size is asked for.
TEST(ShellIcons, XcursorIndexIsTheFirstFrameOfEachNominalSize) {
    const Bytes file = test::XcursorFileBytes({test::SolidXcursorImage(48, 48, 0x80FF0000, 40, 8),
                                               test::SolidXcursorImage(24, 24, 0xFF00FF00, 3, 4),
                                               test::SolidXcursorImage(48, 48, 0xFF0000FF, 0, 0)});
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_STREQ(IconFileKindName(shell.Kind()), "xcursor");
    struct Case {
        int index, side, width, hotX, hotY;
        Color pixel;
        std::uint8_t alpha;
    } cases[] = {{0, 0, 24, 3, 4, kGreenPixel, 255},
                 {1, 0, 48, 40, 8, kRedPixel, 0x80},
                 {1, 24, 24, 20, 4, kRedPixel, 0x80}};
    for (const Case& c : cases) {
        LoadedIcon icon;
        ASSERT_TRUE(shell.ExtractIcon(c.index, c.side, c.side, icon).ok) << c.index;
        EXPECT_TRUE(icon.isCursor);
        ASSERT_EQ(icon.Width(), c.width);
        const LoadedFrame& frame = icon.frames.at(0);
        EXPECT_EQ(frame.hotspotX, c.hotX);
        EXPECT_EQ(frame.hotspotY, c.hotY);
        const int last = c.width - 1;
        EXPECT_EQ(frame.image.color.GetPixel(last, last), c.pixel);
        EXPECT_EQ(frame.image.alpha.back(), c.alpha);
    }
    LoadedIcon icon;
    // Only two nominal sizes exist, and ReadAll does not serve Xcursor files.
    EXPECT_FALSE(shell.ExtractIcon(2, 0, 0, icon).ok);
    IconResources all;
    EXPECT_FALSE(shell.ReadAll(all).ok);
}

TEST(ShellIcons, IconFileIsIndexZeroOnly) {
    const Bytes ico = Ico(kGreen);
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(ico.data(), ico.size())).ok);
    LoadedIcon icon;
    ASSERT_TRUE(shell.ExtractIcon(0, 48, 48, icon).ok);
    // The 32-pixel image comes back at the 48 pixels asked for.
    EXPECT_EQ(icon.Width(), 48);
    EXPECT_EQ(TopLeft(icon), kGreenPixel);
    EXPECT_FALSE(shell.ExtractIcon(1, 48, 48, icon).ok);
    // Unlike a count query, -1 is not a valid index for extraction.
    EXPECT_FALSE(shell.ExtractIcon(-1, 48, 48, icon).ok);
}

// An extraction keeps only the icons whose group bytes more than one group names: those are
// still decoded once, so a file naming one large group hundreds of times stays within its pixel
// allowance (which would run out after about 130 decodes of a 256-pixel image).
TEST(ShellIcons, KeepingOnlySharedIconsStillDecodesASharedGroupOnce) {
    constexpr std::size_t kGroups = 300;
    test::PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(256, kRed));
    for (std::size_t i = 0; i < kGroups; ++i)
        pe.Add(kRtGroupIcon, static_cast<int>(i + 1), test::IconGroupData({{256, 256, 32, 0, 1}}));
    test::PeLayoutInfo layout;
    Bytes file = pe.Build(&layout);
    // Every group's data entry names the first group's bytes.
    const std::size_t first = layout.resourceFileOffset + layout.dataEntry[1];
    for (std::size_t i = 2; i <= kGroups; ++i) {
        const std::size_t entry = layout.resourceFileOffset + layout.dataEntry[i];
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(first), 8,
                    file.begin() + static_cast<std::ptrdiff_t>(entry));
    }
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    shell.KeepOnlySharedIcons();
    // All 300 groups share their bytes, so keeping only shared icons drops none.
    ASSERT_EQ(shell.IconCount(), static_cast<int>(kGroups));
    for (int i = 0; i < shell.IconCount(); ++i) {
        LoadedIcon icon;
        const Status st = shell.ExtractIcon(i, 32, 32, icon);
        ASSERT_TRUE(st.ok) << "icon " << i << ": " << st.reason;
        EXPECT_EQ(TopLeft(icon), kRedPixel);
    }
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The path calls read the file; anything but a regular file counts no icons and never blocks.
TEST(ShellIcons, PathCallsReadRegularFilesOnly) {
    glora::test::TempFolder dir;
    WriteBytes(dir / "lib.dll", SmallPe());
    WriteBytes(dir / "a.ico", Ico(kBlue));
    // A pipe and a folder that carry icon names show that the decision rests on the file type, not
    // on the extension.
    ASSERT_EQ(::mkfifo((dir / "pipe.ico").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "folder.ico");

    EXPECT_EQ(ExtractIconCount(dir / "lib.dll"), 1);
    EXPECT_EQ(ExtractIconCount(dir / "a.ico"), 1);
    EXPECT_EQ(ExtractIconCount(dir / "pipe.ico"), 0);
    EXPECT_EQ(ExtractIconCount(dir / "folder.ico"), 0);
    // A missing file also counts zero and does not report an error.
    EXPECT_EQ(ExtractIconCount(dir / "missing.ico"), 0);

    LoadedIcon icon;
    ASSERT_TRUE(ExtractIconEx(dir / "lib.dll", 0, 32, 32, icon).ok);
    EXPECT_EQ(TopLeft(icon), kRedPixel);
    EXPECT_FALSE(ExtractIconEx(dir / "pipe.ico", 0, 32, 32, icon).ok);

    std::vector<IconGroup> icons, cursors;
    std::vector<Bytes> anis;
    // A plain icon file yields one icon group and no cursor groups; the animated-cursor list is
    // optional, as the call on the pipe shows.
    ASSERT_TRUE(ReadIconResources(dir / "a.ico", icons, cursors, &anis).ok);
    EXPECT_EQ(icons.size(), 1u);
    EXPECT_TRUE(cursors.empty());
    EXPECT_FALSE(ReadIconResources(dir / "pipe.ico", icons, cursors).ok);
}

}  // namespace
}  // namespace glora
