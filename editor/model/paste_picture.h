#pragma once

#include <optional>
#include <utility>

#include "codec/export_picture.h"
#include "platform/raster/surface.h"

namespace glora {

// A picture as the clipboard gives it to the editor.
struct ClipboardPicture {
    enum class Kind {
        kPlain,   // colours only: white is taken as transparent
        kAlpha,   // `mask` comes from the picture's alpha (white where alpha < 128)
        kPlanes,  // the editor's own two planes: transparent and inverse pixels as they were
    };
    Kind kind = Kind::kPlain;
    // The colours; a picture with alpha is flattened over white. For kPlanes the colour plane.
    Surface image;
    // Monochrome, white = transparent; unused for kPlain.
    Surface mask;

    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
};

// The paste options' answer when the picture is larger than the icon.
enum class PasteFit { kCancelled = -1, kShrinkToFit = 0, kKeepAspect = 1 };

// The size of a W x H picture shrunk to fit an n x n icon keeping its aspect: both sides shrink
// together in steps of a ten-thousandth of the picture until the longer one fits.
std::pair<int, int> FitKeepAspect(int width, int height, int n);

// Builds the selection planes of w x h from the picture (stretched when its size differs).
// Opaque: every pixel opaque in the picture's colour over white. Otherwise white pixels of a
// plain picture, low-alpha pixels of an alpha one and the transparent and inverse pixels of
// the editor's own planes keep their meaning.
void BuildPasteSelection(const ClipboardPicture& picture, int w, int h, bool opaque,
                         Surface& selMask, Surface& selImage);

}  // namespace glora
