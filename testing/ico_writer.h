#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

// Builders of small icon, cursor, PNG and ANI files for the tests.
namespace glora::test {

using Bytes = std::vector<std::uint8_t>;

// A DIB payload as an icon entry holds it.
struct DibLayout {
    int width = 0, height = 0, bitCount = 24;
    // Top row first: a palette index (1/4/8 bits), a raw 16-bit value, or a 0x00BBGGRR colour.
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> alpha;  // 32 bits: one per pixel, top row first; empty = all 0
    std::vector<std::uint8_t> mask;   // 1 = transparent, top row first; empty = all opaque
    std::vector<Color> palette;       // written as given
    std::uint32_t clrUsed = 0;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> bitfields;  // written straight after the header
    bool topDown = false;
    bool withMask = true;
    std::uint32_t headerSize = 40;  // larger headers are written with zeros past 40 bytes
};
Bytes MakeDib(const DibLayout& layout);

// A PNG of RGBA pixels (top row first, 0xAABBGGRR), or of 8-bit grey values.
Bytes MakePngRgba(int width, int height, const std::vector<std::uint32_t>& rgba);
Bytes MakePngGray(int width, int height, const std::vector<std::uint8_t>& gray);

struct EntrySpec {
    Bytes data;
    int dirWidth = 16, dirHeight = 16;  // 256 is written as 0
    int planes = 1, bitCount = 0;       // for a cursor: hot spot x, y
    // When set, the directory claims these instead of the real ones.
    std::int64_t sizeOverride = -1, offsetOverride = -1;
};
Bytes MakeIconFile(const std::vector<EntrySpec>& entries, bool cursor = false);

// A square test image of `side` pixels at 24 bits, every pixel `color`, mask all opaque.
Bytes SolidDib(int side, Color color, int bitCount = 24);

// RIFF pieces.
Bytes Dword(std::uint32_t v);
Bytes Concat(const std::vector<Bytes>& parts);
Bytes RiffChunk(const std::string& id, const Bytes& data, bool pad = true);
// `miscount` is added to the size the list declares, as writers that miscount their children
// do; the list is padded when that declared size is odd, as such a writer would.
Bytes RiffList(const std::string& type, const Bytes& content, int miscount = 0);
Bytes AniHeader(std::uint32_t frames, std::uint32_t steps, std::uint32_t rate,
                std::uint32_t flags = 1);
Bytes AniFileBytes(const Bytes& content);  // "RIFF" size "ACON" content

}  // namespace glora::test
