/*
 * Parses ICO and CUR directories into an IconGroup, either copying each payload within a byte
 * allowance or leaving it as a view into the file. LooksLikeIconFile applies only the header
 * checks. Both ParseIconFile forms and ParseIconFileInPlace share ParseIconGroup, which bounds the
 * entry count, clips each payload to the file and, for cursors, takes the depth from the payload
 * because those directory fields hold the hotspot.
 */
#include "platform/icons/icon_file.h"

#include <algorithm>

#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/icon_records.h"

namespace glora {

bool LooksLikeIconFile(ByteView bytes) {
    const auto dir = IconDir::Read(bytes, 0);
    return dir && dir->idReserved == 0 && (dir->idType == 1 || dir->idType == 2) &&
           dir->idCount > 0 && bytes.Has(0, IconDirEntryOffset(1));
}

std::uint64_t IconFileCopyAllowance(std::uint64_t fileSize) {
    // The smaller of the fixed per-file cap and the allowance derived from the file's size.
    return std::min(kMaxCopiedBytesPerFile, ReadAllowanceBytes(fileSize));
}

Status ParseIconFile(ByteView bytes, IconGroup& out) {
    std::uint64_t budget = IconFileCopyAllowance(bytes.Size());
    return ParseIconFile(bytes, out, budget);
}

namespace {

// Reads the directory into `out`; each payload is copied (spending `copyBudget`) or, when
// copyBudget is null, left in place.
Status ParseIconGroup(ByteView bytes, IconGroup& out, std::uint64_t* copyBudget) {
    // Starting from an empty group means no entries from an earlier parse survive, even when
    // parsing fails.
    out = IconGroup{};
    const auto dir = IconDir::Read(bytes, 0);
    if (!dir) return Status::Error("file too short for an icon directory");
    if (dir->idReserved != 0) return Status::Error("not an icon file (reserved field is not 0)");
    if (dir->idType != 1 && dir->idType != 2)
        return Status::Error("not an icon file (unknown image type)");
    out.isCursor = dir->idType == 2;

    // The directory can only hold as many entries as the bytes after the header.
    const std::uint64_t present = (bytes.Size() - IconDir::kSize) / IconDirEntry::kSize;
    // A claimed count of 100 with room for only three entries reads three; the group cap bounds it
    // further.
    const std::uint64_t n = std::min<std::uint64_t>({dir->idCount, present, kMaxEntriesPerGroup});
    if (n == 0) return Status::Error("icon directory holds no images");

    for (std::uint64_t i = 0; i < n; ++i) {
        // n never exceeds present, so every entry read here lies within the bytes.
        const IconDirEntry d = *IconDirEntry::Read(bytes, IconDirEntryOffset(i));
        IconEntry e;
        // A zero width or height byte stands for 256.
        e.width = d.bWidth == 0 ? 256 : d.bWidth;
        e.height = d.bHeight == 0 ? 256 : d.bHeight;
        e.colorCount = d.bColorCount;
        const std::uint16_t planes = d.wPlanes;
        const std::uint16_t bits = d.wBitCount;
        const std::uint32_t size = d.dwBytesInRes;
        const std::uint32_t offset = d.dwImageOffset;
        if (out.isCursor) {
            // In a cursor directory the planes and bit-count fields hold the hotspot, so the depth
            // is filled in from the payload below.
            e.hotspotX = planes;
            e.hotspotY = bits;
            e.planes = 1;
        } else {
            e.planes = planes;
            e.bitCount = bits;
        }
        // The payload is whatever of the claimed span the file really has.
        // A DIB whose directory understates its size still gets the bytes its header asks for.
        std::uint64_t length = 0;
        if (offset < bytes.Size()) {
            const ByteView rest = bytes.From(offset);
            // If the directory claims 100 bytes, the DIB header asks for 1128 and 800 bytes remain
            // after the offset, the payload is 800 bytes.
            length = std::min<std::uint64_t>(std::max<std::uint64_t>(size, MeasureDibPayload(rest)),
                                             rest.Size());
        }
        // When Sub refuses the span, the entry keeps no payload but is still listed.
        const auto payload = bytes.Sub(offset, length);
        if (copyBudget == nullptr) {
            if (payload) e.inPlace = *payload;
        } else {
            // Each entry costs its length plus kEntryCostBytes, so even empty entries spend the
            // allowance; once it runs out, parsing stops, marks the group and keeps the entries
            // already read.
            if (length + kEntryCostBytes > *copyBudget) {
                out.allowanceReached = true;
                break;
            }
            *copyBudget -= length + kEntryCostBytes;
            if (payload) e.data.assign(payload->Span().begin(), payload->Span().end());
        }
        // The payload's depth replaces the zero a cursor directory leaves.
        if (out.isCursor) e.bitCount = PeekIconEntry(e).bitCount;
        out.entries.push_back(std::move(e));
    }
    // Success even when the allowance cut the group short; callers read allowanceReached to tell.
    return Status::Ok();
}

}  // namespace

Status ParseIconFile(ByteView bytes, IconGroup& out, std::uint64_t& copyBudget) {
    return ParseIconGroup(bytes, out, &copyBudget);
}

Status ParseIconFileInPlace(ByteView bytes, IconGroup& out) {
    return ParseIconGroup(bytes, out, nullptr);
}

}  // namespace glora
