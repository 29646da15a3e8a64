#include "platform/icons/resource_tree.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/icons/icon_limits.h"
#include "platform/io/little_endian.h"

namespace glora {

void ResourceIndex::BuildMaps() const {
    if (m_mapsBuilt) return;
    // The first image with an id wins, as a linear walk of the table finds it.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i].id >= 0) m_iconById.emplace(icons[i].id, i);
    for (std::size_t i = 0; i < cursors.size(); ++i)
        if (cursors[i].id >= 0) m_cursorById.emplace(cursors[i].id, i);
    m_mapsBuilt = true;
}

const ResourceRef* ResourceIndex::FindIcon(int id) const {
    BuildMaps();
    auto it = m_iconById.find(id);
    return it == m_iconById.end() ? nullptr : &icons[it->second];
}

const ResourceRef* ResourceIndex::FindCursor(int id) const {
    BuildMaps();
    auto it = m_cursorById.find(id);
    return it == m_cursorById.end() ? nullptr : &cursors[it->second];
}

bool LooksLikeIconImage(const std::vector<std::uint8_t>& payload) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (payload.size() >= 8 && std::memcmp(payload.data(), kPng, 8) == 0) return true;
    if (payload.size() < 4) return false;
    const std::uint32_t headerSize = LoadLe32(payload.data());
    switch (headerSize) {
        case 12:
        case 40:
        case 52:
        case 56:
        case 64:
        case 108:
        case 124:
            return true;
        default:
            return false;
    }
}

namespace {

constexpr std::uint64_t kGroupHeaderBytes = 6;
constexpr std::uint64_t kGroupEntryBytes = 14;

int SideFromByte(std::uint8_t v) {
    return v == 0 ? 256 : v;
}

// The stretch of the file a set of resources lies in. When they lie close together (the span at
// most twice their bytes plus kSlackBytes) it is read at once, so a program's icons cost one read
// instead of one per page or payload, while scattered resources are still read one by one.
class ResourceSpan {
  public:
    void Add(const ResourceRef* ref) {
        if (ref == nullptr || ref->size == 0) return;
        m_first = std::min(m_first, ref->fileOffset);
        m_end = std::max(m_end, ref->fileOffset + ref->size);
        m_bytes += ref->size;
    }
    void Prefetch(const ByteSource& bytes) const {
        if (m_end <= m_first) return;
        const std::uint64_t span = m_end - m_first;
        if (span <= 2 * m_bytes + kSlackBytes) bytes.Prefetch(m_first, span);
    }

  private:
    static constexpr std::uint64_t kSlackBytes = 64u << 10;
    std::uint64_t m_first = UINT64_MAX;
    std::uint64_t m_end = 0;
    std::uint64_t m_bytes = 0;
};

}  // namespace

ReadAllowance ResourceAllowanceFor(const ByteSource& bytes) {
    return ReadAllowance(std::min(kMaxResourceBytesPerFile, ReadAllowanceBytes(bytes.Size())));
}

