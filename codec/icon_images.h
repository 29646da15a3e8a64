#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "codec/alpha_image.h"
#include "platform/icons/icon_records.h"
#include "platform/io/byte_view.h"
#include "platform/raster/surface.h"

namespace glora {

// The one open of an icon file for every program: bytes in, the file's images (or the reason the
// file cannot be opened) out. Each program maps the two enums below to its own texts in one table;
// IconOpenErrorWords / ImageProblemWords give plain English for the command line and logs.

// Why a file cannot be opened at all.
enum class IconOpenError : std::uint8_t {
    kNone = 0,
    // Reading the file (the path form only); the system's words go to `systemReason`.
    kNotFound,
    kUnreadable,
    kNotRegularFile,
    kTooLarge,        // more than kMaxIconFileBytes
    kEmpty,           // a file of no bytes
    kNotAnIcon,       // neither an icon nor a cursor directory (nor, where taken, a PNG)
    kNoImages,        // a directory of no entries, or none whose record lies inside the file
    kPngTooLarge,     // a PNG file larger than 256 pixels either way
    kPngUndecodable,  // a PNG file whose pixels do not decode
    kNothingChosen,   // the picker answered no image
    kChosenUnusable,  // the picker answered an image without a decoded form (see its Problem)
};

// Why one image of an opened file has no decoded form. The image is still listed and its payload
// kept byte for byte, so a writer can put it back untouched.
enum class ImageProblem : std::uint8_t {
    kNone = 0,
    kTooLarge,     // larger than 256 pixels either way
    kUndecodable,  // the payload's header is not an image's, or its pixels do not decode
    kOutsideFile,  // the entry's offset lies at or past the end of the file
    // The file's allowance of payload bytes or decoded pixels ran out (entries aliasing one
    // image). Without its payload (Payload empty, dwBytesInRes not 0) such an image cannot be
    // written back kept.
    kLimitReached,
    kNotDecoded,  // left undecoded on purpose (IconOpenOptions::Decode false)
};

enum class OpenedFileKind : std::uint8_t { kIcon, kCursor, kPng };

// The suite's two planes of an image at a mask depth (1, 4, 8, 24 bits): the one mask type of the
// suite. Mask is monochrome, white = transparent (the screen pixel kept); Color the colour plane,
// black where transparent. A white mask pixel over a colour other than black is an inverse pixel.
struct IconPlanes {
    Surface Mask;
    Surface Color;
};

// One image of a file, in directory order.
struct IconImage {
    // The directory entry exactly as stored (bWidth 0 = 256; in a cursor wPlanes / wBitCount are
    // the hot spot; dwImageOffset and dwBytesInRes as the file has them).
    IconDirEntry Entry;
    // The payload exactly as stored: dwBytesInRes bytes from dwImageOffset, cut at the end of the
    // file (a DIB whose entry understates its size still decodes from the file's bytes; the
    // payload keeps what the entry says).
    std::vector<std::uint8_t> Payload;
    bool IsPng = false;
    // What the payload says (PNG IHDR, or the DIB header with its height halved); the entry's
    // size when the payload's header cannot be read.
    int Width = 0;
    int Height = 0;
    int BitCount = 0;  // the payload's own depth (32 for PNG); 0 when unreadable
    int HotSpotX = 0;  // cursors only: the entry's wPlanes
    int HotSpotY = 0;  // cursors only: the entry's wBitCount
    ImageProblem Problem = ImageProblem::kNotDecoded;
    // The decoded form, when Problem is kNone: Planes for DIBs of 1, 4, 8, 16 and 24 bits (and a
    // 32-bit DIB whose alpha is all zero, which its mask governs), Argb (colour and alpha, alpha
    // kept where 0) for 32-bit DIBs with alpha and PNGs. Exactly one is set.
    IconPlanes Planes;
    AlphaImage Argb;

    bool Decoded() const { return Problem == ImageProblem::kNone; }
    bool HasArgb() const { return Decoded() && !Argb.Empty(); }
    // The depth an edit of this image is written at: 1, 4 or 8 as stored, 24 for 16- and 24-bit
    // DIBs, 32 for images with alpha (Argb). 0 without a decoded form.
    int EditDepth() const;
};

// A file's images.
struct IconFileImages {
    OpenedFileKind Kind = OpenedFileKind::kIcon;
    std::vector<IconImage> Images;
    int Chosen = -1;  // the image the picker answered; -1 when no picker was asked

    bool IsCursor() const { return Kind == OpenedFileKind::kCursor; }
};

// Picks one image of a multi-image file (the image chooser). It sees every image with its
// decoded form (for previews) and problem, and answers an index, or -1 for none.
class IconImagePicker {
  public:
    virtual ~IconImagePicker() = default;
    virtual int PickImage(const IconFileImages& file) = 0;
};

struct IconOpenOptions {
    bool AcceptCursors = true;  // a cursor directory (idType 2) opens too
    bool AcceptPng = true;      // a PNG file (by its signature) opens as one image with alpha
    bool Decode = true;         // false: entries, payloads and headers only (Problem kNotDecoded)
    // How many directory records to read: -1 for the directory's idCount. Never more than the
    // records the bytes hold.
    int EntryCount = -1;
    // Asked after decoding when the file holds more than one image (never for a single image,
    // which is Chosen 0 then). Its answer becomes IconFileImages::Chosen.
    IconImagePicker* Picker = nullptr;
};

// Opens an icon, cursor or PNG file held in memory. Every entry whose 16-byte record lies inside
// the file is listed; every offset and length is checked against the bytes. The payloads copied
// may cost IconFileCopyAllowance of the file's size (each entry kEntryCostBytes besides), the
// decoded pixels kMaxDecodedPixelsPerFile; entries past either are listed with kLimitReached. On an
// error `out` is left empty (Kind kIcon, no images), except after the picker (kNothingChosen,
// kChosenUnusable), when it keeps the images the picker saw.
IconOpenError OpenIconImages(ByteView bytes, IconFileImages& out,
                             const IconOpenOptions& options = {});
// The same for a file read whole (at most kMaxIconFileBytes). `systemReason`, when given,
// receives the system's words when the file could not be read.
IconOpenError OpenIconImagesFile(const std::filesystem::path& path, IconFileImages& out,
                                 const IconOpenOptions& options = {},
                                 std::string* systemReason = nullptr);

// Plain English for the command line and logs (programs with windows use their language texts):
// "the file is empty", "larger than 256 pixels", ...
const char* IconOpenErrorWords(IconOpenError error);
const char* ImageProblemWords(ImageProblem problem);

}  // namespace glora
