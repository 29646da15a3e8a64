#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/icons/draw_icon.h"
#include "platform/icons/shell_icons.h"

namespace glora {

// The body both program-resource fuzzers share: index the resources with `indexResources`
// (the PE or NE reader), then, as the explorer and the extractor would on one opened file,
// draw every icon (negative ids included) and read every group whole. All of it spends the
// file's own allowance, so an input whose tables alias costs no more than its size.
template <typename IndexResources>
int FuzzProgramResources(const std::uint8_t* data, std::size_t size,
                         IndexResources indexResources) {
    const ByteView view(data, size);
    MemoryResourceBytes bytes(view);
    ResourceIndex index;
    (void)indexResources(bytes, index);
    ShellIconFile shell;
    if (shell.OpenBytes(view).ok) {
        Surface dst(32, 32);
        for (int i = -2; i < shell.IconCount(); ++i) {
            LoadedIcon icon;
            if (shell.ExtractIcon(i, 32, 32, icon).ok)
                DrawIconEx(dst, 0, 0, icon, 0, 0, 0, kDiNormal);
        }
        IconResources all;
        (void)shell.ReadAll(all);
    }
    return 0;
}

}  // namespace glora
