#pragma once

#include <cstdint>

namespace glora {

// Names one image inside an icon file; the chooser fills it, the decoder and the in-place
// writer read it.
struct ImageFormat {
    std::int32_t Index = 0;  // zero-based directory entry
    std::int32_t BitCount = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const ImageFormat&, const ImageFormat&) = default;
};

// The depths the writers take as a ColorCount: 2, 16, 256, anything else true colour.
constexpr int kColorCountMono = 2;
constexpr int kColorCount16 = 16;
constexpr int kColorCount256 = 256;
constexpr int kColorCountTrue = -1;

// 1, 4, 8 or 24 for a ColorCount.
int BitCountForColorCount(int colorCount);

// 0, 1, 2 for the sizes 16, 32, 48; -1 for any other.
int SizeStep(int width);

// True for the three icon sizes the suite reads and writes: 16, 32 and 48.
bool IsSupportedIconSize(int size);

// 4 x size step + depth step + 1: 1 (16 x 16, 1 bit) to 12 (48 x 48, 24 bits). Bit counts other
// than 1, 4 and 8 count as 24, as the decoder treats them. 0 for an unsupported width.
int FormatCase(int width, int bitCount);

// Byte sizes of one image of a supported size and depth (1, 4, 8 or 24 bits).
struct PlaneSizes {
    int xorRow = 0;
    int xorPlane = 0;
    int andRow = 0;
    int andPlane = 0;
    int palette = 0;     // 8, 64, 1024 or 0
    int bytesInRes = 0;  // 40 + palette + XOR + AND
};

// The writers' computation: row bytes rounded up to 4 (so the AND plane is 64, 128 or 384 bytes
// for width 16, 32 or 48). Bit counts other than 1, 4 and 8 count as 24.
PlaneSizes PlaneSizesFor(int width, int bitCount);
// The same for an image of any width and height (rows padded to four bytes).
PlaneSizes PlaneSizesFor(int width, int height, int bitCount);

}  // namespace glora
