#pragma once

#include "platform/icons/resource_tree.h"
#include "platform/io/status.h"

namespace glora {

// Resource type ids of 32- and 64-bit programs.
constexpr int kRtCursor = 1;
constexpr int kRtIcon = 3;
constexpr int kRtGroupCursor = 12;
constexpr int kRtGroupIcon = 14;
constexpr int kRtAniCursor = 21;

// Finds the icon, cursor and animated-cursor resources of a PE32 or PE32+ image. Only the
// headers, the section table, the resource tree and its data entries are read; payloads stay
// in the file until a group is loaded. The tree is read three levels deep (type, name,
// language: the first language of each name), named entries and ids in stored order; a
// subdirectory seen before is not entered again. An image without a resource directory gives an
// empty index and Ok; broken headers give an error.
Status IndexPeResources(const ByteSource& bytes, ResourceIndex& out);

}  // namespace glora
