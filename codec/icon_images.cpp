/*
 * Opens an icon, cursor or bare PNG file into a list of IconImage records. Each record holds its
 * directory entry, copied payload, size and depth from the payload header, and optionally decoded
 * pixels. OpenIconImages picks the PNG or directory path, resets the output if that fails, then
 * lets an optional picker choose one image. OpenDirectory passes each entry to ReadEntry with one
 * shared OpenAllowance, capping payload bytes copied and pixels decoded for the whole file. A bad
 * image is marked on its own record rather than failing the open.
 */
#include "codec/icon_images.h"

#include <algorithm>
#include <cstdlib>

#include "codec/icon_open.h"
#include "codec/icon_reader.h"
#include "platform/icons/dib_decoder.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/png_decoder.h"
#include "platform/io/file_bytes.h"

namespace glora {

int IconImage::EditDepth() const {
    if (!Decoded()) return 0;
    if (!Argb.Empty()) return 32;
    // A 32-bit image without alpha has an empty Argb, so it edits at 24, as do 16-bit and any
    // other depth outside 1, 4 and 8.
    return BitCount == 1 || BitCount == 4 || BitCount == 8 ? BitCount : 24;
}

namespace {

bool FitsIconSide(int width, int height) {
    // Both sides must lie in 1..kMaxIconSide inclusive.
    return width >= 1 && height >= 1 && width <= kMaxIconSide && height <= kMaxIconSide;
}

// The decoded image as the result carries it: colour and alpha when it has alpha, else the two
// planes.
void TakeDecoded(const DecodedImage& decoded, IconImage& image) {
    if (decoded.HasAlpha()) {
        image.Argb = AlphaImageOf(decoded);
    } else {
        SplitIconPlanes(decoded, image.Planes.Color, image.Planes.Mask);
    }
    // Marks the image usable whichever form it took.
    image.Problem = ImageProblem::kNone;
}

// Reads the payload's header into the image's size and depth: kUndecodable when it is no
// image's, kTooLarge (with the header's size) for a DIB beyond 256 pixels.
ImageProblem ReadPayloadHeader(ByteView payload, IconImage& image) {
    if (IsPngSignature(payload)) {
        int w = 0, h = 0;
        if (!ReadPngSize(payload, w, h)) return ImageProblem::kUndecodable;
        // IsPng and the size are set before the size check, so an oversized PNG still reports its
        // real size and kind.
        image.IsPng = true;
        image.Width = w;
        image.Height = h;
        image.BitCount = 32;
        return FitsIconSide(w, h) ? ImageProblem::kNone : ImageProblem::kTooLarge;
    }
    DibLayout layout;
    if (!ReadDibLayout(payload, layout)) {
        // The layout refuses large images before anything else; their size is still worth saying.
        const auto header = BitmapInfoHeader::Read(payload, 0);
        if (!header || header->biSize < BitmapInfoHeader::kSize || header->biWidth <= 0)
            return ImageProblem::kUndecodable;
        // Halved because an icon DIB's height counts colour and mask rows together; abs accepts a
        // negative height. A 512 x 1024 header reads as 512 x 512.
        const std::int64_t rows = std::abs(static_cast<std::int64_t>(header->biHeight)) / 2;
        // A header within the limits whose layout still fails is broken for some other reason, not
        // too large.
        if (header->biWidth <= kMaxIconSide && rows <= kMaxIconSide)
            return ImageProblem::kUndecodable;
        image.Width = header->biWidth;
        image.Height = static_cast<int>(rows);
        image.BitCount = header->biBitCount;
        return ImageProblem::kTooLarge;
    }
    image.Width = layout.width;
    image.Height = layout.height;
    image.BitCount = layout.bitCount;
    return ImageProblem::kNone;
}

// One directory entry: its record, payload, header and, when asked, its decoded form.
// What one open may spend: payload bytes copied, pixels decoded.
struct OpenAllowance {
    ReadAllowance bytes;
    PixelBudget pixels;
};

IconImage ReadEntry(ByteView file, const IconDirEntry& entry, bool cursor, bool decode,
                    OpenAllowance& allowance) {
    IconImage image;
    image.Entry = entry;
    if (cursor) {
        // Cursor entries keep the hot spot in the planes and bit-count fields.
        image.HotSpotX = entry.wPlanes;
        image.HotSpotY = entry.wBitCount;
    }
    // A zero byte in the entry stands for 256.
    image.Width = entry.bWidth == 0 ? 256 : entry.bWidth;
    image.Height = entry.bHeight == 0 ? 256 : entry.bHeight;
    if (entry.dwImageOffset >= file.Size()) {
        image.Problem = ImageProblem::kOutsideFile;
        return image;
    }
    const ByteView rest = file.From(entry.dwImageOffset);
    // A declared size running past the file's end is clipped to the bytes present.
    const auto stored = rest.Sub(0, std::min<std::uint64_t>(entry.dwBytesInRes, rest.Size()));
    // Each entry is charged its payload plus a fixed cost, so many entries pointing at one large
    // payload exhaust the allowance.
    if (!allowance.bytes.Take(stored->Size() + kEntryCostBytes)) {
        image.Problem = ImageProblem::kLimitReached;
        return image;
    }
    image.Payload.assign(stored->Span().begin(), stored->Span().end());
    // A DIB whose entry understates its size still decodes from the bytes its header asks for.
    const auto decodable = rest.Sub(
        0, std::min<std::uint64_t>(
               std::max<std::uint64_t>(entry.dwBytesInRes, MeasureDibPayload(rest)), rest.Size()));
    if (const ImageProblem problem = ReadPayloadHeader(*decodable, image);
        problem != ImageProblem::kNone) {
        image.Problem = problem;
        return image;
    }
    // A headers-only open stops here, before any pixel budget is spent.
    if (!decode) return image;
    // First charges the file-wide pixel budget; `own` then caps the decoder itself at exactly the
    // header's area.
    if (!allowance.pixels.Take(image.Width, image.Height)) {
        image.Problem = ImageProblem::kLimitReached;
        return image;
    }
    DecodedImage decoded;
    PixelBudget own(static_cast<std::uint64_t>(image.Width) * image.Height);
    // A decode whose size disagrees with the header counts as undecodable.
    if (!DecodeIconPayload(*decodable, decoded, own) || decoded.width != image.Width ||
        decoded.height != image.Height) {
        image.Problem = ImageProblem::kUndecodable;
        return image;
    }
    TakeDecoded(decoded, image);
    return image;
}

IconOpenError OpenPng(ByteView bytes, IconFileImages& out, bool decode) {
    IconImage image;
    switch (ReadPayloadHeader(bytes, image)) {
        case ImageProblem::kNone:
            break;
        case ImageProblem::kTooLarge:
            return IconOpenError::kPngTooLarge;
        default:
            return IconOpenError::kPngUndecodable;
    }
    if (decode) {
        DecodedImage decoded;
        if (!DecodePngImage(bytes, decoded)) return IconOpenError::kPngUndecodable;
        TakeDecoded(decoded, image);
    }
    // Builds a directory entry for the lone PNG: only the low byte of each side is kept, so 256
    // becomes 0, matching the zero-means-256 rule, and 100 stays 100.
    image.Entry.bWidth = static_cast<std::uint8_t>(image.Width & 0xFF);
    image.Entry.bHeight = static_cast<std::uint8_t>(image.Height & 0xFF);
    image.Entry.wPlanes = 1;
    image.Entry.wBitCount = 32;
    image.Entry.dwBytesInRes = static_cast<std::uint32_t>(bytes.Size());
    image.Payload.assign(bytes.Span().begin(), bytes.Span().end());
    out.Kind = OpenedFileKind::kPng;
    out.Images.push_back(std::move(image));
    return IconOpenError::kNone;
}

IconOpenError OpenDirectory(ByteView bytes, IconFileImages& out, const IconOpenOptions& options) {
    // A cursor is recognised only when AcceptCursors is set.
    const bool cursor = options.AcceptCursors && IsCursorFile(bytes);
    if (!cursor && !IsIconFile(bytes)) return IconOpenError::kNotAnIcon;
    out.Kind = cursor ? OpenedFileKind::kCursor : OpenedFileKind::kIcon;
    // The directory holds no more entries than the bytes after its header.
    const std::uint64_t present = (bytes.Size() - IconDir::kSize) / IconDirEntry::kSize;
    // A negative EntryCount means using the count the file itself gives.
    const std::uint64_t asked = options.EntryCount >= 0
                                    ? static_cast<std::uint64_t>(options.EntryCount)
                                    : static_cast<std::uint64_t>(GetIconCount(bytes));
    const std::uint64_t count = std::min(asked, present);
    if (count == 0) return IconOpenError::kNoImages;
    // The copy allowance scales with the file's size; the pixel budget uses its default.
    OpenAllowance allowance{ReadAllowance(IconFileCopyAllowance(bytes.Size())), PixelBudget()};
    out.Images.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        // Every entry in range yields a record, even one whose problem stopped its reading early.
        out.Images.push_back(ReadEntry(bytes, *IconDirEntry::Read(bytes, IconDirEntryOffset(i)),
                                       cursor, options.Decode, allowance));
    }
    return IconOpenError::kNone;
}

IconOpenError Pick(IconFileImages& out, IconImagePicker* picker) {
    if (picker == nullptr) return IconOpenError::kNone;
    // A file with one image is chosen without asking the picker.
    const int chosen = out.Images.size() == 1 ? 0 : picker->PickImage(out);
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= out.Images.size())
        return IconOpenError::kNothingChosen;
    out.Chosen = chosen;
    // Chosen is set even when the image is unusable, and the images stay in `out`.
    return out.Images[static_cast<std::size_t>(chosen)].Decoded() ? IconOpenError::kNone
                                                                  : IconOpenError::kChosenUnusable;
}

}  // namespace

