#include "platform/icons/pe_resources.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/icons/icon_limits.h"
#include "platform/io/little_endian.h"
#include "platform/io/utf8.h"

namespace glora {
namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::uint64_t kReadAtOnceBytes = 64u << 10;

struct Section {
    std::uint64_t virtualAddress = 0;
    std::uint64_t virtualSize = 0;
    std::uint64_t rawPointer = 0;
    std::uint64_t rawSize = 0;
};

// Turns RVAs into file offsets the way the loader lays the image out.
class PeLayout {
  public:
    PeLayout(std::uint64_t fileSize, bool flat, std::vector<Section> sections)
        : m_fileSize(fileSize), m_flat(flat), m_sections(std::move(sections)) {}

    // The file offset of rva and how many bytes of file data follow it there. False when the
    // rva lies in no section, in a section's zero-filled tail, or past the file.
    bool Map(std::uint32_t rva, std::uint64_t& offset, std::uint64_t& available) const {
        if (m_flat) {
            if (rva >= m_fileSize) return false;
            offset = rva;
            available = m_fileSize - rva;
            return true;
        }
        for (const Section& s : m_sections) {
            const std::uint64_t span = std::max(s.virtualSize, s.rawSize);
            if (rva < s.virtualAddress || rva - s.virtualAddress >= span) continue;
            const std::uint64_t delta = rva - s.virtualAddress;
            if (delta >= s.rawSize) return false;  // zero-fill: no bytes in the file
            offset = s.rawPointer + delta;
            if (offset >= m_fileSize) return false;
            available = std::min(s.rawSize - delta, m_fileSize - offset);
            return true;
        }
        return false;
    }

  private:
    std::uint64_t m_fileSize;
    bool m_flat;
    std::vector<Section> m_sections;
};

struct DirEntry {
    std::uint32_t name = 0;
    std::uint32_t data = 0;
};

// Walks the resource tree, every offset relative to the start of the resource data and checked
// against the bytes of the section that holds it.
class TreeWalker {
  public:
    TreeWalker(const ByteSource& bytes, const PeLayout& layout, std::uint64_t base,
               std::uint64_t available)
        : m_bytes(bytes),
          m_layout(layout),
          m_base(base),
          m_available(available),
          // A tree whose entries each lead somewhere new has no more of them than its bytes hold
          // (8 bytes each); four times that leaves room for shared language directories, while
          // tables that point back at themselves cost no more than a small multiple of the file.
          m_entriesLeft(static_cast<std::size_t>(std::min<std::uint64_t>(
              kMaxResourceEntriesWalked, available / 2 + kMinResourceEntriesWalked))) {}

    // Reads a directory's entries (named then ids, as stored). A directory seen before, or one
    // outside the resource data, reads as empty; the entry count is cut to the bytes present
    // and to what is left of the walk's allowance.
    std::vector<DirEntry> ReadDirectory(std::uint32_t offset, bool remember) {
        if (m_visited.count(offset) != 0) return {};
        if (remember) m_visited.insert(offset);
        std::uint8_t header[16];
        if (!Read(offset, sizeof header, header)) return {};
        const std::uint64_t named = LoadLe16(header + 12);
        const std::uint64_t ids = LoadLe16(header + 14);
        std::uint64_t count = named + ids;
        const std::uint64_t first = static_cast<std::uint64_t>(offset) + 16;
        count = std::min(count, first < m_available ? (m_available - first) / 8 : 0);
        count = std::min<std::uint64_t>(count, m_entriesLeft);
        m_entriesLeft -= static_cast<std::size_t>(count);
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(count * 8));
        if (!raw.empty() && !m_bytes.ReadAt(m_base + first, raw.size(), raw.data())) return {};
        std::vector<DirEntry> entries(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ByteView e(raw.data() + i * 8, 8);
            entries[i] = {*e.U32(0), *e.U32(4)};
        }
        return entries;
    }

