/*
 * Keeps one file's loaded icons, keyed by group bytes and requested size, and finds which group
 * byte ranges more than one index of the container shares. Remember estimates 16 bytes per pixel
 * for each frame. It skips an icon that alone is over the 16 MiB cap, and clears everything when a
 * new icon would push the total past it. IsShared builds its sorted list of duplicated groups on
 * the first call and reuses that list afterwards.
 */
#include "platform/icons/loaded_icon_cache.h"

#include <algorithm>

namespace glora {
namespace {

// What the icons kept for a second call on one file may take.
constexpr std::uint64_t kMaxRememberedBytes = 16ull << 20;

}  // namespace

const LoadedIcon* LoadedIconCache::Find(const Key& key) const {
    const auto it = m_loaded.find(key);
    return it == m_loaded.end() ? nullptr : &it->second;
}

void LoadedIconCache::Remember(const Key& key, const LoadedIcon& icon) {
    std::uint64_t bytes = 0;
    for (const LoadedFrame& frame : icon.frames) {
        // At 16 bytes per pixel, a 256x256 frame counts as 1 MiB, so sixteen such frames fill the
        // cap.
        bytes += static_cast<std::uint64_t>(frame.image.width) * frame.image.height * 16;
    }
    if (bytes > kMaxRememberedBytes) return;
    if (m_loadedBytes + bytes > kMaxRememberedBytes) {
        m_loaded.clear();
        m_loadedBytes = 0;
    }
    m_loaded.emplace(key, icon);
    m_loadedBytes += bytes;
}

bool LoadedIconCache::IsShared(const IconContainer& icons, const GroupBytes& group) {
    if (!m_shared) {
        std::vector<GroupBytes> all;
        const int count = icons.Count();
        all.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // An index whose bytes cannot be had is left out of the comparison.
            if (auto bytes = icons.BytesOf(i)) all.push_back(*bytes);
        }
        std::sort(all.begin(), all.end());
        m_shared.emplace();
        // After sorting, duplicates sit next to each other. The back() check adds each duplicated
        // group only once, as in {A, A, A, B} giving {A}, which keeps the list sorted and unique
        // for binary_search.
        for (std::size_t i = 1; i < all.size(); ++i) {
            if (all[i] == all[i - 1] && (m_shared->empty() || m_shared->back() != all[i]))
                m_shared->push_back(all[i]);
        }
    }
    return std::binary_search(m_shared->begin(), m_shared->end(), group);
}

}  // namespace glora
