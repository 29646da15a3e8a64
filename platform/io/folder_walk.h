#pragma once

#include <filesystem>
#include <functional>

namespace glora {

// What a walk callback wants next.
enum class WalkStep { kContinue, kStop };

// Called with the full path of each folder or file the walk reaches. The explorer lets its
// window events run here and answers kStop to end the walk.
using WalkCallback = std::function<WalkStep(const std::filesystem::path&)>;

// Every folder below `root`, depth-first in pre-order, each folder's subfolders in the order the
// file system lists them; `root` itself is not reported. A symbolic link to a folder is
// followed only when the folder it names lies inside `root` (a link to "/" in the tree must not
// walk the whole system), and no folder is entered twice (folders are told apart by device and
// inode), so a link back up the tree cannot loop. The system's own trees (/proc, /sys, /dev, and
// process or kernel file systems mounted anywhere) are never entered, not even from "/". Folders
// that cannot be read are skipped. Returns false when a callback stopped the walk.
bool CollectSubfolders(const std::filesystem::path& root, const WalkCallback& onFolder);

// The regular files directly inside `folder`, hidden ones included, in the order the file system
// lists them. A FIFO, socket or device (whatever its name) is never reported, nor a dangling
// link; a link to a regular file is. An unreadable folder, and one of the system's own trees
// (see above), report nothing. Returns false when the callback stopped the walk.
bool ListFolderFiles(const std::filesystem::path& folder, const WalkCallback& onFile);

// True for /proc, /sys, /dev, anything below them, and folders on process or kernel file systems
// wherever they are mounted: the walks never enter them.
bool IsSystemTree(const std::filesystem::path& folder);

}  // namespace glora
