#pragma once

#include "common/launcher.h"

namespace glora {

// The desktop's own launcher: programs start detached with an argument list (QProcess, no
// shell); files and addresses go to the desktop's handler (QDesktopServices).
class QtLauncher final : public Launcher {
  public:
    Status StartProgram(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments) override;
    bool OpenFile(const std::filesystem::path& file) override;
    bool OpenUrl(const std::string& url) override;
};

}  // namespace glora
