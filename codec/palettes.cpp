#include "codec/palettes.h"

#include <array>
#include <vector>

#include "codec/codec_state.h"
#include "codec/color_index.h"

namespace glora {

namespace {

// Scan order shared by the depth tests and the palette builder: rows top first.
template <typename Visit>
bool AllPixels(const Surface& surface, int maxX, int maxY, Visit visit) {
    // Whole rows when the span lies inside the surface; pixels outside read as GetPixel says.
    const bool inside = maxX < surface.Width() && maxY < surface.Height();
    for (int y = 0; y <= maxY; ++y) {
        if (inside) {
            const Color* row = surface.Row(y);
            for (int x = 0; x <= maxX; ++x)
                if (!visit(row[x])) return false;
            continue;
        }
        for (int x = 0; x <= maxX; ++x)
            if (!visit(surface.GetPixel(x, y))) return false;
    }
    return true;
}

// Black (0 or less) and white (above 0xFFFFFE) are kept out of the 254 other colours.
bool IsBlackOrWhite(Color c) {
    return static_cast<std::int32_t>(c) <= 0 || c > 0xFFFFFE;
}

// The fixed 16 colours use the channel values 0, 128, 192 and 255 only: each channel maps to a
// two-bit code (or none), and a 64-bit mask says which of the 64 code triples are in the set.
struct Std16Lookup {
    std::array<std::uint8_t, 256> code{};  // channel value -> code + 1, 0 for none
    std::uint64_t members = 0;
};

constexpr Std16Lookup MakeStd16Lookup(const Std16PaletteTable& palette) {
    Std16Lookup t;
    const std::uint8_t values[] = {0, 128, 192, 255};
    for (std::uint8_t i = 0; i < 4; ++i) t.code[values[i]] = static_cast<std::uint8_t>(i + 1);
    for (const RgbQuad& q : palette) {
        const unsigned r = t.code[q.rgbRed] - 1u, g = t.code[q.rgbGreen] - 1u,
                       b = t.code[q.rgbBlue] - 1u;
        t.members |= std::uint64_t{1} << (r * 16 + g * 4 + b);
    }
    return t;
}

// Exactly one of the fixed 16 colours (the unused top byte zero).
bool IsStd16Color(Color c) {
    static constexpr Std16Lookup kLookup = MakeStd16Lookup(kStd16Palette);
    if (c > 0xFFFFFF) return false;
    const unsigned r = kLookup.code[RedOf(c)], g = kLookup.code[GreenOf(c)],
                   b = kLookup.code[BlueOf(c)];
    if (r == 0 || g == 0 || b == 0) return false;
    return (kLookup.members >> ((r - 1) * 16 + (g - 1) * 4 + (b - 1))) & 1u;
}

}  // namespace

Color ColorOfQuad(const RgbQuad& quad) {
    return Rgb(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

RgbQuad QuadOfColor(Color color) {
    return PaletteQuad(RedOf(color), GreenOf(color), BlueOf(color));
}

void BuildIconPalette256(CodecState& state, const Surface& surface) {
    state.Palette256.fill(RgbQuad{});
    state.Palette256[0] = PaletteQuad(0, 0, 0);
    state.Palette256[255] = PaletteQuad(255, 255, 255);
    ColorIndexMap seen;
    // Pixels come in runs of one colour: a repeat of the last one needs no look-up.
    Color last = kBlack;
    for (const Color c : surface.Pixels()) {
        if (c == last || IsBlackOrWhite(c)) continue;
        last = c;
        if (seen.Find(c) >= 0) continue;
        if (seen.Size() == 254) return;
        seen.Insert(c, static_cast<int>(seen.Size()) + 1);
        state.Palette256[seen.Size()] = QuadOfColor(c);
    }
}

// The three tests in one scan: each answer stays possible until a pixel rules it out, and the
// scan ends once all three are ruled out. The colours kept for the third test are, in the order
// met, the entries BuildIconPalette256 gives them.
ColorPlaneSurvey SurveyColorPlane(const Surface& surface) {
    ColorPlaneSurvey survey;
    bool blackWhite = true;
    bool std16 = true;
    bool fits254 = true;
    bool topByte = false;
    ColorIndexMap& seen = survey.entries;
    Color last = kBlack;
    for (const Color c : surface.Pixels()) {
        if (c == last) continue;
        last = c;
        if (blackWhite && c != kBlack && c != kWhite) blackWhite = false;
        if (std16 && !IsStd16Color(c)) std16 = false;
        if (c > 0xFFFFFF) topByte = true;
        if (fits254 && !IsBlackOrWhite(c) && seen.Find(c) < 0) {
            if (seen.Size() == 254) {
                fits254 = false;
            } else {
                seen.Insert(c, static_cast<int>(seen.Size()) + 1);
                survey.palette[seen.Size()] = QuadOfColor(c);
            }
        }
        if (!blackWhite && !std16 && !fits254) break;
    }
    survey.colorCount = blackWhite ? 2 : std16 ? 16 : fits254 ? 256 : -1;
    if (survey.colorCount == 256 && !topByte) {
        survey.entriesKnown = true;
        survey.palette[0] = PaletteQuad(0, 0, 0);
        survey.palette[255] = PaletteQuad(255, 255, 255);
    }
    return survey;
}

int NeededColorCount(const Surface& surface) {
    return SurveyColorPlane(surface).colorCount;
}

bool IsBlackWhiteOnly(const Surface& surface, int maxX, int maxY) {
    return AllPixels(surface, maxX, maxY, [](Color c) { return c == kBlack || c == kWhite; });
}

bool IsStd16Only(const Surface& surface, int maxX, int maxY) {
    return AllPixels(surface, maxX, maxY, IsStd16Color);
}

bool FitsIn254(const Surface& surface, int maxX, int maxY) {
    ColorIndexMap seen;
    return AllPixels(surface, maxX, maxY, [&](Color c) {
        if (IsBlackOrWhite(c) || seen.Find(c) >= 0) return true;
        if (seen.Size() == 254) return false;
        seen.Insert(c, static_cast<int>(seen.Size()) + 1);
        return true;
    });
}

int NearestPaletteIndex(const RgbQuad* palette, int count, Color color) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const int dr = palette[i].rgbRed - RedOf(color);
        const int dg = palette[i].rgbGreen - GreenOf(color);
        const int db = palette[i].rgbBlue - BlueOf(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

}  // namespace glora
