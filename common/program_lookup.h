#pragma once

#include <filesystem>
#include <string_view>

namespace glora {

// True when `path` is a regular file (or a link to one) that this user may run.
bool IsRunnableFile(const std::filesystem::path& path);

// The program `name` in the first folder of `searchPath` (a PATH value: folders separated by
// ":") that holds it as a runnable file; empty when none does. Empty and relative entries are
// skipped: they stand for the current folder, and a program must not start whatever lies there.
std::filesystem::path FindOnSearchPath(std::string_view name, std::string_view searchPath);

// The sibling program `name`: in `ownFolder` (the running program's folder) first; then, for a
// program of the suite run from the build folder, where the build puts it (`ownFolder`/../editor
// for "pixwright", ../explorer, ../tierset, ../ani for the others); then on the search path.
// Empty when none holds it, or when `name` is not a plain file name.
std::filesystem::path FindSibling(std::string_view name, const std::filesystem::path& ownFolder,
                                  std::string_view searchPath);

}  // namespace glora
