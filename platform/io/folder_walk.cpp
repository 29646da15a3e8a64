#include "platform/io/folder_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace glora {
namespace {

using FolderId = std::pair<dev_t, ino_t>;

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Calls visit(name, d_type) for each entry but . and ..; visit answers false to stop. False when
// the folder cannot be opened.
template <typename Visit>
bool ForEachEntry(const std::filesystem::path& folder, Visit&& visit) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    while (const dirent* entry = readdir(dir)) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        if (!visit(entry->d_name, entry->d_type)) break;
    }
    closedir(dir);
    return true;
}

bool Collect(const std::filesystem::path& folder, std::set<FolderId>& visited,
             const WalkCallback& onFolder) {
    // The subfolders are gathered before descending, so no directory handle stays open across
    // the recursion or the callback.
    std::vector<std::filesystem::path> subfolders;
    ForEachEntry(folder, [&](const char* name, unsigned char type) {
        if (type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) return true;
        std::filesystem::path path = folder / name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
        if (!visited.insert({st.st_dev, st.st_ino}).second) return true;
        subfolders.push_back(std::move(path));
        return true;
    });
    for (const auto& sub : subfolders) {
        if (onFolder(sub) == WalkStep::kStop) return false;
        if (!Collect(sub, visited, onFolder)) return false;
    }
    return true;
}

}  // namespace

bool CollectSubfolders(const std::filesystem::path& root, const WalkCallback& onFolder) {
    std::set<FolderId> visited;
    struct stat st;
    if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    visited.insert({st.st_dev, st.st_ino});
    return Collect(root, visited, onFolder);
}

bool ListFolderFiles(const std::filesystem::path& folder, const WalkCallback& onFile) {
    std::vector<std::filesystem::path> files;
    ForEachEntry(folder, [&](const char* name, unsigned char type) {
        if (type == DT_DIR || type == DT_FIFO || type == DT_SOCK || type == DT_CHR ||
            type == DT_BLK)
            return true;
        std::filesystem::path path = folder / name;
        if (type != DT_REG) {
            struct stat st;
            if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
        }
        files.push_back(std::move(path));
        return true;
    });
    for (const auto& file : files) {
        if (onFile(file) == WalkStep::kStop) return false;
    }
    return true;
}

}  // namespace glora
