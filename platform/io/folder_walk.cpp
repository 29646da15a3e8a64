#include "platform/io/folder_walk.h"

#include <dirent.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <cstdlib>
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

// The real path of an existing folder, or empty.
std::string RealPath(const std::filesystem::path& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return {};
    std::string out(real);
    std::free(real);
    return out;
}

bool IsInside(const std::string& path, const std::string& folder) {
    if (folder == "/") return true;
    return path.size() >= folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

// Process and kernel file systems: their files are views of the running system, some of which
// block or never end when read.
bool IsKernelFileSystem(const std::filesystem::path& folder) {
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEVPTS_SUPER_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case BPF_FS_MAGIC:
            return true;
        default:
            return false;
    }
}

bool IsSystemPath(const std::string& real) {
    return IsInside(real, "/proc") || IsInside(real, "/sys") || IsInside(real, "/dev");
}

struct Walk {
    std::string realRoot;
    std::set<FolderId> visited;
    const WalkCallback& onFolder;
};

// `real` is the folder's real path, so that what lies inside the tree, and inside the system's
// own trees, is known without asking the file system for each folder.
bool Collect(const std::filesystem::path& folder, const std::string& real, dev_t device,
             Walk& walk) {
    struct Sub {
        std::filesystem::path path;
        std::string real;
        dev_t device;
    };
    // The subfolders are gathered before descending, so no directory handle stays open across
    // the recursion or the callback.
    std::vector<Sub> subfolders;
    ForEachEntry(folder, [&](const char* name, unsigned char type) {
        if (type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) return true;
        std::filesystem::path path = folder / name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) return true;
        std::string subReal;
        if (S_ISLNK(st.st_mode)) {
            // A link is followed only into the tree given.
            if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
            subReal = RealPath(path);
            if (subReal.empty() || !IsInside(subReal, walk.realRoot)) return true;
        } else if (S_ISDIR(st.st_mode)) {
            subReal = real == "/" ? "/" + std::string(name) : real + '/' + name;
        } else {
            return true;
        }
        if (IsSystemPath(subReal)) return true;
        // A mount point: the file system below may be one of the system's own.
        if (st.st_dev != device && IsKernelFileSystem(path)) return true;
        if (!walk.visited.insert({st.st_dev, st.st_ino}).second) return true;
        subfolders.push_back({std::move(path), std::move(subReal), st.st_dev});
        return true;
    });
    for (const Sub& sub : subfolders) {
        if (walk.onFolder(sub.path) == WalkStep::kStop) return false;
        if (!Collect(sub.path, sub.real, sub.device, walk)) return false;
    }
    return true;
}

}  // namespace

bool IsSystemTree(const std::filesystem::path& folder) {
    const std::string real = RealPath(folder);
    return (!real.empty() && IsSystemPath(real)) || IsKernelFileSystem(folder);
}

bool CollectSubfolders(const std::filesystem::path& root, const WalkCallback& onFolder) {
    struct stat st;
    if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    if (IsSystemTree(root)) return true;
    Walk walk{RealPath(root), {}, onFolder};
    if (walk.realRoot.empty()) return true;
    walk.visited.insert({st.st_dev, st.st_ino});
    return Collect(root, walk.realRoot, st.st_dev, walk);
}

bool ListFolderFiles(const std::filesystem::path& folder, const WalkCallback& onFile) {
    if (IsSystemTree(folder)) return true;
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
