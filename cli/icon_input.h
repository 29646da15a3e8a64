#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "codec/alpha_image.h"
#include "codec/codec_state.h"
#include "codec/image_format.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// One image of an icon file, read as the editor's open reads it.
struct OpenedIcon {
    Surface mask;   // monochrome, white = transparent
    Surface image;  // the colour plane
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

// Reads a whole icon or cursor file for a command through the codec's open (ReadIconFile) and
// counts its images. On failure the status keeps the open's code and its reason is one line,
// without the file's name, in the words the editor's open uses: the file is empty, could not be
// read (with the system's reason), is neither an icon nor a cursor, or holds no images.
Status ReadIconInput(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                     int& count);

// Reads image `number` (counted from 1, as `glora list` numbers its lines; 0 for the first image
// the editor can open, the one its chooser selects first, else the first readable one) of an
// icon or cursor file. An image the editor opens goes the editor's way: a single-image file
// through LoadSingleIcon, an image of a multi-image file through the image list and
// DecodeIconImage (setting state.ChosenFormat and state.LoadedFormat). Any other image up to 256
// pixels each way is decoded whole by the platform's decoder. Both planes are kept as stored,
// inverse pixels included. A PNG file (by its content) is one image up to 256 x 256, decoded with
// its alpha. A failure's reason is one line naming the file and the real cause.
Status OpenIconImage(CodecState& state, const std::filesystem::path& path, int number,
                     OpenedIcon& out);

}  // namespace glora
