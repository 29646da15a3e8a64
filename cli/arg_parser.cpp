/*
 * Splits a command's words into positional arguments and named options that each take a value, and
 * parses the numbers, sizes and colour depths those values carry. ParseArgs walks the words left
 * to right and stops at the first word that does not fit, leaving the reason in error; the caller
 * checks error before reading positional or options. ParseInt is the base the other number parsers
 * build on: the whole word must be a decimal integer inside the given range.
 */
#include "cli/arg_parser.h"

#include <algorithm>
#include <charconv>

#include "codec/image_format.h"

namespace glora {

ParsedArgs ParseArgs(std::span<const std::string_view> args,
                     std::span<const std::string_view> valueOptions) {
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // A lone "-" is positional, as is every word after "--"; any other word starting with '-'
        // is an option, so "-5" is read as an unknown option name.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            parsed.positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = word;
        std::optional<std::string_view> value;
        // Split at the first '=': "--interval=50" gives name "--interval" and value "50", and
        // "--x=a=b" gives value "a=b".
        if (const auto eq = word.find('='); eq != std::string_view::npos) {
            name = word.substr(0, eq);
            value = word.substr(eq + 1);
        }
        if (std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end()) {
            parsed.error = "unknown option '" + std::string(name) + "'";
            return parsed;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                parsed.error = "option '" + std::string(name) + "' needs a value";
                return parsed;
            }
            // The next word is taken as the value even when it starts with '-': "--interval
            // --rates" sets the interval to "--rates".
            value = args[++i];
        }
        // emplace does not replace an existing name, so a second use of an option is an error
        // rather than an override.
        if (!parsed.options.emplace(std::string(name), std::string(*value)).second) {
            parsed.error = "option '" + std::string(name) + "' given twice";
            return parsed;
        }
    }
    return parsed;
}

std::optional<int> ParseInt(std::string_view word, int min, int max) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // ptr != end rejects trailing text such as "12ms"; from_chars takes no leading '+' or spaces,
    // and a value outside int reports an error code. With min 1, "0" fails.
    if (word.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseDepth(std::string_view word) {
    if (word == "2") return kColorCountMono;
    if (word == "16") return kColorCount16;
    if (word == "256") return kColorCount256;
    if (word == "true") return kColorCountTrue;
    return std::nullopt;
}

std::optional<std::vector<int>> ParseSizeList(std::string_view text) {
    std::vector<int> sizes;
    // A trailing comma is accepted: "24," gives {24}, because the text after it is empty and ends
    // the loop; "24,,32" fails on the empty entry.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto size = ParseInt(text.substr(0, comma), 1, 256);
        if (!size) return std::nullopt;
        sizes.push_back(*size);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    // Reached only when the text itself was empty.
    if (sizes.empty()) return std::nullopt;
    return sizes;
}

}  // namespace glora
