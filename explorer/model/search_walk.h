#pragma once

#include <filesystem>

namespace glora {

// What a search walk asks of the search that takes its files.
class SearchWalkVisitor {
  public:
    virtual ~SearchWalkVisitor() = default;
    // Looked at before every folder and file: true ends the walk.
    virtual bool Stopped() const = 0;
    // A folder's files were listed (none of them opened yet).
    virtual void FolderListed(const std::filesystem::path& /*folder*/) {}
    // Whether to open `file`, asked just before it would be: the kinds may change during a walk.
    virtual bool Wants(const std::filesystem::path& file) = 0;
    virtual void Visit(const std::filesystem::path& file) = 0;
    // Every wanted file of the folder was visited.
    virtual void FolderDone(const std::filesystem::path& /*folder*/) {}
    // Whether to search a folder below the one given (an extraction leaves out its own output).
    virtual bool Enters(const std::filesystem::path& /*folder*/) { return true; }
};

// The search's one folder walk: the folder's regular files (each folder's files are listed
// before any is opened, so files a search writes into the folder it searches are never read
// back), then, when `subfolders`, every folder below it one at a time as it goes (never the
// whole tree listed first; see CollectSubfolders for links and the system's own trees).
// False when stopped.
bool WalkSearchFolder(const std::filesystem::path& folder, bool subfolders,
                      SearchWalkVisitor& visitor);

}  // namespace glora
