/*
 * Helpers for codec tests: little-endian field access on byte vectors, generated pictures and
 * masks at chosen colour depths, a joiner of single-image icon files, a temporary folder removed
 * on destruction, and whole-file reads and writes.
 */
#include "codec/tests/codec_fixtures.h"

#include <fstream>
#include <iterator>
#include <random>

#include "codec/palettes.h"

namespace glora::test {

std::uint16_t U16At(const Bytes& b, std::size_t at) {
    // Little-endian, low byte first; U32At and the Put helpers use the same order.
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

std::uint32_t U32At(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(U16At(b, at)) |
           (static_cast<std::uint32_t>(U16At(b, at + 2)) << 16);
}

void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    PutU16(b, at, static_cast<std::uint16_t>(v));
    PutU16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

Surface MakePicture(int size, int colorCount) {
    Surface s(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int i = y * size + x;
            Color c = kBlack;
            switch (colorCount) {
                case 2:
                    c = ((x ^ y) & 1) ? kWhite : kBlack;
                    break;
                case 16:
                    // Cycles through the standard 16 entries, each row shifted by three, so any
                    // row of 16 pixels holds all 16 entries.
                    c = ColorOfQuad(kStd16Palette[static_cast<std::size_t>((x + 3 * y) % 16)]);
                    break;
                case 256:
                    // Black, white and 254 other colours (at 16 x 16 as many as fit).
                    c = i % 256 == 0     ? kBlack
                        : i % 256 == 255 ? kWhite
                                         : Rgb(static_cast<std::uint8_t>(i % 256), 7,
                                               static_cast<std::uint8_t>(200 - i % 256 % 97));
                    break;
                default:
                    // Any other count gives a pattern whose channels follow x, y and x*y, with
                    // many distinct colours.
                    c = Rgb(static_cast<std::uint8_t>(x * 5 + 1),
                            static_cast<std::uint8_t>(y * 5 + 2),
                            static_cast<std::uint8_t>((x * y) & 0xFF));
                    break;
            }
            s.SetPixel(x, y, c);
        }
    }
    return s;
}

Surface MakeMask(int size) {
    // White marks the pixels the mask sets: column 0 and every seventh diagonal.
    Surface m(size, size, kBlack, true);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + y) % 7 == 0 || x == 0) m.SetPixel(x, y, kWhite);
    return m;
}

void BlackenTransparent(const Surface& mask, Surface& picture) {
    // White mask pixels count as transparent here, and their picture pixels become black; the mask
    // is read at every picture pixel.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (mask.GetPixel(x, y) == kWhite) picture.SetPixel(x, y, kBlack);
}

Bytes JoinIconFiles(const std::vector<Bytes>& singles) {
    const std::size_t n = singles.size();
    // A six-byte header (type 1 at offset 2, image count at 4) and one 16-byte directory entry per
    // image, zeroed; image data is appended after them.
    Bytes out(6 + 16 * n, 0);
    PutU16(out, 2, 1);
    PutU16(out, 4, static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const Bytes& one = singles[i];
        // In each single file the first directory entry starts at byte 6; its data size sits at +8
        // and its data offset at +12.
        const std::uint32_t size = U32At(one, 6 + 8);
        const std::uint32_t offset = U32At(one, 6 + 12);
        std::copy(one.begin() + 6, one.begin() + 22, out.begin() + static_cast<long>(6 + 16 * i));
        // The entry's offset is set to the current end before the data is appended, which is
        // exactly where the data lands. Example: two images give a 38-byte header, so the first
        // image's data starts at 38.
        PutU32(out, 6 + 16 * i + 12, static_cast<std::uint32_t>(out.size()));
        out.insert(out.end(), one.begin() + offset, one.begin() + offset + size);
    }
    return out;
}

TempDir::TempDir() {
    std::random_device rd;
    // Two random_device draws make the folder name, keeping concurrent tests apart.
    m_path = std::filesystem::temp_directory_path() /
             ("codec-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(m_path, ec);
}

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace glora::test
