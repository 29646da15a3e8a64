/*
 * Turns either an icon group or a single Xcursor image into a LoadedIcon holding one frame at the
 * requested size, with its hot spot scaled along. LoadIconFromGroup tries the group's entries in
 * the order RankIconEntries returns and decodes each against a PixelBudget, stopping at the first
 * that decodes; the overload without a budget gives each call a fresh one. Both loaders reset
 * `out` first, pull the hot spot inside the source image, scale it, and only then scale the image
 * if its size differs. Width, Height and FrameForStep read the first frame, or the frame an
 * animation step names.
 */
#include "platform/icons/loaded_icon.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

#include "platform/icons/icon_choice.h"
#include "platform/icons/image_scaler.h"
#include "platform/raster/bit_words.h"
#include "platform/raster/row_loop.h"

namespace glora {

namespace {

// Maps v from a span of `from` to a span of `to` as v * to / from in 64 bits, truncating toward
// zero: a hot spot at 15 in a 32-wide image scaled to 48 gives 720 / 32 = 22. A `from` of 0 or
// less gives 0, so nothing divides by zero.
int ScaleCoordinate(int v, int from, int to) {
    if (from <= 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(v) * to / from);
}

}  // namespace

int LoadedIcon::Width() const {
    return frames.empty() ? 0 : frames.front().image.width;
}
int LoadedIcon::Height() const {
    return frames.empty() ? 0 : frames.front().image.height;
}

const LoadedFrame* LoadedIcon::FrameForStep(int step) const {
    if (frames.empty()) return nullptr;
    if (steps.empty()) return &frames.front();
    // A step outside `steps` falls back to step 0 rather than failing.
    if (step < 0 || static_cast<std::size_t>(step) >= steps.size()) step = 0;
    // The step's frame index is clamped into `frames`, so a step naming frame 7 of three frames
    // shows the last one.
    const int f = std::clamp(steps[static_cast<std::size_t>(step)].frame, 0,
                             static_cast<int>(frames.size()) - 1);
    return &frames[static_cast<std::size_t>(f)];
}

Status LoadIconFromGroup(const IconGroup& group, int cx, int cy, LoadedIcon& out,
                         PixelBudget& budget) {
    // Resetting first means a failed load leaves no frames, with only isCursor taken from the
    // group.
    out = LoadedIcon{};
    out.isCursor = group.isCursor;
    if (group.entries.empty()) return Status::Error("icon group holds no images");
    if (cx < 0 || cy < 0 || cx > kMaxLoadSide || cy > kMaxLoadSide)
        return Status::Error("requested icon size out of range");
    Status first = Status::Ok();
    // The best entry that decodes wins; a damaged one gives way to the next best.
    for (int index : RankIconEntries(group, cx, cy)) {
        const IconEntry& entry = group.entries[static_cast<std::size_t>(index)];
        LoadedFrame frame;
        Status s = DecodeIconEntry(entry, frame.image, budget);
        if (!s) {
            // Only the first decode failure is kept; it is what the caller sees when no entry
            // decodes.
            if (first.ok) first = s;
            continue;
        }
        const int w = frame.image.width, h = frame.image.height;
        // Each axis is chosen on its own: cx = 0 with cy = 32 on a 16x16 image gives a 16x32
        // target.
        const int tw = cx > 0 ? cx : w, th = cy > 0 ? cy : h;
        // The hot spot is first pulled inside the source image, then scaled: 40 in a 32-wide image
        // becomes 31, and at a target width of 64 it becomes 31 * 64 / 32 = 62.
        frame.hotspotX = ScaleCoordinate(std::min<int>(entry.hotspotX, w - 1), w, tw);
        frame.hotspotY = ScaleCoordinate(std::min<int>(entry.hotspotY, h - 1), h, th);
        // The scaling comes after the hot spots because they need the source size held in w and h.
        if (tw != w || th != h) frame.image = ScaleDecodedImage(frame.image, tw, th);
        out.frames.push_back(std::move(frame));
        // Returning on the first success means lower-ranked entries are never decoded and never
        // charged to the budget.
        return Status::Ok();
    }
    out.frames.clear();
    return first;
}

Status LoadXcursorImage(const XcursorImage& image, int cx, int cy, PixelBudget& budget,
                        LoadedIcon& out) {
    out = LoadedIcon{};
    out.isCursor = true;
    if (cx < 0 || cy < 0 || cx > kMaxLoadSide || cy > kMaxLoadSide)
        return Status::Error("requested icon size out of range");
    // Larger images than an icon may hold are no picture the programs draw.
    if (image.width > kMaxLoadSide || image.height > kMaxLoadSide)
        return Status::Error("the cursor image is larger than " + std::to_string(kMaxLoadSide) +
                             " pixels");
    // The budget is charged with the image's stated size before conversion; its failure carries
    // kLimitReached so callers can tell it apart from a damaged image.
    if (!budget.Take(image.width, image.height))
        return Status::Error(StatusCode::kLimitReached, "the file's pixel allowance is spent");
    LoadedFrame frame;
    frame.image = DecodedImageOfXcursor(image);
    // A zero width from the conversion is taken to mean no pixels, and nothing is loaded.
    if (frame.image.width == 0) return Status::Error("the cursor image has no pixels");
    const int w = frame.image.width, h = frame.image.height;
    const int tw = cx > 0 ? cx : w, th = cy > 0 ? cy : h;
    frame.hotspotX = ScaleCoordinate(std::min(image.xhot, w - 1), w, tw);
    frame.hotspotY = ScaleCoordinate(std::min(image.yhot, h - 1), h, th);
    if (tw != w || th != h) frame.image = ScaleDecodedImage(frame.image, tw, th);
    out.frames.push_back(std::move(frame));
    return Status::Ok();
}

// Each call gets its own fresh budget, so nothing is shared across calls.
Status LoadIconFromGroup(const IconGroup& group, int cx, int cy, LoadedIcon& out) {
    PixelBudget budget;
    return LoadIconFromGroup(group, cx, cy, out, budget);
}

}  // namespace glora
