#include "common/terminal_text.h"

#include <cstdint>

namespace glora {
namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = b(i);
    std::size_t n = 0;
    std::uint32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    // The lead byte keeps its low 7 - n bits: for n = 2, 0x7F >> 2 = 0x1F gives 5 bits, and for n
    // = 4, 0x07 gives 3.
    std::uint32_t cp = lead & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and UTF-16 surrogates give 0; for example, E0 80 80
    // decodes to 0, which is below the 0x800 minimum.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8SequenceLength(text, i);
            // Escapes only this byte and resumes at the next one, so a valid sequence that follows
            // a stray byte is still kept.
            if (n == 0) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
                ++i;
                continue;
            }
            // text[i + 1] exists here because a nonzero n is at least 2.
            const auto next = static_cast<std::uint8_t>(text[i + 1]);
            if (c == 0xC2 && next < 0xA0) {  // U+0080..U+009F
                out += "\\u00";
                out += kHex[next >> 4];
                out += kHex[next & 15];
            } else {
                out.append(text.substr(i, n));
            }
            i += n;
            continue;
        }
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case 0x1B:
                out += "\\e";
                break;
            default:
                // The remaining C0 controls and DEL become \xNN; for example, 0x07 becomes \x07.
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out;
}

std::string TerminalPath(const std::filesystem::path& path) {
    return TerminalText(std::string_view(path.native()));
}

}  // namespace glora
