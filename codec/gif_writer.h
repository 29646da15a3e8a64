#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// What the editor and the explorer hand to the GIF writer: the composite picture and the file.
struct GifRequest {
    const Surface& bitmap;
    std::filesystem::path path;
};

// The writer's working state, one per program. `busy` refuses a second export while one runs
// (the event pump below may re-enter); `DoEvents`, when set, runs after every tenth row so a
// window stays responsive.
struct GifState {
    bool busy = false;
    std::function<void()> DoEvents;
};

// The whole GIF87a file of a picture: one image, 8 bits per pixel, a 256-entry global colour
// table (ConvertTo8Bit) and the 9-bit row-wise LZW data (EncodeGifImageData). Empty when the
// picture is empty or wider or taller than 65535 pixels.
std::vector<std::uint8_t> EncodeGif(const Surface& picture,
                                    const std::function<void()>& everyTenRows = {});

// Writes request.bitmap as a GIF file at request.path. The file is replaced atomically: on any
// failure an existing file stays as it was. Refused at once while `state.busy` is set; the flag
// is cleared again on every way out.
Status SaveGif(GifState& state, const GifRequest& request);

}  // namespace glora
