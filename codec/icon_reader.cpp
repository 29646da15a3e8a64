/*
 * Older readers for icon files: directory tests, the image count, a cursor's hot spot, decoding
 * one listed entry into CodecState, and loading a single-image icon through the platform's picture
 * loader. Each public function has a ByteView form and a path form. Both wrap a ByteSource, either
 * memory or file, and call one shared "In" helper. A read that must be complete uses ReadExactly,
 * while ReadPadded lets bytes missing from a short file read as zero.
 */
#include "codec/icon_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "codec/image_format.h"
#include "platform/icons/dib_decoder.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_records.h"
#include "platform/icons/picture_loader.h"
#include "platform/icons/png_decoder.h"
#include "platform/io/byte_source.h"
#include "platform/io/little_endian.h"

namespace glora {

namespace {

// A single-image icon file larger than this is not a picture anyone draws.
constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;

// The open status is dropped. An unopenable path gives nullptr, which callers treat as false, as a
// count of 0, or as cannot-read.
std::unique_ptr<ByteSource> OpenFileSource(const std::filesystem::path& path) {
    Status status;
    auto file = RandomAccessFile::Open(path, status);
    if (!file) return nullptr;
    return std::make_unique<FileByteSource>(std::move(file));
}

// Gives nothing unless all N bytes at `offset` could be read.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ReadExactly(const ByteSource& source,
                                                       std::uint64_t offset) {
    std::array<std::uint8_t, N> bytes{};
    if (!source.ReadAt(offset, N, bytes.data())) return std::nullopt;
    return bytes;
}

// Reads the header and first record together. Counts and sizes are taken as signed, so idCount
// 0xFFFF reads as -1 and is refused, as is any dwBytesInRes or offset with its top bit set.
bool IsDirectoryOf(const ByteSource& source, std::uint16_t type) {
    const auto head = ReadExactly<IconDir::kSize + IconDirEntry::kSize>(source, 0);
    if (!head) return false;
    const ByteView view(head->data(), head->size());
    const auto dir = IconDir::Read(view, 0);
    const auto entry = IconDirEntry::Read(view, IconDir::kSize);
    return static_cast<std::int16_t>(dir->idCount) > 0 && dir->idReserved == 0 &&
           dir->idType == type && entry->bReserved == 0 &&
           static_cast<std::int32_t>(entry->dwBytesInRes) > 0 &&
           static_cast<std::int32_t>(entry->dwImageOffset) > 0;
}

std::int32_t GetIconCountIn(const ByteSource& source) {
    const auto head = ReadExactly<IconDir::kSize>(source, 0);
    if (!head) return 0;
    // idCount is read straight from bytes 4 and 5, little-endian. A value with its top bit set
    // counts as 0.
    const auto count = static_cast<std::int16_t>(LoadLe16(head->data() + 4));
    return count > 0 ? count : 0;
}

std::string SizeSuffix(std::int64_t width, std::int64_t height) {
    // For example, 20 and 24 give "\n\n20 x 24 pix".
    return "\n\n" + std::to_string(width) + " x " + std::to_string(height) + " pix";
}

bool IsSquareIconSize(std::int64_t width, std::int64_t height) {
    return width == height && (width == 16 || width == 32 || width == 48);
}

// Decodes the payload at `offset` through the platform's decoder: PNG images and DIBs whose
// pixels the plain row reader does not lay out (16 and 32 bits, bit fields, the old core header).
// The image must have the listed size.
bool DecodeWithPlatform(const ByteSource& source, std::uint64_t offset, std::uint64_t payloadBytes,
                        const ImageFormat& format, CodecState& state) {
    // The payload length is capped at what the source holds past `offset`. An overstated length
    // therefore allocates no more than the file's size, and ReadPadded fills the rest.
    if (offset >= source.Size()) return false;
    std::vector<std::uint8_t> payload(
        static_cast<std::size_t>(std::min(payloadBytes, source.Size() - offset)));
    source.ReadPadded(offset, payload);
    DecodedImage decoded;
    PixelBudget budget;
    // A fresh budget is used each call. An image whose decoded size differs from the listed one is
    // refused, for example a 48 x 48 PNG listed as 32 x 32.
    if (!DecodeIconPayload(ByteView(payload.data(), payload.size()), decoded, budget) ||
        decoded.width != format.Width || decoded.height != format.Height)
        return false;
    Surface color, mask;
    SplitIconPlanes(decoded, color, mask);
    state.DecodedMask = std::move(mask);
    state.DecodedColor = std::move(color);
    state.DecodedAlpha = AlphaImageOf(decoded);
    return true;
}

// These are the sizes of the uncompressed-header family this path lays out itself. The 12-byte
// core header is not among them, so it goes to the platform decoder.
bool IsKnownHeaderSize(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

bool DecodeIconImageIn(CodecState& state, const ByteSource* source, MessageSink& messages) {
    // Earlier decoded surfaces are cleared first, so a failure leaves none.
    ReleaseDecoded(state);
    const ImageFormat& format = state.ChosenFormat;
    // The listed size is checked before the file is touched, so a wrong size shows the size text
    // rather than cannot-read.
    if (!IsSquareIconSize(format.Width, format.Height)) {
        messages.ShowMessage(kTextBadIconSize, SizeSuffix(format.Width, format.Height),
                             MessageIcon::kWarning);
        return false;
    }
    auto cannotRead = [&] {
        ReleaseDecoded(state);
        messages.ShowMessage(kTextCannotReadFile, "", MessageIcon::kWarning);
        return false;
    };
    // A null source means the path could not be opened.
    if (!source || format.Index < 0) return cannotRead();

    // A short file is not an error here: what it lacks decodes as zero.
    std::array<std::uint8_t, IconDirEntry::kSize> entryBytes{};
    source->ReadPadded(IconDirEntryOffset(static_cast<std::uint64_t>(format.Index)), entryBytes);
    const auto entry = IconDirEntry::Read(ByteView(entryBytes.data(), entryBytes.size()), 0);
    // An offset of 2^31 or more reads as negative and is refused.
    const auto dataOffset = static_cast<std::int32_t>(entry->dwImageOffset);
    if (dataOffset < 0) return cannotRead();
    const auto offset = static_cast<std::uint64_t>(dataOffset);

    // The payload's own header decides how its bytes are laid out.
    std::array<std::uint8_t, 140> headBytes{};
    source->ReadPadded(offset, headBytes);
    const ByteView head(headBytes.data(), headBytes.size());
    if (IsPngSignature(head)) {
        if (!DecodeWithPlatform(*source, offset, entry->dwBytesInRes, format, state))
            return cannotRead();
        return true;
    }
    const auto header = BitmapInfoHeader::Read(head, 0);
    // A plain header has a known size, no compression and a depth the row reader lays out.
    // Anything else goes to MeasureDibPayload first.
    const bool plainHeader = IsKnownHeaderSize(header->biSize) && header->biCompression == 0 &&
                             (header->biBitCount == 1 || header->biBitCount == 4 ||
                              header->biBitCount == 8 || header->biBitCount == 24);
    if (!plainHeader) {
        // A result of 0 means the payload could not be measured, and the plain layout below is
        // tried instead.
        if (const std::uint64_t bytes = MeasureDibPayload(head); bytes != 0) {
            if (!DecodeWithPlatform(*source, offset, bytes, format, state)) return cannotRead();
            return true;
        }
    }

    // The listed size with the header's own depth, palette place and row order; a header nobody
    // can read is taken as 40 bytes with a full palette at the listed depth (32 as 24).
    const int listedBits = plainHeader ? header->biBitCount : format.BitCount;
    // For example, a listed 32 or 16 is laid out as 24.
    const int bitCount = listedBits == 1 || listedBits == 4 || listedBits == 8 ? listedBits : 24;
    std::uint64_t paletteOffset = BitmapInfoHeader::kSize;
    // 8 bits gives 256 entries and 4 bits gives 16; 24 bits has no palette.
    std::uint32_t paletteEntries = bitCount <= 8 ? 1u << bitCount : 0;
    bool topDown = false;
    if (plainHeader) {
        paletteOffset = header->biSize;
        topDown = header->biHeight < 0;
        // A count of 0 or above 256 keeps the full palette.
        if (header->biClrUsed != 0 && header->biClrUsed <= 256) paletteEntries = header->biClrUsed;
    }
    const DibLayout layout = PlainDibLayout(format.Width, format.Height, bitCount, paletteOffset,
                                            paletteEntries, topDown);
    // The size comes from the listed width and height, which have passed the 16, 32 or 48 check,
    // so the buffer stays small.
    std::vector<std::uint8_t> payload(static_cast<std::size_t>(layout.PayloadBytes()));
    source->ReadPadded(offset, payload);
    DecodedImage decoded;
    if (!DecodeDibPixels(ByteView(payload.data(), payload.size()), layout, decoded))
        return cannotRead();
    // No alpha is set on this path.
    state.DecodedMask = decoded.MaskSurface();
    state.DecodedColor = std::move(decoded.color);
    return true;
}

bool LoadSingleIconIn(const ByteSource* source, LoadedPicture& out, MessageSink& messages) {
    auto cannotRead = [&] {
        messages.ShowMessage(kTextCannotReadFile, "", MessageIcon::kWarning);
        return false;
    };
    if (!source) return cannotRead();
    // Unlike DecodeIconImageIn, a short file fails here.
    const auto entryBytes = ReadExactly<IconDirEntry::kSize>(*source, IconDirEntryOffset(0));
    if (!entryBytes) return cannotRead();
    const auto entry = IconDirEntry::Read(ByteView(entryBytes->data(), entryBytes->size()), 0);
    // The same bytes serve as a DIB header or as the start of a PNG.
    const auto headerBytes = ReadExactly<BitmapInfoHeader::kSize>(*source, entry->dwImageOffset);
    if (!headerBytes) return cannotRead();
    const ByteView head(headerBytes->data(), headerBytes->size());
    const auto header = BitmapInfoHeader::Read(head, 0);

    // The size as the image gives it: a PNG's IHDR, a DIB's header (a negative height marks
    // rows stored top-down).
    std::int64_t w = header->biWidth;
    // A DIB's height covers both the colour and mask rows, so it is halved; for example, biHeight
    // -64 gives 32.
    std::int64_t h = std::abs(static_cast<std::int64_t>(header->biHeight)) / 2;
    if (IsPngSignature(head)) {
        int pw = 0, ph = 0;
        if (!ReadPngSize(head, pw, ph)) return cannotRead();
        w = pw;
        h = ph;
    }
    if (!IsSquareIconSize(w, h)) {
        messages.ShowMessage(kTextBadIconSize, SizeSuffix(w, h), MessageIcon::kWarning);
        return false;
    }

    // The whole file goes to the platform's picture loader, which decides what it accepts;
    // the planes are then its mask-only and image-only draws at the loaded size.
    if (source->Size() > kMaxPictureFileBytes) return cannotRead();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(source->Size()));
    if (!source->ReadAt(0, bytes.size(), bytes.data())) return cannotRead();
    LoadedIcon picture;
    if (!LoadPictureBytes(ByteView(bytes.data(), bytes.size()), picture)) return cannotRead();
    const int width = picture.Width();
    const int height = picture.Height();
    // The mask starts white (transparent) and the image black, so pixels the draws leave untouched
    // keep those values.
    out.Mask = Surface(width, height, kWhite, /*monochrome=*/true);
    out.Image = Surface(width, height, kBlack);
    DrawIconEx(out.Mask, 0, 0, picture, 0, width, height, kDiMask);
    DrawIconEx(out.Image, 0, 0, picture, 0, width, height, kDiImage);
    out.Alpha = {};
    // Alpha is taken only when the first frame has the drawn size.
    if (const LoadedFrame* frame = picture.FrameForStep(0);
        frame != nullptr && frame->image.width == width && frame->image.height == height) {
        out.Alpha = AlphaImageOf(frame->image);
    }
    return true;
}

}  // namespace