    // A resource's name or id from its directory entry.
    void NameOf(const DirEntry& entry, ResourceRef& ref) {
        if ((entry.name & kHighBit) == 0) {
            ref.id = static_cast<int>(entry.name & 0xFFFF);
            return;
        }
        ref.id = -1;
        const std::uint32_t offset = entry.name & ~kHighBit;
        std::uint8_t lengthBytes[2];
        if (!Read(offset, 2, lengthBytes)) return;
        const std::size_t units = LoadLe16(lengthBytes);
        // The length is the file's word: nothing is set aside for more than the data holds.
        const std::uint64_t textAt = static_cast<std::uint64_t>(offset) + 2;
        if (!Fits(textAt, units * 2)) return;
        std::vector<std::uint8_t> raw(units * 2);
        if (!Read(textAt, raw.size(), raw.data())) return;
        for (std::size_t i = 0; i < units; ++i) {
            char32_t cp = LoadLe16(&raw[2 * i]);
            if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units) {
                const char32_t low = LoadLe16(&raw[2 * i + 2]);
                if (low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                } else {
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xD800 && cp < 0xE000) {
                cp = 0xFFFD;
            }
            AppendUtf8(ref.name, cp);
        }
    }

    // Where a data entry's bytes lie in the file; size 0 when they cannot be read.
    void Locate(std::uint32_t dataEntryOffset, ResourceRef& ref) {
        std::uint8_t entry[16];
        if (!Read(dataEntryOffset, sizeof entry, entry)) return;
        const ByteView e(entry, sizeof entry);
        std::uint64_t offset = 0, available = 0;
        if (!m_layout.Map(*e.U32(0), offset, available)) return;
        ref.fileOffset = offset;
        ref.size = std::min<std::uint64_t>(*e.U32(4), available);
    }

    // The first language of a name: the first entry of its language directory that is data.
    // A name that points straight at data (no language level) is taken as it is.
    bool FirstLanguage(const DirEntry& nameEntry, std::uint32_t& dataEntryOffset) {
        if ((nameEntry.data & kHighBit) == 0) {
            dataEntryOffset = nameEntry.data;
            return true;
        }
        for (const DirEntry& lang : ReadDirectory(nameEntry.data & ~kHighBit, false)) {
            if ((lang.data & kHighBit) == 0) {  // a fourth level is never entered
                dataEntryOffset = lang.data;
                return true;
            }
        }
        return false;
    }

  private:
    bool Fits(std::uint64_t offset, std::uint64_t n) const {
        return offset <= m_available && n <= m_available - offset;
    }
    bool Read(std::uint64_t offset, std::size_t n, std::uint8_t* out) const {
        return Fits(offset, n) && m_bytes.ReadAt(m_base + offset, n, out);
    }

    const ByteSource& m_bytes;
    const PeLayout& m_layout;
    std::uint64_t m_base;
    std::uint64_t m_available;
    std::unordered_set<std::uint32_t> m_visited;
    std::size_t m_entriesLeft;
};

std::vector<ResourceRef>* ListForType(ResourceIndex& index, int type) {
    switch (type) {
        case kRtCursor:
            return &index.cursors;
        case kRtIcon:
            return &index.icons;
        case kRtGroupCursor:
            return &index.cursorGroups;
        case kRtGroupIcon:
            return &index.iconGroups;
        case kRtAniCursor:
            return &index.aniCursors;
        default:
            return nullptr;
    }
}

}  // namespace

