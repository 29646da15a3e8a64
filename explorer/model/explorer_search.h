#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "explorer/model/found_icon.h"

namespace glora {

// The choices a running search takes up when they change: the kinds for every file reached
// afterwards, the size for every file read afterwards. Set on the window's thread, read on the
// searching one.
class LiveSearchOptions {
  public:
    LiveSearchOptions(std::vector<std::string> kinds, int size)
        : m_kinds(std::move(kinds)), m_size(size) {}

    void SetKinds(std::vector<std::string> kinds) {
        std::lock_guard lock(m_mutex);
        m_kinds = std::move(kinds);
    }
    void SetSize(int size) {
        std::lock_guard lock(m_mutex);
        m_size = size;
    }
    void Read(std::vector<std::string>& kinds, int& size) const {
        std::lock_guard lock(m_mutex);
        kinds = m_kinds;
        size = m_size;
    }

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_kinds;
    int m_size;
};

// One search as it was asked for. Without `live` the kinds and size stay as given; with it,
// they follow it from file to file.
struct SearchRequest {
    std::filesystem::path folder;
    bool subfolders = false;  // also every folder below, the chosen folder's own files included
    std::vector<std::string> kinds;
    int size = 32;
    std::shared_ptr<const LiveSearchOptions> live = nullptr;
};

struct SearchProgress {
    std::uint64_t folders = 0;  // folders listed
    std::uint64_t files = 0;    // files of a chosen kind opened
    std::uint64_t icons = 0;    // pictures found
    std::filesystem::path currentFile;
    // How far the file in hand has been read: icon `fileIcon` of `fileIcons` is next (both 0
    // for an animated cursor, whose steps are not counted this way).
    int fileIcon = 0;
    int fileIcons = 0;
};

// Where a search delivers. Called on the searching thread.
class SearchSink {
  public:
    virtual ~SearchSink() = default;
    // The pictures of one file, in order (a file's pictures never arrive in two calls).
    virtual void Found(std::vector<FoundIcon>&& icons) = 0;
    // After each folder and each file, and before each icon of a file of several.
    virtual void Progress(const SearchProgress& progress) = 0;
};

// Walks the folder (and, asked to, every folder below it, one at a time as it goes: the walk
// never lists the tree before it starts), opens every file whose name's last three letters are
// one of the kinds, and with the Linux cursor kind every other Xcursor file (by its content;
// aliases beside their target left out), and reports its pictures. `stop` is looked at before every
// folder, file and icon. Unreadable folders and files are passed over. False when stopped.
bool RunExplorerSearch(const SearchRequest& request, const std::atomic<bool>& stop,
                       SearchSink& sink);

// The kinds of the ticked file-kind boxes, in box order ("ico", "dll", ..., and the eighth box
// kLinuxCursorKind); boxes beyond the eighth are ignored.
std::vector<std::string> KindsOfTicks(std::span<const bool> ticked);

}  // namespace glora
