/*
 * Runs one search as a visitor of WalkSearchFolder. The walk asks Stopped, reports each listed
 * folder, asks Wants for each file, and calls Visit for those it accepts. ExplorerSearch keeps one
 * SearchProgress that grows across the run and is sent to the sink after each folder and each
 * file. The kinds and size start from the request and, when live options are present, are
 * refreshed from them at each Wants call.
 */
#include "explorer/model/explorer_search.h"

#include <algorithm>
#include <iterator>

#include "explorer/model/file_icons.h"
#include "explorer/model/icon_search.h"
#include "explorer/model/linux_cursor_files.h"
#include "explorer/model/search_walk.h"

namespace glora {
namespace {

class ExplorerSearch final : public SearchWalkVisitor {
  public:
    ExplorerSearch(const SearchRequest& request, const std::atomic<bool>& stop, SearchSink& sink)
        : m_request(request),
          m_stop(stop),
          m_sink(sink),
          m_kinds(request.kinds),
          m_size(request.size) {}

    bool Run() { return WalkSearchFolder(m_request.folder, m_request.subfolders, *this); }

    bool Stopped() const override { return m_stop.load(std::memory_order_relaxed); }
    void FolderListed(const std::filesystem::path&) override { ++m_progress.folders; }
    bool Wants(const std::filesystem::path& file) override {
        // Refreshing here lets a change made on the window's thread apply from the next file on.
        // SearchFile then reads m_size as it stood at this file's check.
        if (m_request.live) m_request.live->Read(m_kinds, m_size);
        return MatchesSearchKinds(file.filename().string(), m_kinds) ||
               (WantsLinuxCursors(m_kinds) && IsListedLinuxCursor(file));
    }
    void Visit(const std::filesystem::path& file) override { SearchFile(file); }
    void FolderDone(const std::filesystem::path&) override { m_sink.Progress(m_progress); }

  private:
    void SearchFile(const std::filesystem::path& file) {
        ++m_progress.files;
        m_progress.currentFile = file;
        std::vector<FoundIcon> icons;
        // The pre-increment gives each opened file its own serial, starting at 1.
        ListFileIcons(
            file, m_size, m_stop, ++m_fileSerial,
            [&](FoundIcon&& icon) { icons.push_back(std::move(icon)); },
            [&](int icon, int count) {
                m_progress.fileIcon = icon;
                m_progress.fileIcons = count;
                m_sink.Progress(m_progress);
            });
        // The per-file counters are reset so the next report does not show the finished file as
        // still being read. The file's pictures are collected first, then handed over in one Found
        // call, which is skipped when there are none.
        m_progress.fileIcon = m_progress.fileIcons = 0;
        m_progress.icons += icons.size();
        if (!icons.empty()) m_sink.Found(std::move(icons));
        m_sink.Progress(m_progress);
    }

    const SearchRequest& m_request;
    const std::atomic<bool>& m_stop;
    SearchSink& m_sink;
    SearchProgress m_progress;
    std::uint64_t m_fileSerial = 0;
    std::vector<std::string> m_kinds;  // as they are for the file in hand
    int m_size;
};

}  // namespace

bool RunExplorerSearch(const SearchRequest& request, const std::atomic<bool>& stop,
                       SearchSink& sink) {
    return ExplorerSearch(request, stop, sink).Run();
}

std::vector<std::string> KindsOfTicks(std::span<const bool> ticked) {
    constexpr std::size_t kNamed = std::size(kSearchKinds);
    std::vector<std::string> kinds;
    // The loop is capped at the named kinds plus one; the box right after the named ones maps to
    // kLinuxCursorKind. For example, ticks {true, false, true} give kSearchKinds[0] and
    // kSearchKinds[2].
    for (std::size_t i = 0; i < std::min(ticked.size(), kNamed + 1); ++i) {
        if (ticked[i]) kinds.emplace_back(i < kNamed ? kSearchKinds[i] : kLinuxCursorKind);
    }
    return kinds;
}

}  // namespace glora
