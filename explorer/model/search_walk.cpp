/*
 * Walks one folder, and optionally the folders below it, handing the visitor each file it wants.
 * Each folder's files are all collected before any is visited. Stopped is checked while listing,
 * before and between files, and before each subfolder; once it is true the walk ends and answers
 * false.
 */
#include "explorer/model/search_walk.h"

#include <vector>

#include "platform/io/folder_walk.h"

namespace glora {
namespace {

bool SearchOneFolder(const std::filesystem::path& folder, SearchWalkVisitor& visitor) {
    if (visitor.Stopped()) return false;
    std::vector<std::filesystem::path> files;
    // A false from ListFolderFiles ends the whole walk, and FolderListed is not called for that
    // folder.
    if (!ListFolderFiles(folder, [&](const std::filesystem::path& file) {
            files.push_back(file);
            return visitor.Stopped() ? WalkStep::kStop : WalkStep::kContinue;
        })) {
        return false;
    }
    visitor.FolderListed(folder);
    for (const std::filesystem::path& file : files) {
        if (visitor.Stopped()) return false;
        if (visitor.Wants(file)) visitor.Visit(file);
    }
    if (visitor.Stopped()) return false;
    visitor.FolderDone(folder);
    return true;
}

}  // namespace

bool WalkSearchFolder(const std::filesystem::path& folder, bool subfolders,
                      SearchWalkVisitor& visitor) {
    if (!SearchOneFolder(folder, visitor)) return false;
    if (!subfolders) return true;
    // The walk's result is CollectSubfolders' own. A subfolder that Enters refuses is skipped, but
    // the walk goes on.
    return CollectSubfolders(folder, [&](const std::filesystem::path& below) {
        if (visitor.Stopped()) return WalkStep::kStop;
        if (!visitor.Enters(below)) return WalkStep::kContinue;
        return SearchOneFolder(below, visitor) ? WalkStep::kContinue : WalkStep::kStop;
    });
}

}  // namespace glora
