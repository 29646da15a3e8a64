#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// Starts `program` (a path) with `arguments`, detached: it is not this process's child, keeps
// running after this one ends, and no shell sees the arguments. Arguments and the program's path
// are passed as the bytes they are, so a file name that is not UTF-8 reaches the program whole.
// Fails, with the system's reason, when the program could not be run (missing, not executable,
// not a program); what it does after it started is its own affair.
Status StartDetached(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments);

}  // namespace glora
