#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/icons/draw_icon.h"
#include "platform/icons/shell_icons.h"

namespace glora {

// The shell file's path over bytes of one kind: opened as the explorer and the extraction open
// a file (which picks the kind's container), every icon drawn (one index either side too) and
// its group taken undecoded, then every group read whole as a native extraction does, all
// against the file's own allowances. Bytes of another kind are left alone.
inline void FuzzShellFile(const std::uint8_t* data, std::size_t size, IconFileKind expected) {
    ShellIconFile shell;
    if (!shell.OpenBytes(ByteView(data, size)).ok || shell.Kind() != expected) return;
    Surface dst(32, 32);
    for (int i = -1; i <= shell.IconCount(); ++i) {
        LoadedIcon icon;
        if (shell.ExtractIcon(i, 32, 32, icon).ok) DrawIconEx(dst, 0, 0, icon, 0, 0, 0, kDiNormal);
        IconGroup group;
        (void)shell.IconGroupAt(i, group);
    }
    IconResources all;
    (void)shell.ReadAll(all);
}

}  // namespace glora
