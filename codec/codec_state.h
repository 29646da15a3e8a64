#pragma once

#include <cstdint>
#include <optional>

#include "codec/alpha_image.h"
#include "codec/image_format.h"
#include "codec/palette_tables.h"
#include "platform/raster/surface.h"

namespace glora {

// The codec's shared state, one per program (the editor, the explorer, a builder, the tool),
// passed to the routines that read or change it.
struct CodecState {
    // The image the chooser picked, read by DecodeIconImage.
    ImageFormat ChosenFormat{};
    // The multi-image entry in hand, read by ReplaceIconImage.
    ImageFormat LoadedFormat{};
    // The hot spot SaveCursorFile writes, in pixels from the top-left corner.
    std::int16_t HotSpotX = 0;
    std::int16_t HotSpotY = 0;

    MonoPaletteTable MonoPalette = kMonoPalette;
    Std16PaletteTable Std16Palette = kStd16Palette;
    Palette256Table Palette256{};

    // DecodeIconImage's result: a monochrome mask (white = transparent) and the colour plane.
    // Both exist after a successful decode until ReleaseDecoded; neither after a failed one.
    std::optional<Surface> DecodedMask;
    std::optional<Surface> DecodedColor;
    // The decoded image with its own alpha, as stored; empty when it has none. The planes above
    // hold the alpha only as opaque or transparent.
    AlphaImage DecodedAlpha;
};

// Frees DecodedMask, DecodedColor and DecodedAlpha; harmless when neither exists.
void ReleaseDecoded(CodecState& state);

}  // namespace glora
