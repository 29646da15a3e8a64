// Decode and encode of one image at each of the twelve size and depth formats.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/image_format.h"
#include "codec/palettes.h"

namespace glora {
namespace {

// A picture that needs the given depth, with a patterned mask.
void MakePlanes(int size, int colorCount, Surface& mask, Surface& color) {
    mask = Surface(size, size, kBlack, true);
    color = Surface(size, size, kBlack);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int i = y * size + x;
            Color c = kBlack;
            // Colours chosen so NeededColorCount lands on each depth. Two colours form a
            // checkerboard, sixteen cycle the standard palette, and 256 is a red ramp 1..254 with
            // fixed green and blue. Any other count (-1) is a gradient.
            if (colorCount == 2)
                c = (x + y) % 2 ? kWhite : kBlack;
            else if (colorCount == 16)
                c = ColorOfQuad(kStd16Palette[static_cast<std::size_t>(i % 16)]);
            else if (colorCount == 256)
                c = Rgb(static_cast<std::uint8_t>(i % 254 + 1), 9, 9);
            else
                c = Rgb(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 77);
            color.SetPixel(x, y, c);
            // Every fifth diagonal is masked, so the mask plane is never all one value.
            if ((x + y) % 5 == 0) mask.SetPixel(x, y, kWhite);
        }
    }
}

void BM_Encode(benchmark::State& bench, int size, int colorCount) {
    CodecState state;
    Surface mask, color;
    MakePlanes(size, colorCount, mask, color);
    // Only the encode is timed; the planes are made once before the loop.
    for (auto _ : bench) benchmark::DoNotOptimize(EncodeIconFile(state, mask, color, colorCount));
}

void BM_Decode(benchmark::State& bench, int size, int colorCount) {
    CodecState state;
    Surface mask, color;
    MakePlanes(size, colorCount, mask, color);
    const std::vector<std::uint8_t> file = EncodeIconFile(state, mask, color, colorCount);
    // Tells the decoder which image to pick: the depth for colorCount and a size x size image, as
    // just encoded.
    state.ChosenFormat = {0, BitCountForColorCount(colorCount), size, size};
    NullMessageSink quiet;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(DecodeIconImage(state, ByteView(file), quiet));
        // Each iteration frees what the decode left in state, so every decode starts empty and the
        // release cost is timed with it.
        ReleaseDecoded(state);
    }
}

void BM_NeededColorCount(benchmark::State& bench, int size, int colorCount) {
    Surface mask, color;
    MakePlanes(size, colorCount, mask, color);
    for (auto _ : bench) benchmark::DoNotOptimize(NeededColorCount(color));
}

// Registers encode, decode and colour counting for one size and depth; count -1 stands for the
// 24-bit format.
#define GLORA_FORMAT_BENCH(size, count, name)        \
    BENCHMARK_CAPTURE(BM_Encode, name, size, count); \
    BENCHMARK_CAPTURE(BM_Decode, name, size, count); \
    BENCHMARK_CAPTURE(BM_NeededColorCount, name, size, count);

GLORA_FORMAT_BENCH(16, 2, 16x16_1bit)
GLORA_FORMAT_BENCH(16, 16, 16x16_4bit)
GLORA_FORMAT_BENCH(16, 256, 16x16_8bit)
GLORA_FORMAT_BENCH(16, -1, 16x16_24bit)
GLORA_FORMAT_BENCH(32, 2, 32x32_1bit)
GLORA_FORMAT_BENCH(32, 16, 32x32_4bit)
GLORA_FORMAT_BENCH(32, 256, 32x32_8bit)
GLORA_FORMAT_BENCH(32, -1, 32x32_24bit)
GLORA_FORMAT_BENCH(48, 2, 48x48_1bit)
GLORA_FORMAT_BENCH(48, 16, 48x48_4bit)
GLORA_FORMAT_BENCH(48, 256, 48x48_8bit)
GLORA_FORMAT_BENCH(48, -1, 48x48_24bit)

}  // namespace
}  // namespace glora
