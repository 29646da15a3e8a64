#pragma once

#include <memory>

#include "platform/icons/ani_file.h"
#include "platform/icons/icon_container.h"

namespace glora {

// An animated cursor: index n is step n as a still image (frame n when the file has no
// sequence). ReadAll hands the file out whole, as a program's animated cursor is.
class AniContainer final : public IconContainer {
  public:
    static Status Open(ByteView whole, std::unique_ptr<IconContainer>& out);

    int Count() const override;
    Status Group(int index, IconFileCosts& costs, IconGroup& out) const override;
    Status Load(int index, int cx, int cy, IconFileCosts& costs, LoadedIcon& out) const override;
    Status ReadAll(IconFileCosts& costs, IconResources& out) const override;
    const AniFile& Animation() const { return m_ani; }

  private:
    explicit AniContainer(ByteView whole) : m_whole(whole) {}
    // The frame shown at step `index`.
    Status StepFrame(int index, const IconGroup*& frame) const;

    ByteView m_whole;
    AniFile m_ani;
};

}  // namespace glora
