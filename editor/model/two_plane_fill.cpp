#include "editor/model/two_plane_fill.h"

#include <unordered_set>

#include "platform/raster/flood_fill.h"

namespace glora {

namespace {

// A marker colour that no pixel of either scratch picture holds, so that after the two flood
// fills the marker can only stand for filled pixels.
Color PickMarkerColor(const Surface& a, const Surface& b) {
    std::unordered_set<Color> used(a.Pixels().begin(), a.Pixels().end());
    used.insert(b.Pixels().begin(), b.Pixels().end());
    // At most 2 x 48 x 48 colours are in use, so this walk ends long before white.
    Color k = 0x010203;
    while (used.count(k) != 0) k += 0x010101;
    return k;
}

}  // namespace

void FillTwoPlanes(Surface& mask, Surface& image, int x, int y, bool transparent, Color fill) {
    if (!mask.Contains(x, y) || !image.Contains(x, y)) return;
    // Colour scratch copies: the mask copy must be able to hold the marker.
    Surface maskCopy(mask.Width(), mask.Height(), kBlack);
    for (int j = 0; j < mask.Height(); ++j) {
        for (int i = 0; i < mask.Width(); ++i) maskCopy.SetPixel(i, j, mask.GetPixel(i, j));
    }
    Surface imageCopy = image;
    const Color k = PickMarkerColor(maskCopy, imageCopy);
    FloodFillSurface(maskCopy, x, y, k);
    FloodFillSurface(imageCopy, x, y, k);
    const Color maskInk = transparent ? kWhite : kBlack;
    const Color imageInk = transparent ? kBlack : fill;
    for (int j = 0; j < mask.Height(); ++j) {
        for (int i = 0; i < mask.Width(); ++i) {
            if (maskCopy.GetPixel(i, j) == k && imageCopy.GetPixel(i, j) == k) {
                mask.SetPixel(i, j, maskInk);
                image.SetPixel(i, j, imageInk);
            }
        }
    }
}

}  // namespace glora
