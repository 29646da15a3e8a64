#pragma once

#include <vector>

#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_group.h"
#include "platform/icons/xcursor_file.h"
#include "platform/io/status.h"

namespace glora {

// One image of a loaded icon or cursor, already at the size it was loaded for.
struct LoadedFrame {
    DecodedImage image;
    int hotspotX = 0, hotspotY = 0;
};

// One playback step of an animated cursor: which frame, for how long (1/60 s units).
struct AniStep {
    int frame = 0;
    int jiffies = 0;
};

// The stand-in for a loaded icon or cursor handle. A still icon has one frame and no steps.
struct LoadedIcon {
    bool isCursor = false;
    std::vector<LoadedFrame> frames;
    std::vector<AniStep> steps;  // empty for a still icon

    int Width() const;
    int Height() const;
    bool IsEmpty() const { return frames.empty(); }
    // The frame shown at an animation step; step 0 when out of range.
    const LoadedFrame* FrameForStep(int step) const;
};

// Picks the group's image that best fits cx x cy, decodes it and scales it to cx x cy when its
// size differs (cx = cy = 0: the image's natural size). Hot spots are scaled along.
Status LoadIconFromGroup(const IconGroup& group, int cx, int cy, LoadedIcon& out);
// The same, spending decoded pixels from a per-file budget.
Status LoadIconFromGroup(const IconGroup& group, int cx, int cy, LoadedIcon& out,
                         PixelBudget& budget);

// One image of an Xcursor file loaded the same way: scaled to cx x cy unless 0, its hot spot
// along; refused when larger than kMaxLoadSide or beyond the budget.
Status LoadXcursorImage(const XcursorImage& image, int cx, int cy, PixelBudget& budget,
                        LoadedIcon& out);

}  // namespace glora
