/*
 * Turns Xcursor images into Windows cursor bytes. CursorFramesOf groups the images by nominal size
 * and builds frames, each holding one entry per size. EncodeXcursorAsWindows checks the 256-pixel
 * limit and applies an optional hot spot. It then writes either an animated cursor of all frames,
 * with delays turned into jiffies, or a static cursor or icon of the first frame.
 */
#include "codec/xcursor_to_cursor.h"

#include <algorithm>
#include <map>
#include <string>

#include "codec/ani_writer.h"

namespace glora {

CursorFrames CursorFramesOf(const std::vector<XcursorImage>& images) {
    // The std::map orders sizes from smallest to largest, and within a size the images keep file
    // order. The pointers refer into `images`, which must outlive the map.
    std::map<std::uint32_t, std::vector<const XcursorImage*>> bySize;
    for (const XcursorImage& image : images) bySize[image.nominal].push_back(&image);
    std::size_t count = 0;
    // The number of frames is the largest frame count of any size. If 24 has two images and 32 has
    // one, there are two frames.
    for (const auto& [size, frames] : bySize) count = std::max(count, frames.size());

    CursorFrames out;
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<AlphaEntry> frame;
        std::uint32_t delay = 0;
        bool first = true;
        for (const auto& [size, frames] : bySize) {
            // A size with fewer frames repeats its last image. In the example above, frame 1
            // reuses the 32's only image.
            const XcursorImage& image = *frames[std::min(k, frames.size() - 1)];
            // Each frame's delay is taken from its smallest nominal size.
            if (first) delay = image.delay;
            first = false;
            // A hot spot on the far edge (which Xcursor allows) moves onto the image.
            frame.push_back({AlphaImageOfXcursor(image), std::min(image.xhot, image.width - 1),
                             std::min(image.yhot, image.height - 1)});
        }
        out.frames.push_back(std::move(frame));
        out.delays.push_back(delay);
    }
    return out;
}

Status EncodeXcursorAsWindows(const std::vector<XcursorImage>& images, WindowsCursorKind kind,
                              std::string_view title,
                              const std::optional<std::array<int, 2>>& hotspot,
                              std::vector<std::uint8_t>& out) {
    out.clear();
    CursorFrames frames = CursorFramesOf(images);
    // With no images there are no frames, so the error is reported here.
    if (frames.frames.empty()) return Status::Error("the Xcursor file holds no images");
    for (auto& frame : frames.frames) {
        for (AlphaEntry& entry : frame) {
            const int w = entry.image.color.Width(), h = entry.image.color.Height();
            // Any entry larger than 256 on either side fails the whole conversion.
            if (w > 256 || h > 256) {
                return Status::Error(
                    StatusCode::kUnsupportedSize,
                    "an image of " + std::to_string(w) + " x " + std::to_string(h) +
                        " pixels is larger than a Windows cursor can hold (256 x 256)");
            }
            if (hotspot) {
                // The given hot spot replaces each image's own and is clamped to the last pixel of
                // each image.
                entry.hotSpotX = std::min((*hotspot)[0], w - 1);
                entry.hotSpotY = std::min((*hotspot)[1], h - 1);
            }
        }
    }
    if (kind == WindowsCursorKind::kAnimated) {
        AniContent ani;
        for (std::size_t k = 0; k < frames.frames.size(); ++k) {
            ani.frames.push_back(EncodeAlphaImagesFile(frames.frames[k], true));
            if (ani.frames.back().empty()) return Status::Error("the images do not fit the file");
            ani.rates.push_back(JiffiesOfDelay(frames.delays[k]));
        }
        // The display rate is the first frame's rate.
        ani.displayRate = static_cast<int>(ani.rates.front());
        ani.title = std::string(title);
        out = EncodeAniFile(ani);
    } else {
        // A static file holds only the first frame. The flag chooses cursor over icon.
        out = EncodeAlphaImagesFile(frames.frames.front(), kind == WindowsCursorKind::kCursor);
    }
    if (out.empty()) return Status::Error("the images do not fit the file");
    return Status::Ok();
}

std::uint32_t JiffiesOfDelay(std::uint32_t milliseconds) {
    // Rounded to the nearest jiffy at 60 per second: 100 ms gives (6000 + 500) / 1000 = 6.
    // Anything that would round to 0, such as 0 ms, gives 1.
    return std::max<std::uint32_t>(
        1, static_cast<std::uint32_t>((std::uint64_t{milliseconds} * 60 + 500) / 1000));
}

}  // namespace glora
