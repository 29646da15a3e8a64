/*
 * Tests reading icon and cursor groups from NE modules built by NeBuilder. ShellIconFile counts
 * groups and extracts them by index in table order or by negative resource id. ReadAll lists the
 * groups with their ids and names, while IndexNeResources followed by LoadAllResourceGroups
 * exposes cursor hot spots. Each damaged layout in a table is applied to the same library and must
 * give a failure or a result that ExpectBoundedProgram accepts.
 */
#include "platform/icons/ne_resources.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/icons/shell_icons.h"
#include "platform/icons/tests/hostile_program.h"
#include "testing/resource_tree_fixtures.h"

namespace glora {
namespace {

using test::Bytes;
using test::NeBuilder;
using test::NeLayoutInfo;

// Colours go into DIBs as 0xRRGGBB; the pixel constants are the same colours as surfaces report
// them, red and blue swapped.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr Color kRedPixel = 0x0000FF, kGreenPixel = 0x00FF00, kBluePixel = 0xFF0000;

Color TopLeft(const LoadedIcon& icon) {
    return icon.frames.at(0).image.color.GetPixel(0, 0);
}

// An icon library: groups 1 and 2 and a named group, each naming one image by id; the images'
// ids carry the top bit, the group entries' do not.
NeBuilder Library(std::uint16_t shift) {
    NeBuilder ne;
    // Offsets and lengths are stored in units of 1 << shift bytes, so each shift lays the same
    // resources out differently.
    ne.alignShift = shift;
    ne.Add(kNeRtIcon, 0x8001, test::SolidDib(32, kRed));
    ne.Add(kNeRtIcon, 0x8002, test::SolidDib(32, kGreen));
    ne.Add(kNeRtIcon, 0x8003, test::SolidDib(32, kBlue));
    ne.Add(kNeRtGroupIcon, 0x8005, test::IconGroupData({{32, 32, 32, 0, 1}}));
    ne.Add(kNeRtGroupIcon, 0x8009, test::IconGroupData({{32, 32, 32, 0, 2}}));
    // A group entry may name its image with the top bit already set.
    ne.resources.push_back(
        {kNeRtGroupIcon, 0, "APPICON", test::IconGroupData({{32, 32, 32, 0, 0x8003}})});
    return ne;
}

class NeAlignment : public testing::TestWithParam<std::uint16_t> {};

TEST_P(NeAlignment, GroupsCountedAndExtractedInTableOrder) {
    const Bytes file = Library(GetParam()).Build();
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    EXPECT_EQ(shell.Kind(), IconFileKind::kNe);
    ASSERT_EQ(shell.IconCount(), 3);
    const Color expected[] = {kRedPixel, kGreenPixel, kBluePixel};
    for (int i = 0; i < 3; ++i) {
        LoadedIcon icon;
        ASSERT_TRUE(shell.ExtractIcon(i, 32, 32, icon).ok) << i;
        EXPECT_EQ(TopLeft(icon), expected[i]) << i;
    }
    LoadedIcon byId;
    // A negative index asks by resource id: -9 finds the group stored as 0x8009, which names the
    // green image.
    ASSERT_TRUE(shell.ExtractIcon(-9, 32, 32, byId).ok);
    EXPECT_EQ(TopLeft(byId), kGreenPixel);

    IconResources all;
    ASSERT_TRUE(shell.ReadAll(all).ok);
    ASSERT_EQ(all.iconGroups.size(), 3u);
    // Ids come back without the top bit, so 0x8005 reads as 5.
    EXPECT_EQ(all.iconGroups[0].resourceId, 5);
    EXPECT_EQ(all.iconGroups[2].resourceName, "APPICON");
    // Lengths in alignment units may pad the image; the DIB itself is intact at the front.
    const Bytes dib = test::SolidDib(32, kRed);
    const Bytes& got = all.iconGroups[0].entries.at(0).data;
    ASSERT_GE(got.size(), dib.size());
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), got.begin()));
}

INSTANTIATE_TEST_SUITE_P(Shifts, NeAlignment, testing::Values(0, 4, 9));

TEST(NeResources, CursorGroupsCarryTheirHotSpots) {
    NeBuilder ne;
    ne.Add(kNeRtCursor, 0x8004, test::CursorData(3, 4, test::SolidDib(32, kRed)));
    // The group line claims 64 rows, colour and mask together, and the entry reports 32; the hot
    // spot comes from the cursor resource itself.
    ne.Add(kNeRtGroupCursor, 0x8001, test::CursorGroupData({{32, 64, 1, 0, 4}}));
    const Bytes file = ne.Build();
    MemoryByteSource bytes(ByteView(file.data(), file.size()));
    ResourceIndex index;
    ASSERT_TRUE(IndexNeResources(bytes, index).ok);
    ProgramIcons icons;
    LoadAllResourceGroups(bytes, index, icons);
    ASSERT_EQ(icons.cursorGroups.size(), 1u);
    ASSERT_EQ(icons.cursorGroups[0].entries.size(), 1u);
    EXPECT_EQ(icons.cursorGroups[0].entries[0].hotspotX, 3);
    EXPECT_EQ(icons.cursorGroups[0].entries[0].hotspotY, 4);
    EXPECT_EQ(icons.cursorGroups[0].entries[0].height, 32);
}

