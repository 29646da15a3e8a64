#include "platform/icons/picture_loader.h"

#include "platform/icons/icon_file.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/file_bytes.h"

namespace glora {

Status LoadPictureBytes(ByteView bytes, LoadedIcon& out) {
    out = LoadedIcon{};
    IconGroup group;
    // Decoded straight from `bytes`, which outlive the group.
    if (Status s = ParseIconFileInPlace(bytes, group); !s) return s;
    // Only the first image counts, at its own size, as when the file holds just one.
    group.entries.resize(1);
    return LoadIconFromGroup(group, 0, 0, out);
}

Status LoadPictureFile(const std::filesystem::path& path, LoadedIcon& out) {
    out = LoadedIcon{};
    std::vector<std::uint8_t> bytes;
    if (Status s = ReadFileBytes(path, bytes, kMaxIconFileBytes); !s) return s;
    return LoadPictureBytes(ByteView(bytes.data(), bytes.size()), out);
}

}  // namespace glora
