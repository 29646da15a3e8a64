/*
 * Encodes a colour surface, with or without a per-pixel alpha vector, as 8-bit RGB or RGBA PNG
 * bytes through libspng, and saves the result to a file. EncodePng packs pixels with Channels and
 * hands them to Encode; SavePngFile writes only when encoding produced bytes.
 */
#include "codec/png_writer.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

#include "platform/io/atomic_file.h"

namespace glora {

namespace {

constexpr std::uint8_t kRgb = SPNG_COLOR_TYPE_TRUECOLOR;
constexpr std::uint8_t kRgba = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

std::vector<std::uint8_t> Encode(int width, int height, std::uint8_t colorType,
                                 const std::vector<std::uint8_t>& rows) {
    // The context is freed on every return below, the early ones included.
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    if (!ctx || width <= 0 || height <= 0) return {};
    // Keeps the encoded file in memory, to be fetched with spng_get_png_buffer once finalized.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(width);
    ihdr.height = static_cast<std::uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = colorType;
    if (spng_set_ihdr(ctx.get(), &ihdr) != 0) return {};
    // `rows` holds unpadded rows of 3 or 4 bytes per pixel, top row first; SPNG_ENCODE_FINALIZE
    // completes the file so the buffer holds all of it.
    if (spng_encode_image(ctx.get(), rows.data(), rows.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        return {};
    }
    std::size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &error);
    if (!buffer) return {};
    const auto* first = static_cast<const std::uint8_t*>(buffer);
    std::vector<std::uint8_t> out(first, first + length);
    // The buffer returned by spng_get_png_buffer belongs to the caller; it is copied, then
    // released with free.
    std::free(buffer);
    return out;
}

// The pixels as 8-bit channels, top row first; alpha appended to each pixel when given.
std::vector<std::uint8_t> Channels(const Surface& color, const std::vector<std::uint8_t>* alpha) {
    const std::size_t stride = alpha ? 4 : 3;
    std::vector<std::uint8_t> out;
    out.reserve(color.Pixels().size() * stride);
    std::size_t i = 0;
    for (Color c : color.Pixels()) {
        out.push_back(RedOf(c));
        out.push_back(GreenOf(c));
        out.push_back(BlueOf(c));
        // Alpha is indexed in the same order as Pixels(), one byte per pixel.
        if (alpha) out.push_back((*alpha)[i]);
        ++i;
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const AlphaImage& image) {
    if (image.Empty()) return EncodePng(image.color);
    // A size mismatch returns no bytes, so Channels never reads beyond the alpha vector.
    if (image.alpha.size() != image.color.Pixels().size()) return {};
    return Encode(image.color.Width(), image.color.Height(), kRgba,
                  Channels(image.color, &image.alpha));
}

std::vector<std::uint8_t> EncodePng(const Surface& picture) {
    return Encode(picture.Width(), picture.Height(), kRgb, Channels(picture, nullptr));
}

Status SavePngFile(const AlphaImage& image, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    // No file is touched when encoding failed.
    if (bytes.empty()) return Status::Error("the image cannot be written as PNG");
    return WriteFileAtomically(path, bytes);
}

}  // namespace glora
