// Feeds arbitrary bytes to the animated cursor reader: parse, load every frame and draw every
// step plus one past the end; then the same bytes through the shell file's animated-cursor path,
// each step drawn as a still and the file taken whole.
#include <cstddef>
#include <cstdint>

#include "platform/icons/ani_file.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/fuzz/shell_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    FuzzShellFile(data, size, IconFileKind::kAnimatedCursor);
    AniFile ani;
    if (!ParseAniFile(ByteView(data, size), ani)) return 0;
    LoadedIcon icon;
    if (!LoadAniIcon(ani, 16, 16, icon)) return 0;
    Surface dst(16, 16);
    for (std::size_t step = 0; step <= icon.steps.size(); ++step)
        DrawIconEx(dst, 0, 0, icon, static_cast<int>(step), 0, 0, kDiNormal);
    return 0;
}
