#pragma once

#include "platform/icons/resource_tree.h"
#include "platform/io/status.h"

namespace glora {

// Resource type ids of 16-bit programs and icon libraries (the top bit marks an integer type).
constexpr int kNeRtCursor = 0x8001;
constexpr int kNeRtIcon = 0x8003;
constexpr int kNeRtGroupCursor = 0x800C;
constexpr int kNeRtGroupIcon = 0x800E;

// Finds the icon and cursor resources of an NE module (16-bit program or library, .icl icon
// library). Offsets and lengths are in alignment units (computed in 64 bits and clamped to the
// file); the type list is read no further than the resource table's span and the file, so an
// unterminated list ends there. Group entries name their images by id without the top bit.
// Images that are not DIBs or PNGs (the icon format of Windows 2.x) are refused when loaded.
Status IndexNeResources(const ByteSource& bytes, ResourceIndex& out);

}  // namespace glora
