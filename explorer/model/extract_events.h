#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/sha256.h"

namespace glora {

// One output of an extraction as a manifest records it.
struct ExtractedOutput {
    std::filesystem::path source;
    std::size_t index = 0;         // the number in the output's name
    int groupId = -1;              // a program's group: its resource id, or
    std::string groupName;         // its name (UTF-8); neither for drawn icons and plain files
    const char* kind = "icon";     // "icon", "cursor" or "animated cursor"
    int width = 0, height = 0;     // the largest image (0 when not told: an animated cursor)
    int bits = 0;                  // its bits per pixel
    std::filesystem::path output;  // the file written (empty for a duplicate)
    std::uint64_t bytes = 0;
    Sha256Digest sha256{};
    std::filesystem::path sameAs;  // a duplicate: the output that holds the same bytes
};

// What an extraction tells as it goes, in the order of its lines: when a run has these, they
// take the place of the lines about its files on the error stream (errors of the run itself, a
// missing path or an output that cannot be written, stay lines). Called on one thread at a time.
class ExtractEvents {
  public:
    virtual ~ExtractEvents() = default;
    virtual void Output(const ExtractedOutput& output) = 0;
    virtual void Skipped(const std::filesystem::path& path, std::string_view reason) = 0;
    // Icons `first` to `first + count - 1` of `path` were not extracted, for `reason`.
    virtual void IconsFailed(const std::filesystem::path& path, std::size_t first,
                             std::size_t count, std::string_view reason) = 0;
};

// How far a run has got, for a progress line.
struct ExtractProgress {
    std::uint64_t files = 0;    // files opened
    std::uint64_t folders = 0;  // folders listed
    std::uint64_t icons = 0;    // outputs made (written, or handed to the writer)
    std::uint64_t bytes = 0;    // their bytes
};

}  // namespace glora
