#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glora {

struct LanguageState;

// The file names of `folder` (regular files, or links to them), sorted by name; empty when the
// folder is missing.
std::vector<std::string> LanguageFileNames(const std::filesystem::path& folder);
// The folder whose files the language list shows: the first of the language's folders that
// exists (the first one when none does).
std::filesystem::path ListedLanguageFolder(const LanguageState& language);

}  // namespace glora
