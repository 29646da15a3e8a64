#include "platform/icons/resource_tree.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>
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

bool LooksLikeIconImage(ByteView payload) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (payload.Size() >= 8 && std::memcmp(payload.Data(), kPng, 8) == 0) return true;
    if (payload.Size() < 4) return false;
    const std::uint32_t headerSize = LoadLe32(payload.Data());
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
// most twice their bytes plus kSlackBytes) it is read at once: the group directories usually lie
// among the images, and one read of the span, copied from, costs less than reading the
// directories apart and then the payloads. Scattered resources (a library whose resources are
// mostly bitmaps and other data) are read in batches straight into place instead.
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

// Payload reads gathered over one or more groups, done as one batch (ByteSource::ReadBatch) so
// that each payload is copied once, from the file straight into the entry that keeps it, and
// neighbouring payloads cost one system call together. Hot spots get stable places of their own.
class PayloadReads {
  public:
    std::uint8_t* Hotspot() { return m_hotspots.emplace_back().data(); }
    void Add(std::uint64_t offset, std::size_t n, std::uint8_t* out) {
        m_reads.push_back({offset, n, out, false});
    }
    void Run(const ByteSource& bytes) { bytes.ReadBatch(m_reads); }
    // The reads in the order they were added.
    const BatchRead& operator[](std::size_t i) const { return m_reads[i]; }

  private:
    std::deque<std::array<std::uint8_t, 4>> m_hotspots;
    std::vector<BatchRead> m_reads;
};

// The first bytes of every image of a 16-bit program, which tell whether it is a DIB or PNG,
// read in one batch before the groups are planned, instead of page by page as each is judged.
class ImageHeads {
  public:
    struct Head {
        std::array<std::uint8_t, 8> bytes{};
        std::size_t size = 0;
        bool ok = false;
    };
    ImageHeads(const ByteSource& bytes, const ResourceIndex& index) {
        if (!index.requireDibImages) return;
        std::vector<BatchRead> reads;
        std::vector<Head*> heads;  // of each read (the map's elements stay where they are)
        for (const auto* refs : {&index.icons, &index.cursors}) {
            // A cursor image's payload starts after its hot spot.
            const std::uint64_t skip = refs == &index.cursors ? 4 : 0;
            for (const ResourceRef& ref : *refs) {
                if (ref.size < skip) continue;
                Head& head = m_heads[&ref];
                head.size = static_cast<std::size_t>(std::min<std::uint64_t>(ref.size - skip, 8));
                reads.push_back({ref.fileOffset + skip, head.size, head.bytes.data(), false});
                heads.push_back(&head);
            }
        }
        bytes.ReadBatch(reads);
        for (std::size_t i = 0; i < reads.size(); ++i) heads[i]->ok = reads[i].ok;
    }
    const Head* Of(const ResourceRef* image) const {
        auto it = m_heads.find(image);
        return it == m_heads.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<const ResourceRef*, Head> m_heads;
};

// Chooses the entries of one group (see LoadResourceGroup) and adds their payload reads; the
// entries are complete once the reads have run and FinishGroup has dropped those that failed.
// `directory`, when not null, holds the group's directory bytes already read (at most its size).
Status PlanGroup(const ByteSource& bytes, const ResourceIndex& index, const ResourceRef& group,
                 bool isCursor, ReadAllowance& allowance, IconGroup& out, bool onePerImage,
                 PayloadReads& reads, const std::vector<std::uint8_t>* directory = nullptr,
                 const ImageHeads* heads = nullptr, bool prefetchImages = false) {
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
    if (directory != nullptr)
        std::memcpy(header, directory->data(), sizeof header);
    else if (!bytes.ReadAt(group.fileOffset, sizeof header, header))
        return Status::Error("group directory unreadable");
    std::uint64_t count = LoadLe16(header + 4);
    count = std::min(count, (group.size - kGroupHeaderBytes) / kGroupEntryBytes);
    count = std::min<std::uint64_t>(count, kMaxEntriesPerGroup);
    // Reading a directory costs too: many groups may share one.
    if (!allowance.Take(count * kGroupEntryBytes)) {
        out.allowanceReached = true;
        return Status::Error(StatusCode::kLimitReached, kAllowanceReached);
    }
    std::vector<std::uint8_t> read;
    const std::uint8_t* table = nullptr;
    if (directory != nullptr) {
        table = directory->data() + kGroupHeaderBytes;  // count fits the group's size
    } else {
        read = bytes.ReadClipped(group.fileOffset + kGroupHeaderBytes, count * kGroupEntryBytes);
        if (read.size() != count * kGroupEntryBytes)
            return Status::Error("group directory unreadable");
        table = read.data();
    }

    std::vector<const ResourceRef*> images(static_cast<std::size_t>(count));
    std::unordered_set<const ResourceRef*> seen;
    ResourceSpan span;
    for (std::uint64_t i = 0; i < count; ++i) {
        const int nId = LoadLe16(table + i * kGroupEntryBytes + 12) & index.imageIdMask;
        images[i] = isCursor ? index.FindCursor(nId) : index.FindIcon(nId);
        if (onePerImage && images[i] != nullptr && !seen.insert(images[i]).second)
            images[i] = nullptr;
        span.Add(images[i]);
    }
    if (prefetchImages) span.Prefetch(bytes);

    std::uint64_t groupBytes = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const ByteView e(table + i * kGroupEntryBytes, kGroupEntryBytes);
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
        const std::uint64_t payloadAt = image->fileOffset + skip;
        const std::size_t payloadSize = static_cast<std::size_t>(image->size - skip);
        if (index.requireDibImages) {
            // Judged by its first bytes, read ahead of the payload.
            const ImageHeads::Head* known = heads != nullptr ? heads->Of(image) : nullptr;
            ImageHeads::Head head;
            if (known != nullptr) {
                head = *known;
            } else {
                head.size = std::min(payloadSize, head.bytes.size());
                head.ok = bytes.ReadAt(payloadAt, head.size, head.bytes.data());
            }
            if (!head.ok || !LooksLikeIconImage(ByteView(head.bytes.data(), head.size))) continue;
        }

        IconEntry entry;
        entry.planes = *e.U16(4);
        entry.bitCount = *e.U16(6);
        if (isCursor) {
            int w = *e.U16(0), h = *e.U16(2);
            if (h == 2 * w) h = w;  // cursor groups store the XOR + AND height
            entry.width = w == 0 ? 256 : w;
            entry.height = h == 0 ? 256 : h;
            reads.Add(image->fileOffset, 4, reads.Hotspot());
        } else {
            entry.width = SideFromByte(*e.U8(0));
            entry.height = SideFromByte(*e.U8(1));
            entry.colorCount = *e.U8(2);
        }
        groupBytes += image->size;
        entry.data = std::vector<std::uint8_t>(payloadSize);
        // Moving the entry keeps its payload's buffer where the read points.
        reads.Add(payloadAt, payloadSize, entry.data.data());
        out.entries.push_back(std::move(entry));
    }
    return Status::Ok();
}