IconOpenError OpenIconImages(ByteView bytes, IconFileImages& out, const IconOpenOptions& options) {
    // Reset at the start and again on a failed open, so no partial images are left behind; a
    // failed pick does not reset.
    out = {};
    if (bytes.Size() == 0) return IconOpenError::kEmpty;
    // Without AcceptPng, or without the signature, the bytes go to the directory path, which
    // answers kNotAnIcon for a PNG.
    const IconOpenError opened = options.AcceptPng && IsPngSignature(bytes)
                                     ? OpenPng(bytes, out, options.Decode)
                                     : OpenDirectory(bytes, out, options);
    if (opened != IconOpenError::kNone) {
        out = {};
        return opened;
    }
    return Pick(out, options.Picker);
}

IconOpenError OpenIconImagesFile(const std::filesystem::path& path, IconFileImages& out,
                                 const IconOpenOptions& options, std::string* systemReason) {
    out = {};
    std::vector<std::uint8_t> bytes;
    // The read stops at kMaxIconFileBytes; its status codes become open errors, and any code not
    // listed becomes kUnreadable.
    if (const Status read = ReadFileBytes(path, bytes, kMaxIconFileBytes); !read) {
        // The system's reason is passed on only when reading failed.
        if (systemReason != nullptr) *systemReason = read.reason;
        switch (read.Code()) {
            case StatusCode::kNotFound:
                return IconOpenError::kNotFound;
            case StatusCode::kNotRegularFile:
                return IconOpenError::kNotRegularFile;
            case StatusCode::kTooLarge:
                return IconOpenError::kTooLarge;
            default:
                return IconOpenError::kUnreadable;
        }
    }
    return OpenIconImages(ByteView(bytes), out, options);
}

