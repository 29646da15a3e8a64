/*
 * Applies pixel effects to a selection or an icon held as two planes: a monochrome mask, in which
 * black is opaque, and a colour image. Flips, turns and reflections make the same change to both
 * planes so that the two stay aligned. The invert, grey and shade filters go through ForEachOpaque
 * and change only opaque pixels. ReplaceColorInPlanes and ButtonizePlanes rewrite the mask as well
 * as the colours.
 */
#include "editor/model/plane_effects.h"

#include <cmath>

#include "platform/raster/blit.h"

namespace glora {

namespace {

// The value ToolColor holds for transparent (kept here so the effects need no editor header).
constexpr std::int32_t kTransparentValue = -2;

bool IsOpaque(const Surface& mask, int x, int y) {
    return mask.GetPixel(x, y) == kBlack;
}

// Applies `f` to the colour of every opaque pixel.
template <typename F>
void ForEachOpaque(const Surface& mask, Surface& image, F f) {
    for (int y = 0; y < image.Height(); ++y) {
        const Color* m = mask.Row(y);
        Color* c = image.Row(y);
        // Pixels whose mask is not black keep their colour, so transparent and inverse pixels are
        // not touched.
        for (int x = 0; x < image.Width(); ++x) {
            if (m[x] == kBlack) c[x] = image.Store(f(c[x], x, y));
        }
    }
}

Surface Rotated(const Surface& plane, bool right, Color fill) {
    const int w = plane.Width();
    const int h = plane.Height();
    // The output has width and height swapped. A right turn sends (x, y) to (h-1-y, x), so in a 4
    // x 2 plane pixel (0,0) goes to (1,0); a left turn sends it to (0,3).
    Surface out(h, w, fill, plane.IsMonochrome());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = plane.GetPixel(x, y);
            if (right) {
                out.SetPixel(h - 1 - y, x, c);
            } else {
                out.SetPixel(y, w - 1 - x, c);
            }
        }
    }
    return out;
}

void ReflectPlane(Surface& p, ReflectFrom from) {
    const int w = p.Width();
    const int h = p.Height();
    switch (from) {
        case ReflectFrom::kRight:
            // The left half is mirrored onto the right half; with w = 8, column 3 goes to 4 and
            // column 0 goes to 7.
            StretchBlt(p, w / 2, 0, w / 2, h, p, w / 2 - 1, 0, -(w / 2), h, RasterOp::kSrcCopy);
            break;
        case ReflectFrom::kLeft:
            // The right half is mirrored onto the left half: column w-1 lands in column 0.
            StretchBlt(p, 0, 0, w / 2, h, p, w - 1, 0, -(w / 2), h, RasterOp::kSrcCopy);
            break;
        case ReflectFrom::kBottom:
            // The top half is mirrored onto the bottom half.
            StretchBlt(p, 0, h / 2, w, h / 2, p, 0, h / 2 - 1, w, -(h / 2), RasterOp::kSrcCopy);
            break;
        case ReflectFrom::kTop:
            // The bottom half is mirrored onto the top half.
            StretchBlt(p, 0, 0, w, h / 2, p, 0, h - 1, w, -(h / 2), RasterOp::kSrcCopy);
            break;
    }
}

}  // namespace

void FlipPlanes(Surface& mask, Surface& image, bool vertical) {
    for (Surface* p : {&mask, &image}) {
        const int w = p->Width();
        const int h = p->Height();
        if (vertical) {
            // A negative source extent over the whole plane mirrors it in place, and the same call
            // is made on each plane.
            StretchBlt(*p, 0, 0, w, h, *p, 0, h - 1, w, -h, RasterOp::kSrcCopy);
        } else {
            StretchBlt(*p, 0, 0, w, h, *p, w - 1, 0, -w, h, RasterOp::kSrcCopy);
        }
    }
}

void RotatePlanes(Surface& mask, Surface& image, bool right) {
    mask = Rotated(mask, right, kWhite);
    image = Rotated(image, right, kBlack);
}

