"""The I/O floor of an extraction run: one small C process that reads the same input files whole
and creates output files of the same sizes, built here with the system's C compiler. No tool that
reads its inputs and writes those files can take much less."""

import os
import subprocess

SOURCE = r"""
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

/* io_floor LIST OUTDIR: LIST lines "r PATH" read PATH whole, "w SIZE" create the next file of
   SIZE bytes in OUTDIR (exclusively, as a new file).
   io_floor --rss COMMAND...: runs COMMAND and prints its peak memory (max RSS, KiB); started
   from this small process, the child's figure is not inflated by a large parent's pages. */
int main(int argc, char** argv) {
    if (argc >= 3 && strcmp(argv[1], "--rss") == 0) {
        pid_t child = fork();
        if (child == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execv(argv[2], argv + 2);
            _exit(127);
        }
        int status = 0;
        struct rusage usage;
        if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 2;
        printf("%ld\n", usage.ru_maxrss);
        return 0;
    }
    if (argc != 3) return 2;
    FILE* list = fopen(argv[1], "r");
    if (!list) return 2;
    int dir = open(argv[2], O_RDONLY | O_DIRECTORY);
    if (dir < 0) return 2;
    size_t cap = 1 << 20;
    char* buf = calloc(cap, 1);
    char line[8192];
    long n = 0;
    while (fgets(line, sizeof line, list)) {
        line[strcspn(line, "\n")] = 0;
        if (line[0] == 'r') {
            int fd = open(line + 2, O_RDONLY);
            if (fd < 0) continue;
            struct stat st;
            fstat(fd, &st);
            if ((size_t)st.st_size > cap) {
                cap = (size_t)st.st_size;
                buf = realloc(buf, cap);
            }
            while (read(fd, buf, cap) > 0) {
            }
            close(fd);
        } else if (line[0] == 'w') {
            size_t size = strtoull(line + 2, NULL, 10);
            if (size > cap) {
                buf = realloc(buf, size);
                memset(buf + cap, 0, size - cap);
                cap = size;
            }
            char name[32];
            snprintf(name, sizeof name, "%ld", n++);
            int fd = openat(dir, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) return 1;
            if (write(fd, buf, size) != (ssize_t)size) return 1;
            close(fd);
        }
    }
    return 0;
}
"""


def build_floor(folder):
    """Compiles the floor program into `folder`; its path, or None without a C compiler."""
    source = os.path.join(folder, "io_floor.c")
    binary = os.path.join(folder, "io_floor")
    with open(source, "w") as f:
        f.write(SOURCE)
    for cc in ("cc", "gcc", "clang"):
        try:
            done = subprocess.run([cc, "-O2", "-o", binary, source], capture_output=True)
        except OSError:
            continue
        if done.returncode == 0:
            return binary
    return None


def peak_memory(floor, cmd):
    """The max RSS of one run of cmd in KiB, measured by the floor program."""
    done = subprocess.run([floor, "--rss"] + cmd, capture_output=True, text=True)
    return int(done.stdout.strip() or 0)


def output_sizes(folder):
    """The sizes of the files under folder."""
    return [os.path.getsize(os.path.join(d, n)) for d, _, names in os.walk(folder)
            for n in names]


def write_list(path, inputs, sizes):
    with open(path, "w") as f:
        for p in inputs:
            f.write("r %s\n" % p)
        for s in sizes:
            f.write("w %d\n" % s)