bool IsIconFile(ByteView file) {
    return IsDirectoryOf(MemoryByteSource(file), 1);
}

bool IsIconFile(const std::filesystem::path& path) {
    const auto source = OpenFileSource(path);
    return source && IsDirectoryOf(*source, 1);
}

bool IsCursorFile(ByteView file) {
    return IsDirectoryOf(MemoryByteSource(file), 2);
}

// The index is not checked against idCount. Any record that lies within the bytes is read.
std::optional<std::array<int, 2>> CursorHotSpot(ByteView file, int index) {
    const auto dir = IconDir::Read(file, 0);
    if (!dir || dir->idType != 2 || index < 0) return std::nullopt;
    const auto entry =
        IconDirEntry::Read(file, IconDirEntryOffset(static_cast<std::uint64_t>(index)));
    if (!entry) return std::nullopt;
    return std::array<int, 2>{entry->wPlanes, entry->wBitCount};
}

std::int32_t GetIconCount(ByteView file) {
    return GetIconCountIn(MemoryByteSource(file));
}

std::int32_t GetIconCount(const std::filesystem::path& path) {
    const auto source = OpenFileSource(path);
    return source ? GetIconCountIn(*source) : 0;
}

bool DecodeIconImage(CodecState& state, ByteView file, MessageSink& messages) {
    const MemoryByteSource source(file);
    return DecodeIconImageIn(state, &source, messages);
}

bool DecodeIconImage(CodecState& state, const std::filesystem::path& path, MessageSink& messages) {
    const auto source = OpenFileSource(path);
    return DecodeIconImageIn(state, source.get(), messages);
}

bool LoadSingleIcon(ByteView file, LoadedPicture& out, MessageSink& messages) {
    const MemoryByteSource source(file);
    return LoadSingleIconIn(&source, out, messages);
}

bool LoadSingleIcon(const std::filesystem::path& path, LoadedPicture& out, MessageSink& messages) {
    const auto source = OpenFileSource(path);
    return LoadSingleIconIn(source.get(), out, messages);
}

}  // namespace glora
