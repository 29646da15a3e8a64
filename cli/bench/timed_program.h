#pragma once

// Whole runs of a program, for the benchmarks that time the tool from the outside.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace glora::bench {

// Starts `words` (the program's path first, no shell) once per iteration, its output thrown
// away, and waits for it; a run that cannot start or does not exit with 0 ends the benchmark
// with an error.
inline void TimeProgramRuns(benchmark::State& st, std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : st) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            st.SkipWithError(("cannot start " + words.front()).c_str());
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            st.SkipWithError((words.front() + " failed").c_str());
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace glora::bench
