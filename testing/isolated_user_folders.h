#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace glora::test {

// For a test program's whole run: the user's configuration, data and cache folders in a fresh
// temporary folder, so that no test reads or writes the settings, store or palette of the user
// running it, and the desktop's language pinned to English, so that a program left to follow the
// desktop shows the texts the tests expect. Removed with everything in it at the end.
class IsolatedUserFolders {
  public:
    IsolatedUserFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glora-user-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ::abort();
        m_root = pattern;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const std::filesystem::path folder = m_root / name;
            std::filesystem::create_directory(folder);
            ::setenv(name, folder.c_str(), 1);
        }
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", "C.UTF-8", 1);
    }
    ~IsolatedUserFolders() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    IsolatedUserFolders(const IsolatedUserFolders&) = delete;
    IsolatedUserFolders& operator=(const IsolatedUserFolders&) = delete;

  private:
    std::filesystem::path m_root;
};

}  // namespace glora::test
