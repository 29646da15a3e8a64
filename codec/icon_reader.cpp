#include "codec/icon_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "codec/byte_source.h"
#include "codec/icon_records.h"
#include "codec/image_format.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/picture_loader.h"
#include "platform/icons/png_decoder.h"

namespace glora {

namespace {

// A single-image icon file larger than this is not a picture anyone draws.
constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;

std::unique_ptr<ByteSource> OpenFileSource(const std::filesystem::path& path) {
    Status status;
    auto file = RandomAccessFile::Open(path, status);
    if (!file) return nullptr;
    return std::make_unique<FileByteSource>(std::move(file));
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ReadExactly(const ByteSource& source,
                                                       std::uint64_t offset) {
    std::array<std::uint8_t, N> bytes{};
    if (!source.Fill(offset, bytes)) return std::nullopt;
    return bytes;
}

bool IsIconFileIn(const ByteSource& source) {
    const auto head = ReadExactly<IconDir::kSize + IconDirEntry::kSize>(source, 0);
    if (!head) return false;
    const ByteView view(head->data(), head->size());
    const auto dir = IconDir::Read(view, 0);
    const auto entry = IconDirEntry::Read(view, IconDir::kSize);
    return static_cast<std::int16_t>(dir->idCount) > 0 && dir->idReserved == 0 &&
           dir->idType == 1 && entry->bReserved == 0 &&
           static_cast<std::int32_t>(entry->dwBytesInRes) > 0 &&
           static_cast<std::int32_t>(entry->dwImageOffset) > 0;
}

std::int32_t GetIconCountIn(const ByteSource& source) {
    const auto head = ReadExactly<IconDir::kSize>(source, 0);
    if (!head) return 0;
    const auto count = static_cast<std::int16_t>(head->at(4) | (head->at(5) << 8));
    return count > 0 ? count : 0;
}

std::string SizeSuffix(std::int64_t width, std::int64_t height) {
    return "\n\n" + std::to_string(width) + " x " + std::to_string(height) + " pix";
}

bool IsSquareIconSize(std::int64_t width, std::int64_t height) {
    return width == height && (width == 16 || width == 32 || width == 48);
}

// The bytes of one image laid out as the decoder expects them.
struct ImageBytes {
    int width = 0;
    int height = 0;
    int bitCount = 0;  // 1, 4, 8, 24 or 32
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> xorBytes;
    std::vector<std::uint8_t> andBytes;
    int xorRow = 0;
    int andRow = 0;
    bool topDown = false;  // rows stored top row first
};

Color PaletteColor(const std::vector<std::uint8_t>& palette, std::size_t index) {
    const std::size_t at = index * RgbQuad::kSize;
    if (at + 3 > palette.size()) return kBlack;  // an index past a short palette
    return Rgb(palette[at + 2], palette[at + 1], palette[at]);
}

// Paints the AND rows and XOR rows, bottom row first, into the two planes.
void PaintPlanes(const ImageBytes& image, Surface& mask, Surface& color) {
    const int w = image.width;
    const int h = image.height;
    mask = Surface(w, h, kWhite, true);
    color = Surface(w, h, kBlack);
    bool anyAlpha = false;
    if (image.bitCount == 32)
        for (std::size_t i = 3; i < image.xorBytes.size(); i += 4)
            anyAlpha |= image.xorBytes[i] != 0;

    for (int row = 0; row < h; ++row) {
        const int y = image.topDown ? row : h - 1 - row;
        const std::uint8_t* andRow =
            image.andBytes.data() + static_cast<std::size_t>(row) * image.andRow;
        for (int x = 0; x < w; ++x) {
            const bool transparent = (andRow[x / 8] >> (7 - x % 8)) & 1;
            mask.SetPixel(x, y, transparent ? kWhite : kBlack);
        }
        const std::uint8_t* xorRow =
            image.xorBytes.data() + static_cast<std::size_t>(row) * image.xorRow;
        for (int x = 0; x < w; ++x) {
            Color c = kBlack;
            switch (image.bitCount) {
                case 1:
                    c = PaletteColor(image.palette, (xorRow[x / 8] >> (7 - x % 8)) & 1);
                    break;
                case 4:
                    c = PaletteColor(image.palette,
                                     x % 2 == 0 ? xorRow[x / 2] >> 4 : xorRow[x / 2] & 0x0F);
                    break;
                case 8:
                    c = PaletteColor(image.palette, xorRow[x]);
                    break;
                case 24:
                    c = Rgb(xorRow[3 * x + 2], xorRow[3 * x + 1], xorRow[3 * x]);
                    break;
                case 32: {
                    c = Rgb(xorRow[4 * x + 2], xorRow[4 * x + 1], xorRow[4 * x]);
                    if (anyAlpha) {
                        const bool opaque = xorRow[4 * x + 3] >= 128;
                        mask.SetPixel(x, y, opaque ? kBlack : kWhite);
                        if (!opaque) c = kBlack;
                    }
                    break;
                }
            }
            color.SetPixel(x, y, c);
        }
    }
}

// Fills the three buffers: the palette at `paletteOffset`, the colour rows after
// `paletteBytes` (the palette as the header counts it, which may be shorter or longer than the
// buffer), the mask rows after them. True when every byte was in the file.
bool FillImageBytes(const ByteSource& source, std::uint64_t paletteOffset,
                    std::uint64_t paletteBytes, ImageBytes& image) {
    std::uint64_t at = paletteOffset;
    std::vector<std::uint8_t> stored(static_cast<std::size_t>(paletteBytes));
    bool complete = source.Fill(at, stored);
    // Entries past a short palette stay zero (black).
    std::copy_n(stored.begin(), std::min(stored.size(), image.palette.size()),
                image.palette.begin());
    at += paletteBytes;
    complete &= source.Fill(at, image.xorBytes);
    at += image.xorBytes.size();
    complete &= source.Fill(at, image.andBytes);
    return complete;
}

// Decodes the payload at `offset` through the platform's decoder: PNG images and DIBs whose
// pixels the plain row reader does not lay out (16 and 32 bits, bit fields, the old core header).
// The image must have the listed size.
bool DecodeWithPlatform(const ByteSource& source, std::uint64_t offset, std::uint64_t payloadBytes,
                        const ImageFormat& format, CodecState& state) {
    if (offset >= source.Size()) return false;
    IconEntry entry;
    entry.data.resize(static_cast<std::size_t>(std::min(payloadBytes, source.Size() - offset)));
    source.Fill(offset, entry.data);
    DecodedImage decoded;
    if (!DecodeIconEntry(entry, decoded) || decoded.width != format.Width ||
        decoded.height != format.Height)
        return false;
    Surface color, mask;
    SplitIconPlanes(decoded, color, mask);
    state.DecodedMask = std::move(mask);
    state.DecodedColor = std::move(color);
    return true;
}

// Where a plain DIB keeps its palette and how long that palette is, from its own header.
struct PaletteSpan {
    std::uint64_t offset = BitmapInfoHeader::kSize;  // from the start of the header
    std::uint64_t entries = 0;
};

bool IsKnownHeaderSize(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

bool DecodeIconImageIn(CodecState& state, const ByteSource* source, MessageSink& messages) {
    ReleaseDecoded(state);
    const ImageFormat& format = state.ChosenFormat;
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
    if (!source || format.Index < 0) return cannotRead();

    // A short file is not an error here: what it lacks decodes as zero.
    std::array<std::uint8_t, IconDirEntry::kSize> entryBytes{};
    source->Fill(IconDirEntryOffset(static_cast<std::uint64_t>(format.Index)), entryBytes);
    const auto entry = IconDirEntry::Read(ByteView(entryBytes.data(), entryBytes.size()), 0);
    const auto dataOffset = static_cast<std::int32_t>(entry->dwImageOffset);
    if (dataOffset < 0) return cannotRead();
    const auto offset = static_cast<std::uint64_t>(dataOffset);

    // The payload's own header decides how its bytes are laid out.
    std::array<std::uint8_t, 140> headBytes{};
    source->Fill(offset, headBytes);
    const ByteView head(headBytes.data(), headBytes.size());
    if (IsPngSignature(head)) {
        if (!DecodeWithPlatform(*source, offset, entry->dwBytesInRes, format, state))
            return cannotRead();
        return true;
    }
    const auto header = BitmapInfoHeader::Read(head, 0);
    const bool plainHeader = IsKnownHeaderSize(header->biSize) && header->biCompression == 0 &&
                             (header->biBitCount == 1 || header->biBitCount == 4 ||
                              header->biBitCount == 8 || header->biBitCount == 24);
    if (!plainHeader) {
        if (const std::uint64_t bytes = MeasureDibPayload(head); bytes != 0) {
            if (!DecodeWithPlatform(*source, offset, bytes, format, state)) return cannotRead();
            return true;
        }
    }

    ImageBytes image;
    image.width = format.Width;
    image.height = format.Height;
    const int listedBits = plainHeader ? header->biBitCount : format.BitCount;
    image.bitCount = listedBits == 1 || listedBits == 4 || listedBits == 8 ? listedBits : 24;
    const PlaneSizes sizes = PlaneSizesFor(image.width, image.bitCount);
    image.palette.resize(static_cast<std::size_t>(sizes.palette));
    image.xorBytes.resize(static_cast<std::size_t>(sizes.xorPlane));
    image.andBytes.resize(static_cast<std::size_t>(sizes.andPlane));
    image.xorRow = sizes.xorRow;
    image.andRow = sizes.andRow;

    // The palette follows the header's own size and holds the header's colour count when it
    // gives one; a header nobody can read is skipped as 40 bytes with a full palette.
    PaletteSpan palette;
    palette.entries = image.palette.size() / RgbQuad::kSize;
    if (plainHeader) {
        palette.offset = header->biSize;
        image.topDown = header->biHeight < 0;
        if (header->biClrUsed != 0 && header->biClrUsed <= 256) palette.entries = header->biClrUsed;
    }
    FillImageBytes(*source, offset + palette.offset, palette.entries * RgbQuad::kSize, image);

    Surface mask, color;
    PaintPlanes(image, mask, color);
    state.DecodedMask = std::move(mask);
    state.DecodedColor = std::move(color);
    return true;
}

bool LoadSingleIconIn(const ByteSource* source, LoadedPicture& out, MessageSink& messages) {
    auto cannotRead = [&] {
        messages.ShowMessage(kTextCannotReadFile, "", MessageIcon::kWarning);
        return false;
    };
    if (!source) return cannotRead();
    const auto entryBytes = ReadExactly<IconDirEntry::kSize>(*source, IconDirEntryOffset(0));
    if (!entryBytes) return cannotRead();
    const auto entry = IconDirEntry::Read(ByteView(entryBytes->data(), entryBytes->size()), 0);
    const auto headerBytes = ReadExactly<BitmapInfoHeader::kSize>(*source, entry->dwImageOffset);
    if (!headerBytes) return cannotRead();
    const ByteView head(headerBytes->data(), headerBytes->size());
    const auto header = BitmapInfoHeader::Read(head, 0);

    // The size as the image gives it: a PNG's IHDR, a DIB's header (a negative height marks
    // rows stored top-down).
    std::int64_t w = header->biWidth;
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
    if (!source->Fill(0, bytes)) return cannotRead();
    LoadedIcon picture;
    if (!LoadPictureBytes(ByteView(bytes.data(), bytes.size()), picture)) return cannotRead();
    const int width = picture.Width();
    const int height = picture.Height();
    out.Mask = Surface(width, height, kWhite, /*monochrome=*/true);
    out.Image = Surface(width, height, kBlack);
    DrawIconEx(out.Mask, 0, 0, picture, 0, width, height, kDiMask);
    DrawIconEx(out.Image, 0, 0, picture, 0, width, height, kDiImage);
    return true;
}

}  // namespace

bool IsIconFile(ByteView file) {
    return IsIconFileIn(ViewByteSource(file));
}

bool IsIconFile(const std::filesystem::path& path) {
    const auto source = OpenFileSource(path);
    return source && IsIconFileIn(*source);
}

std::int32_t GetIconCount(ByteView file) {
    return GetIconCountIn(ViewByteSource(file));
}

std::int32_t GetIconCount(const std::filesystem::path& path) {
    const auto source = OpenFileSource(path);
    return source ? GetIconCountIn(*source) : 0;
}

bool DecodeIconImage(CodecState& state, ByteView file, MessageSink& messages) {
    const ViewByteSource source(file);
    return DecodeIconImageIn(state, &source, messages);
}

bool DecodeIconImage(CodecState& state, const std::filesystem::path& path, MessageSink& messages) {
    const auto source = OpenFileSource(path);
    return DecodeIconImageIn(state, source.get(), messages);
}

bool LoadSingleIcon(ByteView file, LoadedPicture& out, MessageSink& messages) {
    const ViewByteSource source(file);
    return LoadSingleIconIn(&source, out, messages);
}

bool LoadSingleIcon(const std::filesystem::path& path, LoadedPicture& out, MessageSink& messages) {
    const auto source = OpenFileSource(path);
    return LoadSingleIconIn(source.get(), out, messages);
}

}  // namespace glora
