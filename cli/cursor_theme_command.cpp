/*
 * Implements `glora cursor-theme`. It builds a Plan of roles and source files, either from one
 * install.inf or from ROLE=FILE arguments, and settles the theme name. It passes the sources to
 * WriteCursorTheme and then reports each cursor, each problem and the roles the set never names.
 * The Plan keeps the named roles apart from the found sources, so a role whose file is missing
 * counts as failed rather than missing. The exit is kExitOk only when nothing failed and at least
 * one cursor was written.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "codec/cursor_theme.h"
#include "codec/install_inf.h"
#include "common/terminal_text.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// Prefix of each error line this command writes.
constexpr std::string_view kName = "glora cursor-theme: ";

// Returns kExitUsage, which keeps argument mistakes apart from failures of the run.
int Usage(CliOutput& io, std::string_view why) {
    io.err << kName << TerminalText(why) << " (usage: " << CursorThemeCommand().usage << ")\n";
    return kExitUsage;
}

// A role given on the command line: the registry's name ("Arrow") or an install.inf key
// ("pointer").
std::optional<CursorRole> RoleOfArgument(std::string_view word) {
    // The Windows name is tried first, so a word that is both is read as the Windows name.
    if (auto role = RoleOfWindowsName(word)) return role;
    return RoleOfInfKey(word);
}

// Gathered from the install.inf or the arguments, then handed to WriteCursorTheme and used again
// for the final report.
struct Plan {
    std::string themeName;
    std::vector<ThemeCursorSource> sources;
    std::vector<std::string> problems;  // roles named but not found, each one line
    std::vector<CursorRole> named;      // every role the set names, found or not
};

// The roles of an install.inf, with their files looked for beside it.
bool PlanFromInf(const std::filesystem::path& inf, CliOutput& io, Plan& plan) {
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(inf, bytes, kMaxInstallInfBytes); !st) {
        io.err << kName << TerminalText(inf.string()) << ": " << CliText(kTextCannotReadFile) << ' '
               << TerminalText(st.reason) << '\n';
        return false;
    }
    CursorSetInf set;
    if (Status st = ParseInstallInf(ByteView(bytes), set); !st) {
        io.err << kName << TerminalText(inf.string()) << ": " << TerminalText(st.reason) << '\n';
        return false;
    }
    plan.themeName = set.schemeName;
    std::filesystem::path folder = inf.parent_path();
    // A bare file name such as "install.inf" has an empty parent, so the current folder is
    // searched.
    if (folder.empty()) folder = ".";
    for (const InfCursor& cursor : set.cursors) {
        plan.named.push_back(cursor.role);
        // A file that is not found becomes a problem line, while its role stays in `named` so it
        // is not listed as missing.
        if (auto file = FindIgnoringCase(folder, cursor.file)) {
            plan.sources.push_back({cursor.role, *file});
        } else {
            plan.problems.push_back(std::string(NamesOfRole(cursor.role).windowsName) + ": " +
                                    cursor.file + " is not beside " + inf.filename().string());
        }
    }
    return true;
}

// Counted(1, "image") gives "1 image" and Counted(3, "link") gives "3 links"; zero also takes the
// plural.
std::string Counted(int n, std::string_view thing) {
    return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

void PrintResult(const std::filesystem::path& outDir, const ThemeCursorResult& r, CliOutput& io) {
    const auto names = NamesOfRole(r.role).themeNames;
    const std::string_view role = NamesOfRole(r.role).windowsName;
    // A failed cursor always gets an error line. When some of its images were still written, the
    // normal result line follows it.
    if (!r.status) {
        io.err << kName << role << " (" << TerminalText(r.source.string())
               << "): " << TerminalText(r.status.reason) << '\n';
        if (r.images == 0) return;
    }
    // Shows the file under the role's first theme name, the one the other names link to.
    io.out << TerminalText((outDir / "cursors" / std::string(names.front())).string()) << ": "
           << role << " from " << TerminalText(r.source.filename().string()) << ", "
           << Counted(r.images, "image") << ", sizes " << r.sizes;
    // Frames are mentioned only for an animated cursor.
    if (r.frames > 1) io.out << ", " << r.frames << " frames";
    io.out << ", " << Counted(r.links, "link");
    if (r.inversePixels > 0) {
        io.out << "; " << r.inversePixels
               << " inverse pixels (which Xcursor cannot show) drawn black with a white outline";
    }
    io.out << '\n';
}

// Making the path absolute and normal lets "." give the real folder's name. For "out/MySet/" the
// normal form keeps the trailing slash and has an empty file name, so its parent yields "MySet".
std::string FolderNameOf(const std::filesystem::path& folder) {
    std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();  // "MySet/"
    return path.filename().string();
}

int RunCursorTheme(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 2> kOptions = {"--name", "--size"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    if (parsed.positional.size() < 2) {
        return Usage(io, "expected OUT_DIR and an install.inf or ROLE=FILE pairs");
    }
    std::vector<int> extraSizes;
    if (auto v = parsed.Option("--size")) {
        auto sizes = ParseSizeList(*v);
        // ParseSizeList gives nothing for a list it rejects, and that stops the command with a
        // usage error.
        if (!sizes) return Usage(io, "--size takes sizes from 1 to 256, such as 24,32,48");
        extraSizes = *sizes;
    }
    const std::filesystem::path outDir(parsed.positional[0]);
    const auto inputs = std::span(parsed.positional).subspan(1);

    Plan plan;
    // Only a single input without '=' is read as an install.inf. Two such inputs go to the pair
    // loop and fail at the first one.
    const bool fromInf = inputs.size() == 1 && inputs[0].find('=') == std::string_view::npos;
    if (fromInf) {
        if (!PlanFromInf(std::filesystem::path(inputs[0]), io, plan)) return kExitFailure;
    } else {
        for (std::string_view input : inputs) {
            const auto equals = input.find('=');
            if (equals == std::string_view::npos) {
                return Usage(io, "'" + std::string(input) + "' is not ROLE=FILE");
            }
            const auto role = RoleOfArgument(input.substr(0, equals));
            if (!role) {
                // An unknown role stops the command before anything is written.
                return Usage(io, "'" + std::string(input.substr(0, equals)) +
                                     "' is not a cursor role (Arrow, Help, AppStarting, Wait, "
                                     "Crosshair, IBeam, NWPen, No, SizeNS, SizeWE, SizeNWSE, "
                                     "SizeNESW, SizeAll, UpArrow, Hand)");
            }
            plan.named.push_back(*role);
            // The split is at the first '=', so a file name that itself contains '=' is kept
            // whole.
            plan.sources.push_back({*role, std::filesystem::path(input.substr(equals + 1))});
        }
    }
    // --name overrides even a scheme name taken from the install.inf.
    if (auto name = parsed.Option("--name")) plan.themeName = std::string(*name);
    // Settings and XCURSOR_THEME choose a theme by its folder's name, whatever index.theme says.
    const std::string folderName = FolderNameOf(outDir);
    if (plan.themeName.empty()) plan.themeName = folderName;

    // Only an install.inf can leave this empty, since every ROLE=FILE pair adds a source. Its
    // problems are printed here because the usual report below is not reached.
    if (plan.sources.empty()) {
        for (const std::string& problem : plan.problems) {
            io.err << kName << TerminalText(problem) << '\n';
        }
        io.err << kName << TerminalText(outDir.string()) << ": not written, no cursor was found\n";
        return kExitFailure;
    }
    std::vector<ThemeCursorResult> results;
    // A failure here is for the whole theme, and no per-cursor report is printed.
    if (Status st = WriteCursorTheme(outDir, plan.themeName, plan.sources, extraSizes, results);
        !st) {
        io.err << kName << TerminalText(outDir.string()) << ": " << TerminalText(st.reason) << '\n';
        return kExitFailure;
    }
    // Roles whose files were not found count as failed before any result is looked at.
    int written = 0, failed = static_cast<int>(plan.problems.size());
    for (const std::string& problem : plan.problems) {
        io.err << kName << TerminalText(problem) << '\n';
    }
    for (const ThemeCursorResult& r : results) {
        PrintResult(outDir, r, io);
        if (r.status)
            ++written;
        else
            ++failed;
    }
    std::string missing;
    // Roles with no theme name are never listed. Any other role that the set does not name,
    // whether or not it was found, is reported as missing.
    for (const CursorRoleNames& role : CursorRoleTable()) {
        if (role.themeNames.empty()) continue;
        if (std::find(plan.named.begin(), plan.named.end(), role.role) != plan.named.end())
            continue;
        missing += (missing.empty() ? "" : ", ") + std::string(role.windowsName);
    }
    io.out << TerminalText(outDir.string()) << ": cursor theme \"" << TerminalText(plan.themeName)
           << '"';
    // The folder's name is what a desktop chooses the theme by, so it is shown when it differs.
    if (folderName != plan.themeName) io.out << " (chosen as " << TerminalText(folderName) << ")";
    io.out << ", " << written << " of " << written + failed << " cursors written";
    if (!missing.empty()) io.out << "; the set has no " << missing;
    io.out << '\n';
    return failed == 0 && written > 0 ? kExitOk : kExitFailure;
}

}  // namespace

// Built once on first call and shared by every later caller.
const Command& CursorThemeCommand() {
    static const Command command{
        "cursor-theme",
        "make a Windows cursor set the desktop's cursor theme",
        "glora cursor-theme OUT_DIR INSTALL.INF|ROLE=FILE... [--name NAME] [--size N,N...]",
        "Writes a cursor theme folder: OUT_DIR/index.theme with the theme's name, and in\n"
        "OUT_DIR/cursors each cursor as an Xcursor file under the desktop's name for its role,\n"
        "with the other names programs ask for as links to it (Arrow: default, left_ptr ...;\n"
        "Hand: pointer, hand2 ...). Make it in ~/.icons/NAME and choose it in the desktop's\n"
        "settings. The cursors come from a set's install.inf (its scheme line or [Strings],\n"
        "files found beside it whatever their case) or from ROLE=FILE pairs, ROLE a Windows\n"
        "role (Arrow, Help, AppStarting, Wait, Crosshair, IBeam, NWPen, No, SizeNS, SizeWE,\n"
        "SizeNWSE, SizeNESW, SizeAll, UpArrow, Hand) or an install.inf key (pointer, busy ...).\n"
        "A role whose file is missing or unreadable is reported and the others are written;\n"
        "the command then exits 1. Roles the set lacks are listed; none is guessed.\n"
        "\n"
        "Options:\n"
        "  --name NAME    the theme's name (default: the install.inf's scheme name, else the\n"
        "                 folder's name)\n"
        "  --size N,N...  add these nominal sizes, scaled as glora xcursor --size does\n",
        RunCursorTheme,
    };
    return command;
}

}  // namespace glora
