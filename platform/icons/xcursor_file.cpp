/*
 * Parses Xcursor bytes into XcursorImage records and turns them into decoded images. ReadXcursor
 * walks the table of contents, checks each image chunk's bounds, size and hot spot, and copies its
 * premultiplied pixels. XcursorStillImages keeps one index per nominal size. DecodedImageOfXcursor
 * undoes the premultiplication pixel by pixel through Unpremultiply, and Premultiply goes the
 * other way.
 */
#include "platform/icons/xcursor_file.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/io/little_endian.h"

namespace glora {
namespace {

using namespace xcursor_format;

// No bounds check here: every caller must first prove, with bytes.Has or a size bound, that four
// bytes exist at `at`.
std::uint32_t Word(ByteView bytes, std::uint64_t at) {
    return LoadLe32(bytes.Data() + at);
}

}  // namespace

bool LooksLikeXcursor(ByteView bytes) {
    return bytes.Size() >= 4 && std::memcmp(bytes.Data(), kMagic, 4) == 0;
}

Status ReadXcursor(ByteView bytes, std::vector<XcursorImage>& out) {
    out.clear();
    if (!LooksLikeXcursor(bytes) || !bytes.Has(0, kFileHeaderBytes))
        return Status::Error("not an Xcursor file");
    const std::uint32_t headerBytes = Word(bytes, 4);
    const std::uint32_t count = Word(bytes, 12);
    // The header length must cover at least the fixed 16-byte header and start within the file, so
    // the subtraction below cannot wrap.
    if (headerBytes < kFileHeaderBytes || !bytes.Has(headerBytes, 0))
        return Status::Error("the Xcursor header's size lies outside the file");
    // The table can hold no more entries than the bytes after the header.
    if (count > (bytes.Size() - headerBytes) / kTocEntryBytes)
        return Status::Error("the table of contents runs past the end of the file");

    // Running total over all images, held against kXcursorMaxPixels.
    std::uint64_t pixels = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t entry = headerBytes + std::uint64_t{kTocEntryBytes} * i;
        // Entries of other types are skipped and never reach `out`, so the "image N" numbering
        // counts images only.
        if (Word(bytes, entry) != kImageType) continue;
        const std::uint32_t nominal = Word(bytes, entry + 4);
        const std::uint32_t position = Word(bytes, entry + 8);
        const std::string which = "image " + std::to_string(out.size() + 1);
        if (!bytes.Has(position, kImageHeaderBytes))
            return Status::Error(which + " lies outside the file");
        // A chunk's first word is its own header length and its second repeats the type.
        if (Word(bytes, position) < kImageHeaderBytes || Word(bytes, position + 4) != kImageType)
            return Status::Error(which + ": the table of contents points at no image");
        XcursorImage image;
        image.nominal = nominal;
        const std::uint32_t width = Word(bytes, position + 16);
        const std::uint32_t height = Word(bytes, position + 20);
        const std::uint32_t xhot = Word(bytes, position + 24);
        const std::uint32_t yhot = Word(bytes, position + 28);
        image.delay = Word(bytes, position + 32);
        // The error text's 32767 is kXcursorMaxSide.
        if (width == 0 || height == 0 || width > kXcursorMaxSide || height > kXcursorMaxSide) {
            return Status::Error(which + " is " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels, not 1 to 32767 each way");
        }
        // A hot spot equal to the width or height passes this test.
        if (xhot > width || yhot > height)
            return Status::Error(which + ": the hot spot lies outside the image");
        // At most 32767 x 32767 pixels, so neither this product nor 4 * n overflows 64 bits.
        const std::uint64_t n = std::uint64_t{width} * height;
        // Pixels start after the chunk's stated header length, so a header longer than 36 bytes is
        // skipped over.
        const std::uint64_t pixelsAt = position + std::uint64_t{Word(bytes, position)};
        if (!bytes.Has(pixelsAt, 4 * n))
            return Status::Error(which + "'s pixels run past the end of the file");
        pixels += n;
        // The limit is checked before `resize`, so memory is bounded before anything is allocated.
        if (pixels > kXcursorMaxPixels) return Status::Error("the images hold too many pixels");
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.xhot = static_cast<int>(xhot);
        image.yhot = static_cast<int>(yhot);
        image.argb.resize(static_cast<std::size_t>(n));
        for (std::size_t p = 0; p < image.argb.size(); ++p)
            image.argb[p] = Word(bytes, pixelsAt + 4 * p);
        out.push_back(std::move(image));
    }
    // A count of 0, or a table that lists only other chunk types, ends here.
    if (out.empty()) return Status::Error("the Xcursor file holds no images");
    return Status::Ok();
}

std::uint32_t Premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    // Rounds to the nearest value: c = 255 and a = 128 give (32640 + 127) / 255 = 128, and alpha 0
    // zeroes every channel.
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
           channel(argb & 0xFF);
}

std::uint32_t Unpremultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    // A fully transparent pixel comes back as 0, with no colour left to recover.
    if (a == 0) return 0;
    auto channel = [a](std::uint32_t c) {
        // For example, c = 128 and a = 128 give (32640 + 64) / 128 = 255. The clamp catches inputs
        // whose channel exceeds alpha, such as c = 200 and a = 100, which would give 510.
        const std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return a << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
           channel(argb & 0xFF);
}

std::vector<std::size_t> XcursorStillImages(const std::vector<XcursorImage>& images) {
    std::map<std::uint32_t, std::size_t> first;
    // emplace leaves an existing key alone, so each nominal size keeps its first index, and the
    // map orders sizes ascending. Nominals 32, 32, 24 give {24: 2, 32: 0}, hence [2, 0].
    for (std::size_t i = 0; i < images.size(); ++i) first.emplace(images[i].nominal, i);
    std::vector<std::size_t> out;
    out.reserve(first.size());
    for (const auto& [nominal, index] : first) out.push_back(index);
    return out;
}

DecodedImage DecodedImageOfXcursor(const XcursorImage& image) {
    DecodedImage out;
    // Pixel data that disagrees with the stated size yields a default-constructed image.
    if (image.argb.size() != static_cast<std::size_t>(image.width) * image.height) return out;
    PrepareDecodedImage(out, image.width, image.height, 32, true);
    for (int y = 0; y < image.height; ++y) {
        Color* row = out.color.Row(y);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
            const std::uint32_t straight = Unpremultiply(image.argb[i]);
            // Alpha comes from the stored pixel unchanged; only the colour is unpremultiplied.
            out.alpha[i] = static_cast<std::uint8_t>(image.argb[i] >> 24);
            row[x] =
                Rgb(static_cast<std::uint8_t>(straight >> 16),
                    static_cast<std::uint8_t>(straight >> 8), static_cast<std::uint8_t>(straight));
        }
    }
    return out;
}

}  // namespace glora
