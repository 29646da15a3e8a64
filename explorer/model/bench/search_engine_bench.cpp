// The explorer's search engine without widgets against `glora extract --recursive --dry-run` on
// the same tree. The tree is a folder given on the command line, or the shared corpus copied
// COPIES times into a temporary folder. Each side runs once to warm the file cache, then once
// timed; the ratio explorer / glora is printed.
//   explorer_search_bench [FOLDER | --corpus CORPUS_DIR [COPIES]]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "explorer/model/explorer_search.h"
#include "explorer/model/icon_search.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct CountingSink : glora::SearchSink {
    std::uint64_t icons = 0;
    void Found(std::vector<glora::FoundIcon>&& found) override { icons += found.size(); }
    void Progress(const glora::SearchProgress&) override {}
};

double RunEngine(const fs::path& tree, std::uint64_t& icons) {
    const bool all[7] = {true, true, true, true, true, true, true};
    const glora::SearchRequest request{tree, true, glora::KindsOfTicks(all), 32};
    std::atomic<bool> stop{false};
    CountingSink sink;
    const auto start = Clock::now();
    glora::RunExplorerSearch(request, stop, sink);
    icons = sink.icons;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The tool as a user runs it, its output thrown away.
double RunTool(const fs::path& tree) {
    const std::string tool = GLORA_TOOL_PATH;
    const std::string folder = tree.string();
    std::vector<char*> argv = {const_cast<char*>(tool.c_str()),   const_cast<char*>("extract"),
                               const_cast<char*>("--recursive"),  const_cast<char*>("--dry-run"),
                               const_cast<char*>(folder.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", tool.c_str());
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path tree;
    fs::path made;
    if (argc >= 3 && std::string(argv[1]) == "--corpus") {
        const int copies = argc > 3 ? std::atoi(argv[3]) : 20;
        made = fs::temp_directory_path() / ("explorer_bench_" + std::to_string(::getpid()));
        fs::create_directories(made);
        for (int i = 0; i < copies; ++i) {
            fs::copy(argv[2], made / ("copy" + std::to_string(i)), fs::copy_options::recursive);
        }
        tree = made;
    } else if (argc == 2) {
        tree = argv[1];
    } else {
        std::fprintf(stderr, "usage: %s FOLDER | --corpus CORPUS_DIR [COPIES]\n", argv[0]);
        return 2;
    }
    std::uint64_t icons = 0;
    RunEngine(tree, icons);
    RunTool(tree);
    const double engine = RunEngine(tree, icons);
    const double tool = RunTool(tree);
    std::printf(
        "explorer engine %.3f s (%llu icons), glora extract --recursive --dry-run %.3f s, "
        "ratio %.2f\n",
        engine, static_cast<unsigned long long>(icons), tool, engine / tool);
    if (!made.empty()) fs::remove_all(made);
    return 0;
}
