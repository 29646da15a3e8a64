/*
 * Builds the warning lines for an animated cursor whose frames disagree. Every frame is compared
 * with the first, and each line gives the frame's number, file name, size and hot spot.
 */
#include "ani/model/frame_shapes.h"

#include <filesystem>

namespace glora {
namespace {

std::string FrameLine(std::size_t index, const std::string& path, const CursorShape& shape) {
    return std::to_string(index + 1) + ". " + std::filesystem::path(path).filename().string() +
           ": " + std::to_string(shape.width) + " x " + std::to_string(shape.height) + " (" +
           std::to_string(shape.hotspotX) + ", " + std::to_string(shape.hotspotY) + ")";
}

}  // namespace

std::vector<std::string> DescribeUnlikeFrames(const std::vector<std::string>& names,
                                              const std::vector<CursorShape>& shapes) {
    std::vector<std::string> lines;
    // Empty input, or names and shapes that do not pair up one to one, gives no warning at all.
    if (shapes.empty() || names.size() != shapes.size()) return lines;
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        if (shapes[i] == shapes.front()) continue;
        // The first frame's line is added only when the first mismatch is found, so frames that
        // all agree produce no lines.
        if (lines.empty()) lines.push_back(FrameLine(0, names.front(), shapes.front()));
        // The count includes the first frame's line. With 20 frames all unlike the first, frames 2
        // to 8 follow it, so at frame 9 there are 8 lines and "..." is added instead.
        if (lines.size() == kMaxListedFrames) {
            lines.push_back("...");
            break;
        }
        lines.push_back(FrameLine(i, names[i], shapes[i]));
    }
    return lines;
}

}  // namespace glora
