/*
 * Works out where the suite's files live: the executable's folder, the settings file, and an
 * ordered list of data folders with duplicates removed. AppPaths bundles these. ForRunningProgram
 * places the settings in a given folder. ForFolder places them beside the application when it is
 * writable, else under the configuration home. Both take their language folders from DataFolders,
 * and LanguageFolder and LanguageFile search that list in order, falling back to its first entry.
 */
#include "platform/io/app_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#ifndef GLORA_INSTALLED_DATA_DIR
// Defaults used when the build does not define these paths.
#define GLORA_INSTALLED_DATA_DIR "/usr/local/share/glyphoramont"
#endif
// The data folder as seen from the folder of the installed programs.
#ifndef GLORA_BIN_TO_DATA_DIR
#define GLORA_BIN_TO_DATA_DIR "../share/glyphoramont"
#endif

namespace glora {

std::string UserHomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // sysconf returns -1 when no limit is set, and the buffer then falls back to 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with `found` null means no entry for this user; with no home found the result
    // is an empty string.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return {};
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // For example, a system without /proc ends here with an empty path.
    if (ec) return {};
    return exe.parent_path();
}

bool IsWritableFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
    // Creating a file needs both write and search permission on the folder.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path ConfigHome(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome) {
        std::filesystem::path xdg(xdgConfigHome);
        // For example, XDG_CONFIG_HOME="cfg" falls through to home/.config. A null home yields the
        // relative path ".config".
        if (xdg.is_absolute()) return xdg;  // relative values are to be ignored
    }
    return std::filesystem::path(home ? home : "") / ".config";
}

std::filesystem::path ChooseSettingsFile(const std::filesystem::path& appFolder,
                                         bool appFolderWritable,
                                         const std::filesystem::path& configHome) {
    // For example, a writable /opt/suite gives /opt/suite/glora.ini; otherwise the result is
    // configHome/glyphoramont/glora.ini.
    if (appFolderWritable) return appFolder / kSettingsFileName;
    return configHome / kConfigFolderName / kSettingsFileName;
}

std::filesystem::path InstalledDataFolder() {
    return GLORA_INSTALLED_DATA_DIR;
}

std::filesystem::path InstalledLanguageFolder() {
    return InstalledDataFolder() / kLanguageFolderName;
}

std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& appFolder) {
    std::vector<std::filesystem::path> folders{appFolder};
    auto add = [&folders](const std::filesystem::path& folder) {
        // Comparing normalised forms makes "a/b/../c" and "a/c" count as one folder. The folder is
        // stored as given, and appFolder is always first, even when empty.
        const std::filesystem::path normal = folder.lexically_normal();
        for (const auto& known : folders)
            if (known.lexically_normal() == normal) return;
        folders.push_back(folder);
    };
    std::error_code ec;
    if (!appFolder.empty()) {
        const std::filesystem::path besideInstall =
            (appFolder / GLORA_BIN_TO_DATA_DIR).lexically_normal();
        if (std::filesystem::is_directory(besideInstall, ec)) add(besideInstall);
    }
    add(InstalledDataFolder());
    return folders;
}

std::filesystem::path JoinName(const std::filesystem::path& folder, std::string_view name) {
    std::string joined = folder.string();
    // A separator is added only when missing, and an empty folder yields the name alone. Folder
    // "/data" with name "/x" gives "/data//x", where operator/ would give "/x".
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined.append(name);
    return joined;
}

std::filesystem::path FindInFolders(const std::vector<std::filesystem::path>& folders,
                                    std::string_view name) {
    for (const auto& folder : folders) {
        std::filesystem::path candidate = JoinName(folder, name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // With no folders at all, the bare name is returned.
    return folders.empty() ? std::filesystem::path(name) : JoinName(folders.front(), name);
}

AppPaths::AppPaths(std::filesystem::path appFolder, std::filesystem::path settingsFile,
                   std::vector<std::filesystem::path> languageFolders)
    : m_appFolder(std::move(appFolder)),
      m_settingsFile(std::move(settingsFile)),
      m_languageFolders(std::move(languageFolders)) {}

namespace {

std::vector<std::filesystem::path> LanguageFoldersOf(const std::filesystem::path& appFolder) {
    std::vector<std::filesystem::path> languages;
    // The language folders follow DataFolders' order, one `language` subfolder per data folder.
    for (const auto& folder : DataFolders(appFolder))
        languages.push_back(folder / kLanguageFolderName);
    return languages;
}

}  // namespace

AppPaths AppPaths::ForRunningProgram(const std::filesystem::path& settingsFolder) {
    const std::filesystem::path appFolder = ExecutableFolder();
    return AppPaths(appFolder, settingsFolder / kSettingsFileName, LanguageFoldersOf(appFolder));
}

AppPaths AppPaths::ForFolder(const std::filesystem::path& appFolder) {
    const std::string home = UserHomeFolder();
    std::filesystem::path settings =
        ChooseSettingsFile(appFolder, IsWritableFolder(appFolder),
                           ConfigHome(std::getenv("XDG_CONFIG_HOME"), home.c_str()));
    return AppPaths(appFolder, std::move(settings), LanguageFoldersOf(appFolder));
}

std::filesystem::path AppPaths::LanguageFolder() const {
    for (const auto& folder : m_languageFolders) {
        std::error_code ec;
        // Errors are reported through `ec`, so a folder that cannot be examined counts as missing.
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    return m_languageFolders.empty() ? std::filesystem::path() : m_languageFolders.front();
}

std::filesystem::path AppPaths::LanguageFile(std::string_view name) const {
    return FindInFolders(m_languageFolders, name);
}

}  // namespace glora
