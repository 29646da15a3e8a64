/*
 * Implements `glora extract`. The flags are taken out first, and the options are then parsed into
 * ExtractOptions; the output folder is made unless this is a dry run. RunIconSearch then runs with
 * an events sink (JSON Lines or text lines) and a FolderWriter, while a tally is filled. The
 * progress line lives in an inner block and ends before the summary is printed, and the summary
 * comes from the tally in the chosen form.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/commands.h"
#include "cli/extract_json.h"
#include "cli/extract_lines.h"
#include "cli/flag_args.h"
#include "cli/folder_writer.h"
#include "cli/progress_line.h"
#include "common/terminal_text.h"
#include "explorer/model/icon_search.h"
#include "platform/io/ascii_case.h"

namespace glora {
namespace {

int Usage(CliOutput& io, std::string_view why) {
    io.err << "glora extract: " << TerminalText(why) << " (usage: " << ExtractCommand().usage
           << ")\n";
    return kExitUsage;
}

// "ico,DLL,ani" -> {"ico", "dll", "ani"}; nothing when a word is not a searchable kind.
std::optional<std::vector<std::string>> ParseKinds(std::string_view list) {
    std::vector<std::string> kinds;
    while (true) {
        const auto comma = list.find(',');
        std::string word = AsciiLowerCase(list.substr(0, comma));
        if (!word.empty() && word.front() == '.') word.erase(0, 1);
        if (std::find(std::begin(kSearchKinds), std::end(kSearchKinds), word) ==
            std::end(kSearchKinds)) {
            return std::nullopt;
        }
        if (std::find(kinds.begin(), kinds.end(), word) == kinds.end()) kinds.push_back(word);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return kinds;
}

int RunExtract(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 6> kFlags = {
        "--recursive", "--native", "--dry-run", "--unique", "--json", "--quiet"};
    static constexpr std::array<std::string_view, 3> kOptions = {"--kinds", "--size", "-o"};
    std::set<std::string, std::less<>> flags;
    // The flags are removed first, so ParseArgs sees only the options and the paths.
    const std::vector<std::string_view> rest = TakeFlags(args, kFlags, flags);
    const ParsedArgs parsed = ParseArgs(rest, kOptions);
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    if (parsed.positional.empty()) return Usage(io, "expected a file or folder");

    ExtractOptions options;
    options.recursive = flags.contains("--recursive");
    options.native = flags.contains("--native");
    options.dryRun = flags.contains("--dry-run");
    options.unique = flags.contains("--unique");
    if (auto v = parsed.Option("--kinds")) {
        auto kinds = ParseKinds(*v);
        if (!kinds) return Usage(io, "--kinds takes a list of ico,dll,ocx,cur,exe,ani,icl");
        options.kinds = std::move(*kinds);
    }
    if (auto v = parsed.Option("--size")) {
        // The range 16 to 48 still admits values like 24, so only the three drawing sizes are then
        // allowed.
        const auto size = ParseInt(*v, 16, 48);
        if (!size || (*size != 16 && *size != 32 && *size != 48)) {
            return Usage(io, "--size takes 16, 32 or 48");
        }
        // --native writes the stored groups as they are, so a drawing size is refused with it.
        if (options.native) return Usage(io, "--size does not apply to --native");
        options.size = *size;
    }
    if (auto v = parsed.Option("-o")) {
        // An empty folder is refused; with no -o the default outDir of ExtractOptions stays.
        if (v->empty()) return Usage(io, "-o takes a folder");
        options.outDir = std::filesystem::path(*v);
    }
    if (!options.dryRun) {
        std::error_code ec;
        // The error is not checked directly: an existing folder passes the is_directory test. The
        // message is added only when one was set.
        std::filesystem::create_directories(options.outDir, ec);
        if (!std::filesystem::is_directory(options.outDir)) {
            io.err << "glora extract: " << TerminalPath(options.outDir)
                   << ": cannot make the output folder"
                   << (ec ? " (" + ec.message() + ")" : std::string()) << '\n';
            return kExitFailure;
        }
    }

    std::vector<std::filesystem::path> paths(parsed.positional.begin(), parsed.positional.end());
    const bool jsonLines = flags.contains("--json");
    JsonLinesEvents json(io.out, io.err);
    ExtractLines lines(io.err);
    ExtractTally tally;
    {
        // The line is shown only when the error stream is a terminal and --quiet is absent. The
        // standard output is passed only when it is a terminal too.
        ProgressLine progress("glora extract", true, io.err,
                              io.terminals.err && !flags.contains("--quiet"),
                              io.terminals.out ? &io.out : nullptr, io.terminals.columns,
                              std::chrono::steady_clock::now);
        if (progress.Active()) {
            // Captures `progress` by reference, which holds because RunIconSearch returns inside
            // this block.
            options.progress = [&progress](const ExtractProgress& p) { progress.Update(p); };
        }
        ExtractEvents& events = jsonLines ? static_cast<ExtractEvents&>(json) : lines;
        // Outputs are tracked when --unique needs them to find repeats, or when the events report
        // each output, as JSON does.
        FolderWriter writer(options, options.unique || events.WantsOutputs());
        RunIconSearch(options, paths, events, writer, tally);
    }
    if (jsonLines) {
        json.Summary(tally);
    } else {
        io.out << SummaryLine(tally) << '\n';
    }
    // Skipped files and left-out icons do not fail the run; only the tally's hard failure does.
    return tally.hardFailure ? kExitFailure : kExitOk;
}

}  // namespace

// Built once on first call and shared by every later caller.
const Command& ExtractCommand() {
    static const Command command{
        "extract",
        "extract every icon of icon, cursor, animated-cursor and program files",
        "glora extract [--recursive] [--kinds ico,dll,ocx,cur,exe,ani,icl] [--size 16|32|48] "
        "[--native] [--unique] [--json] [--quiet] [-o DIR] PATH...",
        "Searches each folder PATH for files of the chosen kinds (by the last three letters of\n"
        "the name, any letter case; regular files only) and extracts their icons into DIR. A\n"
        "PATH that names a file is taken whatever its name. Files are told apart by content.\n"
        "\n"
        "By default every icon, and every step of an animated cursor, is drawn at the chosen\n"
        "size into a mask and a colour plane and saved as a one-image icon at the depth the\n"
        "picture needs, named after its source file and index: shell32.dll_0005.ico.\n"
        "\n"
        "With --native every stored group is written whole, image data byte for byte and the\n"
        "directory rebuilt from the images' own sizes: icon groups as .ico, cursor groups as\n"
        ".cur with their hot spots, the frames of an animated cursor as .cur (or .ico), and a\n"
        "program's animated cursors as .ani. An .ico or .cur file is written again the same\n"
        "way, so a directory that lies about its images comes out corrected.\n"
        "\n"
        "Files that hold no icons or cannot be read are reported and skipped. The last line\n"
        "counts the files read, the icons written and the files skipped, with the reasons.\n"
        "A second source file of the same name gets \"~2\" after its name in the output.\n"
        "What one file may write is bounded by its size (each output counts its bytes and a\n"
        "4 KiB block); icons past that are reported as \"allowance reached\".\n"
        "\n"
        "On a terminal a progress line on the error stream tells the files and folders read,\n"
        "the icons and bytes written and the files per second; it is cleared at the end.\n"
        "\n"
        "Options:\n"
        "  --recursive    also search every folder below each folder given\n"
        "  --kinds LIST   the kinds to search (default all: ico,dll,ocx,cur,exe,ani,icl)\n"
        "  --size N       draw icons at 16, 32 (default) or 48 pixels\n"
        "  --native       write the stored groups instead of drawn icons\n"
        "  -o DIR         the output folder, made when missing (default: current folder)\n"
        "  --dry-run      do all the work but write nothing (the summary still counts)\n"
        "  --unique       write outputs with the same bytes once; the summary counts the rest\n"
        "  --json         JSON Lines on the standard output instead of the lines: an object per\n"
        "                 output, per file or icons left out, and the counts (see the manual)\n"
        "  --quiet        no progress line\n",
        RunExtract,
    };
    return command;
}

}  // namespace glora
