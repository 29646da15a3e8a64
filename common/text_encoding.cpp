/*
 * Checks UTF-8 strictly, converts single-byte Windows-1251 text to UTF-8 and cuts UTF-8 text to a
 * number of code points. The validator steps from lead byte to lead byte, checking each sequence's
 * length and the range of its second byte. The converter maps each byte on its own, through ASCII,
 * a 64-entry table or a linear Cyrillic range. The cutter counts lead bytes and so relies on its
 * input already being valid.
 */
#include "common/text_encoding.h"

#include <array>
#include <cstdint>

#include "platform/io/utf8.h"

namespace glora {
namespace {

// Unicode values of the Windows-1251 bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// A continuation byte has the bit pattern 10xxxxxx; ASCII and lead bytes never do.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        // Overlong forms, surrogates and values past U+10FFFF are all told apart by the second
        // byte alone, so narrowing its range is enough; later bytes only need to be continuations.
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // Lead bytes 0xC0 and 0xC1 are left out because every two-byte form they start would be
        // overlong; 0xF5 and above fall to the final else.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) lo = 0xA0;  // overlong
            if (b0 == 0xED) hi = 0x9F;  // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) lo = 0x90;  // overlong
            if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid: a lone 0xE2 as the last byte
        // leaves n - i = 1, which is less than 3.
        if (n - i < length) return false;
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        if (b1 < lo || b1 > hi) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
        i += length;
    }
    return true;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Each non-ASCII byte becomes two or three UTF-8 bytes, so doubling is only a starting size,
    // not an upper bound.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xC0)
            AppendUtf8(out, kCp1251High[b - 0x80]);
        else
            AppendUtf8(out, 0x0410 + (b - 0xC0));
    }
    return out;
}

std::string_view CutUtf8(std::string_view utf8, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Only lead bytes count as characters; continuation bytes stay with the character they
        // belong to.
        if (IsContinuation(static_cast<unsigned char>(utf8[i]))) continue;
        // Cutting at the lead byte of the character after the limit keeps whole sequences. With
        // maxChars 2 and "aб" followed by "c", the bytes are a at 0, б at 1 and 2, and c at 3, so
        // the cut falls at 3. A maxChars of 0 gives an empty view.
        if (chars == maxChars) return utf8.substr(0, i);
        ++chars;
    }
    // Text with no more than maxChars characters comes back whole.
    return utf8;
}

}  // namespace glora
