/*
 * Tests reading icon, cursor and animated-cursor resources from PE files built by PeBuilder.
 * ShellIconFile is used for counting, extracting and ReadAll, and IndexPeResources followed by
 * LoadAllResourceGroups for the groups themselves. Cases cover PE32 and PE32+, cursor hot spots,
 * claimed sizes that differ from real ones, and section-mapping quirks. A table of damaged headers
 * and trees must fail or stay bounded. Further cases check the caps on group count, entries and
 * bytes copied per file.
 */
#include "platform/icons/pe_resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/icons/shell_icons.h"
#include "platform/icons/tests/hostile_program.h"
#include "testing/resource_tree_fixtures.h"

namespace glora {
namespace {

using test::Bytes;
using test::GroupLine;
using test::PeBuilder;
using test::PeLayoutInfo;

// DIB colours are given as 0x00RRGGBB; surfaces answer 0x00BBGGRR.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr Color kRedPixel = 0x0000FF, kGreenPixel = 0x00FF00, kBluePixel = 0xFF0000;

Color TopLeft(const LoadedIcon& icon) {
    return icon.frames.at(0).image.color.GetPixel(0, 0);
}

// Three icon groups (one named, ids 3 and 7), each a single 32 x 32 image of its own colour.
PeBuilder ThreeGroups(bool pe32Plus) {
    // Named entries precede numbered ones in a PE directory, so MAINICON is group 0, then 3 and 7;
    // they name images 1, 2 and 4.
    PeBuilder pe;
    pe.pe32Plus = pe32Plus;
    pe.Add(kRtIcon, 1, test::SolidDib(32, kRed));
    pe.Add(kRtIcon, 2, test::SolidDib(32, kGreen));
    pe.Add(kRtIcon, 4, test::SolidDib(32, kBlue));
    pe.AddNamed(kRtGroupIcon, u"MAINICON", test::IconGroupData({{32, 32, 32, 0, 1}}));
    pe.Add(kRtGroupIcon, 3, test::IconGroupData({{32, 32, 32, 0, 2}}));
    pe.Add(kRtGroupIcon, 7, test::IconGroupData({{32, 32, 32, 0, 4}}));
    return pe;
}

class PeIconGroups : public testing::TestWithParam<bool> {};

// The parameter chooses PE32+ over PE32.
TEST_P(PeIconGroups, CountsAndExtractsInStoredOrderAndById) {
    const Bytes file = ThreeGroups(GetParam()).Build();
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_EQ(shell.Kind(), IconFileKind::kPe);
    ASSERT_EQ(shell.IconCount(), 3);

    const Color expected[] = {kRedPixel, kGreenPixel, kBluePixel};
    for (int i = 0; i < 3; ++i) {
        LoadedIcon icon;
        ASSERT_TRUE(shell.ExtractIcon(i, 16, 16, icon).ok) << i;
        EXPECT_EQ(icon.Width(), 16);
        EXPECT_EQ(TopLeft(icon), expected[i]) << i;
    }
    LoadedIcon byId;
    // -7 asks for resource id 7; a size of 0 keeps the image's own 32.
    ASSERT_TRUE(shell.ExtractIcon(-7, 0, 0, byId).ok);
    EXPECT_EQ(TopLeft(byId), kBluePixel);
    EXPECT_EQ(byId.Width(), 32);

    LoadedIcon none;
    // Index 3 is past the three groups, -4 names an image id rather than a group, and INT_MIN has
    // no positive counterpart; all must fail.
    EXPECT_FALSE(shell.ExtractIcon(3, 32, 32, none).ok);
    EXPECT_FALSE(shell.ExtractIcon(-4, 32, 32, none).ok);
    EXPECT_FALSE(shell.ExtractIcon(std::numeric_limits<int>::min(), 32, 32, none).ok);

    IconResources all;
    ASSERT_TRUE(shell.ReadAll(all).ok);
    ASSERT_EQ(all.iconGroups.size(), 3u);
    EXPECT_EQ(all.iconGroups[0].resourceName, "MAINICON");
    // A named group has no numeric id and reports -1.
    EXPECT_EQ(all.iconGroups[0].resourceId, -1);
    EXPECT_EQ(all.iconGroups[2].resourceId, 7);
    // Unlike the NE case, the copied image is exactly the resource, with no padding.
    EXPECT_EQ(all.iconGroups[1].entries.at(0).data, test::SolidDib(32, kGreen));
}

INSTANTIATE_TEST_SUITE_P(Pe32AndPe32Plus, PeIconGroups, testing::Bool());

TEST(PeResources, CursorGroupsSplitTheHotSpotAndHalveTheHeight) {
    PeBuilder pe;
    // CursorData puts the hot spot (5, 6) before the DIB; the entry's data is the DIB alone, and
    // the line's height of 64 is halved.
    pe.Add(kRtCursor, 9, test::CursorData(5, 6, test::SolidDib(32, kRed)));
    pe.Add(kRtGroupCursor, 1, test::CursorGroupData({{32, 64, 1, 0, 9}}));
    const Bytes file = pe.Build();
    MemoryByteSource bytes(ByteView(file.data(), file.size()));
    ResourceIndex index;
    ASSERT_TRUE(IndexPeResources(bytes, index).ok);
    ProgramIcons icons;
    LoadAllResourceGroups(bytes, index, icons);
    EXPECT_TRUE(icons.iconGroups.empty());
    ASSERT_EQ(icons.cursorGroups.size(), 1u);
    const IconGroup& g = icons.cursorGroups[0];
    EXPECT_TRUE(g.isCursor);
    ASSERT_EQ(g.entries.size(), 1u);
    EXPECT_EQ(g.entries[0].hotspotX, 5);
    EXPECT_EQ(g.entries[0].hotspotY, 6);
    EXPECT_EQ(g.entries[0].width, 32);
    EXPECT_EQ(g.entries[0].height, 32);
    EXPECT_EQ(g.entries[0].data, test::SolidDib(32, kRed));
}

TEST(PeResources, AnimatedCursorsComeOutAsRawBytes) {
    PeBuilder pe;
    // An animated cursor adds nothing to IconCount and comes back byte for byte in aniCursors.
    const Bytes ani = test::AniFileBytes({test::IcoFile(test::SolidDib(16, kRed), 16, true)}, {});
    pe.Add(kRtAniCursor, 100, ani);
    const Bytes file = pe.Build();
    IconResources all;
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_EQ(shell.IconCount(), 0);
    ASSERT_TRUE(shell.ReadAll(all).ok);
    ASSERT_EQ(all.aniCursors.size(), 1u);
    EXPECT_EQ(all.aniCursors[0], ani);
}

// The group's dwBytesInRes is a claim; the image resource's own size is what is copied. An
// entry naming an image that does not exist is skipped.
TEST(PeResources, GroupEntriesUseTheRealImageSizeAndSkipMissingImages) {
    PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(32, kRed));
    // The first line claims 10 bytes but the whole DIB is copied; the second names image 55, which
    // is absent, so one entry is kept.
    pe.Add(kRtGroupIcon, 1, test::IconGroupData({{32, 32, 32, 10, 1}, {16, 16, 32, 999, 55}}));
    const Bytes file = pe.Build();
    MemoryByteSource bytes(ByteView(file.data(), file.size()));
    ResourceIndex index;
    ASSERT_TRUE(IndexPeResources(bytes, index).ok);
    ProgramIcons icons;
    LoadAllResourceGroups(bytes, index, icons);
    ASSERT_EQ(icons.iconGroups.size(), 1u);
    ASSERT_EQ(icons.iconGroups[0].entries.size(), 1u);
    EXPECT_EQ(icons.iconGroups[0].entries[0].data.size(), test::SolidDib(32, kRed).size());
}

// Below a page of section alignment the image is mapped flat: RVAs are file offsets even when
// no section header describes them.
TEST(PeResources, LowSectionAlignmentMapsFlat) {
    PeBuilder pe = ThreeGroups(false);
    // Alignment 0x200 is below a 4096-byte page; with the section count zeroed, RVAs must be read
    // as file offsets.
    pe.sectionAlignment = 0x200;
    PeLayoutInfo info;
    Bytes file = pe.Build(&info);
    // Four bytes of signature and two of Machine put NumberOfSections at +6.
    test::Put16(file, info.ntOffset + 6, 0);  // no sections at all
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_EQ(shell.IconCount(), 3);
    LoadedIcon icon;
    ASSERT_TRUE(shell.ExtractIcon(2, 32, 32, icon).ok);
    EXPECT_EQ(TopLeft(icon), kBluePixel);
}

// The loader reads a section from the 512-byte boundary below an unaligned PointerToRawData.
TEST(PeResources, UnalignedRawPointerRoundsDown) {
    PeLayoutInfo info;
    Bytes file = ThreeGroups(false).Build(&info);
    // Section header +20 is PointerToRawData; adding 0x1F leaves it unaligned, and rounding down
    // to 512 must recover the resource data's start.
    test::Put32(file, info.sectionTable + 20,
                static_cast<std::uint32_t>(info.resourceFileOffset) + 0x1F);
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_EQ(shell.IconCount(), 3);
}

struct HostilePe {
    const char* name;
    std::function<void(Bytes&, const PeLayoutInfo&)> mutate;
    int count;  // expected icon count (0 for an error); -1: any count, as long as it is bounded
};

void PrintTo(const HostilePe& c, std::ostream* os) {
    *os << c.name;
}

class PeHostile : public testing::TestWithParam<HostilePe> {};

// Each broken shape gives an error or a bounded result; every index is tried.
TEST_P(PeHostile, FailsCleanlyOrStaysBounded) {
    PeLayoutInfo info;
    Bytes file = ThreeGroups(false).Build(&info);
    GetParam().mutate(file, info);
    // -1 lets any number of groups still extract.
    test::ExpectBoundedProgram(file, GetParam().count, -1);
}

// Turns an offset inside the resource section into a file offset.
std::size_t Rsrc(const PeLayoutInfo& i, std::size_t rel) {
    return i.resourceFileOffset + rel;
}

const HostilePe kHostilePe[] = {
    {"LfanewPastEnd", [](Bytes& f, const PeLayoutInfo&) { test::Put32(f, 0x3C, 0xFFFFFFF0); }, 0},
    {"LfanewBelowHeader", [](Bytes& f, const PeLayoutInfo&) { test::Put32(f, 0x3C, 8); }, 0},
    {"PeSignatureAtEnd",
     [](Bytes& f, const PeLayoutInfo&) {
         // e_lfanew at 0x3C points two bytes before the end, so the 4-byte signature has only its
         // first two bytes present.
         test::Put32(f, 0x3C, static_cast<std::uint32_t>(f.size() - 2));
         f[f.size() - 2] = 'P';
         f[f.size() - 1] = 'E';
     },
     0},
    {"NoSections", [](Bytes& f, const PeLayoutInfo& i) { test::Put16(f, i.ntOffset + 6, 0); }, 0},
    {"SectionCount65535",
     [](Bytes& f, const PeLayoutInfo& i) { test::Put16(f, i.ntOffset + 6, 65535); }, 3},
    {"SectionTablePastEnd",
     [](Bytes& f, const PeLayoutInfo& i) {
         // File header +20, after the signature, is SizeOfOptionalHeader; set to the file's size,
         // it places the section table past the end.
         test::Put16(f, i.ntOffset + 20, static_cast<std::uint32_t>(f.size()));
     },
     0},
    {"TwoDataDirectories",
     [](Bytes& f, const PeLayoutInfo& i) { test::Put32(f, i.optionalHeader + 92, 2); }, 0},
    {"ResourceRvaInNoSection",
     [](Bytes& f, const PeLayoutInfo& i) { test::Put32(f, i.optionalHeader + 96 + 16, 0x9000); },
     0},
    {"ResourceRvaInZeroFillTail",
     [](Bytes& f, const PeLayoutInfo& i) {
         // VirtualSize grows to 0x10000 while the raw data stays short, and the resource RVA moves
         // 0x8000 in, where no bytes exist on disk.
         test::Put32(f, i.sectionTable + 8, 0x10000);  // VirtualSize
         test::Put32(f, i.optionalHeader + 96 + 16, i.resourceRva + 0x8000);
     },
     0},
    {"SectionAtTopOfAddressSpace",
     [](Bytes& f, const PeLayoutInfo& i) {
         // A section at 0xFFFFF000 with VirtualSize 0xFFFFFFFF runs past 2^32; bounds must not
         // wrap, and all three groups still read.
         test::Put32(f, i.sectionTable + 8, 0xFFFFFFFF);
         test::Put32(f, i.sectionTable + 12, 0xFFFFF000);
         test::Put32(f, i.optionalHeader + 96 + 16, 0xFFFFF000);
     },
     3},
    {"TypeDirectoryPointsAtRoot",
     [](Bytes& f, const PeLayoutInfo& i) {
         // Entries start at +16, 8 bytes each, and a set top bit in the second dword marks a
         // subdirectory; offset 0 sends both root entries back to the root.
         for (std::size_t e = 16; e < 16 + 2 * 8; e += 8)
             test::Put32(f, Rsrc(i, e + 4), 0x80000000u);
     },
     0},
    {"LanguageLevelIsADirectory",  // a fourth level is never entered
     [](Bytes& f, const PeLayoutInfo& i) {
         // Each language directory's first entry has its offset at +20; setting the top bit makes
         // it claim a subdirectory.
         for (std::size_t d : i.langDir) {
             const std::uint32_t v = test::Get32(f, Rsrc(i, d + 20));
             test::Put32(f, Rsrc(i, d + 20), 0x80000000u | v);
         }
     },
     3},
    {"EntryCountsAtMaximum",
     [](Bytes& f, const PeLayoutInfo& i) {
         // Root directory +12 and +14 count named and numbered entries; 0xFFFF each claims far
         // more than are present.
         test::Put16(f, Rsrc(i, 12), 0xFFFF);
         test::Put16(f, Rsrc(i, 14), 0xFFFF);
     },
     3},
    {"GroupDirectoryCountsAtMaximum",
     [](Bytes& f, const PeLayoutInfo& i) {
         // Taken as the header 16 bytes before the named group's entry; its counts go to 0xFFFF.
         const std::size_t groupDir = i.nameEntry[3] - 16;
         test::Put16(f, Rsrc(i, groupDir + 12), 0xFFFF);
         test::Put16(f, Rsrc(i, groupDir + 14), 0xFFFF);
     },
     -1},
    {"DataSizeAllOnes",
     [](Bytes& f, const PeLayoutInfo& i) {
         // Data entry +4 is the Size; all ones must be clamped, and all three groups still count.
         for (std::size_t d : i.dataEntry) test::Put32(f, Rsrc(i, d + 4), 0xFFFFFFFF);
     },
     3},
    {"DataSizeZero",
     [](Bytes& f, const PeLayoutInfo& i) {
         for (std::size_t d : i.dataEntry) test::Put32(f, Rsrc(i, d + 4), 0);
     },
     3},
    {"DataOutsideImage",
     [](Bytes& f, const PeLayoutInfo& i) {
         // Data entry +0 is an RVA, here moved far outside the image.
         for (std::size_t d : i.dataEntry) test::Put32(f, Rsrc(i, d), 0x7FFFFF00);
     },
     3},
    {"NameLengthAllOnes",
     [](Bytes& f, const PeLayoutInfo& i) { test::Put16(f, Rsrc(i, i.nameString[3]), 0xFFFF); }, 3},
    {"NameOffsetPastEnd",
     [](Bytes& f, const PeLayoutInfo& i) { test::Put32(f, Rsrc(i, i.nameEntry[3]), 0xFFFFFFF0); },
     3},
    {"GroupCountLargerThanResource",
     [](Bytes& f, const PeLayoutInfo& i) {
         // The group's RVA minus the section's gives its place in the section; header +4 is its
         // entry count, raised past what the resource holds.
         const std::uint32_t at = test::Get32(f, Rsrc(i, i.dataEntry[4])) - i.resourceRva;
         test::Put16(f, Rsrc(i, at + 4), 0xFFFF);
     },
     3},
    {"TruncatedInsideTheTree",
     [](Bytes& f, const PeLayoutInfo& i) { f.resize(Rsrc(i, i.langDir[0] + 4)); }, 3},
};

INSTANTIATE_TEST_SUITE_P(Shapes, PeHostile, testing::ValuesIn(kHostilePe),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PeResources, DuplicateImageIdsTakeTheFirstAndShortCursorsAreSkipped) {
    PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(32, kRed));
    pe.Add(kRtIcon, 1, test::SolidDib(32, kGreen));
    // Three bytes cannot hold the 4-byte hot spot ahead of an image, so the cursor group's one
    // line is dropped.
    pe.Add(kRtCursor, 2, Bytes{1, 0, 2});
    // Both lines name id 1, which two images share; each takes the first, the red one.
    pe.Add(kRtGroupIcon, 1, test::IconGroupData({{32, 32, 32, 0, 1}, {32, 32, 32, 0, 1}}));
    pe.Add(kRtGroupCursor, 1, test::CursorGroupData({{32, 64, 1, 0, 2}}));
    const Bytes file = pe.Build();
    MemoryByteSource bytes(ByteView(file.data(), file.size()));
    ResourceIndex index;
    ASSERT_TRUE(IndexPeResources(bytes, index).ok);
    ProgramIcons icons;
    LoadAllResourceGroups(bytes, index, icons);
    ASSERT_EQ(icons.iconGroups.at(0).entries.size(), 2u);
    EXPECT_EQ(icons.iconGroups[0].entries[1].data, test::SolidDib(32, kRed));
    EXPECT_TRUE(icons.cursorGroups.at(0).entries.empty());
}

