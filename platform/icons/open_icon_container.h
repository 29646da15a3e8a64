#pragma once

#include <memory>

#include "platform/icons/icon_container.h"

namespace glora {

// The container for a file of `kind`, indexed now: `whole` is the file's bytes for the kinds
// read whole (IsReadWhole), `bytes` reads it for the others; both must outlive the container.
// The status says why a file holds no icons; `out` is then empty.
Status OpenIconContainer(IconFileKind kind, ByteView whole, const ByteSource& bytes,
                         std::unique_ptr<IconContainer>& out);

}  // namespace glora
