#include "common/user_store.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <system_error>
#include <vector>

#include "platform/io/app_paths.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"
#include "platform/io/profile.h"

namespace glora {
namespace {

// The store is a small text file; anything larger is not ours and reads as missing.
constexpr std::uint64_t kMaxStoreBytes = 16u << 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, kMaxStoreBytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

Status WriteText(const std::filesystem::path& path, const std::string& text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteFileAtomically(path, std::span<const std::uint8_t>(data, text.size()));
}

bool NeedsQuotes(std::string_view value) {
    if (value.empty()) return false;
    return IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"' ||
           value.front() == '\'';
}

}  // namespace

UserStore UserStore::ForUser(const char* xdgConfigHome, const char* home) {
    return UserStore(ConfigHome(xdgConfigHome, home) / kConfigFolderName / kFileName);
}

UserStore UserStore::ForCurrentUser() {
    return ForUser(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::optional<std::string> UserStore::ReadValue(std::string_view key, std::string_view name) const {
    std::string text;
    if (!ReadText(m_file, text)) return std::nullopt;
    return FindProfileValue(text, key, name);
}

Status UserStore::WriteValue(std::string_view key, std::string_view name,
                             std::string_view value) const {
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    if (NeedsQuotes(value)) return WriteIni(m_file, key, name, "\"" + std::string(value) + "\"");
    return WriteIni(m_file, key, name, value);
}

Status UserStore::DeleteValue(std::string_view key, std::string_view name) const {
    return DeleteIni(m_file, key, name);
}

std::string RemoveProfileValue(std::string_view text, std::string_view section,
                               std::string_view key) {
    std::string out;
    out.reserve(text.size());
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t next;
        if (end == std::string_view::npos) {
            end = next = text.size();
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            next = end + 2;
        } else {
            next = end + 1;
        }
        std::string_view body = Trim(text.substr(pos, end - pos));
        // A byte-order mark belongs to the first line's text, not to its name.
        if (pos == 0 && body.starts_with("\xEF\xBB\xBF")) body = Trim(body.substr(3));
        bool drop = false;
        if (!body.empty() && body.front() == '[') {
            const std::size_t close = body.find(']');
            inSection = EqualNoCase(
                Trim(body.substr(1, close == std::string_view::npos ? body.npos : close - 1)),
                section);
        } else if (inSection && !body.empty() && body.front() != ';') {
            const std::size_t eq = body.find('=');
            drop = eq != std::string_view::npos && EqualNoCase(Trim(body.substr(0, eq)), key);
        }
        if (!drop) out.append(text.substr(pos, next - pos));
        pos = next;
    }
    return out;
}

Status DeleteIni(const std::filesystem::path& path, std::string_view section,
                 std::string_view key) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Status::Ok();
    std::string text;
    if (!ReadText(path, text)) return Status::Error("cannot read " + path.string());
    std::string changed = RemoveProfileValue(text, section, key);
    if (changed == text) return Status::Ok();
    return WriteText(path, changed);
}

}  // namespace glora