// 50 000 groups: the count is capped and indexing stays quick.
TEST(PeResources, GroupFloodIsCapped) {
    PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(16, kRed));
    const Bytes group = test::IconGroupData({{16, 16, 32, 0, 1}});
    // Only the cap's worth are counted; extracting index 32766 still works, and the whole run must
    // take under five seconds.
    for (int id = 1; id <= 50000; ++id) pe.Add(kRtGroupIcon, id, group);
    const Bytes file = pe.Build();
    const auto start = std::chrono::steady_clock::now();
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_EQ(shell.IconCount(), static_cast<int>(kMaxResourceGroups));
    LoadedIcon icon;
    EXPECT_TRUE(shell.ExtractIcon(32766, 16, 16, icon).ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// 32 767 groups sharing one directory of 512 lines that all name one 8-byte image: 16.7 million
// entries unless the entries themselves are paid for. Reading stops at the file's allowance,
// with the groups past it marked, and keeps what came before.
TEST(PeResources, EntriesAreCountedAgainstTheFilesAllowance) {
    const Bytes file = test::AliasingGroupsPe(32767, 512, Bytes{0x89, 'P', 'N', 'G', 1, 2, 3, 4});
    MemoryByteSource bytes(ByteView(file.data(), file.size()));
    ResourceIndex index;
    ASSERT_TRUE(IndexPeResources(bytes, index).ok);
    ProgramIcons icons;
    LoadAllResourceGroups(bytes, index, icons);
    ASSERT_EQ(icons.iconGroups.size(), 32767u);
    std::uint64_t entries = 0;
    for (const IconGroup& g : icons.iconGroups) entries += g.entries.size();
    // Each kept entry costs kEntryCostBytes, so the total stays within the allowance over that
    // cost; the first group is whole, the last marked and empty.
    EXPECT_LE(entries, ReadAllowanceBytes(file.size()) / kEntryCostBytes);
    EXPECT_EQ(icons.iconGroups.front().entries.size(), 512u);
    EXPECT_FALSE(icons.iconGroups.front().allowanceReached);
    EXPECT_TRUE(icons.iconGroups.back().allowanceReached);
    EXPECT_TRUE(icons.iconGroups.back().entries.empty());
}

// Groups that each name one 256 x 256 image: the allowance belongs to the file, so the drawn
// icons stop with kLimitReached once their copies have cost it, whether the groups have their own
// directories or share one (whose icon is then loaded once and handed out again).
TEST(PeResources, DrawnIconsShareOneAllowancePerFile) {
    const Bytes image = test::SolidDib(256, kRed);
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own directories" : "one directory");
        // own chooses a directory per group or one shared directory.
        const Bytes file = test::AliasingGroupsPe(200, 512, image, own);
        ShellIconFile shell;
        ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
        ASSERT_EQ(shell.IconCount(), 200);
        int loaded = 0, refused = 0;
        for (int i = 0; i < shell.IconCount(); ++i) {
            LoadedIcon icon;
            const Status st = shell.ExtractIcon(i, 32, 32, icon);
            if (st) {
                ++loaded;
                EXPECT_EQ(icon.Width(), 32);
                EXPECT_EQ(refused, 0) << "a group after the allowance ran out";
            } else {
                EXPECT_EQ(st.code, StatusCode::kLimitReached) << st.reason;
                ++refused;
            }
        }
        // Each loaded group spends its image copy plus one entry's cost.
        const std::uint64_t perGroup = image.size() + kEntryCostBytes;
        if (own) {
            EXPECT_LE(static_cast<std::uint64_t>(loaded),
                      ReadAllowanceBytes(file.size()) / perGroup);
            EXPECT_GT(refused, 0);
        } else {
            // Sharing one directory, the icon is loaded once and handed out again, so all 200
            // load.
            EXPECT_EQ(loaded, 200);
        }
    }
}

}  // namespace
}  // namespace glora
