#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glora {

// A file name taken from outside (a source file's name, as found on disk or in an archive of
// programs) made safe to write into an output folder: one path component, no control
// characters, no separators, no leading dot (so never ".", ".." or a hidden file), bounded in
// length. Bytes other than letters, digits and "._-+" become '_'.
std::string SafeFileStem(std::string_view name);

// The n-th stem of a name taken more than once: "shell32.dll~2" for n = 2.
std::string NumberedStem(std::string_view stem, int n);

// Hands out the stems of a run's output files so that two sources of the same name (found in
// different folders) never write over each other's icons: the second "shell32.dll" becomes
// "shell32.dll~2", and so on.
class OutputStems {
  public:
    std::string Reserve(std::string_view sourceName);

  private:
    // Safe stems never hold '~', so the "~n" names of one stem are only ever handed out here,
    // in order: the count of each stem is all there is to remember.
    std::map<std::string, int, std::less<>> m_uses;
};

}  // namespace glora
