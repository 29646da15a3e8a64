/*
 * Limits the pointer while an n x n screen square is chosen, maps a click to the square's corner,
 * and writes the captured pixels into the icon.
 */
#include "editor/model/screen_capture.h"

#include <algorithm>
#include <cmath>

#include "editor/model/editor.h"
#include "platform/raster/blit.h"

namespace glora {

CaptureLimits CaptureCursorLimits(int screenWidth, int screenHeight, int n) {
    // The square covers x + 1 to x + n, ending at w - 1 when x is w - n - 1: 1920 wide and n 32
    // give 1887. std::max keeps 0 on tiny screens.
    return {0, 0, std::max(0, screenWidth - n - 1), std::max(0, screenHeight - n - 1)};
}

std::pair<int, int> CaptureOrigin(double x, double y) {
    return {static_cast<int>(std::nearbyint(x + 1)), static_cast<int>(std::nearbyint(y + 1))};
}

bool ApplyCapture(Editor& editor, const Surface& pixels) {
    const int n = editor.Document().IconSize();
    if (pixels.Width() != n || pixels.Height() != n) return false;
    editor.CommitSelection();
    DocumentPlanes& planes = editor.Planes();
    // A black mask makes every pixel opaque, so the copied colours show as they are.
    planes.PicMask.Fill(kBlack);
    BitBlt(planes.PicImage, 0, 0, n, n, pixels, 0, 0, RasterOp::kSrcCopy);
    editor.ShowDrawnResults();
    editor.ClearRedo();
    editor.PushUndo();
    return true;
}

}  // namespace glora
