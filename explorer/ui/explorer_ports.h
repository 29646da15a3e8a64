#pragma once

#include "explorer/model/found_icon_commands.h"

namespace glora {

inline constexpr const char* kExplorerTitle = "Glyphtrawl";

// Starts a program detached, with its arguments as a list.
class QtProgramLauncher final : public ProgramLauncher {
  public:
    Status Start(const std::filesystem::path& program,
                 const std::vector<std::string>& arguments) override;
};

// The editor beside this program, in the build's editor folder, or on the search path.
std::filesystem::path FindSiblingProgram(const std::filesystem::path& appFolder, const char* name,
                                         const char* buildFolder);

}  // namespace glora
