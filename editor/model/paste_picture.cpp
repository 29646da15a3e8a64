/*
 * Turns a clipboard picture into the two selection planes at the size the paste needs.
 * FitKeepAspect gives a smaller size when the picture must shrink. BuildPasteSelection scales the
 * colours, and the mask where the picture has one, with Scaled. It takes the mask from white
 * pixels, from the picture's own mask, or makes every pixel opaque, depending on Kind and the
 * opaque flag.
 */
#include "editor/model/paste_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/blit.h"
#include "platform/raster/composite.h"

namespace glora {

namespace {

Surface Scaled(const Surface& src, int w, int h, Color fill, bool monochrome) {
    Surface out(w, h, fill, monochrome);
    // At the same size the pixels are copied one for one; otherwise StretchBlt maps the whole
    // source onto the new plane.
    if (src.Width() == w && src.Height() == h) {
        BitBlt(out, 0, 0, w, h, src, 0, 0, RasterOp::kSrcCopy);
    } else {
        StretchBlt(out, 0, 0, w, h, src, 0, 0, src.Width(), src.Height(), RasterOp::kSrcCopy);
    }
    return out;
}

}  // namespace

std::pair<int, int> FitKeepAspect(int width, int height, int n) {
    // Each step removes one ten-thousandth of each side, so the aspect holds. For a 200 x 100
    // picture into 32, the steps are 0.02 and 0.01, and 8400 steps give about 32 x 16.
    const float a = static_cast<float>(width) / 10000.0F;
    const float b = static_cast<float>(height) / 10000.0F;
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    const float limit = static_cast<float>(n);
    // At most 10000 steps take either side to zero; the bound also covers rounding drift.
    for (int i = 0; i < 10001; ++i) {
        // The longer side decides; when the sides are equal, the width is checked.
        if ((width >= height ? w : h) <= limit) break;
        w -= a;
        h -= b;
    }
    // A very thin picture can reach zero on its short side, so the floor keeps both sides at least
    // 1.
    w = std::max(w, 1.0F);
    h = std::max(h, 1.0F);
    return {static_cast<int>(std::nearbyint(w)), static_cast<int>(std::nearbyint(h))};
}

void BuildPasteSelection(const ClipboardPicture& picture, int w, int h, bool opaque,
                         Surface& selMask, Surface& selImage) {
    const bool ownPlanes = picture.kind == ClipboardPicture::Kind::kPlanes;
    if (opaque) {
        // An all-black mask makes every pixel opaque. The editor's own planes are first put over
        // white, so their transparent pixels come out white.
        selMask = Surface(w, h, kBlack, /*monochrome=*/true);
        const Surface colours =
            ownPlanes ? CompositeOverWhite(picture.mask, picture.image) : picture.image;
        selImage = Scaled(colours, w, h, kWhite, false);
        return;
    }
    Surface colours = Scaled(picture.image, w, h, kBlack, false);
    if (picture.kind == ClipboardPicture::Kind::kPlain) {
        // A plain picture's pixels become opaque unless they are exactly white.
        selMask = Surface(w, h, kWhite, /*monochrome=*/true);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (colours.GetPixel(x, y) != kWhite) selMask.SetPixel(x, y, kBlack);
            }
        }
    } else {
        selMask = Scaled(picture.mask, w, h, kWhite, /*monochrome=*/true);
    }
    // The editor's own planes keep the colours under their white mask pixels; for the other kinds
    // those colours are cleared to black.
    if (!ownPlanes) {
        // Colour only where opaque; transparent pixels are black in the colour plane.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (selMask.GetPixel(x, y) != kBlack) colours.SetPixel(x, y, kBlack);
            }
        }
    }
    selImage = std::move(colours);
}

}  // namespace glora
