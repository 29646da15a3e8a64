// Decoding one image at a time: every single-image .ico file of the folder named by
// GLORA_BENCH_IMAGES is read once, then parsed and decoded (and drawn at 16, 32 and 48 pixels)
// in the timed loop. bench/bench_decode.py writes the folder, one file per depth and size of the
// corpus, and compares the figures with another decoder's.
//
// Floor/<image> is the least work any decoder of that image must do, so a ratio against another
// decoder can be read against the best one possible: for a DIB, writing its width x height
// 32-bit pixels (a copy of that many bytes; a palette lookup per pixel already costs more than
// the whole four-bit decoder); for a PNG, inflating its image data alone (zlib, the stream
// reused, no checksum), before any row is unfiltered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/loaded_icon.h"
#include "platform/icons/picture_loader.h"
#include "platform/io/file_bytes.h"
#include "platform/io/heap_tuning.h"

#include <zlib.h>

namespace glora {
namespace {

// As a picture file is read for its one image: the directory read in place, the first entry
// decoded at its own size.
void BM_DecodeFile(benchmark::State& state, std::vector<std::uint8_t> bytes) {
    for (auto _ : state) {
        LoadedIcon icon;
        if (!LoadPictureBytes(ByteView(bytes.data(), bytes.size()), icon)) {
            state.SkipWithError("cannot decode");
            return;
        }
        benchmark::DoNotOptimize(icon.frames.front().image.color.Row(0));
    }
}

// The same through the copying parse (ParseIconFile), as the explorer and extraction read icon
// files.
void BM_DecodeCopied(benchmark::State& state, std::vector<std::uint8_t> bytes) {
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

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// The PNG's IDAT chunks end to end and the size its rows inflate to; false when not a PNG.
bool PngImageData(const std::vector<std::uint8_t>& png, std::vector<std::uint8_t>& idat,
                  std::size_t& inflated) {
    if (png.size() < 33 || std::memcmp(png.data() + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t w = BigEndian32(png.data() + 16), h = BigEndian32(png.data() + 20);
    const int bitDepth = png[24], colorType = png[25];
    const int channels = colorType == 6 ? 4 : colorType == 2 ? 3 : colorType == 4 ? 2 : 1;
    inflated = static_cast<std::size_t>(h) * (1 + (std::size_t{w} * channels * bitDepth + 7) / 8);
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian32(png.data() + at);
        if (length > png.size() - at - 12) return false;
        if (std::memcmp(png.data() + at + 4, "IDAT", 4) == 0)
            idat.insert(idat.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        at += 12 + std::size_t{length};
    }
    return !idat.empty();
}

void BM_Floor(benchmark::State& state, std::vector<std::uint8_t> bytes) {
    IconGroup group;
    if (!ParseIconFile(ByteView(bytes.data(), bytes.size()), group) || group.entries.empty()) {
        state.SkipWithError("not an icon file");
        return;
    }
    const std::vector<std::uint8_t>& payload = group.entries.front().data;
    const IconEntryInfo info = PeekIconEntry(group.entries.front());
    if (info.isPng) {
        std::vector<std::uint8_t> idat;
        std::size_t size = 0;
        if (!PngImageData(payload, idat, size)) {
            state.SkipWithError("no image data");
            return;
        }
        std::vector<std::uint8_t> rows(size);
        z_stream z{};
        inflateInit(&z);
        for (auto _ : state) {
            inflateReset(&z);
            inflateValidate(&z, 0);
            z.next_in = idat.data();
            z.avail_in = static_cast<uInt>(idat.size());
            z.next_out = rows.data();
            z.avail_out = static_cast<uInt>(rows.size());
            if (inflate(&z, Z_FINISH) != Z_STREAM_END) {
                state.SkipWithError("inflate failed");
                break;
            }
            benchmark::DoNotOptimize(rows.data());
        }
        inflateEnd(&z);
        return;
    }
    const std::size_t pixels = static_cast<std::size_t>(info.width) * info.height;
    std::vector<std::uint32_t> out(pixels);
    std::vector<std::uint32_t> source(pixels, 0x80402010u);
    for (auto _ : state) {
        std::memcpy(out.data(), source.data(), pixels * 4);
        benchmark::DoNotOptimize(out.data());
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
        benchmark::RegisterBenchmark(("DecodeCopied/" + name).c_str(), BM_DecodeCopied, bytes);
        benchmark::RegisterBenchmark(("Floor/" + name).c_str(), BM_Floor, bytes);
        for (int side : {16, 32, 48})
            benchmark::RegisterBenchmark(("Draw" + std::to_string(side) + "/" + name).c_str(),
                                         BM_Draw, bytes, side);
    }
    return 0;
}

const int kRegistered = RegisterImages();

}  // namespace
}  // namespace glora
