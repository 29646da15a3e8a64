/*
 * Keeps per-user values in an INI file instead of the registry. The factory functions place the
 * file in the user's settings folder. A read loads the whole file and looks up one value, while
 * writes and deletions go through the shared INI helpers. Only the path is held, so every call
 * works on the file as it is on disk.
 */
#include "common/user_store.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "common/settings_folder.h"
#include "platform/io/file_bytes.h"
#include "platform/io/profile.h"

namespace glora {
namespace {

// The store is a small text file; anything larger is not ours and reads as missing.
constexpr std::uint64_t kMaxStoreBytes = 16u << 20;

// These are the blanks that decide whether a value's ends need quoting; the newline is not among
// them.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::vector<std::uint8_t> bytes;
    // Any failure of ReadFileBytes, including a file over the size cap, ends the read here, and
    // ReadValue then answers nothing.
    if (!ReadFileBytes(path, bytes, kMaxStoreBytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool NeedsQuotes(std::string_view value) {
    // An empty value is written bare.
    if (value.empty()) return false;
    // Blanks at either end or a leading quote would not read back as written, so such values are
    // wrapped: " a" is stored as "\" a\"".
    return IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"' ||
           value.front() == '\'';
}

}  // namespace

UserStore UserStore::ForUser(const char* xdgConfigHome, const char* home) {
    return UserStore(SettingsFolder(xdgConfigHome, home) / kFileName);
}

UserStore UserStore::ForCurrentUser() {
    return UserStore(SettingsFolder() / kFileName);
}

std::optional<std::string> UserStore::ReadValue(std::string_view key, std::string_view name) const {
    std::string text;
    if (!ReadText(m_file, text)) return std::nullopt;
    return FindProfileValue(text, key, name);
}

Status UserStore::WriteValue(std::string_view key, std::string_view name,
                             std::string_view value) const {
    std::error_code ec;
    // A failure to create the folder is not reported on its own; the write that follows returns
    // the status.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    if (NeedsQuotes(value)) return WriteIni(m_file, key, name, "\"" + std::string(value) + "\"");
    return WriteIni(m_file, key, name, value);
}

Status UserStore::DeleteValue(std::string_view key, std::string_view name) const {
    return DeleteIni(m_file, key, name);
}

}  // namespace glora
