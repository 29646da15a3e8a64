#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "common/version_option.h"
#include "platform/io/heap_tuning.h"

int main(int argc, char** argv) {
    glora::TuneHeapForImageWork();
    // The tool's manual is its man page; it has no help page.
    if (glora::AnswerVersionOption(argc, argv, "glora", std::cout, false)) return 0;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return glora::RunGlora(args, std::cout, std::cerr);
}
