/*
 * Builds the byte images and pictures that codec tests decode and compare. The U16/U32 helpers
 * read and write little-endian values in place. JoinIconFiles and OneEntryFile rely on them to
 * read and patch icon directories. The pictures come from pure coordinate formulas, so a test can
 * rebuild the expected value of any pixel. TempDir, ReadAll and WriteAll give each test a folder
 * of its own to write files into and read them back.
 */
#include "testing/codec_fixtures.h"

#include <fstream>
#include <iterator>
#include <random>

#include "codec/palettes.h"

namespace glora::test {

// Low byte first: bytes 0x34, 0x12 give 0x1234. at() throws std::out_of_range if the second byte
// lies past the end.
std::uint16_t U16At(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// Two halves, low half first: bytes 01 02 03 04 give 0x04030201.
std::uint32_t U32At(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(U16At(b, at)) |
           (static_cast<std::uint32_t>(U16At(b, at + 2)) << 16);
}

// Overwrites two existing bytes and never grows b, so the buffer must already be long enough.
void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    PutU16(b, at, static_cast<std::uint16_t>(v));
    PutU16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// i counts pixels row by row. Any colorCount other than 2, 16 or 256 (such as -1) takes the
// gradient in the default case.
Surface MakePicture(int size, int colorCount) {
    Surface s(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int i = y * size + x;
            Color c = kBlack;
            switch (colorCount) {
                case 2:
                    // A checkerboard: (0,0) is black and (1,0) is white.
                    c = ((x ^ y) & 1) ? kWhite : kBlack;
                    break;
                case 16:
                    // x + 3y walks the palette so that each row is shifted by three entries; (1,2)
                    // takes entry 7.
                    c = ColorOfQuad(kStd16Palette[static_cast<std::size_t>((x + 3 * y) % 16)]);
                    break;
                // Red carries i % 256, so the middle values 1..254 all differ from each other. For
                // example, i = 100 gives Rgb(100, 7, 197).
                case 256:
                    // Black, white and 254 other colours (at 16 x 16 as many as fit).
                    c = i % 256 == 0     ? kBlack
                        : i % 256 == 255 ? kWhite
                                         : Rgb(static_cast<std::uint8_t>(i % 256), 7,
                                               static_cast<std::uint8_t>(200 - i % 256 % 97));
                    break;
                default:
                    // The byte casts wrap around: at x = 51, red is 256, which becomes 0.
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

// White where x + y is a multiple of 7, and along the whole left column; for example (3,4) and
// (0,5).
Surface MakeMask(int size) {
    Surface m(size, size, kBlack, true);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + y) % 7 == 0 || x == 0) m.SetPixel(x, y, kWhite);
    return m;
}

// Walks the picture's size. A mask pixel outside the mask answers kInvalidColor, not kWhite, so it
// leaves the picture pixel as it is.
void BlackenTransparent(const Surface& mask, Surface& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (mask.GetPixel(x, y) == kWhite) picture.SetPixel(x, y, kBlack);
}

// The header's type is always 1, whatever the inputs held. Each input's entry is copied from bytes
// 6..22, and its offset is then replaced with the current length of out before its data is
// appended. Two inputs of 100 and 50 data bytes get offsets 38 and 138.
Bytes JoinIconFiles(const std::vector<Bytes>& singles) {
    const std::size_t n = singles.size();
    Bytes out(6 + 16 * n, 0);
    PutU16(out, 2, 1);
    PutU16(out, 4, static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const Bytes& one = singles[i];
        // Size and offset are read from the input's only entry before out grows, so every input
        // must hold at least a 22-byte head.
        const std::uint32_t size = U32At(one, 6 + 8);
        const std::uint32_t offset = U32At(one, 6 + 12);
        std::copy(one.begin() + 6, one.begin() + 22, out.begin() + static_cast<long>(6 + 16 * i));
        PutU32(out, 6 + 16 * i + 12, static_cast<std::uint32_t>(out.size()));
        out.insert(out.end(), one.begin() + offset, one.begin() + offset + size);
    }
    return out;
}

Bytes OneEntryFile(const Bytes& payload, int dirSide) {
    Bytes out(22, 0);
    PutU16(out, 2, 1);
    PutU16(out, 4, 1);
    // A single byte each, so 256 casts to 0.
    out[6] = static_cast<std::uint8_t>(dirSide);
    out[7] = static_cast<std::uint8_t>(dirSide);
    PutU16(out, 10, 1);
    PutU16(out, 12, 32);
    PutU32(out, 14, static_cast<std::uint32_t>(payload.size()));
    PutU32(out, 18, 22);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Color ThreeColourPixel(int x, int y) {
    static const Color kColours[] = {Rgb(200, 0, 0), Rgb(0, 150, 0), Rgb(0, 0, 100)};
    return kColours[(x + y) % 3];
}

// The height field is doubled because it spans the colour rows and the mask rows, and it is
// negative when the rows are stored top-down. clrUsed 0 stores 16 palette entries, and every entry
// past the third is yellow.
Bytes ThreeColourDib(int size, std::uint32_t headerSize, std::uint32_t clrUsed, bool topDown) {
    Bytes out(headerSize, 0);
    PutU32(out, 0, headerSize);
    PutU32(out, 4, static_cast<std::uint32_t>(size));
    PutU32(out, 8, static_cast<std::uint32_t>(topDown ? -2 * size : 2 * size));
    PutU16(out, 12, 1);
    PutU16(out, 14, 4);
    PutU32(out, 32, clrUsed);
    const int entries = clrUsed == 0 ? 16 : static_cast<int>(clrUsed);
    for (int i = 0; i < entries; ++i) {
        const Color c = i < 3 ? ThreeColourPixel(i, 0) : Rgb(255, 255, 0);
        // Palette entries are stored blue, green, red, then a zero byte.
        out.insert(out.end(), {BlueOf(c), GreenOf(c), RedOf(c), 0});
    }
    // Rows are padded to 4 bytes: size 5 gives (20 + 31) / 32 * 4 = 4 bytes.
    const int xorRow = (size * 4 + 31) / 32 * 4;
    const int andRow = (size + 31) / 32 * 4;
    for (int row = 0; row < size; ++row) {
        const int y = topDown ? row : size - 1 - row;
        Bytes bytes(static_cast<std::size_t>(xorRow), 0);
        for (int x = 0; x < size; ++x)
            bytes[x / 2] |= static_cast<std::uint8_t>(((x + y) % 3) << (x % 2 == 0 ? 4 : 0));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // The mask rows are all the same, so bottom-up storage needs no flip here.
    for (int row = 0; row < size; ++row) {
        Bytes bytes(static_cast<std::size_t>(andRow), 0);
        bytes[0] = 0x80;  // the left column is transparent
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

// Width and height are written big-endian, unlike the helpers above; 300 becomes 00 00 01 2C.
Bytes PngHead(int width, int height) {
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(v >> shift));
    out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, RGBA, methods, CRC
    return out;
}

// Two random_device draws make the name, so two TempDirs are unlikely to share a folder.
// create_directories throws if the folder cannot be made.
TempDir::TempDir() {
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() /
             ("codec-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

// The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
// left behind.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

// A missing file leaves the stream failed, and the result is empty.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// trunc replaces any earlier content. The stream's state after the write decides the result.
bool WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace glora::test
