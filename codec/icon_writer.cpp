/*
 * Builds icon and cursor files in memory and writes them to disk, either as a new file holding one
 * image or as an existing multi-image file with one entry replaced. The one-image encoders check
 * the plane sizes and write a directory with a single entry. AppendImageData then emits the bitmap
 * header, palette, colour rows and mask rows, and the Save functions hand those bytes to an atomic
 * file write. Replacement goes through ReplaceIconEntry, which checks the source directory, puts
 * the new payload first and packs the kept images after it. The path overloads wrap this in
 * RewriteIconFile, which reads the source, runs the rewrite and writes the result atomically.
 * CodecState is shared throughout: it supplies the palettes and the cursor hot spot, and 8-bit
 * writes read and set its Palette256.
 */
#include "codec/icon_writer.h"

#include <system_error>

#include "codec/image_format.h"
#include "codec/palettes.h"
#include "codec/plane_writer.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"
#include "platform/io/little_endian.h"

namespace glora {

namespace {

// Values of the directory's idType field. A comparison with kCursorType decides whether an entry's
// wPlanes and wBitCount fields carry a hot spot instead of plane and depth values.
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
// A rewritten file may repeat shared image data once per entry; beyond this it is refused
// rather than grown without bound.
constexpr std::uint64_t kMaxRewrittenBytes = 256ull << 20;

// The editor's sizes: square 16, 32 or 48.
bool PlanesFit(const Surface& mask, const Surface& color) {
    // Only the colour plane is checked for squareness and size; the mask just has to match it. For
    // example, 32x32 planes pass, while a 32x16 colour plane fails.
    return color.Width() == color.Height() && IsSupportedIconSize(color.Width()) &&
           mask.Width() == color.Width() && mask.Height() == color.Height();
}

// Any size a directory entry can name: 1 to 256 pixels each way.
bool PlanesFitAnySize(const Surface& mask, const Surface& color) {
    // Squareness is not required here: a 256x1 image passes, but a width or height of 257 fails.
    return color.Width() >= 1 && color.Height() >= 1 && color.Width() <= 256 &&
           color.Height() <= 256 && mask.Width() == color.Width() &&
           mask.Height() == color.Height();
}

// Header, palette, colour rows and mask rows of one image.
// `survey`, when given, is SurveyColorPlane(color) and colorCount its colorCount.
void AppendImageData(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                     std::uint32_t biSizeImage, std::vector<std::uint8_t>& out,
                     const ColorPlaneSurvey* survey = nullptr) {
    // Maps 2, 16 and 256 colours to 1, 4 and 8 bits; every other colour count gives 24 bits.
    const int bits = BitCountForColorCount(colorCount);
    BitmapInfoHeader header;
    header.biWidth = color.Width();
    // The height is doubled because the colour rows and the mask rows are stacked in one bitmap,
    // so a 32-pixel icon stores 64 here.
    header.biHeight = 2 * color.Height();
    header.biBitCount = static_cast<std::uint16_t>(bits);
    // Callers pass 0 for one-image files and bare payloads, and the full bytesInRes when replacing
    // an entry in an existing file.
    header.biSizeImage = biSizeImage;
    header.AppendTo(out);
    // Grown once and stored through a pointer: a push_back per byte of a 256-colour palette
    // cost as much as writing its plane.
    auto appendPalette = [&out](const RgbQuad* palette, int count) {
        // The pointer is taken only after the resize, because resizing can move the vector's
        // storage. Bytes go out in blue, green, red, reserved order, the on-disk RGBQUAD layout.
        const std::size_t at = out.size();
        out.resize(at + RgbQuad::kSize * static_cast<std::size_t>(count));
        std::uint8_t* to = out.data() + at;
        for (int i = 0; i < count; ++i, to += RgbQuad::kSize) {
            to[0] = palette[i].rgbBlue;
            to[1] = palette[i].rgbGreen;
            to[2] = palette[i].rgbRed;
            to[3] = palette[i].rgbReserved;
        }
    };
    switch (bits) {
        case 1:
            appendPalette(state.MonoPalette.data(), 2);
            Write1BitPlane(color, out);
            break;
        case 4:
            appendPalette(state.Std16Palette.data(), 16);
            Write4BitPlane(color, state.Std16Palette, out);
            break;
        case 8:
            // The survey already holds a palette and knows every pixel's entry. Its palette is
            // copied into state so that state matches the bytes written.
            if (survey != nullptr && survey->entriesKnown) {
                state.Palette256 = survey->palette;
                appendPalette(state.Palette256.data(), 256);
                Write8BitPlane(color, *survey, out);
                break;
            }
            // Write8BitPlane reads state.Palette256, so the palette has to be built from the
            // colour plane before the plane is written.
            BuildIconPalette256(state, color);
            appendPalette(state.Palette256.data(), 256);
            Write8BitPlane(color, state.Palette256, out);
            break;
        default:
            // A 24-bit image has no palette, only its colour rows.
            Write24BitPlane(color, out);
            break;
    }
    // The mask is always written as a 1-bit plane after the colour rows, whatever the colour
    // depth.
    Write1BitPlane(mask, out);
}

// The file, or nothing when the planes do not fit (PlanesFit, or PlanesFitAnySize with anySize).
std::vector<std::uint8_t> EncodeOneImageFile(CodecState& state, const Surface& mask,
                                             const Surface& color, int colorCount,
                                             std::uint16_t type,
                                             const ColorPlaneSurvey* survey = nullptr,
                                             bool anySize = false) {
    std::vector<std::uint8_t> out;
    // Returning an empty vector is the failure signal; SaveOneImageFile turns it into an error
    // without writing anything.
    if (!(anySize ? PlanesFitAnySize(mask, color) : PlanesFit(mask, color))) return out;
    const int bits = BitCountForColorCount(colorCount);
    // For example, a 32x32 4-bit image gives rows of 16 bytes, a 512-byte XOR plane, a 128-byte
    // AND plane and a 64-byte palette: 40+64+512+128 = 744 bytes.
    const PlaneSizes sizes = PlaneSizesFor(color.Width(), color.Height(), bits);
    out.reserve(IconDir::kSize + IconDirEntry::kSize + static_cast<std::size_t>(sizes.bytesInRes));
    IconDir{0, type, 1}.AppendTo(out);
    IconDirEntry entry;
    // 256 is written as 0.
    entry.bWidth = static_cast<std::uint8_t>(color.Width() & 0xFF);
    entry.bHeight = static_cast<std::uint8_t>(color.Height() & 0xFF);
    // A cursor entry stores its hot spot X and Y in the fields an icon uses for planes and bit
    // count.
    if (type == kCursorType) {
        entry.wPlanes = static_cast<std::uint16_t>(state.HotSpotX);
        entry.wBitCount = static_cast<std::uint16_t>(state.HotSpotY);
    } else {
        entry.wPlanes = 1;
        entry.wBitCount = static_cast<std::uint16_t>(bits);
    }
    entry.dwBytesInRes = static_cast<std::uint32_t>(sizes.bytesInRes);
    // The only image starts right after the directory and its single entry.
    entry.dwImageOffset = IconDir::kSize + IconDirEntry::kSize;
    entry.AppendTo(out);
    AppendImageData(state, mask, color, colorCount, 0, out, survey);
    return out;
}

bool SaveOneImageFile(std::vector<std::uint8_t> bytes, const std::filesystem::path& path,
                      Status* error) {
    // Only a failed PlanesFit check produces empty bytes here, so the reason given is the size
    // rule. No file is touched in that case.
    Status status = bytes.empty() ? Status::Error("the image is not 16, 32 or 48 pixels square")
                                  : WriteFileAtomically(path, bytes);
    // The status is stored on success as well, so the caller's error is reset to ok.
    if (error) *error = status;
    return status.ok;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    // equivalent reports an error when either path does not exist yet, for example a new target.
    // The code then compares weakly canonical forms, and falls back to plain lexical forms if even
    // canonicalisation fails.
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec) return a.lexically_normal() == b.lexically_normal();
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    if (ec) return a.lexically_normal() == b.lexically_normal();
    return ca == cb;
}

}  // namespace

