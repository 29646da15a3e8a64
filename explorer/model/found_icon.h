#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glora {

// Where a listed picture came from: a file and an index in it (the icon's number as the shell
// counts it, or the step of an animated cursor). Kept as a record, never as one text: a Linux
// name may hold tabs, newlines and bytes that are not UTF-8. The file's size and modification
// time at listing let a later save tell that the file changed under it.
struct IconTag {
    std::filesystem::path path;
    int index = 0;
    bool animated = false;
    std::uint64_t fileSize = 0;
    std::int64_t modifiedNs = 0;

    friend bool operator==(const IconTag&, const IconTag&) = default;
};

// A picture for the list: width x height pixels 0xAARRGGBB, top row first, not premultiplied,
// clear where the icon is transparent.
struct IconPreview {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

struct FoundIcon {
    IconTag tag;
    IconPreview preview;
    // Tells the files of one search apart (animated cursors are listed file by file).
    std::uint64_t fileSerial = 0;
};

}  // namespace glora
