#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/icons/icon_container.h"
#include "platform/icons/loaded_icon.h"

namespace glora {

// Icons of one file already loaded, by their group's bytes and the size asked for, so a group
// the file's tables name again is not read or decoded again. What it keeps is capped; past the
// cap it starts over.
class LoadedIconCache {
  public:
    struct Key {
        GroupBytes group;
        int cx = 0, cy = 0;
        auto operator<=>(const Key&) const = default;
    };

    // The icon kept for `key`, or null.
    const LoadedIcon* Find(const Key& key) const;
    void Remember(const Key& key, const LoadedIcon& icon);
    // True when more than one index of `icons` names `group`'s bytes (found once per file).
    bool IsShared(const IconContainer& icons, const GroupBytes& group);

  private:
    std::map<Key, LoadedIcon> m_loaded;
    std::uint64_t m_loadedBytes = 0;
    std::optional<std::vector<GroupBytes>> m_shared;  // sorted
};

}  // namespace glora
