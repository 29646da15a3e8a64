#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/tests/glora_run.h"
#include "platform/icons/pe_resources.h"
#include "testing/resource_tree_fixtures.h"

// Small source files for the info and extract commands: an icon file, a program with two icon
// groups (one named) and a cursor group, and an animated cursor whose steps reorder its frames.
namespace glora::test {

using test::Bytes;

// Colours as SolidDib takes them (0x00RRGGBB) and as the drawn planes hold them (0x00BBGGRR).
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr std::uint32_t kRedPixel = 0x0000FF, kGreenPixel = 0x00FF00, kBluePixel = 0xFF0000;

inline Bytes IconFileOf(std::uint32_t rgb, int side = 32, bool cursor = false) {
    return test::IcoFile(test::SolidDib(side, rgb), side, cursor);
}

// Icon group "MAIN" (red 32 and 16), icon group 7 (green 32), cursor group 9 (blue, hot spot
// 5,7). Named groups are stored before numbered ones.
inline Bytes ProgramFile() {
    test::PeBuilder pe;
    pe.Add(kRtIcon, 1, test::SolidDib(32, kRed));
    pe.Add(kRtIcon, 2, test::SolidDib(16, kRed));
    pe.Add(kRtIcon, 3, test::SolidDib(32, kGreen));
    pe.Add(kRtCursor, 4, test::CursorData(5, 7, test::SolidDib(32, kBlue)));
    pe.AddNamed(kRtGroupIcon, u"MAIN",
                test::IconGroupData({{32, 32, 32, 0, 1}, {16, 16, 32, 0, 2}}));
    pe.Add(kRtGroupIcon, 7, test::IconGroupData({{32, 32, 32, 0, 3}}));
    pe.Add(kRtGroupCursor, 9, test::CursorGroupData({{32, 64, 32, 0, 4}}));
    return pe.Build();
}

// Frames red, green, blue; steps play frames 2, 0, 1, 2.
inline Bytes AnimatedCursorFile() {
    return test::AniFileBytes(
        {IconFileOf(kRed, 32, true), IconFileOf(kGreen, 32, true), IconFileOf(kBlue, 32, true)},
        {2, 0, 1, 2});
}

}  // namespace glora::test
