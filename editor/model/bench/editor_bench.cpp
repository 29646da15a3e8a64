#include <benchmark/benchmark.h>

#include "editor/model/editor.h"

namespace glora {
namespace {

// One pencil stroke of 500 pointer events across a 48 x 48 icon, press to release.
void BM_PencilStroke500(benchmark::State& state) {
    Editor editor;
    editor.MnuIconSize_Click(2);
    editor.EditSession().ToolColor[0] = 0x3366CC;
    for (auto _ : state) {
        editor.MouseDown(kLeftButton, 5, 5);
        for (int i = 0; i < 498; ++i) {
            const double x = 2 + (i * 7) % 477;
            const double y = 2 + (i * 13) % 477;
            editor.MouseMove(kLeftButton, x, y);
        }
        editor.MouseUp(kLeftButton, 400, 400);
        benchmark::DoNotOptimize(editor.View().PicMain.Pixels().data());
    }
    state.counters["per_event"] = benchmark::Counter(
        500.0 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PencilStroke500)->Unit(benchmark::kMillisecond);

// The full redraw of a painted 48 x 48 icon.
void BM_DisplayResults48(benchmark::State& state) {
    Editor editor;
    editor.MnuIconSize_Click(2);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; x += 2) {
            editor.Planes().PicMask.SetPixel(x, y, 0);
            editor.Planes().PicImage.SetPixel(x, y, static_cast<Color>(x * 5 + y * 1000));
        }
    }
    for (auto _ : state) {
        editor.DisplayResults();
        benchmark::DoNotOptimize(editor.View().PicMain.Pixels().data());
    }
}
BENCHMARK(BM_DisplayResults48)->Unit(benchmark::kMicrosecond);

// Composing the visible canvas with a rubber band, as the window does on every drag event.
void BM_ComposeCanvasWithBand(benchmark::State& state) {
    Editor editor;
    editor.MnuIconSize_Click(2);
    editor.SelectTool(kToolEllipse);
    editor.MouseDown(kLeftButton, 20, 20);
    editor.MouseMove(kLeftButton, 400, 300);
    Surface view;
    for (auto _ : state) {
        editor.ComposeCanvas(view);
        benchmark::DoNotOptimize(view.Pixels().data());
    }
}
BENCHMARK(BM_ComposeCanvasWithBand)->Unit(benchmark::kMicrosecond);

// A 256 x 256 icon at the fit zoom (1 pixel a cell) and zoomed in (8): one pencil event with the
// canvas copy the window composes for it, and the full redraw.
void BM_PencilEvent256(benchmark::State& state) {
    Editor editor;
    editor.NewIcon(256);
    editor.SetCellSize(static_cast<int>(state.range(0)));
    const int extent = editor.View().Extent();
    editor.EditSession().ToolColor[0] = 0x3366CC;
    editor.MouseDown(kLeftButton, 1, 1);
    Surface view;
    int i = 0;
    for (auto _ : state) {
        ++i;
        editor.MouseMove(kLeftButton, (i * 7) % extent, (i * 13) % extent);
        editor.ComposeCanvas(view);
        benchmark::DoNotOptimize(view.Pixels().data());
    }
    editor.MouseUp(kLeftButton, 1, 1);
}
BENCHMARK(BM_PencilEvent256)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_DisplayResults256(benchmark::State& state) {
    Editor editor;
    editor.NewIcon(256);
    editor.SetCellSize(static_cast<int>(state.range(0)));
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; x += 2) {
            editor.Planes().PicMask.SetPixel(x, y, 0);
            editor.Planes().PicImage.SetPixel(x, y, static_cast<Color>(x * 5 + y * 1000));
        }
    }
    for (auto _ : state) {
        editor.DisplayResults();
        benchmark::DoNotOptimize(editor.View().PicMain.Pixels().data());
    }
}
BENCHMARK(BM_DisplayResults256)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glora