// Icons of Windows 2.x modules are not DIBs; they are refused rather than misread.
TEST(NeResources, NonDibIconsAreRefused) {
    NeBuilder ne;
    Bytes old = {1, 0, 0, 0, 32, 0, 32, 0, 4, 0, 0, 0};
    old.resize(600, 0x55);
    ne.Add(kNeRtIcon, 0x8001, old);
    ne.Add(kNeRtGroupIcon, 0x8001, test::IconGroupData({{32, 32, 1, 0, 1}}));
    const Bytes file = ne.Build();
    ShellIconFile shell;
    ASSERT_TRUE(shell.OpenBytes(ByteView(file.data(), file.size())).ok);
    // The group is still counted; only extracting it fails.
    EXPECT_EQ(shell.IconCount(), 1);
    LoadedIcon icon;
    EXPECT_FALSE(shell.ExtractIcon(0, 32, 32, icon).ok);
}

struct HostileNe {
    const char* name;
    std::function<void(Bytes&, const NeLayoutInfo&)> mutate;
    int count;     // expected icon count; -1: any bounded count
    int readable;  // how many groups still extract
};

// Lets gtest print a case by its name.
void PrintTo(const HostileNe& c, std::ostream* os) {
    *os << c.name;
}

class NeHostile : public testing::TestWithParam<HostileNe> {};

TEST_P(NeHostile, FailsCleanlyOrStaysBounded) {
    NeLayoutInfo info;
    Bytes file = Library(4).Build(&info);
    GetParam().mutate(file, info);
    test::ExpectBoundedProgram(file, GetParam().count, GetParam().readable);
}

// NAMEINFO fields: +0 offset, +2 length, +6 id. Resources 0-2 are images, 3-5 groups.
const HostileNe kHostileNe[] = {
    {"TableAfterNames",
     [](Bytes& f, const NeLayoutInfo& i) {
         // NE header offset 0x26 locates the resident-name table; pointing it at the resource
         // table leaves that table no room, so nothing is found.
         test::Put16(f, i.neOffset + 0x26, static_cast<std::uint32_t>(i.table - i.neOffset));
     },
     0, 0},
    {"TypeListUnterminated",
     [](Bytes& f, const NeLayoutInfo& i) {
         // The zero word ending the type list becomes another type and the file ends just after
         // it; three groups still count, none extract.
         test::Put16(f, i.terminator, 0x8010);
         f.resize(i.terminator + 2);
     },
     3, 0},
    {"ShiftZeroReadsBytes", [](Bytes& f, const NeLayoutInfo& i) { test::Put16(f, i.table, 0); }, 3,
     -1},
    {"Shift31", [](Bytes& f, const NeLayoutInfo& i) { test::Put16(f, i.table, 31); }, 0, 0},
    {"Shift255", [](Bytes& f, const NeLayoutInfo& i) { test::Put16(f, i.table, 255); }, 0, 0},
    {"ImageOffsetPastEnd",
     [](Bytes& f, const NeLayoutInfo& i) { test::Put16(f, i.nameInfo[0], 0xFFFF); }, 3, 2},
    {"LengthOverflows",
     [](Bytes& f, const NeLayoutInfo& i) {
         // A shift of 24 pushes every offset past the end, and 0xFFFF units of length overflow 32
         // bits; groups count but none extract.
         test::Put16(f, i.table, 24);
         test::Put16(f, i.nameInfo[0] + 2, 0xFFFF);
     },
     3, 0},
    {"NameOffsetPastEnd",
     [](Bytes& f, const NeLayoutInfo& i) { test::Put16(f, i.nameInfo[5] + 6, 0x7FFF); }, 3, 3},
    {"NameLength255AtEnd",
     [](Bytes& f, const NeLayoutInfo& i) {
         // The last byte becomes a name length of 255, the name table moves to the file's end so
         // the resource table may reach it, and the last group's name offset points at that byte:
         // 255 bytes claimed, none left.
         f[f.size() - 1] = 255;
         test::Put16(f, i.neOffset + 0x26, static_cast<std::uint32_t>(f.size() - i.neOffset));
         test::Put16(f, i.nameInfo[5] + 6, static_cast<std::uint32_t>(f.size() - 1 - i.table));
     },
     3, -1},
    {"ResourceCount65535",
     [](Bytes& f, const NeLayoutInfo& i) {
         // A TYPEINFO is 8 bytes, id then count, before its first NAMEINFO, so this sets the group
         // type's count to 65535 though three follow.
         test::Put16(f, i.nameInfo[3] - 8 + 2, 0xFFFF);  // the group type's count
     },
     -1, -1},
    {"GroupNamesAbsentImage",
     [](Bytes& f, const NeLayoutInfo& i) { test::Put16(f, i.nameInfo[1] + 6, 0x8077); }, 3, 2},
    {"TruncatedFile", [](Bytes& f, const NeLayoutInfo& i) { f.resize(i.terminator + 4); }, 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Shapes, NeHostile, testing::ValuesIn(kHostileNe),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace glora
