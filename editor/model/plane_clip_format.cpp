/*
 * Encodes and decodes the editor's two-plane clipboard format. EncodeClipPlanes writes a 12-byte
 * header followed by four bytes per pixel taken from the image and the mask. DecodeClipPlanes
 * checks the magic bytes, the side limits and the exact length before it rebuilds a kPlanes
 * picture. The two functions must therefore keep the same layout.
 */
#include "editor/model/plane_clip_format.h"

#include <cstring>

namespace glora {

namespace {

constexpr char kMagic[8] = {'G', 'L', 'P', 'L', 'A', 'N', 'E', '1'};
constexpr std::size_t kHeaderSize = 12;

}  // namespace

std::vector<std::uint8_t> EncodeClipPlanes(const Surface& mask, const Surface& image) {
    const int w = image.Width();
    const int h = image.Height();
    std::vector<std::uint8_t> out(kMagic, kMagic + 8);
    // Each side is written low byte first; 300 becomes 0x2C, 0x01.
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
    out.push_back(static_cast<std::uint8_t>(h & 0xFF));
    out.push_back(static_cast<std::uint8_t>(h >> 8));
    // The total size is 12 + w x h x 4 bytes, so a 32 x 32 selection takes 4108.
    out.reserve(kHeaderSize + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = image.GetPixel(x, y);
            out.push_back(RedOf(c));
            out.push_back(GreenOf(c));
            out.push_back(BlueOf(c));
            out.push_back(mask.GetPixel(x, y) == kWhite ? 1 : 0);
        }
    }
    return out;
}

std::optional<ClipboardPicture> DecodeClipPlanes(ByteView bytes) {
    if (bytes.Size() < kHeaderSize) return std::nullopt;
    for (std::size_t i = 0; i < 8; ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(kMagic[i])) return std::nullopt;
    }
    const int w = bytes[8] | (bytes[9] << 8);
    const int h = bytes[10] | (bytes[11] << 8);
    // Zero sides and sides above kMaxClipPlaneSide are refused before the size is worked out,
    // which keeps w x h x 4 small.
    if (w < 1 || h < 1 || w > kMaxClipPlaneSide || h > kMaxClipPlaneSide) return std::nullopt;
    const std::size_t need =
        kHeaderSize + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // The length must match exactly: bytes missing at the end and bytes left over both give
    // nothing.
    if (bytes.Size() != need) return std::nullopt;
    ClipboardPicture p{ClipboardPicture::Kind::kPlanes, Surface(w, h, kBlack),
                       Surface(w, h, kWhite, /*monochrome=*/true)};
    std::size_t pos = kHeaderSize;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, pos += 4) {
            p.image.SetPixel(x, y, Rgb(bytes[pos], bytes[pos + 1], bytes[pos + 2]));
            // Any non-zero fourth byte counts as a white mask pixel, not only 1.
            p.mask.SetPixel(x, y, bytes[pos + 3] != 0 ? kWhite : kBlack);
        }
    }
    return p;
}

}  // namespace glora
