#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/icons/icon_container.h"
#include "platform/icons/xcursor_file.h"

namespace glora {

// The desktop's own cursor file: index n is the first frame of its n-th nominal size (smallest
// first), a cursor. It holds no Windows icon groups.
class XcursorContainer final : public IconContainer {
  public:
    static Status Open(ByteView whole, std::unique_ptr<IconContainer>& out);

    int Count() const override { return static_cast<int>(m_stills.size()); }
    Status Group(int index, IconFileCosts& costs, IconGroup& out) const override;
    Status Load(int index, int cx, int cy, IconFileCosts& costs, LoadedIcon& out) const override;
    Status ReadAll(IconFileCosts& costs, IconResources& out) const override;
    const std::vector<XcursorImage>& Images() const { return m_images; }

  private:
    XcursorContainer() = default;

    std::vector<XcursorImage> m_images;
    std::vector<std::size_t> m_stills;  // XcursorStillImages of m_images
};

}  // namespace glora
