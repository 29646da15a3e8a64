/*
 * Decides whether a second processor is free by comparing the running-thread count in
 * /proc/loadavg with the processors in this process's affinity set. The no-argument form gathers
 * both inputs and passes them to the parsing form, which only reads the text it is given.
 */
#include "platform/io/idle_processor.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <charconv>

namespace glora {

bool AnotherProcessorIsIdle(std::string_view loadavg, int processors) {
    // The fourth field is "running/total".
    std::size_t at = 0;
    // Skips past three spaces, so `at` lands on the first digit of the running count; fewer than
    // three spaces means the text is not loadavg.
    for (int field = 0; field < 3; ++field) {
        at = loadavg.find(' ', at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    int running = 0;
    const char* end = loadavg.data() + loadavg.size();
    const auto [next, ec] = std::from_chars(loadavg.data() + at, end, running);
    // The count must be followed by '/', which rejects a truncated read or text that has another
    // shape.
    if (ec != std::errc() || next == end || *next != '/') return false;
    // The count includes the caller, so 3 running on 4 processors is true but 4 on 4 is false.
    return running < processors;
}

bool AnotherProcessorIsIdle() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return false;
    const int processors = CPU_COUNT(&set);
    if (processors < 2) return false;
    const int fd = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[128];
    const ssize_t n = ::read(fd, text, sizeof text);
    ::close(fd);
    if (n <= 0) return false;
    return AnotherProcessorIsIdle(std::string_view(text, static_cast<std::size_t>(n)), processors);
}

}  // namespace glora
