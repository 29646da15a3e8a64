/*
 * Draws a current-colour box as its background, with the hatch corner in black dots for
 * transparent.
 */
#include "editor/model/color_box.h"

#include "editor/model/canvas.h"

namespace glora {

Surface RenderColorBox(const ColorBox& box) {
    Surface s(kColorBoxWidth, kColorBoxHeight, box.back);
    CopyHatch(s, 0, 0, box.hatchWidth, box.hatchHeight, kBlack, box.back);
    return s;
}

}  // namespace glora
