/*
 * Renders linear and radial colour gradients as surfaces and applies one to the icon's planes.
 * SteppedLoop counts the colour steps of a gradient, about 256 of them, and BlendColor gives each
 * step's colour. Horizontal and vertical gradients fill bands across or down the image. Diagonal
 * ones draw a pattern starting top-left and mirror it with StretchBlt. ApplyGradient copies the
 * rendered pixels into the transparent pixels of the whole icon or of the drawn selection, then
 * records an undo step.
 */
#include "editor/model/gradient.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "editor/model/editor.h"
#include "editor/model/plane_selection.h"
#include "platform/raster/blit.h"
#include "platform/raster/shapes.h"

namespace glora {

namespace {

int RoundHalfEven(float v) {
    // std::nearbyint follows the current rounding mode, which is round-half-to-even by default, so
    // 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(v));
}

std::uint8_t BlendComponent(int s, int e, int k) {
    // Example: s = 200, e = 100, k = 51 gives d = 100/255; since e < s the value moves down, so v
    // = 200 - 20 = 180.
    const float d = std::fabs(static_cast<float>(s - e)) / 255.0F;
    const float v = e < s ? static_cast<float>(s) - static_cast<float>(k) * d
                          : static_cast<float>(s) + static_cast<float>(k) * d;
    return static_cast<std::uint8_t>(std::clamp(RoundHalfEven(v), 0, 255));
}

// Runs t from 0 to `length` in 255ths, in single precision as the passes have always been
// counted: 255 or 256 passes depending on the rounding of the step.
void SteppedLoop(float length, const std::function<void(int pass, float t, float step)>& body) {
    const float step = length / 255.0F;
    // A zero, negative or NaN length fails this test, and the body still runs once with step 0, so
    // the caller paints a single colour.
    if (!(step > 0.0F)) {
        body(0, 0.0F, 0.0F);
        return;
    }
    int pass = 0;
    // Example: length 510 gives step 2 and t = 0, 2 ... 510, so the pass count reaches 255 when
    // the float sums stay exact.
    for (float t = 0.0F; t <= length; t += step, ++pass) body(pass, t, step);
}

// Lines (-1, t) - (t, -1): the pixels with x + y = t - 1, two pixels wide for long runs.
Surface DiagonalPattern(int w, int h, Color start, Color end) {
    Surface out(w, h, kBlack);
    const float length = static_cast<float>(w + h);
    // Past 255 pixels a step spans more than one diagonal, so each pass draws two to leave no
    // gaps.
    const int width = length / 255.0F > 1.0F ? 2 : 1;
    SteppedLoop(length, [&](int pass, float t, float) {
        const Color c = BlendColor(start, end, pass);
        const int sum = RoundHalfEven(t) - 1;
        for (int d = sum; d < sum + width; ++d) {
            // y is clipped so that x = d - y stays within 0 .. w - 1 and y within 0 .. h - 1.
            for (int y = std::max(0, d - (w - 1)); y <= std::min(h - 1, d); ++y) {
                out.SetPixel(d - y, y, c);
            }
        }
    });
    return out;
}

}  // namespace

Color BlendColor(Color start, Color end, int k) {
    return Rgb(BlendComponent(RedOf(start), RedOf(end), k),
               BlendComponent(GreenOf(start), GreenOf(end), k),
               BlendComponent(BlueOf(start), BlueOf(end), k));
}

Surface RenderLinearGradient(int w, int h, int angle, Color start, Color end) {
    Surface out(std::max(w, 0), std::max(h, 0), kBlack);
    if (out.IsEmpty()) return out;
    // Brings any angle into 0 .. 359, for example -90 to 270 and 360 to 0.
    angle = ((angle % 360) + 360) % 360;
    switch (angle) {
        case 0:
        case 180:
            SteppedLoop(static_cast<float>(w), [&](int pass, float t, float s) {
                // 180 and 270 run the same bands with the steps reversed, so the start colour
                // lands at the right or at the bottom.
                const int k = angle == 0 ? pass : 255 - pass;
                FillBox(out, RoundHalfEven(t), 0, RoundHalfEven(t + s), h,
                        BlendColor(start, end, k));
            });
            break;
        case 90:
        case 270:
            SteppedLoop(static_cast<float>(h), [&](int pass, float t, float s) {
                const int k = angle == 90 ? pass : 255 - pass;
                FillBox(out, 0, RoundHalfEven(t), w, RoundHalfEven(t + s),
                        BlendColor(start, end, k));
            });
            break;
        default: {
            const Surface pattern = DiagonalPattern(w, h, start, end);
            // The pattern starts top-left; the other diagonals are its mirror images.
            const bool mirrorX = angle == 135 || angle == 225;
            const bool mirrorY = angle == 225 || angle == 315;
            // A mirrored axis starts at the far edge with a negative extent, so the copy runs
            // backwards along it. Any angle not named above, 45 included, keeps the pattern as
            // drawn.
            StretchBlt(out, 0, 0, w, h, pattern, mirrorX ? w - 1 : 0, mirrorY ? h - 1 : 0,
                       mirrorX ? -w : w, mirrorY ? -h : h, RasterOp::kSrcCopy);
            break;
        }
    }
    return out;
}

Surface RenderRadialGradient(int w, int h, float cx, float cy, Color start, Color end) {
    Surface out(std::max(w, 0), std::max(h, 0), kBlack);
    if (out.IsEmpty()) return out;
    float radius = 0.0F;
    // The radius is the largest distance from the centre to a point one pixel outside a corner, so
    // the outermost step reaches every pixel.
    for (const auto& [px, py] : {std::pair{-1.0F, -1.0F}, std::pair{static_cast<float>(w), -1.0F},
                                 std::pair{static_cast<float>(w), static_cast<float>(h)},
                                 std::pair{-1.0F, static_cast<float>(h)}}) {
        radius = std::max(radius, std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)));
    }
    int lastPass = 0;
    // Counts the passes of the same stepping the linear gradients use, so k is capped at the last
    // step actually reached.
    SteppedLoop(radius, [&](int pass, float, float) { lastPass = pass; });
    const float step = radius / 255.0F;
    // Circles of growing radius, each two pixels wide, paint over the smaller ones: a pixel
    // keeps the colour of the last circle that reaches it.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float d = std::sqrt((static_cast<float>(x) - cx) * (static_cast<float>(x) - cx) +
                                      (static_cast<float>(y) - cy) * (static_cast<float>(y) - cy));
            // Example: radius 255 gives step 1, so a pixel 10 away gets k = 11. A zero step gives
            // every pixel k = 0.
            const int k = step > 0.0F ? std::min(static_cast<int>((d + 1.0F) / step), lastPass) : 0;
            out.SetPixel(x, y, BlendColor(start, end, k));
        }
    }
    return out;
}

