/*
 * Splits a command's words into the listed valueless flags, which go into `found` (a repeated flag
 * is kept once), and every other word in its order; after the first "--" no word counts as a flag.
 */
#include "cli/flag_args.h"

#include <algorithm>

namespace glora {

std::vector<std::string_view> TakeFlags(std::span<const std::string_view> args,
                                        std::span<const std::string_view> flagNames,
                                        std::set<std::string, std::less<>>& found) {
    std::vector<std::string_view> rest;
    bool optionsEnded = false;
    for (const std::string_view word : args) {
        // The "--" itself fails the next test and is kept in the result, so ParseArgs still sees
        // where options end.
        if (!optionsEnded && word == "--") optionsEnded = true;
        if (!optionsEnded &&
            std::find(flagNames.begin(), flagNames.end(), word) != flagNames.end()) {
            found.emplace(word);
            continue;
        }
        rest.push_back(word);
    }
    return rest;
}

}  // namespace glora
