/*
 * Runs `glora info`: each named file is inspected into a report, then written as text or as one
 * JSON array. Inspect opens the file, records its kind, and summarises every icon group, cursor
 * group and animated cursor into GroupReports of ImageReports, where each image's size and depth
 * come from its payload beside what its directory entry claims. The text and JSON writers walk the
 * same report. RunInfo removes the valueless flags, parses the rest, shows progress and keeps
 * going past files that fail, turning any failure into the exit code.
 */
#include <array>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/commands.h"
#include "cli/flag_args.h"
#include "cli/json_text.h"
#include "cli/progress_line.h"
#include "common/terminal_text.h"
#include "platform/icons/ani_file.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/shell_icons.h"

namespace glora {
namespace {

// One stored image: what its payload says, and what the directory claimed.
struct ImageReport {
    // Filled by PeekIconEntry from the image's payload; the dir fields come from the directory
    // entry for comparison.
    IconEntryInfo real;
    int dirWidth = 0, dirHeight = 0, dirBitCount = 0;
    std::size_t bytes = 0;
    bool cursor = false;
    int hotspotX = 0, hotspotY = 0;
};

// resourceId stays -1 and resourceName empty when the group has no id or name; both writers test
// for exactly that.
struct GroupReport {
    int resourceId = -1;
    std::string resourceName;
    std::vector<ImageReport> images;
    bool allowanceReached = false;
};

// When status failed, the writers show only its reason and ignore frames and ani.
struct AniReport {
    Status status;
    std::vector<GroupReport> frames;
    AniFile ani;  // steps, rate and header; its frames are summarised above
};

struct FileReport {
    std::string path;
    IconFileKind kind = IconFileKind::kUnknown;
    Status status;
    std::vector<GroupReport> iconGroups, cursorGroups;
    std::vector<AniReport> animations;  // an .ani file, or a program's animated cursors
};

GroupReport ReportGroup(const IconGroup& group) {
    GroupReport report;
    report.resourceId = group.resourceId;
    report.resourceName = group.resourceName;
    report.allowanceReached = group.allowanceReached;
    for (const IconEntry& entry : group.entries) {
        ImageReport image;
        // What the payload really holds, which the text compares with the directory's size.
        image.real = PeekIconEntry(entry);
        image.dirWidth = entry.width;
        image.dirHeight = entry.height;
        // Cursor groups keep 0 here, and the JSON writes a directory depth only for icons.
        image.dirBitCount = group.isCursor ? 0 : entry.bitCount;
        image.bytes = entry.Payload().Size();
        image.cursor = group.isCursor;
        image.hotspotX = entry.hotspotX;
        image.hotspotY = entry.hotspotY;
        report.images.push_back(image);
    }
    return report;
}

// Parse failures stay in this AniReport, so one bad animated cursor in a program does not fail the
// whole file. Frames are summarised, then cleared from the kept AniFile.
AniReport ReportAni(ByteView bytes) {
    AniReport report;
    report.status = ParseAniFile(bytes, report.ani);
    for (const IconGroup& frame : report.ani.frames) report.frames.push_back(ReportGroup(frame));
    report.ani.frames.clear();
    return report;
}

// The kind is recorded even when the open fails, so the JSON of a failed file still names it.
FileReport Inspect(const std::string& path) {
    FileReport report;
    report.path = path;
    ShellIconFile file;
    report.status = file.Open(std::filesystem::path(path));
    report.kind = file.Kind();
    if (!report.status) return report;
    // An animated-cursor file yields exactly one AniReport and no groups, which WriteText relies
    // on when it takes animations.front().
    if (report.kind == IconFileKind::kAnimatedCursor) {
        // The file was read whole and parsed on open; summarise that parse.
        AniReport ani;
        ani.ani = file.Animation();
        for (const IconGroup& frame : ani.ani.frames) ani.frames.push_back(ReportGroup(frame));
        ani.ani.frames.clear();
        report.animations.push_back(std::move(ani));
        return report;
    }
    IconResources all;
    // A failed ReadAll replaces the open's OK status, and the groups stay empty.
    report.status = file.ReadAll(all);
    if (!report.status) return report;
    for (const IconGroup& g : all.iconGroups) report.iconGroups.push_back(ReportGroup(g));
    for (const IconGroup& g : all.cursorGroups) report.cursorGroups.push_back(ReportGroup(g));
    for (const auto& raw : all.aniCursors) {
        report.animations.push_back(ReportAni(ByteView(raw.data(), raw.size())));
    }
    return report;
}

// e.g. Plural(1, "bit", "bits") gives "1 bit", Plural(32, ...) gives "32 bits".
std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// ---- text ----

void WriteImageText(const ImageReport& im, std::ostream& os) {
    // e.g. "48 x 48, 32 bits, 9640 bytes"; the directory's size is added only when it differs from
    // the payload's, as with a payload of 256 x 256 whose directory says 0 x 0.
    os << im.real.width << " x " << im.real.height << ", "
       << Plural(static_cast<std::size_t>(im.real.bitCount), "bit", "bits");
    if (im.real.isPng) os << ", PNG";
    os << ", " << Plural(im.bytes, "byte", "bytes");
    if (im.cursor) os << ", hot spot " << im.hotspotX << ',' << im.hotspotY;
    if (im.dirWidth != im.real.width || im.dirHeight != im.real.height) {
        os << " (directory says " << im.dirWidth << " x " << im.dirHeight << ')';
    }
    os << '\n';
}

// A name wins over an id; with neither the group's line gets no parentheses.
std::string GroupName(const GroupReport& g) {
    if (!g.resourceName.empty()) return "name \"" + TerminalText(g.resourceName) + '"';
    if (g.resourceId >= 0) return "id " + std::to_string(g.resourceId);
    return {};
}

// Groups are numbered from 0, unlike the images of a single icon file, which are numbered from 1.
void WriteGroupText(const char* what, std::size_t index, const GroupReport& g, std::ostream& os,
                    const char* indent) {
    os << indent << what << ' ' << index;
    if (const std::string name = GroupName(g); !name.empty()) os << " (" << name << ')';
    os << ": " << Plural(g.images.size(), "image", "images");
    if (g.allowanceReached) os << " (" << kAllowanceReached << ')';
    os << '\n';
    for (const ImageReport& im : g.images) {
        os << indent << "  ";
        WriteImageText(im, os);
    }
}

void WriteAniText(const AniReport& a, std::ostream& os, const char* indent) {
    if (!a.status) {
        os << indent << "unreadable: " << TerminalText(a.status.reason) << '\n';
        return;
    }
    const AniFile& ani = a.ani;
    os << indent << Plural(a.frames.size(), "frame", "frames") << ", "
       << Plural(ani.steps.size(), "step", "steps") << ", display rate " << ani.displayRate
       << (ani.displayRate == 1 ? " jiffy" : " jiffies");
    if (ani.hasRate) os << ", rate chunk";
    if (ani.hasSequence) os << ", seq chunk";
    // The header's counts are shown only when they differ from what was parsed.
    if (ani.declaredFrames != a.frames.size() || ani.declaredSteps != ani.steps.size()) {
        os << " (header says " << ani.declaredFrames << " frames, " << ani.declaredSteps
           << " steps)";
    }
    os << '\n';
    if (!ani.title.empty()) os << indent << "title \"" << TerminalText(ani.title) << "\"\n";
    if (!ani.artist.empty()) os << indent << "artist \"" << TerminalText(ani.artist) << "\"\n";
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        WriteGroupText("frame", i, a.frames[i], os, indent);
    }
    // The steps line is written even when there are no steps, ending right after the colon.
    os << indent << "steps (frame:jiffies):";
    for (const AniStep& s : ani.steps) os << ' ' << s.frame << ':' << s.jiffies;
    os << '\n';
}

// Called only for files whose status is OK, so the groups and animations read are complete.
void WriteText(const FileReport& r, std::ostream& os) {
    os << TerminalText(r.path) << ": " << IconFileKindName(r.kind);
    if (r.kind == IconFileKind::kPe || r.kind == IconFileKind::kNe) {
        os << ", " << Plural(r.iconGroups.size(), "icon group", "icon groups") << ", "
           << Plural(r.cursorGroups.size(), "cursor group", "cursor groups");
        if (!r.animations.empty()) {
            os << ", " << Plural(r.animations.size(), "animated cursor", "animated cursors");
        }
        os << '\n';
        for (std::size_t i = 0; i < r.iconGroups.size(); ++i) {
            WriteGroupText("icon group", i, r.iconGroups[i], os, "  ");
        }
        for (std::size_t i = 0; i < r.cursorGroups.size(); ++i) {
            WriteGroupText("cursor group", i, r.cursorGroups[i], os, "  ");
        }
        for (std::size_t i = 0; i < r.animations.size(); ++i) {
            os << "  animated cursor " << i << ":\n";
            WriteAniText(r.animations[i], os, "    ");
        }
        return;
    }
    if (r.kind == IconFileKind::kAnimatedCursor) {
        os << '\n';
        WriteAniText(r.animations.front(), os, "  ");
        return;
    }
    // An .ico or .cur file has its one group in the icon list or, for a cursor file, in the cursor
    // list.
    const GroupReport& g = r.iconGroups.empty() ? r.cursorGroups.front() : r.iconGroups.front();
    os << ", " << Plural(g.images.size(), "image", "images") << '\n';
    for (std::size_t i = 0; i < g.images.size(); ++i) {
        os << "  image " << i + 1 << ": ";
        WriteImageText(g.images[i], os);
    }
}

// ---- JSON ----

void WriteImageJson(const ImageReport& im, std::ostream& os) {
    // The directory's size is always written; a cursor adds its hot spot and an icon its directory
    // depth instead.
    os << "{\"width\":" << im.real.width << ",\"height\":" << im.real.height
       << ",\"bitCount\":" << im.real.bitCount << ",\"png\":" << (im.real.isPng ? "true" : "false")
       << ",\"bytes\":" << im.bytes << ",\"directoryWidth\":" << im.dirWidth
       << ",\"directoryHeight\":" << im.dirHeight;
    if (im.cursor) {
        os << ",\"hotspotX\":" << im.hotspotX << ",\"hotspotY\":" << im.hotspotY;
    } else {
        os << ",\"directoryBitCount\":" << im.dirBitCount;
    }
    os << '}';
}

void WriteGroupJson(const GroupReport& g, std::ostream& os) {
    os << "{\"id\":";
    // A negative id means none and is written as null, as is an empty name.
    if (g.resourceId >= 0) {
        os << g.resourceId;
    } else {
        os << "null";
    }
    os << ",\"name\":" << (g.resourceName.empty() ? "null" : JsonString(g.resourceName))
       << ",\"images\":[";
    for (std::size_t i = 0; i < g.images.size(); ++i) {
        if (i) os << ',';
        WriteImageJson(g.images[i], os);
    }
    os << ']';
    // The key appears only when true, so most group objects stay without it.
    if (g.allowanceReached) os << ",\"allowanceReached\":true";
    os << '}';
}

void WriteGroupsJson(const std::vector<GroupReport>& groups, std::ostream& os) {
    os << '[';
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i) os << ',';
        WriteGroupJson(groups[i], os);
    }
    os << ']';
}

