#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/icons/draw_icon.h"
#include "platform/icons/shell_icons.h"

namespace glora {

// The body both program-resource fuzzers share: open the bytes as the explorer does (which
// indexes them with the PE or NE reader), draw every icon (negative ids included) and read every
// group whole, as the extractor would. Bytes that do not open as the `expected` kind are still
// given to `indexResources`, so the reader meets every input. All of it spends the
// file's own allowance, so an input whose tables alias costs no more than its size.
template <typename IndexResources>
int FuzzProgramResources(const std::uint8_t* data, std::size_t size, IconFileKind expected,
                         IndexResources indexResources) {
    const ByteView view(data, size);
    ShellIconFile shell;
    // The file's own kind decides which reader indexes it; the other one still gets the bytes.
    if (!shell.OpenBytes(view).ok || shell.Kind() != expected) {
        MemoryByteSource bytes(view);
        ResourceIndex index;
        (void)indexResources(bytes, index);
    }
    // Half the inputs keep only the icons that several groups share, as an extraction does.
    if (size % 2 == 1) shell.KeepOnlySharedIcons();
    if (shell.IconCount() > 0) {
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
