#pragma once

#include "platform/icons/icon_group.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// Reads an .ico or .cur file held in memory into a group. The directory count is capped by the
// bytes present (16 per entry) and by kMaxEntriesPerGroup; each entry's payload is copied,
// clamped to the file. Sizes of 0 read as 256. For a cursor the hot spot comes from the entry's
// planes / bit-count fields. Entries stop once kMaxCopiedBytesPerFile bytes have been copied.
Status ParseIconFile(ByteView bytes, IconGroup& out);
// The same, spending copied payload bytes from an allowance shared by several parses (the frames
// of one ANI file); entries stop when it runs out.
Status ParseIconFile(ByteView bytes, IconGroup& out, std::uint64_t& copyBudget);

// True when the bytes start like an icon (idType 1) or cursor (idType 2) directory.
bool LooksLikeIconFile(ByteView bytes);

}  // namespace glora