void WriteAniJson(const AniReport& a, std::ostream& os) {
    const AniFile& ani = a.ani;
    os << '{';
    // A failed parse gives just {"error": reason}.
    if (!a.status) {
        os << "\"error\":" << JsonString(a.status.reason) << '}';
        return;
    }
    os << "\"frames\":";
    WriteGroupsJson(a.frames, os);
    os << ",\"steps\":[";
    for (std::size_t i = 0; i < ani.steps.size(); ++i) {
        if (i) os << ',';
        os << "{\"frame\":" << ani.steps[i].frame << ",\"jiffies\":" << ani.steps[i].jiffies << '}';
    }
    os << "],\"displayRate\":" << ani.displayRate
       << ",\"rateChunk\":" << (ani.hasRate ? "true" : "false")
       << ",\"seqChunk\":" << (ani.hasSequence ? "true" : "false")
       << ",\"declaredFrames\":" << ani.declaredFrames << ",\"declaredSteps\":" << ani.declaredSteps
       << ",\"flags\":" << ani.flags << ",\"title\":" << JsonString(ani.title)
       << ",\"artist\":" << JsonString(ani.artist) << '}';
}

void WriteJson(const FileReport& r, std::ostream& os) {
    os << "{\"file\":" << JsonString(r.path)
       << ",\"kind\":" << JsonString(IconFileKindName(r.kind));
    // A failed file still gets an object, with file, kind and error only, so the array keeps one
    // object per file.
    if (!r.status) {
        os << ",\"error\":" << JsonString(r.status.reason) << '}';
        return;
    }
    os << ",\"iconGroups\":";
    WriteGroupsJson(r.iconGroups, os);
    os << ",\"cursorGroups\":";
    WriteGroupsJson(r.cursorGroups, os);
    // Always present, an empty array when the file holds no animated cursors.
    os << ",\"animations\":[";
    for (std::size_t i = 0; i < r.animations.size(); ++i) {
        if (i) os << ',';
        WriteAniJson(r.animations[i], os);
    }
    os << "]}";
}

