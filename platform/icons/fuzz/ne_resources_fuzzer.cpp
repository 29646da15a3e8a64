// Indexes a NE image's resources, reads every group whole and extracts the first icons.
#include <cstddef>
#include <cstdint>

#include "platform/icons/ne_resources.h"
#include "platform/icons/shell_icons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    const ByteView view(data, size);
    MemoryResourceBytes bytes(view);
    ResourceIndex index;
    if (IndexNeResources(bytes, index).ok) {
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
