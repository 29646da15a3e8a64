#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/icons/icon_group.h"

namespace glora {

// A multi-image .ico (or, for a cursor group, .cur) file holding a group's images byte for byte,
// in the group's order, as a resource extractor writes them. The directory is rebuilt from each
// payload's own header (real size and depth, 256 written as 0, colour count for palettes below
// 8 bits); a cursor entry carries its hot spot in the planes and bit-count fields. Entries
// without data are left out. Empty when no entry has data.
// `cutDibPadding` is for 16-bit programs, which store resource lengths in alignment units: their
// images carry padding that readers of icon files take for a wrong size, so a DIB with a plain
// header is cut to the bytes its header needs.
std::vector<std::uint8_t> EncodeGroupFile(const IconGroup& group, bool cutDibPadding = false);

// The same file as its directory and the payload bytes that follow it, which still lie in the
// group's entries: written one after another they are EncodeGroupFile's bytes, without a copy of
// the images. Valid while the group is. Empty pieces when EncodeGroupFile would be empty.
struct GroupFilePieces {
    GroupFilePieces() = default;
    // Moved, never copied: the first piece points into `directory`.
    GroupFilePieces(GroupFilePieces&&) = default;
    GroupFilePieces& operator=(GroupFilePieces&&) = default;
    GroupFilePieces(const GroupFilePieces&) = delete;
    GroupFilePieces& operator=(const GroupFilePieces&) = delete;

    std::vector<std::uint8_t> directory;
    // The directory, then each payload.
    std::vector<std::span<const std::uint8_t>> pieces;
    std::uint64_t size = 0;  // of the whole file
};
GroupFilePieces SplitGroupFile(const IconGroup& group, bool cutDibPadding = false);

}  // namespace glora
