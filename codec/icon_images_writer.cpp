/*
 * Builds a whole icon or cursor file from a list of ImageToWrite. EncodeOne turns each image into
 * a directory entry and a payload: a kept image's payload is borrowed by pointer, while planes or
 * ARGB are encoded into the entry's own buffer. EncodeIconImages first encodes every image and
 * sums the sizes, so the 4 GiB limit is checked before any byte is written. It then appends the
 * header, the records with offsets given in order, and the payloads back to back. SaveIconImages
 * hands those bytes to the atomic file writer. One CodecState serves every plane encoding of a
 * call.
 */
#include "codec/icon_images_writer.h"

#include "codec/alpha_icon_writer.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "codec/image_format.h"
#include "codec/png_writer.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/atomic_file.h"

namespace glora {

// Only a pointer to the opened image is stored; its entry and payload are read at encode time. Its
// hot spot is copied so a kept cursor image keeps it.
ImageToWrite ImageToWrite::KeepImage(const IconImage& image) {
    ImageToWrite out;
    out.Source = ImageWriteSource::kKept;
    out.Kept = &image;
    out.HotSpotX = image.HotSpotX;
    out.HotSpotY = image.HotSpotY;
    return out;
}

// The depth is not checked here; EncodeOne rejects anything other than 1, 4, 8 or 24.
ImageToWrite ImageToWrite::FromPlanes(IconPlanes planes, int bitCount) {
    ImageToWrite out;
    out.Source = ImageWriteSource::kPlanes;
    out.Planes = std::move(planes);
    out.BitCount = bitCount;
    return out;
}

ImageToWrite ImageToWrite::FromArgb(AlphaImage image, bool asPng) {
    ImageToWrite out;
    out.Source = ImageWriteSource::kArgb;
    out.Argb = std::move(image);
    out.AsPng = asPng;
    return out;
}

// Each element points into file.Images, so that vector must not be resized or freed while the
// result is in use.
std::vector<ImageToWrite> KeepAllImages(const IconFileImages& file) {
    std::vector<ImageToWrite> out;
    out.reserve(file.Images.size());
    for (const IconImage& image : file.Images) out.push_back(ImageToWrite::KeepImage(image));
    return out;
}

namespace {

// A side of 0 or below fails, and so does one above kMaxIconSide.
bool FitsSide(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxIconSide && height <= kMaxIconSide;
}

// EncodeOne passes only 1, 4, 8 or 24 here, so the default case serves 24 bits.
int ColorCountForBits(int bits) {
    switch (bits) {
        case 1:
            return kColorCountMono;
        case 4:
            return kColorCount16;
        case 8:
            return kColorCount256;
        default:
            return kColorCountTrue;
    }
}

// One image's entry (offset left for the layout) and payload.
struct Encoded {
    IconDirEntry entry;
    std::vector<std::uint8_t> ownPayload;
    // By default this points at this object's own ownPayload. The vector of these is sized once
    // and not grown, because a copied or moved Encoded would still point at the source's buffer.
    const std::vector<std::uint8_t>* payload = &ownPayload;
};

IconDirEntry NewEntry(int width, int height, int bits) {
    IconDirEntry entry;
    // 256 is written as 0.
    entry.bWidth = static_cast<std::uint8_t>(width & 0xFF);
    entry.bHeight = static_cast<std::uint8_t>(height & 0xFF);
    // For a cursor, EncodeIconIcons later replaces wPlanes and wBitCount with the hot spot.
    entry.wPlanes = 1;
    entry.wBitCount = static_cast<std::uint16_t>(bits);
    return entry;
}

// Fills `out` with an entry whose offset is left for the layout, plus a payload. An error names
// the first problem found, and EncodeIconImages reports it against this image's index.
IconWriteError EncodeOne(const ImageToWrite& image, CodecState& state, Encoded& out) {
    switch (image.Source) {
        case ImageWriteSource::kKept:
            if (image.Kept == nullptr) return IconWriteError::kMissingImage;
            // Past the file's allowance the payload was never read: writing it would lose it.
            if (image.Kept->Problem == ImageProblem::kLimitReached && image.Kept->Payload.empty() &&
                image.Kept->Entry.dwBytesInRes != 0)
                return IconWriteError::kMissingImage;
            // The entry is copied as stored, dwBytesInRes included; the layout replaces size and
            // offset unless the payload is empty.
            out.entry = image.Kept->Entry;
            out.payload = &image.Kept->Payload;
            return IconWriteError::kNone;
        case ImageWriteSource::kPlanes: {
            const Surface& color = image.Planes.Color;
            if (image.BitCount != 1 && image.BitCount != 4 && image.BitCount != 8 &&
                image.BitCount != 24)
                return IconWriteError::kBadDepth;
            out.ownPayload = EncodePlanesPayload(state, image.Planes.Mask, color,
                                                 ColorCountForBits(image.BitCount));
            // The plane encoder answers an empty payload for planes it cannot take, which is
            // reported as a size problem.
            if (out.ownPayload.empty()) return IconWriteError::kBadSize;
            out.entry = NewEntry(color.Width(), color.Height(), image.BitCount);
            return IconWriteError::kNone;
        }
        case ImageWriteSource::kArgb: {
            const int w = image.Argb.color.Width(), h = image.Argb.color.Height();
            // There must be one alpha value per pixel; for example, 16 x 16 needs 256.
            if (!FitsSide(w, h) || image.Argb.alpha.size() != static_cast<std::size_t>(w) * h)
                return IconWriteError::kBadSize;
            // A side of exactly 256 forces PNG even when AsPng is false; for example, 256 x 48 is
            // written as PNG.
            if (image.AsPng || w == kMaxIconSide || h == kMaxIconSide) {
                out.ownPayload = EncodePng(image.Argb);
                if (out.ownPayload.empty()) return IconWriteError::kEncodeFailed;
            } else {
                out.ownPayload = EncodeAlphaPayload(image.Argb);
                if (out.ownPayload.empty()) return IconWriteError::kBadSize;
            }
            out.entry = NewEntry(w, h, 32);
            return IconWriteError::kNone;
        }
    }
    // Reached only for a Source value outside the enum.
    return IconWriteError::kMissingImage;
}

}  // namespace

IconWriteResult EncodeIconImages(const std::vector<ImageToWrite>& images, bool cursor,
                                 std::vector<std::uint8_t>& out) {
    out.clear();
    IconWriteResult result;
    // These failures concern the whole list, so FailedImage is -1.
    if (images.empty()) return {IconWriteError::kNoImages, -1, {}};
    if (images.size() > 0xFFFF) return {IconWriteError::kTooManyImages, -1, {}};
    std::vector<Encoded> encoded(images.size());
    CodecState state;
    // IconDirEntryOffset(n) is where record n would begin, which is just past the n records.
    // Payloads are added on top of that.
    std::uint64_t total = IconDirEntryOffset(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (const IconWriteError error = EncodeOne(images[i], state, encoded[i]);
            error != IconWriteError::kNone) {
            // Nothing has been appended yet, so `out` is still empty on this return.
            return {error, static_cast<int>(i), {}};
        }
        total += encoded[i].payload->size();
    }
    // The entry's offset and size fields are 32 bits wide.
    if (total > 0xFFFFFFFFull) return {IconWriteError::kFileTooLarge, -1, {}};

    out.reserve(static_cast<std::size_t>(total));
    // idReserved is 0, and idType is 2 for a cursor or 1 for an icon. These are the values
    // IsDirectoryOf checks on reading.
    IconDir{0, static_cast<std::uint16_t>(cursor ? 2 : 1),
            static_cast<std::uint16_t>(images.size())}
        .AppendTo(out);
    // The first payload starts right after the last record.
    std::uint64_t offset = IconDirEntryOffset(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        IconDirEntry entry = encoded[i].entry;
        if (cursor) {
            entry.wPlanes = static_cast<std::uint16_t>(images[i].HotSpotX);
            // This also applies to kept images, whose hot spot KeepImage copied.
            entry.wBitCount = static_cast<std::uint16_t>(images[i].HotSpotY);
        }
        if (encoded[i].payload->empty() && images[i].Source == ImageWriteSource::kKept) {
            // An entry whose image lay outside its file keeps its claim and points at the end of
            // this one: it opens as it did, and no other image's bytes are taken for its own.
            entry.dwImageOffset = static_cast<std::uint32_t>(total);
            entry.AppendTo(out);
            continue;
        }
        // The offset advances only for images that have bytes. With the directory ending at D and
        // payloads of 100 and 200 bytes, the entries get offsets D and D + 100.
        entry.dwBytesInRes = static_cast<std::uint32_t>(encoded[i].payload->size());
        entry.dwImageOffset = static_cast<std::uint32_t>(offset);
        entry.AppendTo(out);
        offset += encoded[i].payload->size();
    }
    // Payloads go in the same order their offsets were given. Empty ones add nothing, which
    // matches the offsets skipped above.
    for (const Encoded& e : encoded) out.insert(out.end(), e.payload->begin(), e.payload->end());
    return result;
}

IconWriteResult SaveIconImages(const std::vector<ImageToWrite>& images, bool cursor,
                               const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    IconWriteResult result = EncodeIconImages(images, cursor, bytes);
    // An encoding failure returns before any write, so the file on disk is untouched.
    if (!result) return result;
    if (const Status written = WriteFileAtomically(path, bytes); !written) {
        // Only a read-only status gets its own code; every other write failure becomes
        // kWriteFailed. Both keep the system's words.
        result.Error = written.Code() == StatusCode::kReadOnly ? IconWriteError::kReadOnly
                                                               : IconWriteError::kWriteFailed;
        result.SystemReason = written.reason;
    }
    return result;
}

const char* IconWriteErrorWords(IconWriteError error) {
    switch (error) {
        case IconWriteError::kNone:
            return "";
        case IconWriteError::kNoImages:
            return "there are no images to write";
        case IconWriteError::kTooManyImages:
            return "more images than one file can hold";
        case IconWriteError::kBadSize:
            return "the image is not 1 to 256 pixels wide and high";
        case IconWriteError::kBadDepth:
            return "the image's depth is not 1, 4, 8 or 24 bits";
        case IconWriteError::kMissingImage:
            return "an image to keep is missing or was not read whole";
        case IconWriteError::kEncodeFailed:
            return "the image could not be encoded as PNG";
        case IconWriteError::kFileTooLarge:
            return "the file would be larger than 4 GiB";
        case IconWriteError::kWriteFailed:
            return "the file could not be written";
        case IconWriteError::kReadOnly:
            return "the file is read-only";
    }
    // Reached only for a value outside the enum.
    return "";
}

}  // namespace glora
