#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/icons/icon_group.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/byte_source.h"
#include "platform/io/status.h"

namespace glora {

// The most icon or cursor groups one program or library is taken to hold. The explorer keeps its
// icon count in a 16-bit integer, and a table claiming more is a flood, not a real library.
constexpr std::size_t kMaxResourceGroups = 32767;
// The most directory entries one resource walk reads, however the tables alias each other: a
// small multiple of the entries the resource bytes can hold, at least kMinResourceEntriesWalked,
// never more than kMaxResourceEntriesWalked.
constexpr std::size_t kMaxResourceEntriesWalked = 1u << 18;
constexpr std::size_t kMinResourceEntriesWalked = 4096;
// The most one file's groups may cost in total, across all groups (see ResourceAllowanceFor).
constexpr std::uint64_t kMaxResourceBytesPerFile = 256ull << 20;

// One resource found in a program: its integer id (or name) and where its bytes lie in the file.
struct ResourceRef {
    int id = -1;       // integer id, -1 when named
    std::string name;  // UTF-8, when named
    std::uint64_t fileOffset = 0;
    std::uint64_t size = 0;  // already clamped to the bytes the file holds there
};

// The icon-related resources of one program or library, in stored order, before any payload
// is read. Group entries name their images by id; `imageIdMask` keeps the bits of a group
// entry's id that select an image (16-bit programs set the top bit on image ids).
struct ResourceIndex {
    std::vector<ResourceRef> iconGroups;
    std::vector<ResourceRef> cursorGroups;
    std::vector<ResourceRef> icons;
    std::vector<ResourceRef> cursors;
    std::vector<ResourceRef> aniCursors;  // raw .ani data
    std::uint16_t imageIdMask = 0xFFFF;
    // Image payloads of 16-bit programs must be DIBs or PNGs; older icon formats are refused.
    bool requireDibImages = false;

    // The first image resource with this integer id, or null.
    const ResourceRef* FindIcon(int id) const;
    const ResourceRef* FindCursor(int id) const;

  private:
    mutable std::unordered_map<int, std::size_t> m_iconById, m_cursorById;
    mutable bool m_mapsBuilt = false;
    void BuildMaps() const;
};

// What reading a program's resources may cost: ReadAllowanceBytes of its size, never more than
// kMaxResourceBytesPerFile.
ReadAllowance ResourceAllowanceFor(const ByteSource& bytes);

// Assembles one group: reads its directory (6-byte header, 14-byte entries, count capped by the
// bytes present and kMaxEntriesPerGroup), then each image it names, using the image's own size.
// Entries whose image is missing, empty or unreadable are skipped; a cursor image gives up its
// first 4 bytes as the hot spot. Every entry kept costs the file's `allowance` its payload and
// kEntryCostBytes; when that runs out the group stops there and says so (allowanceReached), and
// the status is a kLimitReached failure when nothing was kept. `onePerImage` keeps only the
// first entry naming each image: enough to choose and draw one, where a byte-for-byte copy of
// the group needs them all.
Status LoadResourceGroup(const ByteSource& bytes, const ResourceIndex& index,
                         const ResourceRef& group, bool isCursor, ReadAllowance& allowance,
                         IconGroup& out, bool onePerImage = false);

// Every icon and cursor group of an index, read whole, and the raw bytes of its animated
// cursors.
struct ProgramIcons {
    std::vector<IconGroup> iconGroups;    // stored order
    std::vector<IconGroup> cursorGroups;  // stored order
    std::vector<std::vector<std::uint8_t>> aniCursors;
};

// Reads every group of the index (a group whose directory cannot be read stays, empty, so the
// numbering matches the count) within the file's allowance: groups past it stay empty and are
// marked allowanceReached, and animated cursors past it are left out.
void LoadAllResourceGroups(const ByteSource& bytes, const ResourceIndex& index, ProgramIcons& out,
                           ReadAllowance& allowance);
void LoadAllResourceGroups(const ByteSource& bytes, const ResourceIndex& index, ProgramIcons& out);

// True when a payload starts like an icon image: a PNG signature or a BITMAPINFOHEADER size.
bool LooksLikeIconImage(ByteView payload);

}  // namespace glora
