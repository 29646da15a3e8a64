#!/usr/bin/python3
"""Runs `glora list`, `convert` and `replace` over every icon group of the corpus's programs.

`glora extract --native` writes each icon group of the programs under pe/ and ne/ as an .ico
file. On each of those files:
1. `glora list` succeeds and prints one line per directory entry.
2. `glora convert` without --image writes the first image the editor can open (16, 32 or 48
   pixels square), else the first readable one, or, when the file holds none, fails with one
   line; every readable image up to 256 x 256 converts with --image (at its own size), every
   unreadable one is refused with one line.
3. `glora replace` puts an image of the same size in place of each editable one (written to
   another file): the result lists the new image first and keeps every other entry's bytes.

Run with Debian's Python:
    /usr/bin/python3 bench/check_icon_commands.py --glora build/cli/glora [--corpus ../shared/corpus]
Exits 0 when all hold, 1 otherwise, 77 (skipped) when the corpus is absent.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile

SKIP = 77
EDITABLE = re.compile(r"^\d+: (16|32|48) x \1 - ")
READABLE = re.compile(r"^\d+: (\d+) x (\d+) - ")


def entries_of(data):
    """(directory record without its offset, payload bytes) of every entry."""
    count = struct.unpack_from("<H", data, 4)[0]
    out = []
    for i in range(count):
        record = data[6 + 16 * i:6 + 16 * i + 16]
        size, offset = struct.unpack_from("<II", record, 8)
        out.append((record[:12], data[offset:offset + size]))
    return out


def run(glora, *words):
    return subprocess.run([glora] + list(words), capture_output=True, text=True)


def one_line_failure(result):
    return result.returncode == 1 and not result.stdout and result.stderr.count("\n") == 1


def check_file(glora, path, work, problems):
    name = os.path.basename(path)
    listed = run(glora, "list", path)
    with open(path, "rb") as f:
        original = f.read()
    count = struct.unpack_from("<H", original, 4)[0]
    lines = listed.stdout.splitlines()
    if listed.returncode != 0 or len(lines) != count:
        problems.append("%s: list gave %d, %d of %d lines: %s" %
                        (name, listed.returncode, len(lines), count, listed.stderr.strip()))
        return 0
    editable = [i + 1 for i, line in enumerate(lines) if EDITABLE.match(line)]
    readable = [i + 1 for i, line in enumerate(lines)
                if READABLE.match(line) and max(map(int, READABLE.match(line).groups())) <= 256]

    first = os.path.join(work, "first.ico")
    converted = run(glora, "convert", path, first)
    if readable and converted.returncode != 0:
        problems.append("%s: convert failed: %s" % (name, converted.stderr.strip()))
    if not readable and not one_line_failure(converted):
        problems.append("%s: convert of a file without a readable image gave %d" %
                        (name, converted.returncode))

    checked = 0
    for number, line in enumerate(lines, 1):
        single = os.path.join(work, "image%d.ico" % number)
        result = run(glora, "convert", path, single, "--image", str(number))
        if number not in readable:
            if not one_line_failure(result):
                problems.append("%s: image %d (%s) was not refused in one line" %
                                (name, number, line))
            continue
        if result.returncode != 0:
            problems.append("%s: convert --image %d (%s): %s" %
                            (name, number, line, result.stderr.strip()))
            continue
        if number not in editable:
            continue  # replace takes the editor's sizes
        replaced = os.path.join(work, "replaced.ico")
        result = run(glora, "replace", path, single, "--image", str(number), "-o", replaced)
        if result.returncode != 0:
            problems.append("%s: replace --image %d (%s): %s" %
                            (name, number, line, result.stderr.strip()))
            continue
        with open(replaced, "rb") as f:
            after = entries_of(f.read())
        before = entries_of(original)
        kept = before[:number - 1] + before[number:]
        if len(after) != len(before) or after[1:] != kept:
            problems.append("%s: replace --image %d changed the other entries" % (name, number))
        relisted = run(glora, "list", replaced).stdout.splitlines()
        if not relisted or relisted[0].split(":")[1].split(" - ")[0] != \
                line.split(":")[1].split(" - ")[0]:
            problems.append("%s: replace --image %d lists %s first" %
                            (name, number, relisted[:1]))
        checked += 1
    return checked


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--glora", required=True)
    ap.add_argument("--corpus", default=os.path.join(here, "..", "..", "shared", "corpus"))
    args = ap.parse_args()
    programs = [os.path.join(args.corpus, folder, name)
                for folder in ("pe", "ne") if os.path.isdir(os.path.join(args.corpus, folder))
                for name in sorted(os.listdir(os.path.join(args.corpus, folder)))]
    if not programs:
        print("corpus not found at %s: skipped" % args.corpus)
        return SKIP

    problems = []
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "groups")
        extracted = subprocess.run([args.glora, "extract", "--native", "-o", out] + programs,
                                   capture_output=True, text=True)
        if extracted.returncode not in (0, 1):
            print("extract --native ended with %d" % extracted.returncode)
            return 1
        groups = sorted(n for n in os.listdir(out) if n.lower().endswith(".ico"))
        images = 0
        for group in groups:
            images += check_file(args.glora, os.path.join(out, group), work, problems)
    print("%d icon groups, %d images converted and replaced" % (len(groups), images))
    for line in problems:
        print("PROBLEM " + line)
    print("icon commands check: %s" % ("FAILED" if problems else "all hold"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
