#pragma once

#include <memory>

#include "platform/icons/icon_container.h"

namespace glora {

// An .ico or .cur file: one icon, index 0, the whole file. Its entries are read in place, so the
// file's bytes are held as long as the group and drawing copies no payload; ReadAll copies what
// it hands out (within the file's copy allowance), since that may outlive the file.
class IconDirContainer final : public IconContainer {
  public:
    static Status Open(ByteView whole, bool cursor, std::unique_ptr<IconContainer>& out);

    int Count() const override { return 1; }
    Status Group(int index, IconFileCosts& costs, IconGroup& out) const override;
    Status Load(int index, int cx, int cy, IconFileCosts& costs, LoadedIcon& out) const override;
    Status ReadAll(IconFileCosts& costs, IconResources& out) const override;

  private:
    IconDirContainer(ByteView whole, bool cursor) : m_whole(whole), m_cursor(cursor) {}

    ByteView m_whole;
    bool m_cursor;
    IconGroup m_group;
};

}  // namespace glora
