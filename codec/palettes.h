#pragma once

#include "codec/color_index.h"
#include "codec/palette_tables.h"
#include "platform/icons/icon_records.h"
#include "platform/raster/surface.h"

namespace glora {

struct CodecState;

// 0x00BBGGRR of a palette entry (its reserved byte ignored), and back.
Color ColorOfQuad(const RgbQuad& quad);
RgbQuad QuadOfColor(Color color);

// Rebuilds state.Palette256 from the colour plane: 0 black, 255 white, 1..254 the other colours
// in the order a top-down, left-to-right scan first meets them; the scan stops when a colour
// would need entry 255. Unused entries are zero.
void BuildIconPalette256(CodecState& state, const Surface& surface);

// The smallest depth that holds every pixel of the colour plane exactly: 2, 16, 256, or -1
// (true colour). Tests in order IsBlackWhiteOnly, IsStd16Only, FitsIn254.
int NeededColorCount(const Surface& surface);

// The colour plane looked at once: the depth NeededColorCount gives and, when that is 256
// colours, the palette BuildIconPalette256 builds from it with every colour's entry, so that
// writing the plane needs no further scan to build them.
struct ColorPlaneSurvey {
    int colorCount = 2;
    // For 256 colours: `palette` and `entries` hold every pixel (false when a pixel uses the top
    // byte, which the palette drops; the plane is then written the long way).
    bool entriesKnown = false;
    Palette256Table palette{};
    ColorIndexMap entries;  // each colour other than black and white -> its palette entry
};
ColorPlaneSurvey SurveyColorPlane(const Surface& surface);

// The three depth tests over pixels (0..maxX, 0..maxY), rows top first; each stops at the first
// pixel that fails it.
bool IsBlackWhiteOnly(const Surface& surface, int maxX, int maxY);
bool IsStd16Only(const Surface& surface, int maxX, int maxY);
// At most 254 distinct colours other than black and white.
bool FitsIn254(const Surface& surface, int maxX, int maxY);

// The entry nearest to `color` (squared RGB distance), the first of equals winning; an exact
// entry is always found first. For pictures written at a depth lower than they need.
int NearestPaletteIndex(const RgbQuad* palette, int count, Color color);

}  // namespace glora