const char* IconOpenErrorWords(IconOpenError error) {
    switch (error) {
        case IconOpenError::kNone:
            return "";
        case IconOpenError::kNotFound:
            return "the file does not exist";
        case IconOpenError::kUnreadable:
            return "the file cannot be read";
        case IconOpenError::kNotRegularFile:
            return "not a regular file";
        case IconOpenError::kTooLarge:
            return "the file is too large for an icon";
        case IconOpenError::kEmpty:
            return "the file is empty";
        case IconOpenError::kNotAnIcon:
            return "the file is not an icon or cursor";
        case IconOpenError::kNoImages:
            return "the file holds no images";
        case IconOpenError::kPngTooLarge:
            return "the picture is larger than 256 pixels";
        case IconOpenError::kPngUndecodable:
            return "the picture does not decode";
        case IconOpenError::kNothingChosen:
            return "no image was chosen";
        case IconOpenError::kChosenUnusable:
            return "the chosen image cannot be read";
    }
    // A value outside the enum gets an empty string, like kNone.
    return "";
}

const char* ImageProblemWords(ImageProblem problem) {
    switch (problem) {
        case ImageProblem::kNone:
            return "";
        case ImageProblem::kTooLarge:
            return "larger than 256 pixels";
        case ImageProblem::kUndecodable:
            return "the image data does not decode";
        case ImageProblem::kOutsideFile:
            return "the image lies beyond the end of the file";
        case ImageProblem::kLimitReached:
            return "the file's allowance ran out (its entries repeat one image too often)";
        case ImageProblem::kNotDecoded:
            return "not decoded";
    }
    // As above, a value outside the enum gives an empty string.
    return "";
}

}  // namespace glora