// Takes the results of a group's reads, from `next` on: an entry whose bytes could not all be
// read is left out.
Status FinishGroup(const PayloadReads& reads, std::size_t& next, IconGroup& out) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.entries.size(); ++i) {
        IconEntry& entry = out.entries[i];
        bool ok = true;
        if (out.isCursor) {
            const BatchRead& hotspot = reads[next++];
            ok = hotspot.ok;
            entry.hotspotX = LoadLe16(hotspot.out);
            entry.hotspotY = LoadLe16(hotspot.out + 2);
        }
        ok = reads[next++].ok && ok;
        if (!ok) continue;
        if (kept != i) out.entries[kept] = std::move(entry);
        ++kept;
    }
    out.entries.resize(kept);
    if (out.allowanceReached && out.entries.empty())
        return Status::Error(StatusCode::kLimitReached, kAllowanceReached);
    return Status::Ok();
}

// The group directories of a program read in one batch before their groups are planned, so that
// directories lying among the payloads are not read page by page apart from them. Each is read
// as far as a directory can reach (its size, at most kMaxEntriesPerGroup entries); groups naming
// the same bytes share one copy, and past kMaxBatchedBytes the rest are read as they are planned.
class GroupDirectories {
  public:
    GroupDirectories(const ByteSource& bytes, const ResourceIndex& index) {
        std::uint64_t total = 0;
        std::vector<BatchRead> reads;
        std::vector<Key> keys;
        for (const auto* refs : {&index.iconGroups, &index.cursorGroups}) {
            for (const ResourceRef& ref : *refs) {
                if (ref.size < kGroupHeaderBytes) continue;
                const std::uint64_t n = std::min<std::uint64_t>(
                    ref.size, kGroupHeaderBytes + kGroupEntryBytes * kMaxEntriesPerGroup);
                auto [it, added] = m_bytes.try_emplace({ref.fileOffset, ref.size});
                if (!added) continue;
                if (total + n > kMaxBatchedBytes) {
                    m_bytes.erase(it);
                    continue;
                }
                total += n;
                it->second.resize(static_cast<std::size_t>(n));
                reads.push_back({ref.fileOffset, it->second.size(), it->second.data(), false});
                keys.push_back(it->first);
            }
        }
        // Only the padding between directories stored together is read past: directories lying
        // among the images are read apart, so that no image's bytes are read twice.
        bytes.ReadBatch(reads, kDirectoryGap);
        // One that could not be read is read again as its group is planned, which then says why.
        for (std::size_t i = 0; i < reads.size(); ++i)
            if (!reads[i].ok) m_bytes.erase(keys[i]);
    }
    // The directory of `ref`, or null when it was not read.
    const std::vector<std::uint8_t>* Of(const ResourceRef& ref) const {
        auto it = m_bytes.find({ref.fileOffset, ref.size});
        return it == m_bytes.end() ? nullptr : &it->second;
    }

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // offset, size
    static constexpr std::uint64_t kMaxBatchedBytes = 4u << 20;
    static constexpr std::size_t kDirectoryGap = 4096;
    std::map<Key, std::vector<std::uint8_t>> m_bytes;
};

}  // namespace

