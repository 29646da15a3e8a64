#include "platform/icons/png_decoder.h"

#include <spng.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>

#include "platform/icons/icon_limits.h"
#include "platform/icons/png_plain_rgba.h"
#include "platform/io/little_endian.h"
#include "platform/raster/row_loop.h"

namespace glora {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

struct CtxFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

std::uint32_t ReadBigEndian32(ByteView bytes, std::uint64_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) |
           (bytes[at + 2] << 8) | bytes[at + 3];
}

Status SpngError(const char* what, int err) {
    return Status::Error(std::string(what) + ": " + spng_strerror(err));
}

}  // namespace

bool IsPngSignature(ByteView bytes) {
    if (!bytes.Has(0, 8)) return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (bytes[i] != kPngSignature[i]) return false;
    return true;
}

namespace {

// The IHDR's width and height as stored.
Status ReadPngHeaderSize(ByteView bytes, std::uint32_t& width, std::uint32_t& height) {
    // Signature, then the IHDR chunk: length, "IHDR", width and height big-endian.
    if (!IsPngSignature(bytes)) return Status::Error("not a PNG image");
    if (!bytes.Has(8, 16) || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R')
        return Status::Error("PNG image header missing");
    width = ReadBigEndian32(bytes, 16);
    height = ReadBigEndian32(bytes, 20);
    if (width == 0 || height == 0) return Status::Error("PNG image has no pixels");
    return Status::Ok();
}

}  // namespace

Status ReadPngSize(ByteView bytes, int& width, int& height) {
    std::uint32_t w = 0, h = 0;
    if (Status s = ReadPngHeaderSize(bytes, w, h); !s) return s;
    // Sizes beyond the icon cap are reported as the cap plus one so callers can refuse them.
    width = static_cast<int>(std::min<std::uint32_t>(w, kMaxIconSide + 1));
    height = static_cast<int>(std::min<std::uint32_t>(h, kMaxIconSide + 1));
    return Status::Ok();
}

namespace {

Status TooLarge(int maxSide) {
    return Status::Error(StatusCode::kTooLarge, "PNG image larger than " + std::to_string(maxSide) +
                                                    " x " + std::to_string(maxSide));
}

// Splits R, G, B, A pixels (each 4 bytes in place in `color`) into colour and alpha.
GLORA_ROW_LOOP void SplitRgba(Color* color, std::uint8_t* alpha, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t px;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&px, color + i, 4);
        else
            px = LoadLe32(reinterpret_cast<const std::uint8_t*>(color + i));
        color[i] = px & 0xFFFFFF;
        alpha[i] = static_cast<std::uint8_t>(px >> 24);
    }
}

// Any PNG through the general decoder.
Status DecodeAnyPng(ByteView bytes, DecodedImage& out, int maxSide) {
    int w = 0, h = 0;
    if (Status s = ReadPngSize(bytes, w, h); !s) return s;

    // The zlib stream's own checksum is not computed: every chunk's CRC, the image data's
    // included, is still checked, and it covers the same bytes.
    std::unique_ptr<spng_ctx, CtxFree> ctx(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!ctx) return Status::Error("out of memory");
    spng_set_image_limits(ctx.get(), static_cast<std::uint32_t>(maxSide),
                          static_cast<std::uint32_t>(maxSide));
    spng_set_chunk_limits(ctx.get(), kMaxPngChunkBytes, 4 * kMaxPngChunkBytes);
    if (int err = spng_set_png_buffer(ctx.get(), bytes.Data(), bytes.Size()))
        return SpngError("PNG", err);

    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr)) return SpngError("PNG header", err);
    if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > static_cast<std::uint32_t>(maxSide) ||
        ihdr.height > static_cast<std::uint32_t>(maxSide))
        return TooLarge(maxSide);

    std::size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size))
        return SpngError("PNG", err);
    w = static_cast<int>(ihdr.width);
    h = static_cast<int>(ihdr.height);
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    if (size != pixels * 4) return Status::Error("PNG image size mismatch");

    // R, G, B, A bytes go straight into the colour plane's memory (one 4-byte pixel each), then
    // one pass splits off alpha.
    PrepareDecodedImage(out, w, h, 32, true);
    Color* color = out.color.Row(0);
    if (int err = spng_decode_image(ctx.get(), color, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return SpngError("PNG image data", err);
    SplitRgba(color, out.alpha.data(), pixels);
    return Status::Ok();
}

Status DecodePngInto(ByteView bytes, DecodedImage& out, int maxSide) {
    std::uint32_t headerWidth = 0, headerHeight = 0;
    if (Status s = ReadPngHeaderSize(bytes, headerWidth, headerHeight); !s) return s;
    const auto limit = static_cast<std::uint32_t>(maxSide);
    if (headerWidth > limit || headerHeight > limit) return TooLarge(maxSide);
    // A picture beyond the icon sizes goes to the general decoder, which reads its own header.
    if (headerWidth > kMaxIconSide || headerHeight > kMaxIconSide)
        return DecodeAnyPng(bytes, out, maxSide);
    const int w = static_cast<int>(headerWidth), h = static_cast<int>(headerHeight);
    // The common icon PNG is decoded without the general decoder's per-row work.
    PrepareDecodedImage(out, w, h, 32, true);
    Color* color = out.color.Row(0);
    if (DecodePlainRgbaPng(bytes, w, h, reinterpret_cast<std::uint8_t*>(color))) {
        SplitRgba(color, out.alpha.data(), static_cast<std::size_t>(w) * h);
        return Status::Ok();
    }
    return DecodeAnyPng(bytes, out, maxSide);
}

}  // namespace

Status DecodePngImage(ByteView bytes, DecodedImage& out) {
    return DecodePngImage(bytes, out, kMaxIconSide);
}

Status DecodePngImage(ByteView bytes, DecodedImage& out, int maxSide) {
    const Status s = DecodePngInto(bytes, out, maxSide);
    if (!s) out = DecodedImage{};
    return s;
}

}  // namespace glora
