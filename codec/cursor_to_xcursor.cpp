/*
 * Converts a Windows still or animated cursor into the list of images for one Xcursor file.
 * DecodeGroup decodes each icon group into a Frame: one group per animation frame, or one for a
 * still file. AddSizes then appends scaled copies for the requested extra sizes.
 * XcursorFromCursorBytes walks the playback steps size by size, turning each chosen image into
 * premultiplied ARGB through XcursorImageOf. Along the way, inverse pixels become black with a
 * white outline.
 */
#include "codec/cursor_to_xcursor.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/icons/ani_file.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/image_scaler.h"
#include "platform/icons/loaded_icon.h"

namespace glora {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// One frame: its images as decoded, with their hot spots.
struct Frame {
    // images[i] and hotSpots[i] belong together, and both vectors always grow together.
    std::vector<DecodedImage> images;
    std::vector<std::array<int, 2>> hotSpots;
};

// One step of the playback: a frame shown for a while (0 for a still cursor).
struct Step {
    std::size_t frame = 0;
    std::uint32_t delay = 0;
};

Status DecodeGroup(const IconGroup& group, Frame& frame) {
    for (const IconEntry& entry : group.entries) {
        DecodedImage image;
        if (Status st = DecodeIconEntry(entry, image); !st) {
            return Status::Error("an image of " + std::to_string(entry.width) + " x " +
                                 std::to_string(entry.height) + " cannot be decoded: " + st.reason);
        }
        // A hot spot beyond the image is pulled back to the image's width or height.
        frame.hotSpots.push_back({std::min<int>(entry.hotspotX, image.width),
                                  std::min<int>(entry.hotspotY, image.height)});
        frame.images.push_back(std::move(image));
    }
    if (frame.images.empty()) return Status::Error("a frame holds no images");
    return Status::Ok();
}

// The frame's images at every nominal size it has, and scaled to each extra size.
void AddSizes(Frame& frame, const std::vector<int>& extraSizes) {
    std::size_t largest = 0;
    // The widest image is the scaling source, and on a tie the first one stays.
    for (std::size_t i = 1; i < frame.images.size(); ++i) {
        if (frame.images[i].width > frame.images[largest].width) largest = i;
    }
    for (int size : extraSizes) {
        const bool has = std::any_of(frame.images.begin(), frame.images.end(),
                                     [size](const DecodedImage& d) { return d.width == size; });
        // This test also skips a size listed twice in extraSizes, because the first occurrence
        // already added it.
        if (has) continue;
        // from is taken again on each pass because the push_back below can move the images. hot is
        // copied for the same reason.
        const DecodedImage& from = frame.images[largest];
        // The height keeps the aspect ratio and is at least 1. For example, a 32 x 32 source at
        // size 48 gives 48, and a 32 x 16 source gives 24.
        const int height = std::max(1, from.height * size / std::max(1, from.width));
        const auto hot = frame.hotSpots[largest];
        frame.images.push_back(ScaleDecodedImage(from, size, height));
        // The hot spot scales with the image and stays inside it, so (10, 5) on a 32 x 32 image
        // becomes (15, 7) at size 48.
        frame.hotSpots.push_back(
            {std::min(size - 1, hot[0] * size / std::max(1, from.width)),
             std::min(height - 1, hot[1] * height / std::max(1, from.height))});
    }
}

}  // namespace

std::string NominalSizesText(std::span<const XcursorImage> images) {
    std::vector<std::uint32_t> sizes;
    for (const XcursorImage& image : images) sizes.push_back(image.nominal);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    std::string text;
    for (std::uint32_t size : sizes) text += (text.empty() ? "" : ", ") + std::to_string(size);
    return text;
}

std::uint32_t DelayOfJiffies(int jiffies) {
    // Adding 30 before dividing by 60 rounds to the nearest millisecond, so 10 jiffies give 10030
    // / 60 = 167. Negative counts act as 0, and 0 gives 1.
    return static_cast<std::uint32_t>(std::max(1, (std::max(jiffies, 0) * 1000 + 30) / 60));
}

