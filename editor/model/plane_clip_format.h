#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/model/paste_picture.h"
#include "platform/io/byte_view.h"

namespace glora {

// The editor's own clipboard format: both planes of a selection, so that transparent and inverse
// pixels survive a copy and paste between the suite's windows. Layout: the 8 bytes "GLPLANE1",
// width and height as 16-bit little-endian numbers, then per pixel, row by row, the colour as
// red, green, blue and a fourth byte that is 1 where the mask is white.
inline constexpr const char* kPlanesMimeType = "application/x-glyphoramont-planes";
inline constexpr int kMaxClipPlaneSide = 4096;

std::vector<std::uint8_t> EncodeClipPlanes(const Surface& mask, const Surface& image);
// Nothing when the bytes are not a complete picture of this format.
std::optional<ClipboardPicture> DecodeClipPlanes(ByteView bytes);

}  // namespace glora
