// Feeds arbitrary bytes to the icon and cursor reader: parse, decode every entry against one
// per-file budget, load at two sizes and draw in every mode.
#include <cstddef>
#include <cstdint>

#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    const ByteView bytes(data, size);
    IconGroup group;
    if (!ParseIconFile(bytes, group)) return 0;
    PixelBudget budget;
    for (const IconEntry& entry : group.entries) {
        DecodedImage image;
        (void)DecodeIconEntry(entry, image, budget);
        (void)PeekIconEntry(entry);
    }
    Surface dst(32, 32, Rgb(1, 2, 3));
    for (int side : {0, 32}) {
        LoadedIcon icon;
        if (!LoadIconFromGroup(group, side, side, icon)) continue;
        for (int flags : {kDiMask, kDiImage, kDiNormal})
            DrawIconEx(dst, -3, 5, icon, 0, 20, 40, flags);
    }
    LoadedIcon picture;
    (void)LoadPictureBytes(bytes, picture);
    return 0;
}
