#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glora {

class AppPaths;
class LanguageCache;
class Settings;

// Every visible text of the suite comes by number from a language file: an INI file whose
// section "main" maps the decimal text number to the text. One number space serves all four
// programs.
inline constexpr int kFirstTextNumber = 1;
inline constexpr int kLastTextNumber = 339;
inline constexpr std::string_view kLangSection = "main";
// Texts are cut to this many characters.
inline constexpr std::size_t kLangTextMax = 254;

// The language choice of one program.
struct LanguageState {
    // File name (no folder) of the current language file.
    std::string LangFile = "english.lng";
    // Where language files are looked up, in order.
    std::vector<std::filesystem::path> Folders;

    // The language choice of the settings file, looked up in the program's language folders;
    // `unchosen` while the settings name none.
    static LanguageState Load(const Settings& settings, const AppPaths& paths,
                              std::string_view unchosen = "english.lng");

    // The current language file: `LangFile` in the first folder that holds it (in the first
    // folder when none does).
    std::filesystem::path FilePath() const;

    // The current file as last read, shared by copies of this state and safe to use from
    // several threads. It is read again when the language is switched or the file's size or
    // time changes.
    std::shared_ptr<LanguageCache> Cache = MakeLanguageCache();

  private:
    static std::shared_ptr<LanguageCache> MakeLanguageCache();
};

// Text `number` of the current language file, as UTF-8, cut to kLangTextMax characters. A
// missing folder, file or key gives the empty text. The file is read once and again when it
// changes, so a switch or an edited file shows at the next call.
std::string LangText(const LanguageState& state, int number);
// Text `number` put in `word` when the language file has it; else `word` keeps its default.
void TakeLangText(const LanguageState& state, int number, std::string& word);

// The locale of the current language file ("ru"), for the texts the toolkit draws itself: key
// "locale" of its section "language", else known from its name ("russian.lng" is "ru"); empty
// when neither tells.
std::string LanguageLocale(const LanguageState& state);

// Text `number` of the language file `file`. A file that is not valid UTF-8 is read as
// Windows-1251.
std::string LangTextFromFile(const std::filesystem::path& file, int number);

}  // namespace glora
