#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace glora {

// What the folder tree and the file list show of one folder. Names are kept as the file system
// spells them (bytes, not necessarily UTF-8), so a name shown can always be opened again.

// The folders directly inside `folder` (links to folders too), sorted by name with ASCII
// letters compared without case. An unreadable folder has none.
std::vector<std::string> ListSubfolderNames(const std::filesystem::path& folder);

// The regular files directly inside `folder` whose names end in "." and one of `kinds` (any
// letter case), hidden names (a leading dot) left out: grouped by kind in the order of `kinds`,
// each group sorted as above; the Linux cursor kind takes Xcursor files by their content, aliases
// beside their target left out. FIFOs, devices, dangling links and folders are never listed,
// whatever their names.
std::vector<std::string> ListKindFiles(const std::filesystem::path& folder,
                                       std::span<const std::string> kinds);

// Orders names as the lists show them: ASCII letters without case, then by bytes.
bool NameBefore(const std::string& a, const std::string& b);

}  // namespace glora
