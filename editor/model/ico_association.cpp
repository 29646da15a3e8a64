/*
 * Reads and writes the two files that associate icon files with the editor on the desktop. One is
 * the editor's desktop entry under the data home; the other is the default-application lists in
 * mimeapps.list under the config home. DesktopPaths resolves both folders from the environment.
 * EditorExecLine builds the quoted command that the writer puts into the entry and the checker
 * compares against. SetIcoAssociation edits the lists as text through the profile helpers and
 * writes each file atomically; IsIcoAssociated reads them back with the same list splitting.
 */
#include "editor/model/ico_association.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <system_error>
#include <vector>

#include "common/user_store.h"
#include "platform/io/app_paths.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"
#include "platform/io/profile.h"

namespace glora {
namespace {

// A file larger than 1 MiB fails to read. The check then answers not associated, and the setter
// reports an error.
constexpr std::uint64_t kMaxDesktopFileBytes = 1u << 20;
constexpr std::string_view kEntrySection = "Desktop Entry";

bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, kMaxDesktopFileBytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

Status WriteText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // A failure to create the folders is not reported here; the write that follows fails instead
    // and returns its status.
    std::filesystem::create_directories(path.parent_path(), ec);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteFileAtomically(path, std::span<const std::uint8_t>(data, text.size()));
}

// The desktop ids of a "a.desktop;b.desktop;" list, in order.
std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> ids;
    // Example: " a.desktop ;;b.desktop" gives {"a.desktop", "b.desktop"}, because blanks are
    // trimmed and empty items are dropped.
    while (!list.empty()) {
        const std::size_t semi = list.find(';');
        std::string_view id = list.substr(0, semi);
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        if (!id.empty()) ids.emplace_back(id);
        if (semi == std::string_view::npos) break;
        list.remove_prefix(semi + 1);
    }
    return ids;
}

std::string JoinList(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += id + ";";
    return out;
}

// Desktop entries split Exec on blanks and treat these characters specially unless quoted.
bool NeedsExecQuotes(std::string_view arg) {
    // An empty argument is quoted so that it survives as an argument at all.
    return arg.empty() || arg.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string_view::npos;
}

// One Exec argument: quoted with ", `, $ and \ escaped inside the quotes; a "%" doubled (field
// codes); then every "\" doubled again, as the entry's string values escape it.
std::string ExecArgument(std::string_view arg) {
    std::string quoted;
    const bool quote = NeedsExecQuotes(arg);
    if (quote) quoted += '"';
    for (char c : arg) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
        // Example: 50% contains no special character, so it stays unquoted and becomes 50%%.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    if (quote) quoted += '"';
    std::string out;
    for (char c : quoted) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string DesktopEntryText(const std::filesystem::path& appFolder) {
    std::string text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=Pixwright\n";
    text += "Comment=Edit Windows icons\n";
    text += "Exec=" + EditorExecLine(appFolder) + "\n";
    text += "MimeType=image/vnd.microsoft.icon;image/x-icon;\n";
    text += "Terminal=false\n";
    text += "Categories=Graphics;\n";
    return text;
}

}  // namespace

DesktopPaths DesktopPaths::ForUser(const char* xdgDataHome, const char* xdgConfigHome,
                                   const char* home) {
    DesktopPaths paths;
    std::filesystem::path data;
    // An unset or empty variable leaves `data` empty, which is not absolute, so the fallback is
    // used.
    if (xdgDataHome && *xdgDataHome) data = xdgDataHome;
    paths.dataHome =
        data.is_absolute() ? data : std::filesystem::path(home ? home : "") / ".local/share";
    paths.configHome = ConfigHome(xdgConfigHome, home);
    return paths;
}

DesktopPaths DesktopPaths::ForCurrentUser() {
    return ForUser(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"),
                   std::getenv("HOME"));
}

std::filesystem::path DesktopPaths::DesktopEntry() const {
    return dataHome / "applications" / kEditorDesktopId;
}

std::filesystem::path DesktopPaths::MimeAppsList() const {
    return configHome / "mimeapps.list";
}

std::string EditorExecLine(const std::filesystem::path& appFolder) {
    // %f is the field code through which the desktop passes one file to the command.
    return ExecArgument((appFolder / "pixwright").string()) + " %f";
}

bool IsIcoAssociated(const DesktopPaths& paths, const std::filesystem::path& appFolder) {
    std::string mimeApps;
    if (!ReadText(paths.MimeAppsList(), mimeApps)) return false;
    for (std::string_view type : kIcoMimeTypes) {
        const auto list = FindProfileValue(mimeApps, kDefaultAppsSection, type);
        // Both MIME types must list our entry first; a missing key, or another application in
        // front of ours, means not associated.
        if (!list) return false;
        const std::vector<std::string> ids = SplitList(*list);
        if (ids.empty() || ids.front() != kEditorDesktopId) return false;
    }
    std::string entry;
    if (!ReadText(paths.DesktopEntry(), entry)) return false;
    const auto exec = FindProfileValue(entry, kEntrySection, "Exec");
    // An entry written for another folder has a different Exec line and fails this exact
    // comparison.
    return exec && *exec == EditorExecLine(appFolder);
}

Status SetIcoAssociation(const DesktopPaths& paths, const std::filesystem::path& appFolder,
                         bool on) {
    Status entry = WriteText(paths.DesktopEntry(), DesktopEntryText(appFolder));
    // Only turning the association on stops at a failed entry write. Turning it off still removes
    // the defaults and reports the entry's failure at the end.
    if (on && !entry) return entry;

    std::string mimeApps;
    std::error_code ec;
    const bool exists = std::filesystem::exists(paths.MimeAppsList(), ec);
    if (exists && !ReadText(paths.MimeAppsList(), mimeApps)) {
        return Status::Error("cannot read " + paths.MimeAppsList().string());
    }
    // Without a list file there is nothing to remove, so turning the association off writes none.
    if (!exists && !on) return entry;
    std::string changed = mimeApps;
    for (std::string_view type : kIcoMimeTypes) {
        std::vector<std::string> ids;
        if (auto list = FindProfileValue(changed, kDefaultAppsSection, type))
            ids = SplitList(*list);
        // Erasing before inserting moves our id to the front without a duplicate. For example,
        // "a;pixwright.desktop;" becomes "pixwright.desktop;a;" when turning on and "a;" when
        // turning off.
        std::erase(ids, std::string(kEditorDesktopId));
        if (on) ids.insert(ids.begin(), std::string(kEditorDesktopId));
        // A list left empty is removed rather than written as an empty value.
        changed = ids.empty() ? RemoveProfileValue(changed, kDefaultAppsSection, type)
                              : SetProfileValue(changed, kDefaultAppsSection, type, JoinList(ids));
    }
    // An unchanged list is not rewritten.
    if (changed == mimeApps) return entry;
    Status list = WriteText(paths.MimeAppsList(), changed);
    // A failed list write takes priority; otherwise the entry's status is returned, which can
    // carry a failure when turning off.
    return list ? entry : list;
}

}  // namespace glora
