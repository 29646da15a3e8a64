/*
 * Writes Xcursor files and converts between the codec's straight-alpha images and Xcursor's
 * premultiplied ARGB words. EncodeXcursor first checks every image with Fits and totals the file
 * size. It then writes the header, a table of contents whose offsets come from walking the same
 * sizes, and the image chunks in the same order, so each offset matches its chunk.
 */
#include "codec/xcursor.h"

#include "platform/io/little_endian.h"

namespace glora {
namespace {

using namespace xcursor_format;

// A hot spot may equal the width or height, on the far edge. CursorFramesOf later pulls such a hot
// spot back onto the image.
bool Fits(const XcursorImage& image) {
    return image.width >= 1 && image.height >= 1 && image.width <= kXcursorMaxSide &&
           image.height <= kXcursorMaxSide &&
           image.argb.size() == static_cast<std::size_t>(image.width) * image.height &&
           image.xhot >= 0 && image.yhot >= 0 && image.xhot <= image.width &&
           image.yhot <= image.height;
}

}  // namespace

std::vector<std::uint8_t> EncodeXcursor(std::span<const XcursorImage> images) {
    std::vector<std::uint8_t> out;
    // The total is kept in 64 bits so that a large sum cannot wrap before the 32-bit check.
    std::uint64_t total = kFileHeaderBytes + kTocEntryBytes * images.size();
    for (const XcursorImage& image : images) {
        // One bad image refuses the whole file.
        if (!Fits(image)) return {};
        total += kImageHeaderBytes + 4 * image.argb.size();
    }
    // Offsets in the table are 32-bit words, so the file must fit in 4 GiB.
    if (total > 0xFFFFFFFFull) return {};
    out.reserve(static_cast<std::size_t>(total));
    out.insert(out.end(), kMagic, kMagic + 4);
    AppendLe32(out, kFileHeaderBytes);
    AppendLe32(out, kFileVersion);
    AppendLe32(out, static_cast<std::uint32_t>(images.size()));
    // The first chunk follows the table: with one image, 16 + 12 = 28.
    std::uint64_t position = kFileHeaderBytes + kTocEntryBytes * images.size();
    for (const XcursorImage& image : images) {
        AppendLe32(out, kImageType);
        AppendLe32(out, image.nominal);
        AppendLe32(out, static_cast<std::uint32_t>(position));
        position += kImageHeaderBytes + 4 * image.argb.size();
    }
    for (const XcursorImage& image : images) {
        AppendLe32(out, kImageHeaderBytes);
        AppendLe32(out, kImageType);
        AppendLe32(out, image.nominal);
        AppendLe32(out, kImageVersion);
        AppendLe32(out, static_cast<std::uint32_t>(image.width));
        AppendLe32(out, static_cast<std::uint32_t>(image.height));
        AppendLe32(out, static_cast<std::uint32_t>(image.xhot));
        AppendLe32(out, static_cast<std::uint32_t>(image.yhot));
        AppendLe32(out, image.delay);
        for (std::uint32_t pixel : image.argb) AppendLe32(out, pixel);
    }
    return out;
}

std::vector<std::uint32_t> XcursorPixelsOf(const AlphaImage& image) {
    std::vector<std::uint32_t> out;
    const int w = image.color.Width();
    const int h = image.color.Height();
    // An alpha count that does not match width x height gives an empty result.
    if (image.alpha.size() != static_cast<std::size_t>(w) * h) return out;
    out.reserve(image.alpha.size());
    for (int y = 0; y < h; ++y) {
        const Color* row = image.color.Row(y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = image.alpha[static_cast<std::size_t>(y) * w + x];
            // Straight ARGB is packed and then premultiplied. Red 255 at alpha 128 becomes
            // 0x80800000.
            out.push_back(Premultiply(a << 24 | std::uint32_t{RedOf(row[x])} << 16 |
                                      std::uint32_t{GreenOf(row[x])} << 8 | BlueOf(row[x])));
        }
    }
    return out;
}

AlphaImage AlphaImageOfXcursor(const XcursorImage& image) {
    return AlphaImageOf(DecodedImageOfXcursor(image));
}

}  // namespace glora
