#include <cstddef>
#include <cstdint>

#include "editor/model/plane_clip_format.h"

// The editor's own clipboard format comes from whatever program owns the clipboard.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = glora::DecodeClipPlanes(glora::ByteView(data, size));
    if (picture && (picture->image.Width() != picture->mask.Width() ||
                    picture->image.Height() != picture->mask.Height())) {
        __builtin_trap();
    }
    return 0;
}
