#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "explorer/model/extract_events.h"
#include "explorer/model/extract_writer.h"

namespace glora {

// The file kinds the explorer searches, by the last three letters of a name.
inline constexpr const char* kSearchKinds[] = {"ico", "dll", "ocx", "cur", "exe", "ani", "icl"};

struct ExtractOptions {
    bool recursive = false;  // also every folder below each folder given
    std::vector<std::string> kinds{std::begin(kSearchKinds), std::end(kSearchKinds)};
    int size = 32;        // the size icons are rendered at: 16, 32 or 48
    bool native = false;  // write the stored groups byte for byte instead of rendering
    bool dryRun = false;  // do all the work but write no file
    std::filesystem::path outDir = ".";
    // Outputs whose bytes are those of an earlier output of the run are not written, and cost
    // no allowance; the tally counts them.
    bool unique = false;
    // When set, called as files are read and outputs made (on the searching thread).
    std::function<void(const ExtractProgress&)> progress;
};

struct ExtractTally {
    std::uint64_t filesRead = 0;     // files of a chosen kind that were opened
    std::uint64_t iconsWritten = 0;  // output files written (or, dry, that would be)
    std::uint64_t iconsRenamed = 0;  // of those, written under another stem: the name was taken
    std::uint64_t iconsFailed = 0;   // icons inside a usable file that could not be extracted
    std::uint64_t iconsSame = 0;     // with `unique`: not written, the same as an earlier one
    bool unique = false;             // the run was asked for unique outputs
    std::uint64_t filesSkipped = 0;
    std::map<std::string, std::uint64_t> skipReasons;  // reason -> files
    bool hardFailure = false;  // a path given was missing, or an output could not be written
};

// True when the name's last three characters, in lower case, are one of `kinds`: the explorer's
// test, so "mexico" matches "ico" as "face.ico" does.
bool MatchesSearchKinds(std::string_view fileName, std::span<const std::string> kinds);

// The explorer's search without a window. Each path is a folder (searched for files of the
// chosen kinds: regular files only, every folder below too when recursive) or a file (taken
// whatever its name). Every file's icons are written to options.outDir as
// "<source name>_<index>.ico", named after the source file (made safe, a second source of the
// same name gets "~2", and so does a source whose output name is taken on disk: nothing that
// exists is replaced) and the icon's index; natively, icon groups as .ico, cursor groups and
// animated-cursor frames as .cur (or .ico when a frame is an icon), and a program's animated
// cursors as .ani. The outputs of one file are bounded by FileAllowanceBytes of its size, each
// output costing OutputCostBytes; icons past that are reported as "allowance reached". Files that
// hold nothing, or cannot be read, are told to `events` and counted in the tally; the search
// goes on. The outputs go to `writer` (nothing but notes in a dry run).
void RunIconSearch(const ExtractOptions& options, std::span<const std::filesystem::path> paths,
                   ExtractEvents& events, ExtractWriter& writer, ExtractTally& tally);

// "12 files read, 340 icons written, 2 files skipped (1 holds no icons, 1 ...)".
std::string SummaryLine(const ExtractTally& tally);

}  // namespace glora
