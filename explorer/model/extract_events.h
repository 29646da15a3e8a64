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

// What an extraction tells as it goes, in the order of a run that wrote each file at once: the
// sink decides how it shows (the command line's text lines, its JSON Lines). Called on one
// thread at a time, not always the searching one.
class ExtractEvents {
  public:
    virtual ~ExtractEvents() = default;
    // Whether Output is wanted: each output's facts and digest are made only then.
    virtual bool WantsOutputs() const { return true; }
    virtual void Output(const ExtractedOutput& output) = 0;
    // A file that holds nothing or cannot be read; the run goes on.
    virtual void Skipped(const std::filesystem::path& path, std::string_view reason) = 0;
    // Icons `first` to `first + count - 1` of `path` were not extracted, for `reason`.
    virtual void IconsFailed(const std::filesystem::path& path, std::size_t first,
                             std::size_t count, std::string_view reason) = 0;
    // A path given that is neither a file nor a folder.
    virtual void PathMissing(const std::filesystem::path& path) = 0;
    // `output` could not be written (`reason` may be empty): the run stops there.
    virtual void WriteFailed(const std::filesystem::path& output, std::string_view reason) = 0;
};

// How far a run has got, for a progress line.
struct ExtractProgress {
    std::uint64_t files = 0;    // files opened
    std::uint64_t folders = 0;  // folders listed
    std::uint64_t icons = 0;    // outputs made (written, or handed to the writer)
    std::uint64_t bytes = 0;    // their bytes
};

}  // namespace glora
