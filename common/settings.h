#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/status.h"

namespace glora {

class AppPaths;

// The suite's shared settings file "glora.ini", section "main". Nothing is kept in memory:
// every accessor reads the file and every setter writes one key, so programs running side by
// side see each other's writes and the last writer of a key wins. A missing or unreadable file
// reads as a file with every key empty.
class Settings {
  public:
    static constexpr std::string_view kSection = "main";
    static constexpr std::string_view kDefaultLanguage = "english.lng";
    // The explorer's file kinds, check box `chkType` items 0 to 6.
    static constexpr int kFileKindCount = 7;
    static constexpr std::string_view kFileKindPatterns[kFileKindCount] = {
        "*.ICO", "*.DLL", "*.OCX", "*.CUR", "*.EXE", "*.ANI", "*.ICL"};
    // States the explorer's check boxes have before the settings are applied.
    static constexpr bool kFileKindDesignState = true;
    static constexpr bool kSubfoldersDesignState = false;

    explicit Settings(std::filesystem::path file) : m_file(std::move(file)) {}
    static Settings ForApp(const AppPaths& paths);

    const std::filesystem::path& File() const { return m_file; }

    // `language`: the language file name; "english.lng" when empty or missing.
    std::string Language() const;
    // `language`, or `unchosen` while the user has chosen none.
    std::string LanguageOr(std::string_view unchosen) const;
    Status SetLanguage(std::string_view fileName) const;

    // `showtips`: true only for "1" (show the tips window when the explorer starts).
    bool ShowTips() const;
    Status SetShowTips(bool show) const;

    // `ff0` to `ff6`: the stored state of file-kind check box `index`, or nothing when the value
    // is not a number (or not a check-box state), in which case the box keeps its state.
    std::optional<bool> FileKind(int index) const;
    // The state the check box ends up in when it had `current` before.
    bool FileKindOr(int index, bool current = kFileKindDesignState) const;
    Status SetFileKind(int index, bool ticked) const;

    // `ffxcur`: the explorer's Linux cursor box (a kind found by content, beside the seven),
    // read like the file kinds.
    std::optional<bool> LinuxCursors() const;
    bool LinuxCursorsOr(bool current = kFileKindDesignState) const;
    Status SetLinuxCursors(bool ticked) const;

    // `subfld`: search in subfolders, read like the file kinds.
    std::optional<bool> Subfolders() const;
    bool SubfoldersOr(bool current = kSubfoldersDesignState) const;
    Status SetSubfolders(bool on) const;

    // Any key of section "main" (the 254-character cut applies).
    std::string Read(std::string_view key, std::string_view defaultValue = {}) const;
    // Writes one key, creating the settings file (and its folder, when it lives in the user's
    // configuration folder) on first use.
    Status Write(std::string_view key, std::string_view value) const;

  private:
    std::filesystem::path m_file;
};

// A check-box value as the explorer reads it back: the text is converted to a number (blanks
// around it, a sign, a fraction and an exponent allowed; rounded half to even); 0 is clear and 1
// ticked. Anything else leaves the box as it was.
std::optional<bool> ParseCheckState(std::string_view text);

// The settings key of file-kind check box `index` ("ff0" to "ff6").
std::string FileKindKey(int index);

}  // namespace glora
