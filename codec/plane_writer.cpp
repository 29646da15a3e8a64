/*
 * Encodes a surface's colour or mask plane as DIB pixel rows at 1, 4, 8 or 24 bits per pixel,
 * appending them to a caller's byte vector. Each writer grows the vector once with Extend, walks
 * rows from the bottom up and stores its padding bytes itself. Palette writers map colours to
 * entries through RunIndex, which reuses the last lookup across runs of one colour; the 8-bit
 * writer can also take the entries a ColorPlaneSurvey already holds.
 */
#include "codec/plane_writer.h"

#include <array>
#include <cstddef>

#include "codec/color_index.h"

namespace glora {

namespace {

// Grows `out` by n bytes and returns where they start: the rows are then stored through a pointer
// instead of one push_back per byte.
std::uint8_t* Extend(std::vector<std::uint8_t>& out, std::size_t n) {
    // `out` may already hold earlier data; the new bytes start at its old end. The returned
    // pointer stays valid only until `out` is resized again.
    const std::size_t at = out.size();
    out.resize(at + n);
    return out.data() + at;
}

// Palette indices by colour with the last answer kept: pixels come in runs of one colour.
template <typename Find>
class RunIndex {
  public:
    explicit RunIndex(Find find) : m_find(find) {}
    int operator()(Color c) {
        // m_valid keeps the first call from returning the initial index 0 for colour 0 without
        // asking m_find.
        if (!m_valid || c != m_color) {
            m_color = c;
            m_index = m_find(c);
            m_valid = true;
        }
        return m_index;
    }

  private:
    Find m_find;
    Color m_color = 0;
    int m_index = 0;
    bool m_valid = false;
};

// Row bytes rounded up to a multiple of four, as DIB rows are stored.
std::size_t PaddedRow(std::size_t bytes) {
    // Example: 5 bytes become 8, 8 stay 8, 0 stays 0.
    return (bytes + 3) & ~std::size_t{3};
}

}  // namespace

void Write1BitPlane(const Surface& surface, std::vector<std::uint8_t>& out) {
    const int width = surface.Width();
    // Example: width 10 gives 2 bytes of bits and 2 padding bytes, a 4-byte row.
    const auto bits = static_cast<std::size_t>((width + 7) / 8);
    const std::size_t pad = PaddedRow(bits) - bits;
    std::uint8_t* to = Extend(out, (bits + pad) * static_cast<std::size_t>(surface.Height()));
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        int x = 0;
        // Whole groups of eight pixels first; each pixel is masked to 24 bits, so its top byte
        // never changes the bit.
        for (; x + 8 <= width; x += 8) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8; ++bit)
                byte = (byte << 1) | ((row[x + bit] & 0xFFFFFF) == kWhite ? 1u : 0u);
            *to++ = static_cast<std::uint8_t>(byte);
        }
        // A partial last byte keeps its pixels in the high bits and leaves the low bits zero.
        if (x < width) {
            unsigned byte = 0;
            for (int bit = 0; x + bit < width; ++bit)
                if ((row[x + bit] & 0xFFFFFF) == kWhite) byte |= 0x80u >> bit;
            *to++ = static_cast<std::uint8_t>(byte);
        }
        for (std::size_t i = 0; i < pad; ++i) *to++ = 0;
    }
}

void Write4BitPlane(const Surface& surface, const Std16PaletteTable& Std16Palette,
                    std::vector<std::uint8_t>& out) {
    ColorIndexMap indices;  // the first entry of each colour
    // All 16 entries go into the map; colours not found fall back to the nearest entry.
    for (int i = 0; i < 16; ++i) indices.Insert(ColorOfQuad(Std16Palette[i]), i);
    RunIndex indexOf([&](Color c) {
        const int i = indices.Find(c);
        return i >= 0 ? i : NearestPaletteIndex(Std16Palette.data(), 16, c);
    });
    const int width = surface.Width();
    const auto rowBytes = static_cast<std::size_t>((width + 1) / 2);
    const std::size_t pad = PaddedRow(rowBytes) - rowBytes;
    std::uint8_t* to = Extend(out, (rowBytes + pad) * static_cast<std::size_t>(surface.Height()));
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; x += 2) {
            const int high = indexOf(row[x] & 0xFFFFFF);
            // With an odd width the last byte's low nibble is entry 0. Example: width 5 gives 3
            // bytes and 1 padding byte.
            const int low = x + 1 < width ? indexOf(row[x + 1] & 0xFFFFFF) : 0;
            *to++ = static_cast<std::uint8_t>((high << 4) | low);
        }
        for (std::size_t i = 0; i < pad; ++i) *to++ = 0;
    }
}