Status IndexPeResources(const ByteSource& bytes, ResourceIndex& out) {
    out = ResourceIndex{};
    if (bytes.U16(0) != 0x5A4D) return Status::Error("no MZ header");
    const auto ntOffset = bytes.U32(0x3C);
    if (!ntOffset) return Status::Error("DOS header truncated");
    const std::uint64_t nt = *ntOffset;
    if (bytes.U32(nt) != 0x00004550u) return Status::Error("no PE header");

    const auto sectionCountAt = bytes.U16(nt + 6), optionalSizeAt = bytes.U16(nt + 20);
    if (!sectionCountAt || !optionalSizeAt) return Status::Error("COFF header truncated");
    const std::uint16_t sectionCount = *sectionCountAt, optionalSize = *optionalSizeAt;
    const std::uint64_t oh = nt + 24;
    const auto magic = bytes.U16(oh);
    if (!magic) return Status::Error("optional header truncated");
    std::uint64_t rvaCountAt = 0, directoriesAt = 0;
    if (*magic == 0x10B) {
        rvaCountAt = 92;
        directoriesAt = 96;
    } else if (*magic == 0x20B) {
        rvaCountAt = 108;
        directoriesAt = 112;
    } else {
        return Status::Error("unknown optional header magic");
    }
    const auto sectionAlignment = bytes.U32(oh + 32), fileAlignment = bytes.U32(oh + 36),
               rvaCount = bytes.U32(oh + rvaCountAt);
    if (!sectionAlignment || !fileAlignment || !rvaCount)
        return Status::Error("optional header truncated");
    // The resource directory is data directory 2; an image with fewer has no resources.
    if (*rvaCount < 3 || optionalSize < directoriesAt + 3 * 8) return Status::Ok();
    const auto resourceRvaAt = bytes.U32(oh + directoriesAt + 16);
    if (!resourceRvaAt) return Status::Error("optional header truncated");
    const std::uint32_t resourceRva = *resourceRvaAt;
    if (resourceRva == 0) return Status::Ok();

    // Only whole section headers present in the file count.
    const std::uint64_t tableAt = oh + optionalSize;
    const std::uint64_t fileSize = bytes.Size();
    std::uint64_t present = tableAt < fileSize ? (fileSize - tableAt) / 40 : 0;
    auto raw = bytes.ReadClipped(tableAt, std::min<std::uint64_t>(sectionCount, present) * 40);
    std::vector<Section> sections;
    for (std::size_t i = 0; i + 40 <= raw.size(); i += 40) {
        const ByteView s(raw.data() + i, 40);
        Section section;
        section.virtualSize = *s.U32(8);
        section.virtualAddress = *s.U32(12);
        section.rawSize = *s.U32(16);
        section.rawPointer = *s.U32(20);
        // The loader reads sections from 512-byte boundaries unless the image asks for less.
        if (*fileAlignment >= 0x200) section.rawPointer &= ~std::uint64_t{0x1FF};
        sections.push_back(section);
    }
    // Images aligned below a page are mapped flat: every RVA is its file offset.
    const PeLayout layout(fileSize, *sectionAlignment < 0x1000, std::move(sections));

    std::uint64_t base = 0, available = 0;
    if (!layout.Map(resourceRva, base, available))
        return Status::Error("resource directory not mapped to file data");

    // A small resource section (tree and payloads together) is read at once.
    if (available <= kReadAtOnceBytes) bytes.Prefetch(base, available);
    TreeWalker walker(bytes, layout, base, available);
    std::array<bool, 32> typeSeen{};
    for (const DirEntry& type : walker.ReadDirectory(0, true)) {
        if ((type.name & kHighBit) != 0 || (type.data & kHighBit) == 0) continue;
        const int typeId = static_cast<int>(type.name & 0xFFFF);
        std::vector<ResourceRef>* list = ListForType(out, typeId);
        // Only the first directory of a type is read, as a lookup by type finds it.
        if (list == nullptr || typeSeen[static_cast<std::size_t>(typeId)]) continue;
        typeSeen[static_cast<std::size_t>(typeId)] = true;
        const bool isGroup = typeId == kRtGroupIcon || typeId == kRtGroupCursor;
        for (const DirEntry& name : walker.ReadDirectory(type.data & ~kHighBit, true)) {
            if (isGroup && list->size() >= kMaxResourceGroups) break;
            ResourceRef ref;
            walker.NameOf(name, ref);
            std::uint32_t dataEntry = 0;
            // A group keeps its place in the numbering even when its data cannot be read.
            if (walker.FirstLanguage(name, dataEntry))
                walker.Locate(dataEntry, ref);
            else if (!isGroup)
                continue;
            list->push_back(std::move(ref));
        }
    }
    return Status::Ok();
}

}  // namespace glora
