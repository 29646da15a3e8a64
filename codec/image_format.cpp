/*
 * Maps colour counts, icon widths and bit depths to the small step numbers the codec uses. It also
 * computes the byte layout of one image's bitmap data: row and plane sizes, palette length and the
 * total resource size.
 */
#include "codec/image_format.h"

namespace glora {

int SizeStep(int width) {
    switch (width) {
        case 16:
            return 0;
        case 32:
            return 1;
        case 48:
            return 2;
        default:
            return -1;
    }
}

namespace {

// Any bit count other than 1, 4 or 8 counts as step 3, the 24-bit step.
int DepthStep(int bitCount) {
    switch (bitCount) {
        case 1:
            return 0;
        case 4:
            return 1;
        case 8:
            return 2;
        default:
            return 3;
    }
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
int RoundUp4(int n) {
    return (n + 3) & ~3;
}

}  // namespace

int BitCountForColorCount(int colorCount) {
    switch (colorCount) {
        case kColorCountMono:
            return 1;
        case kColorCount16:
            return 4;
        case kColorCount256:
            return 8;
        default:
            return 24;
    }
}

bool IsSupportedIconSize(int size) {
    return SizeStep(size) >= 0;
}

int FormatCase(int width, int bitCount) {
    const int sizeStep = SizeStep(width);
    if (sizeStep < 0) return 0;
    // For example, 32 pixels at 8 bits gives 4*1 + 2 + 1 = 7.
    return 4 * sizeStep + DepthStep(bitCount) + 1;
}

PlaneSizes PlaneSizesFor(int width, int bitCount) {
    return PlaneSizesFor(width, width, bitCount);
}

PlaneSizes PlaneSizesFor(int width, int height, int bitCount) {
    PlaneSizes s;
    int rowBytes = 0;
    switch (bitCount) {
        case 1:
            // At 1 bit, a 16-pixel row needs (16+7)/8 = 2 bytes, which is then padded to 4.
            rowBytes = (width + 7) / 8;
            s.palette = 8;
            break;
        case 4:
            rowBytes = (width + 1) / 2;
            s.palette = 64;
            break;
        case 8:
            rowBytes = width;
            s.palette = 1024;
            break;
        default:
            rowBytes = 3 * width;
            s.palette = 0;
            break;
    }
    s.xorRow = RoundUp4(rowBytes);
    s.xorPlane = s.xorRow * height;
    s.andRow = RoundUp4((width + 7) / 8);
    s.andPlane = s.andRow * height;
    // 40 is the bitmap header size. For example, 48x48 at 24 bits gives 144-byte rows, a 6912-byte
    // XOR plane, an 8-byte-row 384-byte AND plane and no palette, for a total of 7336.
    s.bytesInRes = 40 + s.palette + s.xorPlane + s.andPlane;
    return s;
}

}  // namespace glora
