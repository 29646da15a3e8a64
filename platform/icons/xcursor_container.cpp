/*
 * Presents a parsed Xcursor file as an icon container whose entries are the first frame of each
 * nominal size. Open reads every image chunk into m_images, then stores the still-image indexes in
 * m_stills. Count and Load go through m_stills, while Group and ReadAll always fail.
 */
#include "platform/icons/xcursor_container.h"

#include <utility>

namespace glora {

Status XcursorContainer::Open(ByteView whole, std::unique_ptr<IconContainer>& out) {
    std::unique_ptr<XcursorContainer> file(new XcursorContainer());
    // On a read failure `out` is left as it was and the half-built container is freed.
    if (Status st = ReadXcursor(whole, file->m_images); !st) return st;
    file->m_stills = XcursorStillImages(file->m_images);
    out = std::move(file);
    return Status::Ok();
}

Status XcursorContainer::Group(int, IconFileCosts&, IconGroup&) const {
    return Status::Error("file holds no icons");
}

Status XcursorContainer::Load(int index, int cx, int cy, IconFileCosts& costs,
                              LoadedIcon& out) const {
    if (index < 0 || index >= Count()) return Status::Error("no such size");
    // The index is mapped through m_stills to an image, so index 0 is the smallest nominal size.
    return LoadXcursorImage(m_images[m_stills[static_cast<std::size_t>(index)]], cx, cy,
                            costs.pixels, out);
}

Status XcursorContainer::ReadAll(IconFileCosts&, IconResources&) const {
    return Status::Error("a Linux cursor holds no Windows icon groups");
}

}  // namespace glora
