#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// Starting other programs and handing files and addresses to the desktop. The programs reach the
// desktop only through this, so tests can answer it. Nothing goes through a shell: a program is
// a path and a list of arguments, an address is passed whole.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // Starts `program` (a full path) with `arguments`, detached from this process. A failure says
    // why, for the message that names the program: kNotFound when nothing is at that path (or
    // the path is empty), else why it could not be run or started.
    virtual Status StartProgram(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments) = 0;
    // Opens a local file (a help page) with the desktop's handler for its kind. True when a
    // handler took it.
    virtual bool OpenFile(const std::filesystem::path& file) = 0;
    // Opens an address ("https:", "mailto:") with the desktop's handler. True when one took it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Whether the desktop has a program for addresses of `scheme` ("mailto"), so that a command
    // that could not work is greyed rather than offered. True when that cannot be told.
    virtual bool HandlesScheme(const std::string& scheme) {
        (void)scheme;
        return true;
    }
};

}  // namespace glora