XcursorImage XcursorImageOf(const DecodedImage& image, int xhot, int yhot, std::uint32_t delay,
                            int& inversePixels) {
    XcursorImage out;
    // The nominal size is the width, which is also the key XcursorFromCursorBytes groups sizes by.
    out.nominal = static_cast<std::uint32_t>(image.width);
    out.width = image.width;
    out.height = image.height;
    out.xhot = std::clamp(xhot, 0, image.width);
    out.yhot = std::clamp(yhot, 0, image.height);
    out.delay = delay;
    const int w = image.width, h = image.height;
    // Every pixel starts clear (0), so a mask pixel set over black needs no branch of its own.
    out.argb.assign(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::uint8_t> inverse(out.argb.size(), 0);
    for (int y = 0; y < h; ++y) {
        const Color* row = image.color.Row(y);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const std::uint32_t rgb = std::uint32_t{RedOf(row[x])} << 16 |
                                      std::uint32_t{GreenOf(row[x])} << 8 | BlueOf(row[x]);
            if (image.HasAlpha()) {
                out.argb[i] = Premultiply(std::uint32_t{image.alpha[i]} << 24 | rgb);
            } else if (!image.mask.Get(x, y)) {
                out.argb[i] = 0xFF000000 | rgb;
            } else if (rgb != 0) {
                // A mask pixel set over a non-black colour is an inverse pixel. It is drawn black
                // and flagged for the outline pass.
                out.argb[i] = kOpaqueBlack;
                inverse[i] = 1;
                ++inversePixels;
            }
        }
    }
    // The outline: clear pixels next to an inverse one turn white.
    for (int y = 0; y < h; ++y) {
        // This pass runs after the first one, so every inverse pixel is known. It reads the
        // inverse flags rather than argb, so newly white pixels do not spread the outline, and
        // only fully clear pixels among the eight neighbours change.
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (out.argb[i] != 0) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    touches = nx >= 0 && ny >= 0 && nx < w && ny < h &&
                              inverse[static_cast<std::size_t>(ny) * w + nx] != 0;
                }
            }
            if (touches) out.argb[i] = kOpaqueWhite;
        }
    }
    return out;
}

Status XcursorFromCursorBytes(ByteView bytes, const std::vector<int>& extraSizes,
                              XcursorBuild& out) {
    // The reset makes inversePixels start at zero, since XcursorImageOf only adds to it.
    out = {};
    std::vector<Frame> frames;
    std::vector<Step> steps;
    if (LooksLikeAniFile(bytes)) {
        AniFile ani;
        if (Status st = ParseAniFile(bytes, ani); !st) return st;
        frames.resize(ani.frames.size());
        for (std::size_t f = 0; f < ani.frames.size(); ++f) {
            if (Status st = DecodeGroup(ani.frames[f], frames[f]); !st) {
                return Status::Error("frame " + std::to_string(f + 1) + ": " + st.reason);
            }
            AddSizes(frames[f], extraSizes);
        }
        for (const AniStep& step : ani.steps) {
            steps.push_back({static_cast<std::size_t>(step.frame), DelayOfJiffies(step.jiffies)});
        }
    } else if (LooksLikeIconFile(bytes)) {
        IconGroup group;
        if (Status st = ParseIconFile(bytes, group); !st) return st;
        frames.resize(1);
        if (Status st = DecodeGroup(group, frames[0]); !st) return st;
        AddSizes(frames[0], extraSizes);
        steps.push_back({0, 0});
    } else {
        return Status::Error("neither a cursor, an icon nor an animated cursor");
    }
    // Only an animation can reach this check with no steps, because a still file always has its
    // single step with delay 0.
    if (steps.empty()) return Status::Error("the animated cursor has no steps");

    // Every nominal size, smallest first, each with all frames in step order.
    std::vector<int> sizes;
    // The sizes are the union of widths over all frames. A frame that lacks a size adds nothing at
    // that size.
    for (const Frame& frame : frames) {
        for (const DecodedImage& image : frame.images) sizes.push_back(image.width);
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    std::uint64_t pixels = 0;
    for (int size : sizes) {
        for (const Step& step : steps) {
            // A step that names a frame that does not exist is skipped.
            if (step.frame >= frames.size()) continue;
            const Frame& frame = frames[step.frame];
            for (std::size_t i = 0; i < frame.images.size(); ++i) {
                const DecodedImage& image = frame.images[i];
                if (image.width != size) continue;
                pixels += static_cast<std::uint64_t>(image.width) * image.height;
                // Pixels are counted before each conversion, including repeated frames, so the
                // limit applies to the whole file.
                if (pixels > kXcursorMaxPixels)
                    return Status::Error("the cursor would hold too many pixels");
                // For example, frames with 32 and 48 images played in three steps give six images:
                // three at 32, then three at 48.
                out.images.push_back(XcursorImageOf(image, frame.hotSpots[i][0],
                                                    frame.hotSpots[i][1], step.delay,
                                                    out.inversePixels));
                break;  // one image of each size per frame
            }
        }
    }
    out.frames = static_cast<int>(steps.size());
    return Status::Ok();
}

}  // namespace glora
