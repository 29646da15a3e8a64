/*
 * Checks the MZ and NE headers of a 16-bit module, then walks its resource table and files cursor
 * and icon resources, and their groups, into a ResourceIndex. The table is copied once, clipped to
 * the span up to the resident-name table, and every table read goes through that copy; a type list
 * without its terminator therefore stops where the copy ends. Each type record takes 8 bytes and
 * is followed by 12-byte entries, whose offsets and lengths are shifted by the table's alignment
 * shift and clipped to the file. Names are length-prefixed strings inside the same copy.
 */
#include "platform/icons/ne_resources.h"

#include <algorithm>

#include "platform/io/utf8.h"

namespace glora {
namespace {

// Shifts beyond this address more than any file can hold; a table asking for one is broken.
constexpr std::uint16_t kMaxAlignShift = 24;

// A length-prefixed name from the table (bytes taken as Latin-1), empty when it does not fit.
std::string NameAt(ByteView table, std::uint16_t offset) {
    // The offset counts from the table's start; a length byte or text past the copy's end gives an
    // empty name.
    auto length = table.U8(offset);
    if (!length) return {};
    auto text = table.Sub(static_cast<std::uint64_t>(offset) + 1, *length);
    if (!text) return {};
    std::string name;
    for (std::uint8_t c : text->Span()) {
        // Each byte becomes one code point, so bytes above 0x7F take two UTF-8 bytes.
        AppendUtf8(name, c);
    }
    return name;
}

// Entries of any other type get no list; the caller still steps over them.
std::vector<ResourceRef>* ListForType(ResourceIndex& index, std::uint16_t type) {
    switch (type) {
        case kNeRtCursor:
            return &index.cursors;
        case kNeRtIcon:
            return &index.icons;
        case kNeRtGroupCursor:
            return &index.cursorGroups;
        case kNeRtGroupIcon:
            return &index.iconGroups;
        default:
            return nullptr;
    }
}

}  // namespace

Status IndexNeResources(const ByteSource& bytes, ResourceIndex& out) {
    out = ResourceIndex{};
    // Both settings are made before any early return, so every NE index carries them, even one
    // with no resources.
    out.imageIdMask = 0x7FFF;
    out.requireDibImages = true;
    if (bytes.U16(0) != 0x5A4D) return Status::Error("no MZ header");
    const auto neOffset = bytes.U32(0x3C);
    if (!neOffset) return Status::Error("DOS header truncated");
    const std::uint64_t ne = *neOffset;
    if (bytes.U16(ne) != 0x454E) return Status::Error("no NE header");
    // Both table positions are 16-bit offsets from the NE header, not from the file's start.
    const auto tableRelAt = bytes.U16(ne + 0x24), namesRelAt = bytes.U16(ne + 0x26);
    if (!tableRelAt || !namesRelAt) return Status::Error("NE header truncated");
    const std::uint16_t tableRel = *tableRelAt, namesRel = *namesRelAt;
    // The resident-name table follows the resource table; too little room between them means
    // the module has no resources.
    if (namesRel <= tableRel + 8) return Status::Ok();

    const auto tableBytes = bytes.ReadClipped(ne + tableRel, namesRel - tableRel);
    const ByteView table(tableBytes.data(), tableBytes.size());
    auto shift = table.U16(0);
    if (!shift) return Status::Error("resource table truncated");
    // A shift of up to 24 on a 16-bit unit count reaches at most 2^40 bytes, which the 64-bit
    // offsets hold.
    if (*shift > kMaxAlignShift) return Status::Error("resource alignment shift out of range");

    const std::uint64_t fileSize = bytes.Size();
    std::uint64_t at = 2;
    while (true) {
        auto type = table.U16(at);
        auto count = table.U16(at + 2);
        // A zero type ends the list, as does a record cut short by the copy's end.
        if (!type || *type == 0 || !count) break;  // end of list, or the table ran out
        at += 8;
        // Only integer types, those with the top bit set, are looked up; entries of named types
        // are stepped over.
        std::vector<ResourceRef>* list = (*type & 0x8000) != 0 ? ListForType(out, *type) : nullptr;
        // Counts the whole 12-byte entries left in the copy: with a 50-byte table and at = 10,
        // that is 40 / 12 = 3.
        const std::uint64_t present =
            (table.Size() - std::min<std::uint64_t>(at, table.Size())) / 12;
        const std::uint64_t n = std::min<std::uint64_t>(*count, present);
        // `at` advances for skipped entries too, so the next type record is found after them.
        for (std::uint64_t i = 0; i < n; ++i, at += 12) {
            if (list == nullptr) continue;
            const bool isGroup = *type == kNeRtGroupIcon || *type == kNeRtGroupCursor;
            if (isGroup && list->size() >= kMaxResourceGroups) continue;
            // Dereferencing without a check holds because n never exceeds the entries that lie
            // wholly inside the table.
            const std::uint64_t units = *table.U16(at);
            const std::uint64_t lengthUnits = *table.U16(at + 2);
            const std::uint16_t id = *table.U16(at + 6);
            ResourceRef ref;
            // A set top bit marks an integer id; otherwise the value is the offset of a name in
            // the table.
            if ((id & 0x8000) != 0)
                ref.id = id & 0x7FFF;
            else
                ref.name = NameAt(table, id);
            // Units are converted to bytes by the shift: 0x20 units with a shift of 4 give file
            // offset 512.
            const std::uint64_t offset = units << *shift;
            // An entry starting at or past the file's end is still listed, but fileOffset and size
            // stay at ResourceRef's defaults.
            if (offset < fileSize) {
                ref.fileOffset = offset;
                ref.size = std::min(lengthUnits << *shift, fileSize - offset);
            }
            list->push_back(std::move(ref));
        }
        if (n < *count) break;  // the table ended inside this type's entries
    }
    return Status::Ok();
}

}  // namespace glora