std::vector<std::uint8_t> EncodeIconFile(CodecState& state, const Surface& mask,
                                         const Surface& color, int colorCount) {
    return EncodeOneImageFile(state, mask, color, colorCount, kIconType);
}

std::vector<std::uint8_t> EncodeCursorFile(CodecState& state, const Surface& mask,
                                           const Surface& color, int colorCount) {
    return EncodeOneImageFile(state, mask, color, colorCount, kCursorType);
}

std::vector<std::uint8_t> EncodeIconFile(CodecState& state, const Surface& mask,
                                         const Surface& color, const ColorPlaneSurvey& survey) {
    // The depth follows the survey's colour count, and the survey's palette is used when that
    // count is 256.
    return EncodeOneImageFile(state, mask, color, survey.colorCount, kIconType, &survey);
}

std::vector<std::uint8_t> EncodeAnySizeFile(CodecState& state, const Surface& mask,
                                            const Surface& color, int colorCount, bool cursor) {
    // No survey is passed, so an 8-bit image builds its palette from the plane.
    return EncodeOneImageFile(state, mask, color, colorCount, cursor ? kCursorType : kIconType,
                              nullptr, /*anySize=*/true);
}

std::vector<std::uint8_t> EncodePlanesPayload(CodecState& state, const Surface& mask,
                                              const Surface& color, int colorCount) {
    std::vector<std::uint8_t> out;
    // The payload has no directory, only the bitmap data that an entry points at.
    if (!PlanesFitAnySize(mask, color)) return out;
    // A plane that needs 256 colours is written from its survey: the same bytes without a
    // palette search per pixel.
    if (BitCountForColorCount(colorCount) == 8) {
        // The survey path is taken only if the survey also finds 256 colours with all entries
        // known; otherwise the palette is built through state below.
        const ColorPlaneSurvey survey = SurveyColorPlane(color);
        if (survey.colorCount == kColorCount256 && survey.entriesKnown) {
            AppendImageData(state, mask, color, colorCount, 0, out, &survey);
            return out;
        }
    }
    AppendImageData(state, mask, color, colorCount, 0, out);
    return out;
}

