#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/icons/icon_file_kind.h"
#include "platform/icons/icon_group.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/loaded_icon.h"
#include "platform/io/byte_source.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// Everything a file holds for native extraction and listing.
struct IconResources {
    IconFileKind kind = IconFileKind::kUnknown;
    std::vector<IconGroup> iconGroups;                  // stored order; an .ico file gives one
    std::vector<IconGroup> cursorGroups;                // stored order; a .cur file gives one
    std::vector<std::vector<std::uint8_t>> aniCursors;  // .ani files and RT_ANICURSOR data
};

// What every call on one file may still spend together.
struct IconFileCosts {
    ReadAllowance bytes = ReadAllowance(0);  // payload bytes copied and entries kept
    PixelBudget pixels = PixelBudget(0);     // pixels decoded
};

// Where a group's bytes lie in its file: two indexes naming the same bytes name one group.
struct GroupBytes {
    std::uint64_t offset = 0, size = 0;
    auto operator<=>(const GroupBytes&) const = default;
};

// The icons of one file, read the way its format stores them (ICO/CUR, ANI, program, Xcursor),
// chosen once per file by OpenIconContainer (open_icon_container.h). The numbering is
// ShellIconFile's. A container keeps no cache and never looks at whether the file changed: its
// wrapper does both.
class IconContainer {
  public:
    virtual ~IconContainer() = default;

    virtual int Count() const = 0;
    // The group icon `index` is drawn from, undecoded.
    virtual Status Group(int index, IconFileCosts& costs, IconGroup& out) const = 0;
    // Icon `index` loaded at cx x cy (0: natural size).
    virtual Status Load(int index, int cx, int cy, IconFileCosts& costs, LoadedIcon& out) const;
    // Every group whole, owning its bytes (`out` comes empty).
    virtual Status ReadAll(IconFileCosts& costs, IconResources& out) const = 0;
    // For formats whose tables can name one group under several indexes (programs): where icon
    // `index`'s group lies, so a wrapper can keep what several indexes share.
    virtual std::optional<GroupBytes> BytesOf(int /*index*/) const { return std::nullopt; }
};

}  // namespace glora
