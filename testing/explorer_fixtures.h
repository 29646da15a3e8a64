#pragma once

#include <cstdint>

#include "testing/resource_tree_fixtures.h"

// Small sources for the explorer's tests: one-image icon files of a solid colour and an animated
// cursor.
namespace glora::test {

// Colours as SolidDib takes them (0x00RRGGBB).
constexpr std::uint32_t kRedRgb = 0xFF0000, kGreenRgb = 0x00FF00, kBlueRgb = 0x0000FF;

inline Bytes IconFileOf(std::uint32_t rgb, int side = 32, bool cursor = false) {
    return IcoFile(SolidDib(side, rgb), side, cursor);
}

// `steps` steps over the frames red, green, blue.
inline Bytes AnimatedCursorFile(int steps) {
    std::vector<std::uint32_t> seq;
    for (int i = 0; i < steps; ++i) seq.push_back(static_cast<std::uint32_t>(i % 3));
    return AniFileBytes({IconFileOf(kRedRgb, 32, true), IconFileOf(kGreenRgb, 32, true),
                         IconFileOf(kBlueRgb, 32, true)},
                        seq);
}

}  // namespace glora::test
