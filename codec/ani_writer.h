#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glora {

// The interval between frames, in milliseconds, that an animated cursor may have.
constexpr int kMinIntervalMs = 1;
constexpr int kMaxIntervalMs = 32767;

// The artist text of every file we write.
inline constexpr std::string_view kAniArtist = "Glyphoramont ";
// The INFO texts keep fixed field sizes (text plus zero byte), so every file without rate and
// seq chunks has its INFO list at offset 56 and its frame list at offset 160.
constexpr std::size_t kAniTitleField = 62;
constexpr std::size_t kAniArtistField = 14;

// The interval text read as milliseconds: a number with optional sign, decimal point and
// exponent, surrounded by blanks or not, rounded to the nearest whole number (halves to even).
// Nothing when it is not a number or lies outside kMinIntervalMs..kMaxIntervalMs.
std::optional<int> ParseIntervalText(std::string_view text);

// The anih display rate for an interval: the format counts sixtieths of a second, at least one.
int DisplayRateForInterval(int milliseconds);

// What one animated cursor holds. Frames are whole .cur files copied unchanged. Steps play the
// frames in order at `displayRate` unless `sequence` (frame index per step) or `rates`
// (jiffies per step) say otherwise; both, when given, have one entry per step.
struct AniContent {
    std::vector<std::vector<std::uint8_t>> frames;
    int displayRate = 1;
    std::vector<std::uint32_t> rates;
    std::vector<std::uint32_t> sequence;
    std::string title;  // cut to fit its field
};

// Chunk sizes are 32 bits; a file is kept well below that.
constexpr std::uint64_t kMaxAniFileBytes = 256ull << 20;

// The RIFF "ACON" bytes: anih, rate and seq when given, LIST INFO (INAM, IART), LIST fram. Every
// chunk of odd size is followed by a zero pad byte, counted in the enclosing list's size but not
// in the chunk's own. Empty when the file would be larger than kMaxAniFileBytes.
std::vector<std::uint8_t> EncodeAniFile(const AniContent& content);

// The title the builder gives a file: its name without folder and extension.
std::string AniTitleForPath(std::string_view path);

}  // namespace glora
