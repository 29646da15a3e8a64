#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glora {

// Where the suite finds its files: the `language` folder beside the executables or in the
// install's share folder, and the settings file "glora.ini" in the user's configuration folder
// (common/settings_folder.h), one for all the programs.

inline constexpr std::string_view kSettingsFileName = "glora.ini";
inline constexpr std::string_view kLanguageFolderName = "language";
// The suite's folder under the user's configuration folder.
inline constexpr std::string_view kConfigFolderName = "glyphoramont";

// The folder of the running executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path ExecutableFolder();

// True when files can be created in `folder`. Settings are replaced by renaming a new file over
// the old one, so the folder itself must be writable, not just the file.
bool IsWritableFolder(const std::filesystem::path& folder);

// $HOME, or the password database's home folder when HOME is not set.
std::string UserHomeFolder();

// The user's configuration folder: $XDG_CONFIG_HOME when it is set to an absolute path, else
// $HOME/.config. Either argument may be null (variable not set).
std::filesystem::path ConfigHome(const char* xdgConfigHome, const char* home);

// "glora.ini" in the application folder, or in configHome/glyphoramont when the application
// folder cannot be written: the layout of a suite kept whole in one folder (AppPaths::ForFolder).
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& appFolder,
                                         bool appFolderWritable,
                                         const std::filesystem::path& configHome);

// The suite's folder under the install prefix's share folder, fixed at build time.
std::filesystem::path InstalledDataFolder();
// The language folder of the installed suite (in InstalledDataFolder()).
std::filesystem::path InstalledLanguageFolder();

// The folders that may hold the suite's shared data (the `language` and `help` folders), in the
// order they are searched: the application folder itself (a build folder or an unpacked suite);
// the share folder of the install the program runs from, found from the program's own folder, so
// a package installed under another prefix than the build's finds its data (listed only when it
// exists); and InstalledDataFolder(). A folder is listed once.
std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& appFolder);

// `folder`, a separator and `name`, joined as text: a name holding "/" or starting with one stays
// below the folder instead of replacing it.
std::filesystem::path JoinName(const std::filesystem::path& folder, std::string_view name);

// The paths of one program. Built once at start-up from the running executable, or from a
// given folder (tests, tools).
class AppPaths {
  public:
    AppPaths(std::filesystem::path appFolder, std::filesystem::path settingsFile,
             std::vector<std::filesystem::path> languageFolders);

    // The paths of the running program, its settings file "glora.ini" in `settingsFolder`.
    static AppPaths ForRunningProgram(const std::filesystem::path& settingsFolder);
    // The paths for a suite kept whole in `appFolder` (its settings beside it while it can be
    // written), with the installed language folder.
    static AppPaths ForFolder(const std::filesystem::path& appFolder);

    const std::filesystem::path& ApplicationFolder() const { return m_appFolder; }
    const std::filesystem::path& SettingsFile() const { return m_settingsFile; }
    // Searched in order: the application folder's `language`, then the installed one.
    const std::vector<std::filesystem::path>& LanguageFolders() const { return m_languageFolders; }

    // The first language folder that exists (the one whose files a language menu lists); the
    // first one when none exists.
    std::filesystem::path LanguageFolder() const;
    // The language file `name` in the first folder that holds it; in the first folder when none
    // does (reading it then gives empty texts).
    std::filesystem::path LanguageFile(std::string_view name) const;

  private:
    std::filesystem::path m_appFolder;
    std::filesystem::path m_settingsFile;
    std::vector<std::filesystem::path> m_languageFolders;
};

// The file `name` in the first of `folders` that holds it as a regular file (or a link to one);
// in the first folder when none does.
std::filesystem::path FindInFolders(const std::vector<std::filesystem::path>& folders,
                                    std::string_view name);

}  // namespace glora
