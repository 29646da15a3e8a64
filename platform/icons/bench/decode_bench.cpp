// Decoding one image at a time: every single-image .ico file of the folder named by
// GLORA_BENCH_IMAGES is read once, then parsed and decoded (and drawn at its own size) in the
// timed loop. bench/bench_decode.py writes the folder, one file per depth and size of the corpus,
// and compares the figures with another decoder's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/loaded_icon.h"
#include "platform/io/file_bytes.h"
#include "platform/io/heap_tuning.h"

namespace glora {
namespace {

void BM_DecodeFile(benchmark::State& state, std::vector<std::uint8_t> bytes) {
    for (auto _ : state) {
        IconGroup group;
        if (!ParseIconFile(ByteView(bytes.data(), bytes.size()), group) || group.entries.empty()) {
            state.SkipWithError("not an icon file");
            return;
        }
        DecodedImage image;
        if (!DecodeIconEntry(group.entries.front(), image)) {
            state.SkipWithError("cannot decode");
            return;
        }
        benchmark::DoNotOptimize(image.color.Row(0));
    }
}

void BM_Draw(benchmark::State& state, std::vector<std::uint8_t> bytes, int side) {
    LoadedIcon icon;
    IconGroup group;
    if (!ParseIconFile(ByteView(bytes.data(), bytes.size()), group) || group.entries.empty() ||
        !LoadIconFromGroup(group, 0, 0, icon)) {
        state.SkipWithError("cannot load");
        return;
    }
    Surface target(side, side, kWhite);
    for (auto _ : state) {
        DrawIconEx(target, 0, 0, icon, 0, side, side, kDiNormal);
        benchmark::DoNotOptimize(target.Row(0));
    }
}

int RegisterImages() {
    // As glora itself runs.
    TuneHeapForImageWork();
    const char* folder = std::getenv("GLORA_BENCH_IMAGES");
    if (folder == nullptr) return 0;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".ico") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::vector<std::uint8_t> bytes;
        if (!ReadFileBytes(path, bytes)) continue;
        const std::string name = path.stem().string();
        benchmark::RegisterBenchmark(("Decode/" + name).c_str(), BM_DecodeFile, bytes);
        for (int side : {16, 32, 48})
            benchmark::RegisterBenchmark(("Draw" + std::to_string(side) + "/" + name).c_str(),
                                         BM_Draw, bytes, side);
    }
    return 0;
}

const int kRegistered = RegisterImages();

}  // namespace
}  // namespace glora
