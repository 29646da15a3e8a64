/*
 * Runs `glora ani`: the words are split by ParseArgs, the interval, sequence and rates become an
 * AniContent, every frame file is read in order, a warning lists frames that differ, and the
 * encoded file replaces the target atomically. Bad words return the usage exit code with the usage
 * line; a frame that cannot be read, an encoding that comes back empty or a failed write returns
 * the failure code with one line on the error stream. Nothing is written unless every step before
 * the write succeeds.
 */
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ani/model/cursor_frame.h"
#include "ani/model/frame_shapes.h"
#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "codec/ani_writer.h"
#include "platform/io/atomic_file.h"

namespace glora {
namespace {

constexpr int kTextBadInterval = 246;
constexpr int kTextNotACursor = 140;
constexpr int kTextSaveFailed = 248;
// Caps --sequence and --rates at 4096 entries each.
constexpr std::size_t kMaxListedSteps = 4096;

int Usage(CliOutput& io, std::string_view why) {
    io.err << "glora ani: " << why << " (usage: " << AniCommand().usage << ")\n";
    return kExitUsage;
}

// A comma-separated list of whole numbers in [min, max], or nothing.
std::optional<std::vector<int>> ParseIntList(std::string_view text, int min, int max) {
    // Unlike ParseSizeList, empty text or an empty entry ("1,,2" or "1,2,") fails, because
    // ParseInt rejects the empty word. Example: "3,1,2" gives {3, 1, 2}.
    std::vector<int> values;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto v = ParseInt(text.substr(0, comma), min, max);
        // The 4097th entry fails the whole list, since 4096 values are already held.
        if (!v || values.size() >= kMaxListedSteps) return std::nullopt;
        values.push_back(*v);
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

int RunAni(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 3> kOptions = {"--interval", "--rates",
                                                                 "--sequence"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    // The first positional word is the target; at least one frame must follow it.
    if (parsed.positional.size() < 2) return Usage(io, "expected OUT.ani and at least one frame");

    int interval = 100;
    if (auto v = parsed.Option("--interval")) {
        const auto ms = ParseIntervalText(*v);
        if (!ms) return Usage(io, OneLine(CliText(kTextBadInterval)));
        interval = *ms;
    }
    const std::size_t frameCount = parsed.positional.size() - 1;
    AniContent content;
    // Stored in sixtieths of a second: the default 100 ms becomes 6.
    content.displayRate = DisplayRateForInterval(interval);
    if (auto v = parsed.Option("--sequence")) {
        // Frame numbers count from 1 and are stored from 0: with two frames, "2,1,2" becomes steps
        // 1, 0, 1.
        const auto steps = ParseIntList(*v, 1, static_cast<int>(frameCount));
        if (!steps) return Usage(io, "--sequence takes frame numbers from 1 to the frame count");
        for (int s : *steps) content.sequence.push_back(static_cast<std::uint32_t>(s - 1));
    }
    if (auto v = parsed.Option("--rates")) {
        const auto rates = ParseIntList(*v, kMinIntervalMs, kMaxIntervalMs);
        // One rate per step: the sequence's length when one is given, else the frame count. Three
        // frames and "100,200" with no sequence is a usage error.
        const std::size_t steps = content.sequence.empty() ? frameCount : content.sequence.size();
        if (!rates || rates->size() != steps) {
            return Usage(io, "--rates takes one delay in milliseconds (1 to 32767) per step");
        }
        for (int ms : *rates) {
            // Each step's delay is converted to sixtieths just as the interval is.
            content.rates.push_back(static_cast<std::uint32_t>(DisplayRateForInterval(ms)));
        }
    }

    auto fail = [&](const std::string& why) {
        io.err << "glora ani: " << OneLine(why) << '\n';
        return kExitFailure;
    };
    const std::filesystem::path target(parsed.positional[0]);
    content.title = AniTitleForPath(parsed.positional[0]);
    // Every frame is read before the target is written, so the target may be one of them.
    std::vector<std::string> paths;
    std::vector<CursorShape> shapes;
    // Frames are read in command-line order; a file named twice is read twice and becomes two
    // frames.
    for (std::size_t i = 1; i < parsed.positional.size(); ++i) {
        const std::string path(parsed.positional[i]);
        std::vector<std::uint8_t> bytes;
        CursorShape shape;
        // The first frame that fails stops the run with its path and the reason; nothing is
        // written.
        if (Status st = ReadCursorFrame(path, bytes, &shape); !st) {
            return fail(path + ": " + CliText(kTextNotACursor) + " " + st.reason);
        }
        content.frames.push_back(std::move(bytes));
        paths.push_back(path);
        shapes.push_back(shape);
    }
    // Frames that differ are written as asked: a build may mean them so. The warning goes first
    // so that it is seen even when the write then fails.
    if (const auto unlike = DescribeUnlikeFrames(paths, shapes); !unlike.empty()) {
        io.err << "glora ani: warning: " << OneLine(CliText(kTextFramesDiffer)) << '\n';
        for (const std::string& line : unlike) io.err << "  " << line << '\n';
    }
    const std::vector<std::uint8_t> bytes = EncodeAniFile(content);
    // An empty result is the encoder's answer when the frames cannot fit in one file.
    if (bytes.empty()) {
        return fail(CliText(kTextSaveFailed) + " " + target.string() +
                    ": the frames together are too large for one file");
    }
    if (Status st = WriteFileAtomically(target, bytes); !st) {
        return fail(CliText(kTextSaveFailed) + " " + target.string() + ": " + st.reason);
    }
    return kExitOk;
}

}  // namespace

// Built once; Usage prints its usage line for every bad command line.
const Command& AniCommand() {
    static const Command command{
        "ani",
        "build an animated cursor (.ani) from cursor files",
        "glora ani OUT.ani [--interval MS] [--rates MS,...] [--sequence N,...] FRAME.cur...",
        "Writes OUT.ani, as reelpack does: each FRAME.cur (a cursor file, copied unchanged) is\n"
        "one frame, shown in the order given; a file given twice is two frames. OUT.ani is\n"
        "replaced in one piece and may be one of the frames. Frames that differ in size or hot\n"
        "spot are written with a warning on the error stream (some loaders refuse such files).\n"
        "\n"
        "Options:\n"
        "  --interval MS    time each step is shown, 1 to 32767 milliseconds (default 100);\n"
        "                   the file counts sixtieths of a second, so 100 ms is stored as 6\n"
        "  --sequence N,... the steps as frame numbers from 1 (frames may repeat)\n"
        "  --rates MS,...   a time of its own for every step, in milliseconds\n",
        RunAni,
    };
    return command;
}

}  // namespace glora
