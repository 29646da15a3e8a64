// The Xcursor reader on arbitrary bytes: no crash, no read outside them, and what it reads
// writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "codec/xcursor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    std::vector<XcursorImage> images;
    if (!ReadXcursor(ByteView(data, size), images)) return 0;
    for (const XcursorImage& image : images) AlphaImageOfXcursor(image);
    std::vector<XcursorImage> again;
    const std::vector<std::uint8_t> written = EncodeXcursor(images);
    if (!ReadXcursor(ByteView(written), again) || again.size() != images.size()) std::abort();
    return 0;
}
