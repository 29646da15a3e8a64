/*
 * Reads and writes the programs' settings as keys of one section of the settings file, through
 * ReadIni and WriteIni. Nothing is cached: each getter reads the file again, and each setter
 * writes at once, creating the folder when needed. Check states are read leniently as numbers that
 * round to 0 or 1, and a getter's "Or" form keeps the caller's current value when the stored one
 * is missing or unreadable.
 */
#include "common/settings.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/io/app_paths.h"
#include "platform/io/profile.h"

namespace glora {
namespace {

// The key names as they stand in the settings file.
constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kShowTipsKey = "showtips";
constexpr std::string_view kSubfoldersKey = "subfld";
constexpr std::string_view kLinuxCursorsKey = "ffxcur";

// Only spaces and tabs are trimmed.
std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

const char* Flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

// Examples: " 1 " gives true, "0.4" and "0.5" give false, "-0.4" gives false, "1.5" rounds to 2
// and "-1" stays -1, both giving no value, as do "", "yes" and "1x".
std::optional<bool> ParseCheckState(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    // The sign is taken off here so the check below sees a digit or point, and a second sign is
    // refused.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits or a decimal point must come first: no "inf", "nan" or a second sign.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Trailing characters fail the parse: "1x" gives no value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const double rounded = std::nearbyint(negative ? -value : value);  // halves to even
    if (rounded == 0) return false;
    if (rounded == 1) return true;
    return std::nullopt;
}

// Index 3 gives the key "ff3".
std::string FileKindKey(int index) {
    return "ff" + std::to_string(index);
}

Settings Settings::ForApp(const AppPaths& paths) {
    return Settings(paths.SettingsFile());
}

std::string Settings::Read(std::string_view key, std::string_view defaultValue) const {
    return ReadIni(m_file, kSection, key, defaultValue);
}

// Returns WriteIni's status; a folder that could not be created shows up as its failure.
Status Settings::Write(std::string_view key, std::string_view value) const {
    std::error_code ec;
    const std::filesystem::path folder = m_file.parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder, ec))
        std::filesystem::create_directories(folder, ec);  // WriteIni reports what still fails
    return WriteIni(m_file, kSection, key, value);
}

std::string Settings::Language() const {
    return LanguageOr(kDefaultLanguage);
}

std::string Settings::LanguageOr(std::string_view unchosen) const {
    // An empty stored name counts as none, so the unchosen language is used.
    std::string name = Read(kLanguageKey);
    return name.empty() ? std::string(unchosen) : name;
}

Status Settings::SetLanguage(std::string_view fileName) const {
    return Write(kLanguageKey, fileName);
}

bool Settings::ShowTips() const {
    // Compared exactly, without ParseCheckState, so only the text "1" turns tips on.
    return Read(kShowTipsKey) == "1";
}

Status Settings::SetShowTips(bool show) const {
    return Write(kShowTipsKey, Flag(show));
}

std::optional<bool> Settings::FileKind(int index) const {
    // An index outside the kinds is never read, so FileKindOr gives back the caller's value.
    if (index < 0 || index >= kFileKindCount) return std::nullopt;
    return ParseCheckState(Read(FileKindKey(index)));
}

bool Settings::FileKindOr(int index, bool current) const {
    return FileKind(index).value_or(current);
}

Status Settings::SetFileKind(int index, bool ticked) const {
    // An index outside the kinds writes nothing and fails.
    if (index < 0 || index >= kFileKindCount) return Status::Error("no such file kind");
    return Write(FileKindKey(index), Flag(ticked));
}

std::optional<bool> Settings::LinuxCursors() const {
    return ParseCheckState(Read(kLinuxCursorsKey));
}

bool Settings::LinuxCursorsOr(bool current) const {
    // A missing or unreadable value keeps the caller's current tick.
    return LinuxCursors().value_or(current);
}

Status Settings::SetLinuxCursors(bool ticked) const {
    return Write(kLinuxCursorsKey, Flag(ticked));
}

std::optional<bool> Settings::Subfolders() const {
    return ParseCheckState(Read(kSubfoldersKey));
}

bool Settings::SubfoldersOr(bool current) const {
    return Subfolders().value_or(current);
}

Status Settings::SetSubfolders(bool on) const {
    return Write(kSubfoldersKey, Flag(on));
}

}  // namespace glora
