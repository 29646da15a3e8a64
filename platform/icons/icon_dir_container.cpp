/*
 * Serves an .ico or .cur file as a container holding one icon at index 0. Open parses the
 * directory in place, keeping payloads as views into the whole file, and refuses a file without
 * entries. Group and Load then hand out that parsed group, while ReadAll parses the bytes again
 * with copying so its output owns what it holds.
 */
#include "platform/icons/icon_dir_container.h"

#include <utility>

#include "platform/icons/icon_file.h"

namespace glora {

Status IconDirContainer::Open(ByteView whole, bool cursor, std::unique_ptr<IconContainer>& out) {
    // Built with new rather than make_unique, since the constructor is private.
    std::unique_ptr<IconDirContainer> file(new IconDirContainer(whole, cursor));
    if (Status st = ReadIconFileInPlace(whole, file->m_group); !st) return st;
    if (file->m_group.entries.empty()) return Status::Error("no images");
    out = std::move(file);
    return Status::Ok();
}

Status IconDirContainer::Group(int index, IconFileCosts&, IconGroup& out) const {
    // Every index but 0 is refused, matching Count's single icon.
    if (index != 0) return Status::Error("no such icon");
    out = m_group;
    return Status::Ok();
}

// The whole file is one group, already bounded by its size: no pixel allowance is spent.
Status IconDirContainer::Load(int index, int cx, int cy, IconFileCosts&, LoadedIcon& out) const {
    if (index != 0) return Status::Error("no such icon");
    return LoadIconFromGroup(m_group, cx, cy, out);
}

Status IconDirContainer::ReadAll(IconFileCosts&, IconResources& out) const {
    IconGroup group;
    // The file's costs are not spent here: the two-argument ParseIconFile copies within an
    // allowance derived from the file size alone.
    if (Status st = ParseIconFile(m_whole, group); !st) return st;
    (m_cursor ? out.cursorGroups : out.iconGroups).push_back(std::move(group));
    return Status::Ok();
}

}  // namespace glora
