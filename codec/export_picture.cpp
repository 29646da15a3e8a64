/*
 * Composites an icon's mask and colour planes onto white and hands the result to the BMP or GIF
 * writer, so both exports save the same picture.
 */
#include "codec/export_picture.h"

#include "platform/raster/bmp_file.h"
#include "platform/raster/composite.h"

namespace glora {

Surface CompositeOverWhite(const Surface& mask, const Surface& color) {
    Surface out(color.Width(), color.Height(), kWhite);
    DrawComposite(out, 0, 0, mask, color);
    return out;
}

Status ExportBitmapFile(const Surface& mask, const Surface& color,
                        const std::filesystem::path& path) {
    return SaveBitmapFile(CompositeOverWhite(mask, color), path);
}

Status ExportGifFile(GifState& state, const Surface& mask, const Surface& color,
                     const std::filesystem::path& path) {
    // Kept in a named local because GifRequest holds only a reference to the surface, which must
    // stay alive until SaveGif returns.
    const Surface composite = CompositeOverWhite(mask, color);
    return SaveGif(state, GifRequest{composite, path});
}

}  // namespace glora
