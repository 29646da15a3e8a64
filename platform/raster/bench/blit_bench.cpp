/*
 * Benchmarks the raster calls of a redraw: two stretched 48 x 48 planes, a plain 480 x 480 copy,
 * and an unstretched composite preview.
 */
#include <benchmark/benchmark.h>

#include "platform/raster/blit.h"
#include "platform/raster/composite.h"

namespace glora {
namespace {

// The editor's redraw: a 48 x 48 plane pair stretched onto the 481 x 481 canvas.
Surface Plane(Color seed) {
    // Each pixel is seed times x * 48 + y, so the planes are not a single colour.
    Surface s(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) s.SetPixel(x, y, seed * static_cast<Color>(x * 48 + y));
    return s;
}

void BM_StretchPlaneToCanvas(benchmark::State& state) {
    const Surface mask = Plane(0x010101), color = Plane(0x030507);
    Surface canvas(481, 481, kWhite);
    for (auto _ : state) {
        // AND with the mask, then XOR with the colour, in the same order DrawComposite uses, each
        // one a ten-times stretch.
        StretchBlt(canvas, 0, 0, 480, 480, mask, 0, 0, 48, 48, RasterOp::kSrcAnd);
        StretchBlt(canvas, 0, 0, 480, 480, color, 0, 0, 48, 48, RasterOp::kSrcInvert);
        // Reading the canvas keeps the compiler from dropping the blits as unused.
        benchmark::DoNotOptimize(canvas.Row(0));
    }
}
BENCHMARK(BM_StretchPlaneToCanvas);

void BM_CopyCanvas(benchmark::State& state) {
    const Surface copy(481, 481, 0x123456);
    Surface canvas(481, 481);
    for (auto _ : state) {
        BitBlt(canvas, 0, 0, 480, 480, copy, 0, 0, RasterOp::kSrcCopy);
        benchmark::DoNotOptimize(canvas.Row(0));
    }
}
BENCHMARK(BM_CopyCanvas);

void BM_CompositePreview(benchmark::State& state) {
    const Surface mask = Plane(0x010101), color = Plane(0x030507);
    Surface preview(48, 48, 0xE0E0E0);
    for (auto _ : state) {
        DrawComposite(preview, 0, 0, mask, color);
        benchmark::DoNotOptimize(preview.Row(0));
    }
}
BENCHMARK(BM_CompositePreview);

}  // namespace
}  // namespace glora
