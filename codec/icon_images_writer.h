#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "codec/alpha_image.h"
#include "codec/icon_images.h"
#include "platform/io/status.h"

namespace glora {

// The writer of a whole icon or cursor file from a list of images, in order: the other half of
// OpenIconImages. Payloads follow the directory in the images' order, with nothing between them,
// so a file laid out that way (as the suite and most writers lay it out) and written back with
// every image kept is the same file byte for byte.

enum class ImageWriteSource : std::uint8_t {
    kKept,    // the original entry and payload, written back exactly (only the offset moves)
    kPlanes,  // two planes at 1, 4, 8 or 24 bits, through the plane writers
    kArgb,    // colour and alpha at 32 bits: a DIB payload, or PNG (RGBA) at 256 or when asked
};

struct ImageToWrite {
    ImageWriteSource Source = ImageWriteSource::kKept;
    // kKept: the image as opened; it must outlive the write.
    const IconImage* Kept = nullptr;
    // kPlanes: the planes, square or not, 1 to 256 pixels each way, and their depth.
    IconPlanes Planes;
    int BitCount = 24;  // 1, 4, 8 or 24
    // kArgb: the image, 1 to 256 pixels each way; stored as PNG when AsPng or 256 wide or high.
    AlphaImage Argb;
    bool AsPng = false;
    // Cursors: the hot spot, written in the entry's wPlanes / wBitCount (for a kept image too).
    int HotSpotX = 0;
    int HotSpotY = 0;

    // An opened image written back untouched, with its own hot spot.
    static ImageToWrite KeepImage(const IconImage& image);
    static ImageToWrite FromPlanes(IconPlanes planes, int bitCount);
    static ImageToWrite FromArgb(AlphaImage image, bool asPng = false);
};

// Why a file could not be made.
enum class IconWriteError : std::uint8_t {
    kNone = 0,
    kNoImages,
    kTooManyImages,  // more than 65535 entries
    kBadSize,        // planes or pixels empty, unequal or beyond 256 pixels
    kBadDepth,       // a plane depth other than 1, 4, 8 or 24
    kMissingImage,   // kKept without an image, or one whose payload was never read
    kEncodeFailed,   // the PNG encoder failed
    kFileTooLarge,   // past the 4 GiB the offsets can name
    kWriteFailed,    // the file could not be written or put in place (SaveIconImages)
    kReadOnly,       // the target may not be written (SaveIconImages)
};

struct IconWriteResult {
    IconWriteError Error = IconWriteError::kNone;
    int FailedImage = -1;      // the image at fault, when one is
    std::string SystemReason;  // the system's words for kWriteFailed / kReadOnly
    explicit operator bool() const { return Error == IconWriteError::kNone; }
};

// The bytes of the file: an icon, or a cursor (idType 2) with each image's hot spot. `out` is
// left empty on failure.
IconWriteResult EncodeIconImages(const std::vector<ImageToWrite>& images, bool cursor,
                                 std::vector<std::uint8_t>& out);
// The same written to `path` atomically (WriteFileAtomically): nothing is written unless the
// whole file could be, and a failure leaves the old file as it was.
IconWriteResult SaveIconImages(const std::vector<ImageToWrite>& images, bool cursor,
                               const std::filesystem::path& path);

// Every image of an opened file kept, in order.
std::vector<ImageToWrite> KeepAllImages(const IconFileImages& file);

const char* IconWriteErrorWords(IconWriteError error);

}  // namespace glora
