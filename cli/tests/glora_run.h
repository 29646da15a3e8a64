#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"

namespace glora {

// What one run of the tool printed and answered.
struct GloraRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs `glora WORDS...` in process.
inline GloraRun Glora(std::vector<std::string> words) {
    std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out, err;
    GloraRun r;
    r.code = RunGlora(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace glora
