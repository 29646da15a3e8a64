#include "codec/ani_writer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/icons/ani_file.h"
#include "platform/io/little_endian.h"

namespace glora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Optional sign, digits with at most one decimal point (at least one digit), then an optional
// exponent of an optional sign and digits. strtod alone would also take "inf", "nan" and hex.
bool IsDecimalNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if ((s[i] == '.' || s[i] == ',') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t expStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == expStart) return false;
    }
    return i == s.size();
}

void PutId(std::vector<std::uint8_t>& out, std::string_view id) {
    out.insert(out.end(), id.begin(), id.end());
}

// A chunk with its header and, after odd-sized data, the pad byte.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view id,
              const std::vector<std::uint8_t>& data) {
    PutId(out, id);
    AppendLe32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() % 2 == 1) out.push_back(0);
}

// A text field of fixed size: the text cut to leave room for at least one zero byte, without
// splitting a UTF-8 character, and zeros after it.
std::vector<std::uint8_t> TextField(std::string_view text, std::size_t fieldSize) {
    std::size_t n = std::min(text.size(), fieldSize - 1);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::vector<std::uint8_t> field(fieldSize, 0);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), field.begin());
    return field;
}

std::vector<std::uint8_t> U32Array(const std::vector<std::uint32_t>& values) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : values) AppendLe32(out, v);
    return out;
}

// The data of a LIST chunk: its form type and the chunks after it.
std::vector<std::uint8_t> ListData(std::string_view type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> data;
    PutId(data, type);
    data.insert(data.end(), body.begin(), body.end());
    return data;
}

}  // namespace

std::optional<int> ParseIntervalText(std::string_view text) {
    const std::string_view number = Trim(text);
    if (!IsDecimalNumber(number)) return std::nullopt;
    std::string copy(number);
    for (char& c : copy) {
        if (c == ',') c = '.';
    }
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded < kMinIntervalMs || rounded > kMaxIntervalMs) return std::nullopt;
    return static_cast<int>(rounded);
}

int DisplayRateForInterval(int milliseconds) {
    const double jiffies = std::nearbyint(static_cast<double>(milliseconds) * 60.0 / 1000.0);
    return jiffies < 1 ? 1 : static_cast<int>(jiffies);
}

std::vector<std::uint8_t> EncodeAniFile(const AniContent& content) {
    std::uint64_t total = 0;
    for (const auto& frame : content.frames) total += frame.size() + 9;
    total += 8 * (content.rates.size() + content.sequence.size());
    if (total > kMaxAniFileBytes) return {};
    const auto frameCount = static_cast<std::uint32_t>(content.frames.size());
    const auto steps = static_cast<std::uint32_t>(
        content.sequence.empty() ? content.frames.size() : content.sequence.size());

    std::vector<std::uint8_t> info;
    PutChunk(info, "INAM", TextField(content.title, kAniTitleField));
    PutChunk(info, "IART", TextField(kAniArtist, kAniArtistField));

    std::vector<std::uint8_t> anih;
    AppendLe32(anih, 36);
    AppendLe32(anih, frameCount);
    AppendLe32(anih, steps);
    for (int i = 0; i < 4; ++i) AppendLe32(anih, 0);  // size, depth and planes come from the frames
    AppendLe32(anih, static_cast<std::uint32_t>(content.displayRate));
    AppendLe32(anih, kAniFlagIcon | (content.sequence.empty() ? 0u : kAniFlagSequence));

    std::vector<std::uint8_t> frames;
    for (const auto& frame : content.frames) PutChunk(frames, "icon", frame);

    std::vector<std::uint8_t> body;
    PutId(body, "ACON");
    // anih leads: some loaders take INFO texts only after the header (gdk-pixbuf refuses the
    // file otherwise).
    PutChunk(body, "anih", anih);
    if (!content.rates.empty()) PutChunk(body, "rate", U32Array(content.rates));
    if (!content.sequence.empty()) PutChunk(body, "seq ", U32Array(content.sequence));
    PutChunk(body, "LIST", ListData("INFO", info));
    PutChunk(body, "LIST", ListData("fram", frames));

    std::vector<std::uint8_t> out;
    PutChunk(out, "RIFF", body);
    return out;
}

std::string AniTitleForPath(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace glora
