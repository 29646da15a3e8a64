// Arbitrary bytes through the shell's Xcursor path: open, count the sizes, load each at its own
// size and at 32 and draw it, all against the file's allowances.
#include <cstddef>
#include <cstdint>

#include "platform/icons/draw_icon.h"
#include "platform/icons/shell_icons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    ShellIconFile file;
    if (!file.OpenBytes(ByteView(data, size)) || file.Kind() != IconFileKind::kXcursor) return 0;
    Surface dst(32, 32, Rgb(1, 2, 3));
    for (int i = 0; i < file.IconCount(); ++i) {
        for (int side : {0, 32}) {
            LoadedIcon icon;
            if (!file.ExtractIcon(i, side, side, icon)) continue;
            DrawIconEx(dst, -3, 5, icon, 0, 20, 40, kDiNormal);
        }
    }
    // An Xcursor holds no Windows groups: both calls refuse it cleanly.
    IconGroup group;
    (void)file.IconGroupAt(0, group);
    IconResources all;
    (void)file.ReadAll(all);
    return 0;
}
