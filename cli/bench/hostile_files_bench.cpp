// What small hostile programs cost the tool: each of three crafted files (tables that point at
// the same bytes again and again) is answered by `glora info`, `info --json`, `extract` and
// `extract --native` in a process of its own; the wall time, the peak memory and the bytes
// printed and written are shown per run. Not a pass/fail check: the figures are for reading.
//
//   hostile_files_bench [PATH_TO_GLORA]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/resource_tree_fixtures.h"

// Declared here so that each spawned run of the tool gets this program's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using glora::test::Bytes;

// One hostile input: the name it is written under in the work folder, the line printed above its
// results, and its bytes.
struct Crafted {
    const char* name;
    const char* what;
    Bytes bytes;
};

// Built anew on each call; `main` calls it once. All three inputs use 32767 groups. The first two
// have 512 entries per group, and the third has one entry per group.
std::vector<Crafted> CraftedFiles() {
    return {
        {"entries.dll", "32767 groups x 512 entries naming one 8-byte image",
         glora::test::AliasingGroupsPe(32767, 512, Bytes{0x89, 'P', 'N', 'G', 1, 2, 3, 4})},
        {"big.dll", "32767 groups x 512 entries naming one 256 x 256 image",
         glora::test::AliasingGroupsPe(32767, 512, glora::test::SolidDib(256, 0xFF0000))},
        {"output.dll", "32767 groups naming one 16 KiB image",
         glora::test::AliasingGroupsPe(32767, 1, glora::test::SolidDib(64, 0x00FF00))},
    };
}

// Sums the sizes of regular files at any depth under `folder`. Passing `ec` makes a folder that
// cannot be opened count as 0 instead of throwing.
std::uint64_t FolderBytes(const fs::path& folder) {
    std::uint64_t total = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

// The defaults stand when the tool cannot be started: zero figures and code -1. Code -1 is also
// kept when the process ends without a normal exit, such as on a signal.
struct Run {
    double seconds = 0, cpuSeconds = 0;
    long peakKiB = 0;
    std::uint64_t printed = 0, written = 0;
    int code = -1;
};

// The output folder is emptied before every run, so `written` counts only this run's files.
// Standard output and standard error go to files in `work`, truncated on each run, and `printed`
// is the sum of both sizes.
Run RunTool(const std::string& tool, const std::vector<std::string>& words, const fs::path& work) {
    const fs::path out = work / "stdout";
    const fs::path outDir = work / "out";
    fs::remove_all(outDir);
    fs::create_directories(outDir);
    std::vector<std::string> args = {tool};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // `argv` points into the strings of `args`, which must stay alive and unchanged until the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (work / "stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // The clock starts before the spawn, so `seconds` includes starting the process.
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    // `wait4` returns the child's resource use along with its status. On Linux, `ru_maxrss` is the
    // peak resident size in KiB.
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    run.peakKiB = usage.ru_maxrss;
    // User and system time are added field by field. For example, 1 s 600000 µs of user time plus
    // 0 s 500000 µs of system time gives 1 + 1.1 = 2.1 seconds.
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.printed = fs::file_size(out) + fs::file_size(work / "stderr");
    run.written = FolderBytes(outDir);
    return run;
}

}  // namespace

// Takes the tool's path from the first argument, else the built-in one. It works in a folder named
// after this process id and removes that folder at the end. Each crafted file is written there,
// then answered by four commands, and one result row is printed per command.
int main(int argc, char** argv) {
    const std::string tool = argc > 1 ? argv[1] : GLORA_TOOL_PATH;
    const fs::path work = fs::temp_directory_path() / ("glora-hostile-" + std::to_string(getpid()));
    fs::create_directories(work);
    // The column widths here match the row format printed for each run below.
    std::printf("%-11s %-17s %8s %8s %9s %12s %12s %4s\n", "file", "command", "seconds", "cpu s",
                "peak MiB", "printed", "written", "exit");
    for (const Crafted& c : CraftedFiles()) {
        const fs::path file = work / c.name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        std::printf("# %s (%zu bytes): %s\n", c.name, c.bytes.size(), c.what);
        const std::string outDir = (work / "out").string();
        const std::vector<std::pair<const char*, std::vector<std::string>>> commands = {
            {"info", {"info", file.string()}},
            {"info --json", {"info", "--json", file.string()}},
            {"extract", {"extract", "-o", outDir, file.string()}},
            {"extract --native", {"extract", "--native", "-o", outDir, file.string()}},
        };
        for (const auto& [label, words] : commands) {
            const Run r = RunTool(tool, words, work);
            // Peak memory is shown in MiB as KiB / 1024; for example, 204800 KiB prints as 200.0.
            std::printf("%-11s %-17s %8.2f %8.2f %9.1f %12llu %12llu %4d\n", c.name, label,
                        r.seconds, r.cpuSeconds, static_cast<double>(r.peakKiB) / 1024.0,
                        static_cast<unsigned long long>(r.printed),
                        static_cast<unsigned long long>(r.written), r.code);
        }
    }
    fs::remove_all(work);
    return 0;
}
