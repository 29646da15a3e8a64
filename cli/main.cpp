#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_table.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return glora::RunGlora(args, std::cout, std::cerr);
}
