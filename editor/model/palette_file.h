#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

constexpr int kSwatchCount = 63;
using SwatchColors = std::array<std::int32_t, kSwatchCount>;

// The palette file "pal.idx" is a few hundred bytes; anything far larger is not one.
constexpr std::uint64_t kMaxPaletteFileBytes = 64 * 1024;

// The outcome of reading "pal.idx": how many leading swatches it gave, and why it stopped short.
struct PaletteFileResult {
    Status status;  // an error when the file was short, broken or unreadable
    int count = 0;  // swatches 0 .. count - 1 were taken from the file
};

// Reads the swatch colours from the bytes of "pal.idx" into `colors`: signed 32-bit decimal
// numbers in swatch order, a field ending at a line end or a comma, blanks around the digits
// ignored. Reading stops at the first field that is not such a number, or after 63; the swatches
// not reached keep what `colors` held.
PaletteFileResult ParsePaletteFile(ByteView bytes, SwatchColors& colors);

// The path of "pal.idx" in the program's folder.
std::filesystem::path PaletteFilePath(const std::filesystem::path& programFolder);

}  // namespace glora
