#pragma once

#include <cstdint>

#include "platform/icons/icon_group.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// Reads an .ico or .cur file held in memory into a group. The directory count is capped by the
// bytes present (16 per entry) and by kMaxEntriesPerGroup; each entry's payload is copied,
// clamped to the file. Sizes of 0 read as 256. For a cursor the hot spot comes from the entry's
// planes / bit-count fields. Each entry kept costs its payload and kEntryCostBytes; entries
// stop (allowanceReached) once IconFileCopyAllowance of the file's size is spent.
Status ParseIconFile(ByteView bytes, IconGroup& out);
// The same, spending from an allowance shared by several parses (the frames of one ANI file).
Status ParseIconFile(ByteView bytes, IconGroup& out, std::uint64_t& copyBudget);
// What parsing an icon file (or all frames of an animated cursor) of this size may copy:
// ReadAllowanceBytes, never more than kMaxCopiedBytesPerFile.
std::uint64_t IconFileCopyAllowance(std::uint64_t fileSize);

// The same, copying nothing: each entry's payload is left in `bytes` (IconEntry::inPlace, its
// `data` empty), which must outlive the group. For a caller that decodes from a file it holds
// whole, such as one picture file read for one image. No copy allowance is spent.
Status ParseIconFileInPlace(ByteView bytes, IconGroup& out);
// The former name of ParseIconFileInPlace, kept while the shell's icon calls still use it.
inline Status ReadIconFileInPlace(ByteView bytes, IconGroup& out) {
    return ParseIconFileInPlace(bytes, out);
}

// True when the bytes start like an icon (idType 1) or cursor (idType 2) directory.
bool LooksLikeIconFile(ByteView bytes);

}  // namespace glora