int RunInfo(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 2> kFlags = {"--json", "--quiet"};
    std::set<std::string, std::less<>> flags;
    // The two valueless flags leave the words here, before ParseArgs, which is given no options of
    // its own.
    const std::vector<std::string_view> rest = TakeFlags(args, kFlags, flags);
    const ParsedArgs parsed = ParseArgs(rest, {});
    // No file or a parse error is a usage error: one line on the error stream and kExitUsage,
    // before any output.
    if (!parsed.error.empty() || parsed.positional.empty()) {
        io.err << "glora info: "
               << TerminalText(parsed.error.empty() ? "expected a file" : parsed.error)
               << " (usage: " << InfoCommand().usage << ")\n";
        return kExitUsage;
    }
    const bool json = flags.contains("--json");
    bool anyFailed = false;
    // The progress line shows only when the error stream is a terminal and --quiet is absent.
    ProgressLine progress(
        "glora info", false, io.err, io.terminals.err && !flags.contains("--quiet"),
        io.terminals.out ? &io.out : nullptr, io.terminals.columns, std::chrono::steady_clock::now);
    ExtractProgress done;
    // The array is opened before the loop; each object but the last is followed by a comma, so the
    // output is one valid array even when some files fail.
    if (json) io.out << "[\n";
    for (std::size_t i = 0; i < parsed.positional.size(); ++i) {
        ++done.files;
        progress.Update(done);
        const FileReport report = Inspect(std::string(parsed.positional[i]));
        // A failure is told on the error stream and the loop goes on; in text mode nothing goes to
        // the output for that file.
        if (!report.status) {
            anyFailed = true;
            io.err << "glora info: " << TerminalText(report.path) << ": "
                   << TerminalText(report.status.reason) << '\n';
        }
        if (json) {
            WriteJson(report, io.out);
            io.out << (i + 1 < parsed.positional.size() ? ",\n" : "\n");
        } else if (report.status) {
            WriteText(report, io.out);
        }
    }
    if (json) io.out << "]\n";
    // kExitFailure when any file failed, even if the others were read.
    return anyFailed ? kExitFailure : kExitOk;
}

}  // namespace

const Command& InfoCommand() {
    // Built once, on the first call, and shared by every later caller.
    static const Command command{
        "info",
        "show what icon, cursor, animated-cursor and program files hold",
        "glora info FILE... [--json] [--quiet]",
        "For each file, judged by its content: its kind; the images of an .ico or .cur file\n"
        "with size and depth (read from the image data), bytes and hot spot; the icon and\n"
        "cursor groups of a program or library with their resource ids or names and images;\n"
        "the frames, steps (frame and jiffies), rate and sequence of an animated cursor.\n"
        "A file that cannot be read gets one line on the error stream and the others go on;\n"
        "the exit code is then 1. On a terminal a progress line on the error stream tells the\n"
        "files read and the files per second; it is cleared at the end.\n"
        "\n"
        "Options:\n"
        "  --json   one JSON array, an object per file (failures carry \"error\")\n"
        "  --quiet  no progress line\n",
        RunInfo,
    };
    return command;
}

}  // namespace glora
