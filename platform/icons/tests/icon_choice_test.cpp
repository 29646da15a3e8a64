/*
 * Tests that ChooseIconEntry and RankIconEntries order entries by the size and depth read from
 * each payload, ignoring the directory. The order is closest size first, the larger size on equal
 * distance, then the deeper entry, then the earlier one.
 */
#include "platform/icons/icon_choice.h"

#include <gtest/gtest.h>

#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

struct Image {
    int side;
    int bits;
};

IconGroup GroupOf(const std::vector<Image>& images) {
    IconGroup g;
    for (const Image& i : images) {
        IconEntry e;
        // The directory lies (always 16 x 16 at 4 bits); the payloads tell the truth.
        e.width = e.height = 16;
        e.bitCount = 4;
        DibLayout s;
        s.width = s.height = i.side;
        s.bitCount = i.bits;
        // A full palette for the depth keeps each payload valid.
        if (i.bits <= 8) s.palette.assign(std::size_t{1} << i.bits, kWhite);
        e.data = MakeDib(s);
        g.entries.push_back(std::move(e));
    }
    return g;
}

TEST(IconChoiceTest, ClosestSizeThenLargerThenDeepest) {
    const struct {
        const char* name;
        std::vector<Image> images;
        int cx, cy;
        int expected;
    } cases[] = {
        {"exact size wins over depth", {{16, 32}, {32, 4}, {48, 32}}, 32, 32, 1},
        {"deepest of the exact size", {{32, 4}, {32, 32}, {32, 8}}, 32, 32, 1},
        {"24 from 16/32/48: equal distance, larger wins",
         {{16, 32}, {32, 32}, {48, 32}},
         24,
         24,
         1},
        {"40 from 32/48: equal distance, larger wins", {{32, 32}, {48, 32}}, 40, 40, 1},
        {"closest even when smaller", {{16, 32}, {64, 32}}, 20, 20, 0},
        {"first of equals", {{32, 8}, {32, 8}}, 32, 32, 0},
        {"size 0 takes the first entry's size", {{48, 8}, {16, 32}, {48, 32}}, 0, 0, 2},
        {"non-square request", {{16, 32}, {32, 32}}, 32, 16, 1},
    };
    // At size 0 the first entry's 48 becomes the target, so the 32-bit 48 at index 2 wins; a 32 x
    // 16 request is 16 off both 16 and 32, so the larger one wins.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseIconEntry(GroupOf(c.images), c.cx, c.cy), c.expected) << c.name;
}

TEST(IconChoiceTest, DepthsBeyondTheDisplayComeLast) {
    const IconGroup g = GroupOf({{32, 32}, {32, 8}, {32, 4}});
    // With a display depth of 8 the 32-bit entry drops to last while the rest stay deepest first,
    // and an empty group gives -1.
    EXPECT_EQ(ChooseIconEntry(g, 32, 32, 8), 1);
    EXPECT_EQ(RankIconEntries(g, 32, 32, 8), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(ChooseIconEntry(IconGroup{}, 32, 32), -1);
}

}  // namespace
}  // namespace glora