bool SaveIconFile(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                  const std::filesystem::path& path, Status* error) {
    return SaveOneImageFile(EncodeIconFile(state, mask, color, colorCount), path, error);
}

bool SaveCursorFile(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                    const std::filesystem::path& path, Status* error) {
    return SaveOneImageFile(EncodeCursorFile(state, mask, color, colorCount), path, error);
}

bool ReplaceIconEntry(const ImageFormat& replacedFormat, std::span<const std::uint8_t> payload,
                      int bitCount, ByteView source, std::vector<std::uint8_t>& out,
                      MessageSink& messages) {
    // Every failure below clears out, so a false return always leaves out empty.
    out.clear();
    auto fail = [&](const char* reason) {
        out.clear();
        messages.ShowPlainMessage(reason, MessageIcon::kNone);
        return false;
    };
    // ReplaceIconImage passes an empty payload when the planes failed PlanesFit.
    if (payload.empty()) return fail("The image is not 16, 32 or 48 pixels square.");
    const auto dir = IconDir::Read(source, 0);
    if (!dir) return fail("The icon file is too short to hold a directory.");
    const std::uint32_t n = dir->idCount;
    const std::int32_t replaced = replacedFormat.Index;
    // This also rejects a directory with no entries, so n is at least 1 from here on and n - 1
    // cannot wrap.
    if (replaced < 0 || static_cast<std::uint32_t>(replaced) >= n)
        return fail("The icon file has no image at the chosen position.");

    std::vector<IconDirEntry> kept;
    kept.reserve(n - 1);
    // The new directory keeps the old entry count, so image data still begins right after n
    // entries.
    const std::uint64_t dataStart = IconDirEntryOffset(n);
    // The running total is kept in 64 bits, so adding 32-bit sizes cannot overflow before it is
    // compared with the limit.
    std::uint64_t total = dataStart + payload.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        // Every record is read, the replaced one included, so a truncated directory fails even at
        // the replaced position.
        const auto entry = IconDirEntry::Read(source, IconDirEntryOffset(i));
        if (!entry) return fail("The icon file's directory is cut short.");
        if (i == static_cast<std::uint32_t>(replaced)) continue;
        // Only kept images are bounds-checked; the replaced image's old data is dropped, so its
        // offset is never used.
        if (!source.Has(entry->dwImageOffset, entry->dwBytesInRes))
            return fail("An image of the icon file lies beyond the end of the file.");
        total += entry->dwBytesInRes;
        if (total > kMaxRewrittenBytes) return fail("The rewritten icon file would be too large.");
        kept.push_back(*entry);
    }

    out.reserve(static_cast<std::size_t>(total));
    // The directory header is copied unchanged, keeping its type and count.
    dir->AppendTo(out);
    IconDirEntry fresh;
    // 256 is written as 0.
    fresh.bWidth = static_cast<std::uint8_t>(replacedFormat.Width & 0xFF);
    fresh.bHeight = static_cast<std::uint8_t>(replacedFormat.Height & 0xFF);
    fresh.wPlanes = 1;
    fresh.wBitCount = static_cast<std::uint16_t>(bitCount);
    if (dir->idType == kCursorType) {
        // A cursor's entry holds its hot spot there, which the new image keeps.
        const auto old =
            IconDirEntry::Read(source, IconDirEntryOffset(static_cast<std::uint32_t>(replaced)));
        fresh.wPlanes = old->wPlanes;
        fresh.wBitCount = old->wBitCount;
    }
    fresh.dwBytesInRes = static_cast<std::uint32_t>(payload.size());
    fresh.dwImageOffset = static_cast<std::uint32_t>(dataStart);
    // The new entry takes position 0 and its data sits at dataStart. Kept entries follow with
    // their old offsets, which are patched below.
    fresh.AppendTo(out);
    for (const IconDirEntry& entry : kept) entry.AppendTo(out);
    out.insert(out.end(), payload.begin(), payload.end());
    for (const IconDirEntry& entry : kept) {
        const auto data = source.Sub(entry.dwImageOffset, entry.dwBytesInRes);
        // The Has check in the loop ensures this range exists in the source.
        out.insert(out.end(), data->Span().begin(), data->Span().end());
    }
    // The copied images follow the new one without gaps.
    std::uint64_t offset = dataStart + fresh.dwBytesInRes;
    // Byte 12 of an entry is dwImageOffset. For example, with a 744-byte payload and kept images
    // of 300 and 500 bytes, entries 1 and 2 get offsets dataStart+744 and dataStart+1044.
    for (std::size_t position = 1; position <= kept.size(); ++position) {
        StoreLe32(out.data() + static_cast<std::size_t>(IconDirEntryOffset(position) + 12),
                  static_cast<std::uint32_t>(offset));
        offset += kept[position - 1].dwBytesInRes;
    }
    return true;
}

