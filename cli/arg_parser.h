#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glora {

// The words of one command split into positional arguments and options. Options take a value,
// given as "--name VALUE" or "--name=VALUE"; "--" ends the options.
struct ParsedArgs {
    std::vector<std::string_view> positional;
    std::map<std::string, std::string, std::less<>> options;
    std::string error;  // set when the words do not fit; the command answers with usage

    std::optional<std::string_view> Option(std::string_view name) const {
        const auto it = options.find(name);
        if (it == options.end()) return std::nullopt;
        return it->second;
    }
};

// `valueOptions` are the option names the command knows ("--image", "-o").
ParsedArgs ParseArgs(std::span<const std::string_view> args,
                     std::span<const std::string_view> valueOptions);

// The whole word as a decimal integer in [min, max], or nothing.
std::optional<int> ParseInt(std::string_view word, int min, int max);

// Sizes such as "24,32,48", each from 1 to 256, or nothing.
std::optional<std::vector<int>> ParseSizeList(std::string_view text);

// A ColorCount from "2", "16", "256" or "true" (-1), or nothing.
std::optional<int> ParseDepth(std::string_view word);

}  // namespace glora