ReadAllowance ResourceAllowanceFor(const ByteSource& bytes) {
    return ReadAllowance(std::min(kMaxResourceBytesPerFile, ReadAllowanceBytes(bytes.Size())));
}

Status LoadResourceGroup(const ByteSource& bytes, const ResourceIndex& index,
                         const ResourceRef& group, bool isCursor, ReadAllowance& allowance,
                         IconGroup& out, bool onePerImage) {
    PayloadReads reads;
    if (Status st = PlanGroup(bytes, index, group, isCursor, allowance, out, onePerImage, reads,
                              nullptr, nullptr, /*prefetchImages=*/true);
        !st)
        return st;
    reads.Run(bytes);
    std::size_t next = 0;
    return FinishGroup(reads, next, out);
}

void LoadAllResourceGroups(const ByteSource& bytes, const ResourceIndex& index, ProgramIcons& out,
                           ReadAllowance& allowance) {
    out = ProgramIcons{};
    // Every group's entries are chosen first, then all payloads read in one batch.
    ResourceSpan span;
    for (const auto* list : {&index.iconGroups, &index.cursorGroups, &index.icons, &index.cursors,
                             &index.aniCursors}) {
        for (const ResourceRef& ref : *list) span.Add(&ref);
    }
    span.Prefetch(bytes);
    const GroupDirectories directories(bytes, index);
    const ImageHeads heads(bytes, index);
    PayloadReads reads;
    auto plan = [&](const std::vector<ResourceRef>& refs, bool isCursor,
                    std::vector<IconGroup>& groups) {
        groups.resize(refs.size());
        for (std::size_t i = 0; i < refs.size(); ++i)
            PlanGroup(bytes, index, refs[i], isCursor, allowance, groups[i], false, reads,
                      directories.Of(refs[i]), &heads);
    };
    plan(index.iconGroups, false, out.iconGroups);
    plan(index.cursorGroups, true, out.cursorGroups);
    for (const ResourceRef& ref : index.aniCursors) {
        if (ref.size == 0) continue;
        if (!allowance.Take(ref.size)) break;
        auto& data = out.aniCursors.emplace_back(static_cast<std::size_t>(ref.size));
        reads.Add(ref.fileOffset, data.size(), data.data());
    }
    reads.Run(bytes);
    std::size_t next = 0;
    for (IconGroup& group : out.iconGroups) FinishGroup(reads, next, group);
    for (IconGroup& group : out.cursorGroups) FinishGroup(reads, next, group);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.aniCursors.size(); ++i) {
        if (!reads[next++].ok) continue;
        if (kept != i) out.aniCursors[kept] = std::move(out.aniCursors[i]);
        ++kept;
    }
    out.aniCursors.resize(kept);
}

void LoadAllResourceGroups(const ByteSource& bytes, const ResourceIndex& index, ProgramIcons& out) {
    ReadAllowance allowance = ResourceAllowanceFor(bytes);
    LoadAllResourceGroups(bytes, index, out, allowance);
}

}  // namespace glora
