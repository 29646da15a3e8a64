/*
 * Opens a PE or NE program by indexing its resource tree into m_index, then serves icon groups
 * from that index. Group, BytesOf and ReadAll only read through the held ByteSource reference, so
 * the source must outlive the container.
 */
#include "platform/icons/program_container.h"

#include <utility>

#include "platform/icons/ne_resources.h"
#include "platform/icons/pe_resources.h"

namespace glora {

Status ProgramContainer::Open(const ByteSource& bytes, bool ne,
                              std::unique_ptr<IconContainer>& out) {
    // The index is filled in place; on failure the container is dropped and `out` stays untouched.
    std::unique_ptr<ProgramContainer> file(new ProgramContainer(bytes));
    const Status st =
        ne ? IndexNeResources(bytes, file->m_index) : IndexPeResources(bytes, file->m_index);
    if (!st) return st;
    out = std::move(file);
    return Status::Ok();
}

const ResourceRef* ProgramContainer::GroupRef(int index) const {
    if (index >= 0) {
        if (static_cast<std::size_t>(index) < m_index.iconGroups.size())
            return &m_index.iconGroups[static_cast<std::size_t>(index)];
        return nullptr;
    }
    // A negative index, for example -3, finds the first group in stored order whose id is 3.
    const std::int64_t id = -static_cast<std::int64_t>(index);
    for (const ResourceRef& group : m_index.iconGroups) {
        if (group.id == id) return &group;
    }
    return nullptr;
}

std::optional<GroupBytes> ProgramContainer::BytesOf(int index) const {
    const ResourceRef* ref = GroupRef(index);
    if (ref == nullptr) return std::nullopt;
    // Only the directory's place in the file; nothing is read here.
    return GroupBytes{ref->fileOffset, ref->size};
}

Status ProgramContainer::Group(int index, IconFileCosts& costs, IconGroup& out) const {
    const ResourceRef* ref = GroupRef(index);
    if (ref == nullptr) return Status::Error("no such icon");
    // One entry per image is enough to choose and draw one.
    Status status = LoadResourceGroup(m_bytes, m_index, *ref, false, costs.bytes, out,
                                      /*onePerImage=*/true);
    // Loaded, but every entry was missing, unreadable or not an image.
    if (status && out.entries.empty()) return Status::Error("icon group holds no readable images");
    return status;
}

Status ProgramContainer::ReadAll(IconFileCosts& costs, IconResources& out) const {
    ProgramIcons icons;
    // A group that fails stays in the result, possibly empty; the call still returns Ok.
    LoadAllResourceGroups(m_bytes, m_index, icons, costs.bytes);
    out.iconGroups = std::move(icons.iconGroups);
    out.cursorGroups = std::move(icons.cursorGroups);
    out.aniCursors = std::move(icons.aniCursors);
    return Status::Ok();
}

}  // namespace glora
