#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/status.h"

namespace glora {

// The per-user store that stands in for the registry: one INI-style file whose sections are key
// paths (such as "Software\Norvask\Pixmora\Recent Files") and whose lines are the named values.
// Nothing is kept in memory; every call reads or rewrites the file, replaced atomically.
class UserStore {
  public:
    // "registry.ini" in the suite's folder of the user's configuration folder.
    static constexpr std::string_view kFileName = "registry.ini";

    explicit UserStore(std::filesystem::path file) : m_file(std::move(file)) {}
    // The store of the user the environment names ($XDG_CONFIG_HOME, else $HOME/.config); either
    // argument may be null.
    static UserStore ForUser(const char* xdgConfigHome, const char* home);
    static UserStore ForCurrentUser();

    const std::filesystem::path& File() const { return m_file; }

    // The value `name` of key `key`, uncut; nothing when the file, the key or the value is
    // missing or the file cannot be read.
    std::optional<std::string> ReadValue(std::string_view key, std::string_view name) const;
    // Creates the file and its folder on first use. A value with blanks at either end, or one
    // starting with a quote, is written quoted so that it reads back unchanged. Fails without
    // touching the file for a value holding a line break or NUL.
    Status WriteValue(std::string_view key, std::string_view name, std::string_view value) const;
    // Removes every line of `name` in the sections of `key`; a missing file or value is not an
    // error.
    Status DeleteValue(std::string_view key, std::string_view name) const;

  private:
    std::filesystem::path m_file;
};

}  // namespace glora