bool ReplaceIconImage(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                      ByteView source, std::vector<std::uint8_t>& out, MessageSink& messages) {
    std::vector<std::uint8_t> payload;
    // If the planes do not fit, the payload stays empty and ReplaceIconEntry fails with the size
    // message.
    if (PlanesFit(mask, color)) {
        const int bits = BitCountForColorCount(colorCount);
        const PlaneSizes sizes = PlaneSizesFor(color.Width(), color.Height(), bits);
        payload.reserve(static_cast<std::size_t>(sizes.bytesInRes));
        // Unlike the one-image files, the replacement payload records its full size in
        // biSizeImage.
        AppendImageData(state, mask, color, colorCount,
                        static_cast<std::uint32_t>(sizes.bytesInRes), payload);
    }
    // The entry's width and height come from state.LoadedFormat, not from the planes.
    return ReplaceIconEntry(state.LoadedFormat, payload, BitCountForColorCount(colorCount), source,
                            out, messages);
}

namespace {

// Reads the source, lets `rewrite` build the new file and writes it to the target (the source
// itself when the target is empty or names the same file).
template <typename Rewrite>
bool RewriteIconFile(const std::filesystem::path& source, const std::filesystem::path& target,
                     MessageSink& messages, Status* error, Rewrite rewrite) {
    // The generic failure is set first because a failing rewrite shows its own message but sets no
    // Status.
    if (error) *error = Status::Error("the icon file could not be rewritten");
    std::vector<std::uint8_t> sourceBytes;
    // The read is capped at kMaxIconFileBytes.
    if (Status read = ReadFileBytes(source, sourceBytes, kMaxIconFileBytes); !read) {
        messages.ShowPlainMessage(read.reason, MessageIcon::kNone);
        if (error) *error = read;
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // The whole source is already in memory, so writing back onto the same path cannot read
    // half-replaced data.
    if (!rewrite(ByteView(sourceBytes), bytes)) return false;
    // Writing onto the source itself is the in-place case: the complete new file replaces it.
    const std::filesystem::path& destination =
        target.empty() || SameFile(source, target) ? source : target;
    if (Status written = WriteFileAtomically(destination, bytes); !written) {
        messages.ShowPlainMessage(written.reason, MessageIcon::kNone);
        if (error) *error = written;
        return false;
    }
    // Reached only after a successful atomic write.
    if (error) *error = Status::Ok();
    return true;
}

}  // namespace

bool ReplaceIconImage(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                      const std::filesystem::path& source, const std::filesystem::path& target,
                      MessageSink& messages, Status* error) {
    return RewriteIconFile(
        source, target, messages, error, [&](ByteView file, std::vector<std::uint8_t>& out) {
            // The lambda captures by reference and runs inside RewriteIconFile before it returns.
            return ReplaceIconImage(state, mask, color, colorCount, file, out, messages);
        });
}

bool ReplaceIconEntry(const ImageFormat& replacedFormat, std::span<const std::uint8_t> payload,
                      int bitCount, const std::filesystem::path& source,
                      const std::filesystem::path& target, MessageSink& messages, Status* error) {
    return RewriteIconFile(
        source, target, messages, error, [&](ByteView file, std::vector<std::uint8_t>& out) {
            // This is the same wrapper as above, with a ready-made payload in place of planes.
            return ReplaceIconEntry(replacedFormat, payload, bitCount, file, out, messages);
        });
}

}  // namespace glora
