#include "codec/icon_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "codec/byte_source.h"
#include "codec/icon_records.h"
#include "codec/image_format.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/picture_loader.h"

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
           dir->idType == 1 && entry->bReserved == 0 && entry->bHeight != 0 && entry->bWidth != 0 &&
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
        const int y = h - 1 - row;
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

// Fills the three buffers from consecutive positions after the 40-byte header at `dataOffset`.
// True when every byte was in the file.
bool FillImageBytes(const ByteSource& source, std::uint64_t dataOffset, ImageBytes& image) {
    std::uint64_t at = dataOffset + BitmapInfoHeader::kSize;
    bool complete = source.Fill(at, image.palette);
    at += image.palette.size();
    complete &= source.Fill(at, image.xorBytes);
    at += image.xorBytes.size();
    complete &= source.Fill(at, image.andBytes);
    return complete;
}

// Decodes a 32-bit image of the listed size at `offset` through the platform's decoder.
bool DecodeThirtyTwoBitImage(const ByteSource& source, std::uint64_t offset,
                             const ImageFormat& format, CodecState& state) {
    const auto w = static_cast<std::uint64_t>(format.Width);
    const auto h = static_cast<std::uint64_t>(format.Height);
    const std::uint64_t wanted = BitmapInfoHeader::kSize + 4 * w * h + ((w + 31) / 32) * 4 * h;
    if (offset >= source.Size()) return false;
    IconEntry entry;
    entry.data.resize(static_cast<std::size_t>(std::min(wanted, source.Size() - offset)));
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

    ImageBytes image;
    image.width = format.Width;
    image.height = format.Height;
    image.bitCount =
        format.BitCount == 1 || format.BitCount == 4 || format.BitCount == 8 ? format.BitCount : 24;
    const PlaneSizes sizes = PlaneSizesFor(image.width, image.bitCount);
    image.palette.resize(static_cast<std::size_t>(sizes.palette));
    image.xorBytes.resize(static_cast<std::size_t>(sizes.xorPlane));
    image.andBytes.resize(static_cast<std::size_t>(sizes.andPlane));
    image.xorRow = sizes.xorRow;
    image.andRow = sizes.andRow;

    // A short file is not an error here: what it lacks decodes as zero.
    std::array<std::uint8_t, IconDirEntry::kSize> entryBytes{};
    source->Fill(IconDirEntryOffset(static_cast<std::uint64_t>(format.Index)), entryBytes);
    const auto entry = IconDirEntry::Read(ByteView(entryBytes.data(), entryBytes.size()), 0);
    const auto dataOffset = static_cast<std::int32_t>(entry->dwImageOffset);
    if (dataOffset < 0) return cannotRead();

    // A 32-bit image is listed as true colour, but its rows hold four bytes a pixel: read as
    // 24-bit rows it would come out scrambled, so it is decoded with its own layout and its
    // alpha decides the mask.
    const auto headerBytes =
        ReadExactly<BitmapInfoHeader::kSize>(*source, static_cast<std::uint64_t>(dataOffset));
    if (headerBytes && image.bitCount == 24) {
        const auto header =
            BitmapInfoHeader::Read(ByteView(headerBytes->data(), headerBytes->size()), 0);
        if (header->biBitCount == 32) {
            if (!DecodeThirtyTwoBitImage(*source, static_cast<std::uint64_t>(dataOffset), format,
                                         state))
                return cannotRead();
            return true;
        }
    }
    FillImageBytes(*source, static_cast<std::uint64_t>(dataOffset), image);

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
    const auto header =
        BitmapInfoHeader::Read(ByteView(headerBytes->data(), headerBytes->size()), 0);

    const std::int64_t w = header->biWidth;
    const std::int64_t h = header->biHeight / 2;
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
