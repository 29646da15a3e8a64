// Writes an icon of today's sizes through the whole-file writer for independent readers:
//
//   modern_icon_files OUTDIR
//
// OUTDIR/modern.ico holds 32-bit images with soft alpha at 16, 24, 32, 48, 64 and 128 pixels
// (DIB payloads) and 256 pixels (PNG); OUTDIR/one-N.ico holds entry N alone, its payload kept
// byte for byte (for a reader that shows one image of a file). Each image's pixels are in
// OUTDIR/N.rgba (RGBA, rows top to bottom) and OUTDIR/manifest.txt lists "N WIDTH HEIGHT PNG".

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codec/icon_images.h"
#include "codec/icon_images_writer.h"
#include "testing/codec_fixtures.h"
#include "testing/icon_images_fixtures.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

using test::WriteAll;

std::vector<std::uint8_t> Rgba(const AlphaImage& image) {
    std::vector<std::uint8_t> out;
    const int w = image.color.Width();
    for (int y = 0; y < image.color.Height(); ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = image.color.GetPixel(x, y);
            out.insert(out.end(), {RedOf(c), GreenOf(c), BlueOf(c),
                                   image.alpha[static_cast<std::size_t>(y) * w + x]});
        }
    }
    return out;
}

int Run(const fs::path& dir) {
    std::vector<ImageToWrite> images;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        images.push_back(ImageToWrite::FromArgb(test::MakeSoftImage(size, size)));
    }
    std::vector<std::uint8_t> bytes;
    if (!EncodeIconImages(images, false, bytes) || !WriteAll(dir / "modern.ico", bytes)) {
        std::fprintf(stderr, "cannot write modern.ico\n");
        return 1;
    }
    IconFileImages opened;
    if (OpenIconImages(ByteView(bytes), opened) != IconOpenError::kNone) {
        std::fprintf(stderr, "modern.ico does not open again\n");
        return 1;
    }
    std::ofstream manifest(dir / "manifest.txt");
    for (std::size_t i = 0; i < images.size(); ++i) {
        const AlphaImage& image = images[i].Argb;
        const std::string n = std::to_string(i);
        std::vector<std::uint8_t> one;
        if (!EncodeIconImages({ImageToWrite::KeepImage(opened.Images[i])}, false, one) ||
            !WriteAll(dir / ("one-" + n + ".ico"), one) ||
            !WriteAll(dir / (n + ".rgba"), Rgba(image))) {
            std::fprintf(stderr, "cannot write image %s\n", n.c_str());
            return 1;
        }
        manifest << n << ' ' << image.color.Width() << ' ' << image.color.Height() << ' '
                 << (opened.Images[i].IsPng ? 1 : 0) << '\n';
    }
    return manifest ? 0 : 1;
}

}  // namespace
}  // namespace glora

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: modern_icon_files OUTDIR\n");
        return 2;
    }
    return glora::Run(argv[1]);
}
