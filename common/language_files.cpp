/*
 * Lists the files of a language folder and picks which of a language's folders that list shows.
 * Directory errors never throw: a folder that cannot be opened gives an empty list, and one that
 * fails partway gives the names read so far.
 */
#include "common/language_files.h"

#include <algorithm>
#include <system_error>

#include "common/lang_text.h"

namespace glora {

std::vector<std::string> LanguageFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return names;
    // The loop advances with `increment(ec)`, which sets `ec` rather than throwing, so an error
    // while stepping is checked at the top of the next pass and ends the listing.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code kindError;
        // A file whose kind cannot be read is left out; its error is kept apart so it does not
        // stop the listing.
        if (it->is_regular_file(kindError)) names.push_back(it->path().filename().string());
    }
    // The directory's own order differs between file systems; a sorted list reads the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path ListedLanguageFolder(const LanguageState& language) {
    for (const std::filesystem::path& folder : language.Folders) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    // An empty path when the language names no folder at all.
    return language.Folders.empty() ? std::filesystem::path() : language.Folders.front();
}

}  // namespace glora
