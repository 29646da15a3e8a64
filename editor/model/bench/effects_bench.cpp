#include <benchmark/benchmark.h>

#include "editor/model/color_adjust.h"
#include "editor/model/edit_commands.h"
#include "editor/model/editor.h"
#include "editor/model/gradient.h"
#include "editor/model/image_commands.h"
#include "editor/model/picture_clipboard.h"
#include "editor/model/plane_selection.h"

namespace glora {
namespace {

// A painted 48 x 48 icon: every other pixel opaque in its own colour.
void Paint48(Editor& editor) {
    editor.MnuIconSize_Click(2);
    DocumentPlanes& s = editor.Planes();
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; x += 2) {
            s.PicMask.SetPixel(x, y, kBlack);
            s.PicImage.SetPixel(x, y, static_cast<Color>(x * 5 + y * 1000 + 0x300000));
        }
    }
    editor.EditSession().ToolColor = {static_cast<std::int32_t>(s.PicImage.GetPixel(0, 0)),
                                      0x00FF00};
}

// Each command of the Image and Colors menus on the whole 48 x 48 icon, redraw and undo step
// included.
void BM_Effect48(benchmark::State& state) {
    Editor editor;
    Paint48(editor);
    ImageCommands commands(editor);
    const bool color = state.range(0) >= 100;
    const int index = static_cast<int>(state.range(0) % 100);
    for (auto _ : state) {
        if (color) {
            commands.ColorAction(index);
        } else {
            commands.ImageAction(index);
        }
        benchmark::DoNotOptimize(editor.View().PicMain.Pixels().data());
        // The history grows by one snapshot per run; keep it from dominating memory.
        state.PauseTiming();
        if (editor.History().UndoCount() > 64) editor.ClearUndo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Effect48)
    ->ArgNames({"action"})
    // Image menu 0 .. 16, then Colors menu 100 + index.
    ->Arg(kFlipHorizontal)
    ->Arg(kFlipVertical)
    ->Arg(kRotateLeft)
    ->Arg(kRotateRight)
    ->Arg(kReflectFromRight)
    ->Arg(kReflectFromTop)
    ->Arg(kReplaceColor)
    ->Arg(kShaderEffect)
    ->Arg(kButtonize)
    ->Arg(100 + kInvertColors)
    ->Arg(100 + kGrayScale)
    ->Unit(benchmark::kMicrosecond);

// The work of the dialogs' effects: adjusting a bar with its preview, and rendering and applying
// a gradient.
void BM_AdjustBar48(benchmark::State& state) {
    Editor editor;
    Paint48(editor);
    ColorAdjuster adjuster(editor.Document().PicMask, editor.Document().PicImage);
    int value = 0;
    for (auto _ : state) {
        value = value >= 250 ? -250 : value + 5;
        adjuster.Change(AdjBar::kBrightness, value);
        benchmark::DoNotOptimize(adjuster.Preview(editor.View().PicIcon).Pixels().data());
    }
}
BENCHMARK(BM_AdjustBar48)->Unit(benchmark::kMicrosecond);

void BM_Gradient48(benchmark::State& state) {
    Editor editor;
    Paint48(editor);
    for (auto _ : state) {
        const Surface g = state.range(0) == 0
                              ? RenderLinearGradient(48, 48, 45, kBlack, kWhite)
                              : RenderRadialGradient(48, 48, 24, 24, kBlack, kWhite);
        ApplyGradient(editor, g, GradientTarget::kWholeImage);
        state.PauseTiming();
        if (editor.History().UndoCount() > 64) editor.ClearUndo();
        Paint48(editor);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Gradient48)->ArgNames({"radial"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One pointer move of a dragged 24 x 24 selection (what the canvas does per mouse event), and a
// whole drag of 20 moves from press to commit.
void BM_SelectionMoveEvent48(benchmark::State& state) {
    Editor editor;
    Paint48(editor);
    editor.SelectTool(kToolSelection);
    editor.MouseDown(kLeftButton, 5, 5);
    editor.MouseMove(kLeftButton, 245, 245);
    editor.MouseUp(kLeftButton, 245, 245);
    editor.MouseDown(kLeftButton, 15, 15);
    int i = 0;
    for (auto _ : state) {
        const double d = 15 + (i++ % 20) * 10;
        editor.MouseMove(kLeftButton, d, d);
        benchmark::DoNotOptimize(editor.View().PicMain.Pixels().data());
    }
}
BENCHMARK(BM_SelectionMoveEvent48)->Unit(benchmark::kMicrosecond);

void BM_SelectionDragAndCommit48(benchmark::State& state) {
    Editor editor;
    Paint48(editor);
    editor.SelectTool(kToolSelection);
    for (auto _ : state) {
        editor.MouseDown(kLeftButton, 5, 5);
        editor.MouseMove(kLeftButton, 245, 245);
        editor.MouseUp(kLeftButton, 245, 245);
        editor.MouseDown(kLeftButton, 15, 15);
        for (int k = 1; k <= 20; ++k) editor.MouseMove(kLeftButton, 15 + k * 10, 15 + k * 5);
        editor.MouseUp(kLeftButton, 215, 115);
        editor.CommitSelection();
        benchmark::DoNotOptimize(editor.View().PicMain.Pixels().data());
        state.PauseTiming();
        if (editor.History().UndoCount() > 64) editor.ClearUndo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectionDragAndCommit48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glora
