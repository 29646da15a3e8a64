/*
 * Parses the bytes of "pal.idx" into swatch colours. ParsePaletteFile walks the bytes field by
 * field and hands each field's range to ParseField, which reads a trimmed, signed decimal number.
 * Reading stops at the first bad field, at the end of the bytes, or after kSwatchCount values. The
 * result reports how many values it took.
 */
#include "editor/model/palette_file.h"

#include <cstddef>
#include <limits>

namespace glora {

namespace {

bool IsBlank(std::uint8_t c) {
    return c == ' ' || c == '\t';
}

// One field, blanks trimmed, as a signed 32-bit decimal number.
bool ParseField(ByteView bytes, std::size_t begin, std::size_t end, std::int32_t& out) {
    while (begin < end && IsBlank(bytes[begin])) ++begin;
    while (end > begin && IsBlank(bytes[end - 1])) --end;
    bool negative = false;
    // Only one sign is accepted; a lone "+" or "-" leaves an empty field, which fails below.
    if (begin < end && (bytes[begin] == '-' || bytes[begin] == '+')) {
        negative = bytes[begin] == '-';
        ++begin;
    }
    if (begin == end) return false;
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const std::uint8_t c = bytes[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Accumulation stops one past INT32_MAX, so a long run of digits cannot overflow the
        // 64-bit value; the extra one lets "-2147483648" through.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return false;
        }
    }
    if (negative) value = -value;
    // After the sign is applied, a positive 2147483648 is still refused here.
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

PaletteFileResult ParsePaletteFile(ByteView bytes, SwatchColors& colors) {
    PaletteFileResult result;
    const std::size_t size = bytes.Size();
    std::size_t pos = 0;
    while (result.count < kSwatchCount) {
        // Running out of bytes before 63 values is an error, but the values already read stay in
        // `colors`.
        if (pos >= size) {
            result.status = Status::Error("the palette file ends after " +
                                          std::to_string(result.count) + " colours");
            return result;
        }
        std::size_t end = pos;
        while (end < size && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        std::int32_t value = 0;
        if (!ParseField(bytes, pos, end, value)) {
            result.status = Status::Error("field " + std::to_string(result.count + 1) +
                                          " of the palette file is not a number");
            return result;
        }
        colors[static_cast<std::size_t>(result.count)] = value;
        ++result.count;
        // A comma ends a field; a line end is CR LF, LF or a lone CR.
        pos = end;
        if (pos < size && bytes[pos] == ',') {
            ++pos;
        } else if (pos < size && bytes[pos] == '\r') {
            ++pos;
            if (pos < size && bytes[pos] == '\n') ++pos;
        } else if (pos < size) {
            // The only byte left to reach this branch is a lone LF, which is skipped.
            ++pos;
        }
    }
    return result;
}

std::filesystem::path PaletteFilePath(const std::filesystem::path& programFolder) {
    return programFolder / "pal.idx";
}

}  // namespace glora
