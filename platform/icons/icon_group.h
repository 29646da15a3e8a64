#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/byte_view.h"

namespace glora {

// One stored image of an icon or cursor: the directory's claims and the payload bytes exactly as
// the file holds them (a DIB without file header, or a whole PNG). For a cursor taken from a
// program's resources the 4 hot-spot bytes are already split off into hotspotX / hotspotY.
struct IconEntry {
    int width = 0;   // as the directory says, 0 mapped to 256
    int height = 0;  // as the directory says (not doubled), 0 mapped to 256
    int colorCount = 0;
    int planes = 0;
    int bitCount = 0;
    std::uint16_t hotspotX = 0;  // cursors only
    std::uint16_t hotspotY = 0;
    std::vector<std::uint8_t> data;
    // Set instead of `data` for an entry read in place (ParseIconFileInPlace): the payload inside
    // the file's own bytes, which must outlive the entry.
    ByteView inPlace;

    // The payload's bytes: `data`, or where the entry was read in place, the file's.
    ByteView Payload() const {
        return inPlace.Data() != nullptr ? inPlace : ByteView(data.data(), data.size());
    }
};

// An icon or cursor group: what one .ico/.cur file, one RT_GROUP_ICON / RT_GROUP_CURSOR
// resource or one ANI frame holds.
struct IconGroup {
    bool isCursor = false;
    int resourceId = -1;       // the group's integer id in a program, -1 when named or a plain file
    std::string resourceName;  // the group's name when named (UTF-8)
    std::vector<IconEntry> entries;
    // Entries (or all of them) were left out because the file's allowance ran out.
    bool allowanceReached = false;
};

}  // namespace glora
