#pragma once

#include <cstdint>

#include "platform/icons/tests/resource_tree_fixtures.h"

// Small sources for the explorer's tests: one-image icon files of a solid colour and an animated
// cursor.
namespace glora::explorertest {

using test::Bytes;

// Colours as SolidDib takes them (0x00RRGGBB).
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

inline Bytes IconFileOf(std::uint32_t rgb, int side = 32, bool cursor = false) {
    return test::IcoFile(test::SolidDib(side, rgb), side, cursor);
}

// `steps` steps over the frames red, green, blue.
inline Bytes AnimatedCursorFile(int steps) {
    std::vector<std::uint32_t> seq;
    for (int i = 0; i < steps; ++i) seq.push_back(static_cast<std::uint32_t>(i % 3));
    return test::AniFileBytes(
        {IconFileOf(kRed, 32, true), IconFileOf(kGreen, 32, true), IconFileOf(kBlue, 32, true)},
        seq);
}

}  // namespace glora::explorertest
