/*
 * Turns text into JSON string literals and writes a path as JSON object members. Quotes,
 * backslashes and control bytes are escaped, and each byte that Utf8SequenceLength rejects becomes
 * U+FFFD. When a path is not valid UTF-8, JsonPathMembers adds a second member that holds its
 * exact bytes in base64.
 */
#include "cli/json_text.h"

#include "common/terminal_text.h"

#include <algorithm>
#include <cstdint>

namespace glora {

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The two extra bytes are the quotes; escapes can still make the string grow past this.
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c >= 0x80) {
            // A valid multi-byte sequence is copied whole, so non-ASCII text passes through
            // unescaped.
            const std::size_t n = Utf8SequenceLength(text, i);
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
    return out;
}

namespace {

// Gives true for empty text and for pure ASCII; false on the first sequence Utf8SequenceLength
// rejects.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<std::uint8_t>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes becomes four digits, so 4 bytes reserve 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The group size n is 3 except for the last group, which may have 1 or 2 bytes.
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Missing bytes are taken as zero so the group always fills 24 bits.
            v = (v << 8) | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n bytes give n+1 digits and the rest are '=', so the single byte 'M' gives "TQ==".
            out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

std::string JsonPathMembers(std::string_view key, std::string_view path) {
    std::string out = JsonString(key) + ':' + JsonString(path);
    // A valid UTF-8 path yields only the first member.
    if (!IsUtf8(path)) {
        out += ',';
        out += JsonString(std::string(key) + "_b64");
        out += ':';
        out += JsonString(Base64(path));
    }
    return out;
}

}  // namespace glora
