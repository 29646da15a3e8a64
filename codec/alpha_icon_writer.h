#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "codec/alpha_image.h"
#include "platform/io/status.h"

namespace glora {

// Writers of images with soft edges, kept at 32 bits with their alpha.

// The 32-bit DIB payload of `image`: blue, green, red, alpha rows bottom row first, then an AND
// mask set where alpha is below 128, so readers that draw by the mask show what the suite's mask
// depths would. Empty when the image is empty or not 1 to 256 pixels wide and high.
std::vector<std::uint8_t> EncodeAlphaPayload(const AlphaImage& image);

// A one-image icon file around EncodeAlphaPayload, or a cursor with its hot spot in the entry.
std::vector<std::uint8_t> EncodeAlphaIconFile(const AlphaImage& image);
std::vector<std::uint8_t> EncodeAlphaCursorFile(const AlphaImage& image, std::int16_t hotSpotX,
                                                std::int16_t hotSpotY);

// One image of a multi-image file, with the hot spot a cursor gives it.
struct AlphaEntry {
    AlphaImage image;
    int hotSpotX = 0, hotSpotY = 0;
    bool png = false;  // stored as a PNG (RGBA) instead of a 32-bit DIB, as large icons are
};

// An icon (or cursor) file of several 32-bit images in the order given; empty when one does not
// fit (EncodeAlphaPayload) or there are none.
std::vector<std::uint8_t> EncodeAlphaImagesFile(const std::vector<AlphaEntry>& entries,
                                                bool cursor);

// The bytes replace `path` atomically; a failure's reason names what went wrong.
Status SaveEncodedIcon(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path);

}  // namespace glora
