#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "codec/alpha_image.h"
#include "codec/icon_images.h"
#include "codec/image_format.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// One image of an icon file, as the commands take it.
struct OpenedIcon {
    Surface mask;   // monochrome, white = transparent
    Surface image;  // the colour plane, black where transparent
    // The image with its own alpha, as stored; empty when it has none.
    AlphaImage alpha;
    int count = 0;  // images in the file
    // Set when the image came from a multi-image file: the entry it was decoded from.
    bool fromTierset = false;
    ImageFormat format{};
    // A cursor file's image, with the hot spot its directory entry holds.
    bool cursor = false;
    int hotSpotX = 0, hotSpotY = 0;
    int bitCount = 0;  // the image's own depth (32 for PNG)
};

// The first `count` bytes of a file (fewer when it is shorter or cannot be read): enough to
// tell a PNG or an Xcursor by its content.
std::vector<std::uint8_t> ReadFileHead(const std::filesystem::path& path, std::size_t count);

// Opens an icon, cursor or PNG file through the codec's one open (OpenIconImagesFile), every
// image decoded. On failure the reason is one line, without the file's name, in the words the
// editor's open uses: the file is empty, could not be read (with the system's reason), is neither
// an icon nor a cursor, or holds no images; a PNG too large or not decodable says so.
Status OpenIconInput(const std::filesystem::path& path, IconFileImages& out);

// The image `number` (counted from 1, as `glora list` numbers its lines; 0 for the first image
// the editor can open, the one its chooser selects first, else the first readable one) of an
// opened file, both planes as stored (inverse pixels included) and, for an image with alpha, its
// colour and alpha with the planes alpha below 128 makes. A failure's reason is one line naming
// the file and the real cause (no such image, larger than 256 pixels, does not decode).
Status TakeIconImage(const std::filesystem::path& path, const IconFileImages& file, int number,
                     OpenedIcon& out);

// OpenIconInput, then TakeIconImage; the reason of a failed open names the file too.
Status OpenIconImage(const std::filesystem::path& path, int number, OpenedIcon& out);

}  // namespace glora
