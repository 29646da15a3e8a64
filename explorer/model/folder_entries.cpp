/*
 * Reads one folder's subfolders and matching files for the explorer's tree and list, and sorts
 * both with NameBefore. Matching works on raw bytes with ASCII-only case folding, so names that
 * are not UTF-8 still compare and match.
 */
#include "explorer/model/folder_entries.h"

#include <algorithm>

#include "explorer/model/linux_cursor_files.h"
#include "platform/io/folder_walk.h"

namespace glora {
namespace {

unsigned char AsciiLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool EndsWithKind(const std::string& name, const std::string& kind) {
    // The name must hold at least the dot and the ending; "a.ICO" against "ico" puts the dot at
    // index 1 and matches.
    if (name.size() < kind.size() + 1) return false;
    const std::size_t dot = name.size() - kind.size() - 1;
    if (name[dot] != '.') return false;
    for (std::size_t i = 0; i < kind.size(); ++i) {
        if (AsciiLower(static_cast<unsigned char>(name[dot + 1 + i])) !=
            AsciiLower(static_cast<unsigned char>(kind[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool NameBefore(const std::string& a, const std::string& b) {
    const auto lowerBefore = [](char x, char y) {
        return AsciiLower(static_cast<unsigned char>(x)) <
               AsciiLower(static_cast<unsigned char>(y));
    };
    // Case-blind order decides first. Only names equal without case fall to byte order, so "Abc"
    // sorts before "abc" ('A' is 65, 'a' 97) and distinct names never tie.
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerBefore)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerBefore)) {
        return false;
    }
    return a < b;
}

std::vector<std::string> ListSubfolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // The walk stops at the first iteration error and keeps what it found so far; a type error on
    // one entry just skips that entry.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), NameBefore);
    return names;
}

std::vector<std::string> ListKindFiles(const std::filesystem::path& folder,
                                       std::span<const std::string> kinds) {
    std::vector<std::vector<std::string>> groups(kinds.size());
    ListFolderFiles(folder, [&](const std::filesystem::path& file) {
        std::string name = file.filename().string();
        // Hidden names are skipped before any kind is tried.
        if (name.empty() || name[0] == '.') return WalkStep::kContinue;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            // Each file joins only the first kind it matches; the Linux cursor kind is decided by
            // IsListedLinuxCursor on the file rather than by its ending.
            if (kinds[k] == kLinuxCursorKind ? IsListedLinuxCursor(file)
                                             : EndsWithKind(name, kinds[k])) {
                groups[k].push_back(std::move(name));
                break;
            }
        }
        return WalkStep::kContinue;
    });
    std::vector<std::string> names;
    for (std::vector<std::string>& group : groups) {
        std::sort(group.begin(), group.end(), NameBefore);
        names.insert(names.end(), group.begin(), group.end());
    }
    return names;
}

}  // namespace glora