Status LoadResourceGroup(const ByteSource& bytes, const ResourceIndex& index,
                         const ResourceRef& group, bool isCursor, ReadAllowance& allowance,
                         IconGroup& out, bool onePerImage) {
    out = IconGroup{};
    out.isCursor = isCursor;
    out.resourceId = group.id;
    out.resourceName = group.name;
    if (allowance.Reached()) {
        out.allowanceReached = true;
        return Status::Error(StatusCode::kLimitReached, kAllowanceReached);
    }
    if (group.size < kGroupHeaderBytes) return Status::Error("group directory too short");

    std::uint8_t header[kGroupHeaderBytes];
    if (!bytes.ReadAt(group.fileOffset, sizeof header, header))
        return Status::Error("group directory unreadable");
    std::uint64_t count = LoadLe16(header + 4);
    count = std::min(count, (group.size - kGroupHeaderBytes) / kGroupEntryBytes);
    count = std::min<std::uint64_t>(count, kMaxEntriesPerGroup);
    // Reading a directory costs too: many groups may share one.
    if (!allowance.Take(count * kGroupEntryBytes)) {
        out.allowanceReached = true;
        return Status::Error(StatusCode::kLimitReached, kAllowanceReached);
    }
    auto table = bytes.ReadClipped(group.fileOffset + kGroupHeaderBytes, count * kGroupEntryBytes);
    if (table.size() != count * kGroupEntryBytes)
        return Status::Error("group directory unreadable");

    std::vector<const ResourceRef*> images(static_cast<std::size_t>(count));
    std::unordered_set<const ResourceRef*> seen;
    ResourceSpan span;
    for (std::uint64_t i = 0; i < count; ++i) {
        const ByteView e(table.data() + i * kGroupEntryBytes, kGroupEntryBytes);
        const int nId = *e.U16(12) & index.imageIdMask;
        images[i] = isCursor ? index.FindCursor(nId) : index.FindIcon(nId);
        if (onePerImage && images[i] != nullptr && !seen.insert(images[i]).second)
            images[i] = nullptr;
        span.Add(images[i]);
    }
    span.Prefetch(bytes);

    std::uint64_t groupBytes = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const ByteView e(table.data() + i * kGroupEntryBytes, kGroupEntryBytes);
        const ResourceRef* image = images[i];
        if (image == nullptr || image->size == 0) continue;  // a missing image is skipped
        // Copy no more than a group may hold; what was gathered so far stands.
        if (image->size > kMaxGroupBytes - groupBytes) break;
        // A cursor image starts with its hot spot, which is kept apart from the image data.
        const std::uint64_t skip = isCursor ? 4 : 0;
        if (image->size < skip) continue;  // no room for the hot spot
        if (!allowance.Take(image->size + kEntryCostBytes)) {
            out.allowanceReached = true;
            break;
        }
        std::uint8_t hotspot[4] = {};
        if (skip > 0 && !bytes.ReadAt(image->fileOffset, 4, hotspot)) continue;
        auto payload = bytes.ReadClipped(image->fileOffset + skip, image->size - skip);
        if (payload.size() != image->size - skip) continue;

        IconEntry entry;
        entry.planes = *e.U16(4);
        entry.bitCount = *e.U16(6);
        if (isCursor) {
            entry.hotspotX = LoadLe16(hotspot);
            entry.hotspotY = LoadLe16(hotspot + 2);
            int w = *e.U16(0), h = *e.U16(2);
            if (h == 2 * w) h = w;  // cursor groups store the XOR + AND height
            entry.width = w == 0 ? 256 : w;
            entry.height = h == 0 ? 256 : h;
        } else {
            entry.width = SideFromByte(*e.U8(0));
            entry.height = SideFromByte(*e.U8(1));
            entry.colorCount = *e.U8(2);
        }
        if (index.requireDibImages && !LooksLikeIconImage(payload)) continue;
        groupBytes += image->size;
        entry.data = std::move(payload);
        out.entries.push_back(std::move(entry));
    }
    if (out.allowanceReached && out.entries.empty())
        return Status::Error(StatusCode::kLimitReached, kAllowanceReached);
    return Status::Ok();
}

void LoadAllResourceGroups(const ByteSource& bytes, const ResourceIndex& index, ProgramIcons& out,
                           ReadAllowance& allowance) {
    out = ProgramIcons{};
    ResourceSpan span;
    for (const auto* list : {&index.iconGroups, &index.cursorGroups, &index.icons, &index.cursors,
                             &index.aniCursors}) {
        for (const ResourceRef& ref : *list) span.Add(&ref);
    }
    span.Prefetch(bytes);
    out.iconGroups.reserve(index.iconGroups.size());
    for (const ResourceRef& ref : index.iconGroups) {
        IconGroup group;
        LoadResourceGroup(bytes, index, ref, false, allowance, group);
        out.iconGroups.push_back(std::move(group));
    }
    out.cursorGroups.reserve(index.cursorGroups.size());
    for (const ResourceRef& ref : index.cursorGroups) {
        IconGroup group;
        LoadResourceGroup(bytes, index, ref, true, allowance, group);
        out.cursorGroups.push_back(std::move(group));
    }
    for (const ResourceRef& ref : index.aniCursors) {
        if (ref.size == 0) continue;
        if (!allowance.Take(ref.size)) break;
        auto data = bytes.ReadClipped(ref.fileOffset, ref.size);
        if (data.size() != ref.size) continue;
        out.aniCursors.push_back(std::move(data));
    }
}

void LoadAllResourceGroups(const ByteSource& bytes, const ResourceIndex& index, ProgramIcons& out) {
    ReadAllowance allowance = ResourceAllowanceFor(bytes);
    LoadAllResourceGroups(bytes, index, out, allowance);
}

}  // namespace glora
