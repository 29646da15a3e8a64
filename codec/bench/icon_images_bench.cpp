// Opening a file of today's sizes (10 images, 16 to 256, 1 to 32 bits, a 256 PNG) and writing it
// back: untouched, and with the 256 image edited (its PNG encoded again).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "codec/icon_images.h"
#include "codec/icon_images_writer.h"
#include "testing/icon_images_fixtures.h"

namespace glora {
namespace {

void BM_OpenModernIconAndWriteItBack(benchmark::State& bench) {
    const std::vector<std::uint8_t> file = test::MakeModernIcon();
    std::vector<std::uint8_t> out;
    for (auto _ : bench) {
        IconFileImages images;
        OpenIconImages(ByteView(file), images);
        EncodeIconImages(KeepAllImages(images), false, out);
        benchmark::DoNotOptimize(out.data());
    }
    bench.SetLabel(out == file ? "same bytes" : "bytes differ");
}
BENCHMARK(BM_OpenModernIconAndWriteItBack)->Unit(benchmark::kMillisecond);

void BM_OpenModernIconEditThe256AndWrite(benchmark::State& bench) {
    const std::vector<std::uint8_t> file = test::MakeModernIcon();
    std::vector<std::uint8_t> out;
    for (auto _ : bench) {
        IconFileImages images;
        OpenIconImages(ByteView(file), images);
        std::vector<ImageToWrite> write = KeepAllImages(images);
        AlphaImage edited = images.Images[8].Argb;
        edited.color.SetPixel(128, 128, kWhite);
        write[8] = ImageToWrite::FromArgb(std::move(edited));
        EncodeIconImages(write, false, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_OpenModernIconEditThe256AndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glora
