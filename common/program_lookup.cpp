/*
 * Finds the programs of the suite as runnable files: beside the running program, in the build's
 * folder for that program, or along a PATH-style list. Every lookup refuses a name that could
 * leave its folder.
 */
#include "common/program_lookup.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include "platform/io/app_paths.h"

namespace glora {
namespace {

// The build folder of each program of the suite, below the build's top folder.
constexpr std::pair<std::string_view, std::string_view> kBuildFolders[] = {
    {"pixwright", "editor"},
    {"glyphtrawl", "explorer"},
    {"tierpack", "tierset"},
    {"reelpack", "ani"}};

// A name with a slash, or "." or "..", could reach another folder, so it is refused.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

bool IsRunnableFile(const std::filesystem::path& path) {
    std::error_code ec;
    // `access` asks whether this process's real user may execute the file; a file that is not
    // regular fails first.
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::filesystem::path FindOnSearchPath(std::string_view name, std::string_view searchPath) {
    if (!IsPlainName(name)) return {};
    // Splits at each ":" in turn; the text after the last colon is tried before the loop returns
    // empty. "/usr/bin::bin" tries only "/usr/bin".
    while (true) {
        const std::size_t colon = searchPath.find(':');
        const std::filesystem::path folder(searchPath.substr(0, colon));
        if (folder.is_absolute()) {
            std::filesystem::path candidate = JoinName(folder, name);
            if (IsRunnableFile(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) return {};
        searchPath.remove_prefix(colon + 1);
    }
}

std::filesystem::path FindSibling(std::string_view name, const std::filesystem::path& ownFolder,
                                  std::string_view searchPath) {
    if (!IsPlainName(name)) return {};
    if (!ownFolder.empty()) {
        std::filesystem::path beside = JoinName(ownFolder, name);
        if (IsRunnableFile(beside)) return beside;
        // Run from "/build/editor", "glyphtrawl" is looked for in "/build/explorer".
        for (const auto& [program, folder] : kBuildFolders) {
            if (program != name) continue;
            std::filesystem::path built = JoinName(ownFolder.parent_path() / folder, name);
            if (IsRunnableFile(built)) return built;
        }
    }
    // Reached as well when `ownFolder` is empty, so an unknown own folder still finds programs on
    // the search path.
    return FindOnSearchPath(name, searchPath);
}

}  // namespace glora