void Write8BitPlane(const Surface& surface, const Palette256Table& Palette256,
                    std::vector<std::uint8_t>& out) {
    // The first palette entry of each colour, and the nearest entry of colours found missing
    // (remembered while there is room).
    ColorIndexMap indices;
    // Only entries 1..254 are mapped, so black and white always get 0 and 255 below, even if other
    // entries hold those colours.
    for (int i = 1; i <= 254; ++i) indices.Insert(ColorOfQuad(Palette256[i]), i);
    RunIndex indexOf([&](Color c) {
        if (c == kBlack) return 0;
        if (c == kWhite) return 255;
        if (const int i = indices.Find(c); i >= 0) return i;
        const int nearest = NearestPaletteIndex(Palette256.data(), 256, c);
        // Caching the nearest answer spares a full palette search for later runs of the same
        // missing colour.
        indices.Insert(c, nearest);
        return nearest;
    });
    const int width = surface.Width();
    // One byte per pixel, so padding is 0 to 3 bytes.
    const std::size_t pad = PaddedRow(static_cast<std::size_t>(width)) - width;
    std::uint8_t* to = Extend(
        out, (static_cast<std::size_t>(width) + pad) * static_cast<std::size_t>(surface.Height()));
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; ++x)
            *to++ = static_cast<std::uint8_t>(indexOf(row[x] & 0xFFFFFF));
        for (std::size_t i = 0; i < pad; ++i) *to++ = 0;
    }
}

void Write8BitPlane(const Surface& surface, const ColorPlaneSurvey& survey,
                    std::vector<std::uint8_t>& out) {
    // Without known entries the plane goes to the palette overload, which builds its own map.
    if (!survey.entriesKnown) {
        Write8BitPlane(surface, survey.palette, out);
        return;
    }
    // Every colour but black and white has its entry; black's and white's are fixed.
    auto indexOf = [&](Color c) {
        if (c == kBlack) return 0;
        if (c == kWhite) return 255;
        // Colours reach this lookup unmasked, unlike in the palette overload; the fallback
        // searches all 256 entries, 0 and 255 included.
        const int i = survey.entries.Find(c);
        return i >= 0 ? i : NearestPaletteIndex(survey.palette.data(), 256, c);
    };
    RunIndex runIndex(indexOf);
    const int width = surface.Width();
    const std::size_t pad = PaddedRow(static_cast<std::size_t>(width)) - width;
    std::uint8_t* to = Extend(
        out, (static_cast<std::size_t>(width) + pad) * static_cast<std::size_t>(surface.Height()));
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; ++x) *to++ = static_cast<std::uint8_t>(runIndex(row[x]));
        for (std::size_t i = 0; i < pad; ++i) *to++ = 0;
    }
}

void Write24BitPlane(const Surface& surface, std::vector<std::uint8_t>& out) {
    const int width = surface.Width();
    // Example: width 5 gives 15 colour bytes and 1 padding byte.
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width);
    const std::size_t pad = PaddedRow(rowBytes) - rowBytes;
    std::uint8_t* to = Extend(out, (rowBytes + pad) * static_cast<std::size_t>(surface.Height()));
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; ++x) {
            *to++ = BlueOf(row[x]);
            *to++ = GreenOf(row[x]);
            *to++ = RedOf(row[x]);
        }
        for (std::size_t i = 0; i < pad; ++i) *to++ = 0;
    }
}

}  // namespace glora
