#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glora {

// The suite's help: one HTML page per program and an index page, in one folder per language
// named after the language file ("english.lng" has its pages in help/english/).
inline constexpr std::string_view kHelpFolderName = "help";
inline constexpr std::string_view kHelpIndexPage = "index";
// The language whose pages stand in for a language without its own.
inline constexpr std::string_view kFallbackHelpLanguage = "english";

// The help folders of a program living in `appFolder`: the `help` folder of each data folder
// (platform/io/app_paths.h), in the same order.
std::vector<std::filesystem::path> HelpFolders(const std::filesystem::path& appFolder);

// The help language of a language file: its name without the ".lng" extension. A name that is
// not a plain file name gives the fallback language.
std::string HelpLanguage(std::string_view langFile);

// The page `page` (".html" is added) in the language of `langFile`, from the first help folder
// that holds it; failing that, the fallback language's page the same way; empty when no folder
// holds either.
std::filesystem::path FindHelpPage(std::string_view page, std::string_view langFile,
                                   const std::vector<std::filesystem::path>& helpFolders);

}  // namespace glora
