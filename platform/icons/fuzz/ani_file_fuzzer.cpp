// Feeds arbitrary bytes to the animated cursor reader: parse, load every frame and draw every
// step plus one past the end.
#include <cstddef>
#include <cstdint>

#include "platform/icons/ani_file.h"
#include "platform/icons/draw_icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    AniFile ani;
    if (!ParseAniFile(ByteView(data, size), ani)) return 0;
    LoadedIcon icon;
    if (!LoadAniIcon(ani, 16, 16, icon)) return 0;
    Surface dst(16, 16);
    for (std::size_t step = 0; step <= icon.steps.size(); ++step)
        DrawIconEx(dst, 0, 0, icon, static_cast<int>(step), 0, 0, kDiNormal);
    return 0;
}