bool ApplyGradient(Editor& editor, const Surface& gradient, GradientTarget target) {
    const ToolSession& session = editor.Session();
    int left = 0;
    int top = 0;
    int w = editor.Document().IconSize();
    int h = w;
    if (target == GradientTarget::kSelection) {
        if (!session.bDrawnSel) return false;
        // Selection edges are in screen units; dividing them by the cell size gives the icon pixel
        // where the selection starts.
        left = session.SelLeft / editor.View().CellSize;
        top = session.SelTop / editor.View().CellSize;
        w = SelectionCellsWide(editor);
        h = SelectionCellsHigh(editor);
    } else {
        editor.CommitSelection();
    }
    if (gradient.Width() != w || gradient.Height() != h) return false;
    DocumentPlanes& planes = editor.Planes();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only pixels whose mask is white take the gradient; the others keep their colour.
            if (planes.PicMask.GetPixel(left + x, top + y) != kWhite) continue;
            planes.PicImage.SetPixel(left + x, top + y, gradient.GetPixel(x, y));
        }
    }
    // Blackening the mask afterwards makes every pixel of the target opaque, including those that
    // kept their colour.
    FillBox(planes.PicMask, left, top, left + w - 1, top + h - 1, kBlack);
    editor.ShowDrawnResults();
    editor.ClearRedo();
    editor.PushUndo();
    if (target == GradientTarget::kSelection) {
        // The selection is copied again from the changed planes so that it holds the gradient, and
        // its band is set to a frame around the same rectangle.
        CopySelection(editor);
        ToolSession& s = editor.EditSession();
        s.Band = {RubberBandShape::kFrame, s.SelLeft, s.SelTop, s.SelRight, s.SelBottom};
    }
    return true;
}

}  // namespace glora
