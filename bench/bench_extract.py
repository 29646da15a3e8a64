#!/usr/bin/python3
"""Extraction benchmarks: glora against icoutils and cat, as ratios measured in one run.

1. native:  `glora extract --native` vs `wrestool -x -t14`, one process each over the same
            programs and libraries (the corpus's pe/ and ne/ files). Aim: glora at least 20
            times wrestool's throughput.
2. drawn:   `glora extract --recursive` (every icon drawn and saved) vs `wrestool -x -t14` then
            `icotool -x` over its output and the tree's own .ico and .cur files.
   "(dry)" is the same glora run writing nothing, to show what the files' creation costs;
   "x20" reads every file 20 times in one process (under 20 names, so that both tools write
            20 sets of files), so that process start weighs little.
3. search:  a folder search (`glora extract --recursive --dry-run`: walk, read, draw and encode
            every icon, write nothing) vs `cat` of the same files to /dev/null. Aim: within 1.2 times
            cat's time. The same search writing its files is shown beside it.

Each command runs --runs times (caches warm after the first); the best time counts, since
the machine is shared and every slower run is slowed by something else. Starting a process from
this script costs the same for every command and belongs to neither side, so it is measured
(the best time of /bin/true) and taken off both sides of a ratio: "raw" ratios keep it in.

4. floors:  what no tool can go below on this machine, from extract_floor_bench (built beside
            glora): starting a process, and creating one small file (exclusively under its name,
            or unnamed and then linked, as glora does). With the files each glora run writes
            and reading its inputs (cat), they give the best ratio any tool writing the same
            files could reach against wrestool and the pipeline in this run.
5. I/O floor: one small C process (io_floor.py, compiled here) that reads the same input files
            whole and creates output files of the same sizes as glora wrote; native and drawn
            extraction are each given as a ratio over it (both sides one process start, so raw).
            Over the corpus's programs, a tree of ten copies of them (--recursive) and a large
            library built here (large_library.py: about 10 MB, mostly bitmaps and raw data, a
            few icon groups). Aim: each at most 1.3 times its floor. The peak memory (max RSS) of
            each glora run is shown beside it. --floor-only runs this part alone.
6. manifest: what --unique and --json add to a plain run (native and drawn, over the corpus's
            programs and the tree of ten copies, each run into a fresh folder): each as a ratio
            over the plain run, of the best wall time and of the least processor time (user +
            system, which a shared machine disturbs less). The tree's copies are the same
            bytes, so there --unique writes a tenth of the files. Aim: at most 1.05.
            --manifest-only runs this part alone.
    /usr/bin/python3 bench/bench_extract.py --glora build/cli/glora [--corpus ../shared/corpus]
                     [--floor-bench build/cli/extract_floor_bench] [--floor-only]
                     [--manifest-only]
"""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from io_floor import build_floor, output_sizes, peak_memory, write_list
from large_library import write_large_library

KINDS = ("ico", "dll", "ocx", "cur", "exe", "ani", "icl")


# The fastest process start seen, measured beside every run so that it meets the same load.
spawn_best = [None]


def time_spawn():
    start = time.perf_counter()
    subprocess.run(["/bin/true"], check=False)
    elapsed = time.perf_counter() - start
    spawn_best[0] = elapsed if spawn_best[0] is None else min(spawn_best[0], elapsed)


# Files in the output folder of the last run of each command, by the command's label.
files_written = {}


def count_files(folder):
    return sum(len(names) for _, _, names in os.walk(folder))


def best_time(make_cmd, runs, work, label=None):
    """The fastest of `runs` runs; each gets fresh, empty output folders."""
    best = None
    for i in range(runs):
        time_spawn()
        out = os.path.join(work, "run%d" % i)
        os.makedirs(out)
        cmd = make_cmd(out)
        start = time.perf_counter()
        if callable(cmd):
            cmd()
        else:
            subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        elapsed = time.perf_counter() - start
        if label is not None:
            files_written[label] = count_files(out)
        shutil.rmtree(out)
        best = elapsed if best is None else min(best, elapsed)
    return best


