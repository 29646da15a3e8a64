#include "common/save_endings.h"

#include <algorithm>
#include <cctype>

namespace glora {

std::string LowerEnding(const std::filesystem::path& name) {
    std::string ending = name.extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}

bool IsWrittenEnding(const std::filesystem::path& name, const std::vector<std::string>& endings) {
    const std::string ending = LowerEnding(name);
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
