// What no extraction on this machine can go below: starting a process (/bin/true, and glora
// answering --version) and creating one small file, each way a file can be made safely enough:
//   Exclusive       open(O_CREAT | O_EXCL) under the final name, write, close;
//   UnnamedLinked   an unnamed file (O_TMPFILE) written, then linked under its name, closed;
//   OutputFolder    the extraction's own writer (an unnamed file linked under its name).
// The file benchmarks time creating `range(0)` files of 4 KB in a fresh folder (the real time
// is for all of them). The folder is $GLORA_FLOOR_DIR when set (to measure the disk an extraction
// writes to), else the temporary folder.
//     extract_floor_bench --benchmark_format=json

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/bench/timed_program.h"
#include "explorer/model/output_file.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = 4096;

void BM_StartTrue(benchmark::State& st) {
    bench::TimeProgramRuns(st, {"/bin/true"});
}
BENCHMARK(BM_StartTrue)->UseRealTime();

void BM_StartGloraVersion(benchmark::State& st) {
    bench::TimeProgramRuns(st, {GLORA_TOOL_PATH, "--version"});
}
BENCHMARK(BM_StartGloraVersion)->UseRealTime();

fs::path FloorFolder() {
    const char* dir = std::getenv("GLORA_FLOOR_DIR");
    return dir != nullptr && *dir != '\0' ? fs::path(dir) : fs::temp_directory_path();
}

std::string FileName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "file_%05d.ico", i);
    return name;
}

// Times `create(folderFd, name, bytes)` for range(0) new names in a fresh folder per iteration;
// making the folder (and `begin(folder)`) and removing it are not timed.
template <typename Create, typename Begin>
void CreateFiles(benchmark::State& st, Create create, Begin begin) {
    const int count = static_cast<int>(st.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(FileName(i));
    const std::vector<std::uint8_t> bytes(kFileBytes, 0x5A);
    const fs::path base = FloorFolder() / ("extract_floor_" + std::to_string(::getpid()));
    int round = 0;
    for (auto _ : st) {
        const fs::path folder = base / std::to_string(round++);
        std::error_code ec;
        fs::create_directories(folder, ec);
        const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || !begin(folder)) {
            st.SkipWithError("cannot make the folder");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (const std::string& name : names) ok = create(fd, name.c_str(), bytes) && ok;
        const auto end = std::chrono::steady_clock::now();
        ::close(fd);
        fs::remove_all(folder, ec);
        if (!ok) {
            st.SkipWithError("a file could not be made");
            break;
        }
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    std::error_code ec;
    fs::remove_all(base, ec);
    // The real (manual) time is for all `files`; per file is that divided by them.
    st.counters["files"] = count;
}

bool NothingToBegin(const fs::path&) {
    return true;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

void BM_CreateExclusive(benchmark::State& st) {
    CreateFiles(
        st,
        [](int dir, const char* name, const std::vector<std::uint8_t>& bytes) {
            const int fd =
                ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0) return false;
            const bool ok = WriteAll(fd, bytes);
            if (!ok) ::unlinkat(dir, name, 0);
            return ::close(fd) == 0 && ok;
        },
        NothingToBegin);
}
BENCHMARK(BM_CreateExclusive)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CreateUnnamedLinked(benchmark::State& st) {
    CreateFiles(
        st,
        [](int dir, const char* name, const std::vector<std::uint8_t>& bytes) {
            const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0) return false;
            bool ok = WriteAll(fd, bytes);
            if (ok && ::linkat(fd, "", dir, name, AT_EMPTY_PATH) != 0) {
                char self[40];
                std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
                ok = ::linkat(AT_FDCWD, self, dir, name, AT_SYMLINK_FOLLOW) == 0;
            }
            return ::close(fd) == 0 && ok;
        },
        NothingToBegin);
}
BENCHMARK(BM_CreateUnnamedLinked)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CreateOutputFolder(benchmark::State& st) {
    // Opened once per folder, as an extraction opens its output folder.
    OutputFolder out;
    CreateFiles(
        st,
        [&out](int, const char* name, const std::vector<std::uint8_t>& bytes) {
            return out.Write(name, bytes).ok;
        },
        [&out](const fs::path& folder) { return out.Open(folder).ok; });
}
BENCHMARK(BM_CreateOutputFolder)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glora
