/*
 * Starts a program fully detached by forking twice. The child starts a new session and forks the
 * grandchild that runs the program, then exits at once; the parent reaps the child, so nothing is
 * left as its own process. A close-on-exec pipe tells the parent whether the exec failed.
 */
#include "platform/io/detached_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace glora {
namespace {

// Writes all of `value` or gives up: only async-signal-safe calls between fork and exec.
void WriteErrno(int fd, int value) {
    // Sends the raw bytes of the int; the parent reads exactly sizeof(int) of them.
    const char* bytes = reinterpret_cast<const char*>(&value);
    std::size_t left = sizeof value;
    while (left > 0) {
        const ssize_t n = ::write(fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

Status StartDetached(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments) {
    if (program.empty()) return Status::Error(StatusCode::kNotFound, "no program was named");
    // Everything the child needs is made before it exists.
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through the pipe; a successful exec closes it.
    int pipe[2];
    // Close-on-exec means a successful exec closes the grandchild's write end, and the parent's
    // read then sees end of file.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return Status::Error(std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(pipe[0]);
        ::close(pipe[1]);
        return Status::Error(std::strerror(error));
    }
    if (child == 0) {
        ::close(pipe[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(argv[0], argv.data());
            WriteErrno(pipe[1], errno);
            ::_exit(127);
        }
        // The fork failed, so the parent learns that nothing was started.
        if (grandchild < 0) WriteErrno(pipe[1], errno);
        ::_exit(0);
    }
    ::close(pipe[1]);
    int status = 0;
    // Waiting reaps the intermediate child, which exits right after forking.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
        // This blocks until the grandchild has either exec'd or written its errno.
        got = ::read(pipe[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(pipe[0]);
    // End of file, or any read shorter than a whole int, counts as a successful start.
    if (got != static_cast<ssize_t>(sizeof error)) return Status::Ok();
    return Status::Error(error == ENOENT ? StatusCode::kNotFound : StatusCode::kFailed,
                         std::strerror(error));
}

}  // namespace glora
