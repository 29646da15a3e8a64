#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/icons/shell_icons.h"

namespace glora {

// The body both program-resource fuzzers share: index the resources with `indexResources`
// (the PE or NE reader), read every group whole, then extract the first icons as the explorer
// would, negative ids included.
template <typename IndexResources>
int FuzzProgramResources(const std::uint8_t* data, std::size_t size,
                         IndexResources indexResources) {
    const ByteView view(data, size);
    MemoryResourceBytes bytes(view);
    ResourceIndex index;
    if (indexResources(bytes, index).ok) {
        ProgramIcons icons;
        LoadAllResourceGroups(bytes, index, icons);
    }
    ShellIconFile shell;
    if (shell.OpenBytes(view).ok) {
        const int count = shell.IconCount();
        for (int i = -2; i < count && i < 4; ++i) {
            LoadedIcon icon;
            shell.ExtractIcon(i, 32, 32, icon);
        }
    }
    return 0;
}

}  // namespace glora
