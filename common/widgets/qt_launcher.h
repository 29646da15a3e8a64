#pragma once

#include <cstdint>
#include <string>

#include "common/launcher.h"

namespace glora {

// The desktop's own launcher: programs start detached with an argument list of bytes
// (StartDetached, no shell); files and addresses go to the desktop's handler (QDesktopServices).
class QtLauncher final : public Launcher {
  public:
    Status StartProgram(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments) override;
    bool OpenFile(const std::filesystem::path& file) override;
    bool OpenUrl(const std::string& url) override;
    // Asks the desktop (xdg-mime) for the default program of the scheme; the answer is kept a
    // few seconds, as menus ask each time they open.
    bool HandlesScheme(const std::string& scheme) override;

  private:
    struct Answer {
        std::string scheme;
        bool handled = true;
        std::int64_t askedAtMs = 0;
    };
    Answer m_lastAnswer;
};

}  // namespace glora
