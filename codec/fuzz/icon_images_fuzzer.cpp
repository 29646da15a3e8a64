// Runs the one open of a file's images and the picture decoder on arbitrary bytes, and writes
// what it opened back with every image kept: nothing may crash, hang or read outside the bytes, and
// each kept payload must come back as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "codec/icon_images.h"
#include "codec/icon_images_writer.h"
#include "codec/mask_alpha.h"
#include "codec/picture_sizes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    // A PNG picture of any size made into a few icon sizes.
    DecodedImage picture;
    if (DecodePicture(ByteView(data, size), picture) == PictureError::kNone) {
        const int sizes[] = {1, 16, 48};
        ScalePictureToSizes(picture, sizes);
    }
    IconFileImages file;
    if (OpenIconImages(ByteView(data, size), file) != IconOpenError::kNone) return 0;
    for (const IconImage& image : file.Images) {
        PlanesOfImage(image);
        if (image.HasArgb()) ArgbFromPlanes(PlanesFromArgb(image.Argb).Planes);
    }
    std::vector<std::uint8_t> out;
    if (!EncodeIconImages(KeepAllImages(file), file.IsCursor(), out)) return 0;
    IconFileImages again;
    IconOpenOptions headersOnly;
    headersOnly.Decode = false;
    if (OpenIconImages(ByteView(out), again, headersOnly) != IconOpenError::kNone &&
        file.Kind != OpenedFileKind::kPng)
        std::abort();
    if (file.Kind == OpenedFileKind::kPng) return 0;
    if (again.Images.size() != file.Images.size()) std::abort();
    for (std::size_t i = 0; i < file.Images.size(); ++i) {
        if (again.Images[i].Payload != file.Images[i].Payload) std::abort();
    }
    return 0;
}
