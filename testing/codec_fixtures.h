#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

namespace glora::test {

using Bytes = std::vector<std::uint8_t>;

std::uint16_t U16At(const Bytes& b, std::size_t at);
std::uint32_t U32At(const Bytes& b, std::size_t at);
void PutU16(Bytes& b, std::size_t at, std::uint16_t v);
void PutU32(Bytes& b, std::size_t at, std::uint32_t v);

// A colour picture that uses a depth fully: at 2 colours black and white, at 16 all the fixed
// colours, at 256 black, white and 254 others, at -1 a different colour in nearly every pixel.
Surface MakePicture(int size, int colorCount);
// A mask with a diagonal band of transparent (white) pixels; the picture is black there.
Surface MakeMask(int size);
void BlackenTransparent(const Surface& mask, Surface& picture);

// Builds a multi-image file from one-image files: their entries in order, data packed after the
// directory.
Bytes JoinIconFiles(const std::vector<Bytes>& singles);

// A one-image icon file around `payload`, its directory entry claiming `dirSide` (0 = 256).
Bytes OneEntryFile(const Bytes& payload, int dirSide);

// A 4-bit DIB payload of size x size whose pixel (x, y) is colour (x + y) % 3 of
// PaletteOfThree() and whose left column is transparent; the header is `headerSize` bytes,
// carries `clrUsed` and stores the rows top-down when asked. Only three palette entries are
// stored when clrUsed is 3.
Bytes ThreeColourDib(int size, std::uint32_t headerSize, std::uint32_t clrUsed, bool topDown);
Color ThreeColourPixel(int x, int y);

// The start of a PNG: signature and IHDR of the given size, which is all a listing reads.
Bytes PngHead(int width, int height);

// A folder of its own under the system's temporary folder, removed at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

Bytes ReadAll(const std::filesystem::path& path);
// Writes the bytes whole; false when the file could not be written.
bool WriteAll(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace glora::test