bool CanReflect(ReflectFrom from, int width, int height) {
    const bool across = from == ReflectFrom::kRight || from == ReflectFrom::kLeft;
    // An even side keeps the two halves the same size; a width of 15 refuses the left and right
    // reflections.
    return across ? width % 2 == 0 : height % 2 == 0;
}

void ReflectPlanes(Surface& mask, Surface& image, ReflectFrom from) {
    ReflectPlane(mask, from);
    ReflectPlane(image, from);
}

void InvertPlanes(const Surface& mask, Surface& image) {
    // ~ flips all 32 bits, and the mask keeps 24 of them; 0x00102030 becomes 0x00EFDFCF.
    ForEachOpaque(mask, image, [](Color c, int, int) { return ~c & 0xFFFFFF; });
}

int GreyLevelOf(Color c, bool truncate) {
    // The weights add up to 1000, so the level stays within 0 to 255. Pure red gives 56.61:
    // truncating gives 56 and rounding gives 57.
    const int sum = 222 * RedOf(c) + 707 * GreenOf(c) + 71 * BlueOf(c);
    if (truncate) return sum / 1000;
    return static_cast<int>(std::nearbyint(sum / 1000.0));
}

void GreyPlanes(const Surface& mask, Surface& image, bool truncate) {
    ForEachOpaque(mask, image, [truncate](Color c, int, int) {
        const auto g = static_cast<std::uint8_t>(GreyLevelOf(c, truncate));
        return Rgb(g, g, g);
    });
}

bool ReplaceColorInPlanes(Surface& mask, Surface& image, std::int32_t left, std::int32_t right) {
    const bool leftClear = left == kTransparentValue;
    const bool rightClear = right == kTransparentValue;
    // Transparent to transparent changes nothing and returns false. Any other pair returns true,
    // even when no pixel matched.
    if (leftClear && rightClear) return false;
    const Color l = static_cast<Color>(left) & 0xFFFFFF;
    const Color r = static_cast<Color>(right) & 0xFFFFFF;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color c = image.GetPixel(x, y);
            const bool opaque = IsOpaque(mask, x, y);
            if (leftClear) {
                // Only pixels with a white mask and a black colour count as transparent; pixels
                // with a white mask and any other colour are left as they are.
                if (!opaque && c == kBlack) {
                    image.SetPixel(x, y, r);
                    mask.SetPixel(x, y, kBlack);
                }
            } else if (opaque && c == l) {
                if (rightClear) {
                    // The pixel takes the form transparent pixels have here: a black colour under
                    // a white mask.
                    image.SetPixel(x, y, kBlack);
                    mask.SetPixel(x, y, kWhite);
                } else {
                    image.SetPixel(x, y, r);
                }
            }
        }
    }
    return true;
}

void ShadePlanes(const Surface& mask, Surface& image) {
    ForEachOpaque(mask, image,
                  [](Color c, int x, int y) { return (x + y) % 2 == 1 ? kShadeColor : c; });
}

void ButtonizePlanes(Surface& mask, Surface& image) {
    const int n = image.Width();
    const int m = n - 1;
    // The number of rings follows the width alone: three at 48 and above, two from 32 to 47, one
    // below that.
    const int rings = n >= 48 ? 3 : n >= 32 ? 2 : 1;
    auto set = [&](int x, int y, Color c) {
        image.SetPixel(x, y, c);
        mask.SetPixel(x, y, kBlack);
    };
    // Ring i draws light along row i-1 and column i-1 from 0 to m-i, then dark along row and
    // column m-i+1 from i to m. For n = 16, ring 1 draws light at row 0 and column 0 over 0 to 14,
    // and dark at row 15 and column 15 over 1 to 15. Every pixel drawn becomes opaque.
    for (int i = 1; i <= rings; ++i) {
        for (int t = 0; t <= m - i; ++t) {
            set(t, i - 1, kButtonLight);
            set(i - 1, t, kButtonLight);
        }
        for (int t = i; t <= m; ++t) {
            set(t, m - i + 1, kButtonDark);
            set(m - i + 1, t, kButtonDark);
        }
    }
}

}  // namespace glora
