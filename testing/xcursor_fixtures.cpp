/*
 * Builds solid Xcursor test images and encodes them through the codec's own writer.
 */
#include "testing/xcursor_fixtures.h"

#include "codec/xcursor.h"

namespace glora::test {

XcursorImage SolidXcursorImage(std::uint32_t nominal, int side, std::uint32_t argb, int xhot,
                               int yhot, std::uint32_t delay) {
    XcursorImage image{nominal, side, side, xhot, yhot, delay, {}};
    image.argb.assign(static_cast<std::size_t>(side) * side, Premultiply(argb));
    // The top-left pixel is cleared to zero, so every image has one fully transparent pixel.
    image.argb[0] = 0;
    return image;
}

std::vector<std::uint8_t> XcursorFileBytes(const std::vector<XcursorImage>& images) {
    return EncodeXcursor(images);
}

}  // namespace glora::test
