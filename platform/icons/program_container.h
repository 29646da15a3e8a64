#pragma once

#include <memory>

#include "platform/icons/icon_container.h"
#include "platform/icons/resource_tree.h"

namespace glora {

// A program or library (PE or NE): its resource tree is read on open, each group's directory
// and images only when asked for. Index n is the n-th icon group in stored order, a negative
// index the group whose resource id is -index.
class ProgramContainer final : public IconContainer {
  public:
    static Status Open(const ByteSource& bytes, bool ne, std::unique_ptr<IconContainer>& out);

    int Count() const override { return static_cast<int>(m_index.iconGroups.size()); }
    Status Group(int index, IconFileCosts& costs, IconGroup& out) const override;
    Status ReadAll(IconFileCosts& costs, IconResources& out) const override;
    std::optional<GroupBytes> BytesOf(int index) const override;

  private:
    explicit ProgramContainer(const ByteSource& bytes) : m_bytes(bytes) {}
    const ResourceRef* GroupRef(int index) const;

    const ByteSource& m_bytes;
    ResourceIndex m_index;
};

}  // namespace glora
