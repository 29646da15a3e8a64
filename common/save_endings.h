#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glora {

// The message a save dialog shows when a typed name ends in a way the program does not write:
// text kTextUnwrittenEnding, the name, then kTextWrittenEndings and the endings it does write.
inline constexpr int kTextUnwrittenEnding = 317;
inline constexpr int kTextWrittenEndings = 318;

// The ending of `name` as the programs compare it: ".ICO" is ".ico"; empty when there is none.
std::string LowerEnding(const std::filesystem::path& name);

// True when the name may be written: its ending is one of `endings` (any letter case), or it
// has none (the dialog's filter gives it one), or the list is empty (anything goes).
bool IsWrittenEnding(const std::filesystem::path& name, const std::vector<std::string>& endings);

// ".ico, .bmp, .gif" for the message.
std::string EndingsList(const std::vector<std::string>& endings);

}  // namespace glora
