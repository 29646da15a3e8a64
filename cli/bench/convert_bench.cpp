// How long `glora convert` of a 48 x 48 true-colour icon takes, split into the work itself (in
// this process, no disk) and whole runs of the tool (start-up included), next to a run that only
// prints the help. The conversion should be a small part of a run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/bench/timed_program.h"
#include "cli/icon_input.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "codec/palettes.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

// A 48 x 48 true-colour icon file in a folder of its own.
const fs::path& SampleFolder() {
    static const fs::path folder = [] {
        fs::path dir = fs::temp_directory_path() / ("convert_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Surface mask(48, 48, kBlack, true);
        Surface color(48, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                color.SetPixel(
                    x, y,
                    Rgb(static_cast<std::uint8_t>(x * 5 + 1), static_cast<std::uint8_t>(y * 5 + 2),
                        static_cast<std::uint8_t>(x * y)));
        CodecState state;
        const auto bytes = EncodeIconFile(state, mask, color, kColorCountTrue);
        std::ofstream(dir / "in.ico", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return dir;
    }();
    return folder;
}

void BM_ConvertWork(benchmark::State& st) {
    const fs::path in = SampleFolder() / "in.ico";
    for (auto _ : st) {
        CodecState state;
        OpenedIcon icon;
        benchmark::DoNotOptimize(OpenIconImage(in, 1, icon).ok);
        benchmark::DoNotOptimize(
            EncodeIconFile(state, icon.mask, icon.image, NeededColorCount(icon.image)));
    }
}
BENCHMARK(BM_ConvertWork);

void RunTool(benchmark::State& st, std::vector<std::string> words) {
    words.insert(words.begin(), GLORA_TOOL_PATH);
    bench::TimeProgramRuns(st, std::move(words));
}

void BM_ToolHelp(benchmark::State& st) {
    RunTool(st, {"--help"});
}
BENCHMARK(BM_ToolHelp)->UseRealTime();

void BM_ToolConvertToIco(benchmark::State& st) {
    RunTool(st, {"convert", (SampleFolder() / "in.ico").string(),
                 (SampleFolder() / "out.ico").string()});
}
BENCHMARK(BM_ToolConvertToIco)->UseRealTime();

void BM_ToolConvertToGif(benchmark::State& st) {
    RunTool(st, {"convert", (SampleFolder() / "in.ico").string(),
                 (SampleFolder() / "out.gif").string()});
}
BENCHMARK(BM_ToolConvertToGif)->UseRealTime();

}  // namespace
}  // namespace glora