def run_floor_bench(path, work):
    """Process start and the cost of one small file, from extract_floor_bench, in seconds."""
    env = dict(os.environ, GLORA_FLOOR_DIR=work)
    done = subprocess.run([path, "--benchmark_format=json", "--benchmark_repetitions=3"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                          check=False)
    if done.returncode != 0:
        return None
    floors = {}
    for b in json.loads(done.stdout)["benchmarks"]:
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        name = b["run_name"].split("/")[0][3:]  # BM_CreateExclusive/400/... -> CreateExclusive
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        seconds = b["real_time"] * unit / b.get("files", 1)
        floors[name] = min(seconds, floors.get(name, seconds))
    return floors


def search_files(root):
    """The files a recursive folder search reads: the kinds, by the last three letters."""
    found = []
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name[-3:].lower() in KINDS:
                found.append(os.path.join(folder, name))
    return found


def copies(paths, times, folder):
    """`times` links to each path, each with a base name of its own."""
    os.makedirs(folder)
    out = []
    for n in range(times):
        for p in paths:
            link = os.path.join(folder, "%02d_%s" % (n, os.path.basename(p)))
            try:
                os.link(p, link)
            except OSError:
                os.symlink(os.path.abspath(p), link)
            out.append(link)
    return out


def row(label, ours, theirs, their_name, spawn, their_starts=1):
    """Prints times as measured; the ratio leaves out the cost of starting the processes (one
    for glora, their_starts for the other side)."""
    def ratio(a, b):
        return b / a if a > 0 else float("inf")
    net = ratio(max(ours - spawn, 1e-6), max(theirs - their_starts * spawn, 1e-6))
    print("%-8s glora %8.1f ms   %-18s %8.1f ms   ratio %6.1fx (raw %5.1fx)" %
          (label, ours * 1e3, their_name, theirs * 1e3, net, ratio(ours, theirs)))
    return net


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--glora", required=True)
    ap.add_argument("--corpus", default=os.path.join(here, "..", "..", "shared", "corpus"))
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--floor-bench", help="extract_floor_bench (default: beside glora)")
    ap.add_argument("--floor-only", action="store_true", help="only the I/O floor runs (5.)")
    ap.add_argument("--manifest-only", action="store_true",
                    help="only --unique and --json against a plain run (6.)")
    args = ap.parse_args()
    if not os.path.isdir(args.corpus):
        print("corpus not found at %s" % args.corpus)
        return 1
    if args.floor_only:
        return floor_runs(os.path.abspath(args.glora), args.corpus, args.runs)
    if args.manifest_only:
        return manifest_runs(os.path.abspath(args.glora), args.corpus, args.runs)
    for tool in ("wrestool", "icotool", "cat"):
        if shutil.which(tool) is None:
            print("%s not found (icoutils is needed)" % tool)
            return 1
    glora = os.path.abspath(args.glora)
    programs = sorted(glob.glob(os.path.join(args.corpus, "pe", "*")) +
                      glob.glob(os.path.join(args.corpus, "ne", "*")))
    tree = search_files(args.corpus)
    tree_programs = [p for p in tree if p[-3:].lower() in ("dll", "ocx", "exe", "icl")]
    tree_icons = [p for p in tree if p[-3:].lower() in ("ico", "cur")]
    size = sum(os.path.getsize(p) for p in programs)
    tree_size = sum(os.path.getsize(p) for p in tree)
    print("native: %d programs and libraries, %.1f MB; tree: %d files, %.1f MB; best of %d" %
          (len(programs), size / 1e6, len(tree), tree_size / 1e6, args.runs))

    with tempfile.TemporaryDirectory() as work:
        native = best_time(lambda out: [glora, "extract", "--native", "-o", out] + programs,
                           args.runs, work, "native")
        native_dry = best_time(lambda out: [glora, "extract", "--native", "--dry-run"] + programs,
                               args.runs, work)
        wres = best_time(lambda out: ["wrestool", "-x", "-t14", "-o", out] + programs,
                         args.runs, work, "wrestool")
        cat_programs = best_time(lambda out: ["cat"] + programs, args.runs, work)

        # Throughput apart from process start: the same files 20 times in one run. Each time
        # under a name of its own (hard links, or symbolic ones across file systems), so both
        # tools write 20 sets of new files: named 20 times over, wrestool would truncate and
        # rewrite its own outputs, which makes the file system write them out at once.
        many = copies(programs, 20, os.path.join(work, "copies"))
        native_many = best_time(lambda out: [glora, "extract", "--native", "-o", out] + many,
                                max(3, args.runs // 3), work, "x20")
        wres_many = best_time(lambda out: ["wrestool", "-x", "-t14", "-o", out] + many,
                              max(3, args.runs // 3), work)

        cat_many = best_time(lambda out: ["cat"] + many, max(3, args.runs // 3), work)

        drawn = best_time(lambda out: [glora, "extract", "--recursive", "-o", out, args.corpus],
                          args.runs, work, "drawn")

        def pipeline(out):
            def run():
                groups = os.path.join(out, "groups")
                os.makedirs(groups)
                subprocess.run(["wrestool", "-x", "-t14", "-o", groups] + tree_programs,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                icons = sorted(glob.glob(os.path.join(groups, "*.ico"))) + tree_icons
                subprocess.run(["icotool", "-x", "-o", out] + icons,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return run
        icoutils = best_time(pipeline, args.runs, work)

        search = best_time(lambda out: [glora, "extract", "--recursive", "--dry-run",
                                        args.corpus], args.runs, work)
        cat = best_time(lambda out: ["sh", "-c", 'cat "$@" > /dev/null', "cat"] + tree,
                        args.runs, work)

        floor_bench = args.floor_bench or os.path.join(os.path.dirname(glora),
                                                       "extract_floor_bench")
        floors = run_floor_bench(floor_bench, work) if os.path.exists(floor_bench) else None

    spawn = spawn_best[0]
    print("process start (/bin/true, fastest of all runs): %.1f ms, left out of every ratio" %
          (spawn * 1e3))
    r1 = row("native", native, wres, "wrestool -x -t14", spawn)
    row("(dry)", native_dry, wres, "wrestool -x -t14", spawn)
    r1many = row("x20", native_many, wres_many, "wrestool -x -t14", spawn)
    r2 = row("drawn", drawn, icoutils, "wrestool | icotool", spawn, 2)
    # cat runs under sh: two process starts against glora's one.
    search_net = max(search - spawn, 1e-6) / max(cat - 2 * spawn, 1e-6)
    print("search   glora %8.1f ms   cat                %8.1f ms   glora/cat %5.2f (raw %.2f) "
          "(writing the files: %.1f ms)" % (search * 1e3, cat * 1e3, search_net, search / cat,
                                            drawn * 1e3))
    print("aims: native >= 20x: %s (one pass), %s (x20); search <= 1.2x cat: %s" %
          ("met" if r1 >= 20 else "NOT met", "met" if r1many >= 20 else "NOT met",
           "met" if search_net <= 1.2 else "NOT met"))
    print("(drawn ratio %.1fx is for information: icotool writes PNGs, glora one .ico per icon)"
          % r2)
    if floors is None:
        print("floors: extract_floor_bench not found or failed (build it, or pass --floor-bench)")
        return 0
    print_floors(floors, spawn, {
        "native": (wres, cat_programs - spawn, "wrestool -x -t14", 20),
        "x20": (wres_many, cat_many - spawn, "wrestool -x -t14", 20),
        # The tree's cat runs under sh: two process starts.
        "drawn": (icoutils, cat - 2 * spawn, "wrestool | icotool", 10),
    })
    floor_runs(glora, args.corpus, args.runs)
    return manifest_runs(glora, args.corpus, args.runs)


def manifest_runs(glora, corpus, runs):
    """Section 6: --unique and --json over a plain run of the same inputs."""
    programs = sorted(glob.glob(os.path.join(corpus, "pe", "*")) +
                      glob.glob(os.path.join(corpus, "ne", "*")))
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "tree")
        for n in range(10):
            copies(programs, 1, os.path.join(tree, "copy%02d" % n))
        cases = [("programs", programs, []), ("tree x10", [tree], ["--recursive"])]
        variants = [("plain", []), ("unique", ["--unique"]), ("json", ["--json"]),
                    ("both", ["--unique", "--json"])]
        print("manifest (--unique, --json) over a plain run; best of %d; wall (processor)" %
              runs)
        worst = 0.0
        for label, inputs, flags in cases:
            for mode, extra in (("native", ["--native"]), ("drawn", [])):
                # The variants take turns, so that a slow spell of the machine meets them all.
                wall, cpu = {}, {}
                for _ in range(runs):
                    for name, more in variants:
                        out = os.path.join(work, "out")
                        os.makedirs(out)
                        w, c = run_wall_and_cpu([glora, "extract"] + extra + more + flags +
                                                ["-o", out] + inputs)
                        shutil.rmtree(out)
                        wall[name] = min(wall.get(name, w), w)
                        cpu[name] = min(cpu.get(name, c), c)
                text = []
                for name, _ in variants[1:]:
                    text.append("%s %5.3fx (%5.3fx)" % (name, wall[name] / wall["plain"],
                                                        cpu[name] / cpu["plain"]))
                    if name != "both":
                        worst = max(worst, cpu[name] / cpu["plain"])
                print("  %-9s %-6s plain %6.1f ms (%6.1f ms)  %s" %
                      (label, mode, wall["plain"] * 1e3, cpu["plain"] * 1e3, "  ".join(text)))
        print("aim: --unique and --json each at most 1.05x a plain run's processor time: %s "
              "(highest %.3fx)" % ("met" if worst <= 1.05 else "NOT met", worst))
    return 0


def run_wall_and_cpu(cmd):
    """Wall time and processor time (user + system) of one run of cmd."""
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime


def run_timed(cmd):
    """Wall time of one run of cmd."""
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def floor_runs(glora, corpus, runs):
    """Section 5: native and drawn extraction over the I/O floor, with peak memory."""
    programs = sorted(glob.glob(os.path.join(corpus, "pe", "*")) +
                      glob.glob(os.path.join(corpus, "ne", "*")))
    with tempfile.TemporaryDirectory() as work:
        floor = build_floor(work)
        if floor is None:
            print("I/O floor: no C compiler found")
            return 1
        tree = os.path.join(work, "tree")
        for n in range(10):
            copies(programs, 1, os.path.join(tree, "copy%02d" % n))
        library = os.path.join(work, "large.dll")
        library_size = write_large_library(library)
        cases = [("programs", programs, []), ("tree x10", [tree], ["--recursive"]),
                 ("large lib", [library], [])]
        print("I/O floor (io_floor: read the inputs whole, create files of the same sizes); "
              "best of %d; peak memory is glora's max RSS" % runs)
        print("  programs: %d files; tree: 10 copies in folders; large library: %.1f MB" %
              (len(programs), library_size / 1e6))
        worst = 0.0
        for label, inputs, flags in cases:
            read = search_files(inputs[0]) if flags else inputs
            for mode, extra in (("native", ["--native"]), ("drawn", [])):
                best, rss, best_floor, sizes = None, 0, None, []
                for i in range(runs):
                    out = os.path.join(work, "out")
                    os.makedirs(out)
                    cmd = [glora, "extract"] + extra + flags + ["-o", out] + inputs
                    elapsed = run_timed(cmd)
                    sizes = output_sizes(out)
                    shutil.rmtree(out)
                    best = elapsed if best is None else min(best, elapsed)
                    if i == 0:
                        os.makedirs(out)
                        rss = peak_memory(floor, cmd)
                        shutil.rmtree(out)
                    listing = os.path.join(work, "list")
                    write_list(listing, read, sizes)
                    os.makedirs(out)
                    elapsed = run_timed([floor, listing, out])
                    shutil.rmtree(out)
                    best_floor = elapsed if best_floor is None else min(best_floor, elapsed)
                ratio = best / best_floor
                worst = max(worst, ratio)
                print("  %-9s %-6s glora %7.1f ms  floor %7.1f ms  ratio %4.2fx  (%d files, "
                      "%.1f MB written; max RSS %.1f MB)" %
                      (label, mode, best * 1e3, best_floor * 1e3, ratio, len(sizes),
                       sum(sizes) / 1e6, rss / 1024))
        print("aim: native and drawn each at most 1.3x the floor: %s (highest %.2fx)" %
              ("met" if worst <= 1.3 else "NOT met", worst))
    return 0


def print_floors(floors, spawn, runs):
    """The least any tool needs for each run: one process start (as this script measures it) and
    creating the files glora wrote there at the cheaper per-file cost; and the best ratio against
    the other side that this allows. Reading is left out: a tool need read only the icons' bytes,
    far less than cat reads (cat's time less its start is shown for comparison)."""
    per_file = min(floors.get("CreateExclusive", 1), floors.get("CreateUnnamedLinked", 1))
    print("floors (extract_floor_bench): /bin/true %.2f ms, glora --version %.2f ms (posix_spawn); "
          "a 4 KB file: exclusive %.1f us, unnamed+link %.1f us, glora's writer %.1f us" %
          (floors.get("StartTrue", 0) * 1e3, floors.get("StartGloraVersion", 0) * 1e3,
           floors.get("CreateExclusive", 0) * 1e6, floors.get("CreateUnnamedLinked", 0) * 1e6,
           floors.get("CreateOutputFolder", 0) * 1e6))
    for label, (theirs, read, their_name, aim) in runs.items():
        files = files_written.get(label, 0)
        floor = spawn + files * per_file
        best = theirs / floor
        print("%-8s floor %6.1f ms (start %.1f + %d files x %.1f us; cat reads the inputs in "
              "%.1f ms more): best ratio vs %s %.1fx raw; aim %dx %s" %
              (label, floor * 1e3, spawn * 1e3, files, per_file * 1e6, max(read, 0) * 1e3,
               their_name, best, aim, "reachable" if best >= aim else "NOT reachable"))


if __name__ == "__main__":
    sys.exit(main())
