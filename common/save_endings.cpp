/*
 * Compares a file name's ending, in lower case, with the endings a save dialog writes, and joins
 * those endings for its message.
 */
#include "common/save_endings.h"

#include <algorithm>

#include "platform/io/ascii_case.h"

namespace glora {

std::string LowerEnding(const std::filesystem::path& name) {
    return AsciiLowerCase(name.extension().string());
}

bool IsWrittenEnding(const std::filesystem::path& name, const std::vector<std::string>& endings) {
    const std::string ending = LowerEnding(name);
    // With {".ico"}, "cat.PNG" is refused while "cat.ICO" and "cat" are allowed.
    return endings.empty() || ending.empty() ||
           std::find(endings.begin(), endings.end(), ending) != endings.end();
}

std::string EndingsList(const std::vector<std::string>& endings) {
    std::string list;
    for (const std::string& ending : endings) {
        if (!list.empty()) list += ", ";
        list += ending;
    }
    return list;
}

}  // namespace glora
