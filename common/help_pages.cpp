/*
 * Locates the suite's help pages. The help folders follow the data folders, and the language comes
 * from the language file's name. The lookup tries that language in every folder before the
 * fallback.
 */
#include "common/help_pages.h"

#include <system_error>

#include "platform/io/app_paths.h"

namespace glora {

std::vector<std::filesystem::path> HelpFolders(const std::filesystem::path& appFolder) {
    std::vector<std::filesystem::path> folders;
    for (const auto& data : DataFolders(appFolder)) folders.push_back(data / kHelpFolderName);
    return folders;
}

std::string HelpLanguage(std::string_view langFile) {
    std::string_view stem = langFile;
    // The extension is stripped only when something stands before it, so ".lng" alone stays as it
    // is.
    if (constexpr std::string_view ext = ".lng";
        stem.size() > ext.size() && stem.substr(stem.size() - ext.size()) == ext)
        stem.remove_suffix(ext.size());
    // Empty names and names that would leave the language folder fall back, e.g. "../x.lng" gives
    // "english".
    if (stem.empty() || stem == "." || stem == ".." || stem.find('/') != std::string_view::npos)
        return std::string(kFallbackHelpLanguage);
    return std::string(stem);
}

std::filesystem::path FindHelpPage(std::string_view page, std::string_view langFile,
                                   const std::vector<std::filesystem::path>& helpFolders) {
    const std::string fileName = std::string(page) + ".html";
    const std::string language = HelpLanguage(langFile);
    for (const std::string& lang : {language, std::string(kFallbackHelpLanguage)}) {
        for (const auto& folder : helpFolders) {
            std::filesystem::path candidate = JoinName(folder / lang, fileName);
            std::error_code ec;
            // The error_code overload makes a missing or unreadable candidate count as absent
            // instead of throwing.
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return {};
}

}  // namespace glora
