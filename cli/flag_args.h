#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glora {

// Options that take no value ("--json", "--native") are taken out of a command's words before
// ParseArgs sees them, since ParseArgs knows only options with a value. Words after "--" are
// left alone. `found` receives the flags present.
std::vector<std::string_view> TakeFlags(std::span<const std::string_view> args,
                                        std::span<const std::string_view> flagNames,
                                        std::set<std::string, std::less<>>& found);

}  // namespace glora
