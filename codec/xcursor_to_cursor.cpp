#include "codec/xcursor_to_cursor.h"

#include <algorithm>
#include <map>

namespace glora {

CursorFrames CursorFramesOf(const std::vector<XcursorImage>& images) {
    std::map<std::uint32_t, std::vector<const XcursorImage*>> bySize;
    for (const XcursorImage& image : images) bySize[image.nominal].push_back(&image);
    std::size_t count = 0;
    for (const auto& [size, frames] : bySize) count = std::max(count, frames.size());

    CursorFrames out;
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<AlphaEntry> frame;
        std::uint32_t delay = 0;
        bool first = true;
        for (const auto& [size, frames] : bySize) {
            const XcursorImage& image = *frames[std::min(k, frames.size() - 1)];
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

std::uint32_t JiffiesOfDelay(std::uint32_t milliseconds) {
    return std::max<std::uint32_t>(
        1, static_cast<std::uint32_t>((std::uint64_t{milliseconds} * 60 + 500) / 1000));
}

}  // namespace glora
