#include "common/lang_text.h"

#include <cstdint>

#include "common/settings.h"
#include "common/text_encoding.h"
#include "platform/io/app_paths.h"
#include "platform/io/file_bytes.h"
#include "platform/io/profile.h"

namespace glora {
namespace {

// A language file holds a few hundred short lines; a larger file is not one.
constexpr std::uint64_t kMaxLanguageFileBytes = 4u << 20;

}  // namespace

LanguageState LanguageState::Load(const Settings& settings, const AppPaths& paths) {
    LanguageState state;
    state.LangFile = settings.Language();
    state.Folders = paths.LanguageFolders();
    return state;
}

std::filesystem::path LanguageState::FilePath() const {
    return FindInFolders(Folders, LangFile);
}

std::string LangTextFromFile(const std::filesystem::path& file, int number) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(file, bytes, kMaxLanguageFileBytes)) return {};
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto value = FindProfileValue(text, kLangSection, std::to_string(number));
    if (!value) return {};
    // Section and key names are ASCII, which Windows-1251 keeps as is, so converting the value
    // alone gives what converting the whole file would.
    std::string utf8 = IsValidUtf8(text) ? std::move(*value) : Cp1251ToUtf8(*value);
    return std::string(CutUtf8(utf8, kLangTextMax));
}

std::string LanguageLocale(const LanguageState& state) {
    std::string locale = ReadIni(state.FilePath(), "language", "locale", "");
    if (!locale.empty()) return locale;
    static constexpr std::pair<std::string_view, std::string_view> kKnown[] = {
        {"english.lng", "en"}, {"russian.lng", "ru"}, {"german.lng", "de"}, {"french.lng", "fr"},
        {"spanish.lng", "es"}, {"italian.lng", "it"}, {"polish.lng", "pl"}, {"ukrainian.lng", "uk"},
    };
    std::string name = state.LangFile;
    for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const auto& [file, code] : kKnown)
        if (name == file) return std::string(code);
    return {};
}

std::string LangText(const LanguageState& state, int number) {
    return LangTextFromFile(state.FilePath(), number);
}

}  // namespace glora
