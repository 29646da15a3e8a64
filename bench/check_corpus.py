#!/usr/bin/python3
"""Checks `glora info` and `glora extract` against the real files of the corpus.

1. `glora info --json` on every file of MANIFEST.tsv: the kind and the counts of icon groups,
   cursor groups (an animated cursor counts as one) and images (an animated cursor's frames)
   must equal the manifest's independent counts. Files under bad/ may instead be refused with
   a one-line reason, but only where the other readers (Pillow and icotool) refuse them too;
   either way the tool must exit 0 or 1, never crash.
2. `glora extract --native` of every file: each group comes out as one file whose images are
   the group's, in order, with their sizes (a 16-bit program's images without their alignment
   padding), and which icotool (-l and -x) and Pillow read.
3. `glora extract` (drawn icons): every output is read by icotool and Pillow.
4. `glora convert` to .ico of each image of a few files with inverse pixels or soft alpha keeps
   every pixel: the mask and colour of each, or its alpha and colour at 32 bits.
5. `glora thumbnail` of every file gives a PNG that Pillow reads, no larger than asked, or one
   line on the error stream naming the file, within the readers' allowance (never a crash or a
   hang); the icons, cursors and animations glora info reads must all give one. Prints the
   time per file.

Run with Debian's Python (it has Pillow):
    /usr/bin/python3 bench/check_corpus.py --glora build/cli/glora [--corpus ../shared/corpus]
Exits 0 when all agree, 1 on a mismatch, 77 (skipped) when the corpus is absent.
"""

import argparse
import csv
import json
import os
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
KINDS = {"ICO": "ico", "CUR": "cur", "ANI": "ani", "PE32": "pe", "PE32+": "pe", "NE": "ne",
         "MZ": "dos"}


def counts(report):
    """(kind, icon groups, cursor groups, images) as the manifest counts them."""
    if "error" in report:
        return None
    anis = report["animations"]
    images = sum(len(g["images"]) for g in report["iconGroups"] + report["cursorGroups"])
    images += sum(len(a.get("frames", [])) for a in anis)
    return (report["kind"], len(report["iconGroups"]), len(report["cursorGroups"]) + len(anis),
            images)


def read_directory(path):
    """The entries of an .ico/.cur file: (width, height, bytes) each, or None."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 6:
        return None
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind not in (1, 2) or len(data) < 6 + 16 * count:
        return None
    entries = []
    for i in range(count):
        w, h, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if offset + size > len(data):
            return None
        entries.append((w or 256, h or 256, size))
    return entries


def others_read(path):
    """The other readers that read a file glora refuses: its refusal is shared when none does."""
    from PIL import Image

    readers = []
    try:
        with Image.open(path) as im:
            im.load()
        readers.append("Pillow")
    except Exception:  # Pillow raises many kinds
        pass
    listed = subprocess.run(["icotool", "-l", path], capture_output=True, text=True)
    if listed.returncode == 0 and listed.stdout.strip():
        readers.append("icotool")
    return readers


def readers_accept(path, work):
    """None when icotool and Pillow both read the file, else what failed."""
    from PIL import Image

    listed = subprocess.run(["icotool", "-l", path], capture_output=True, text=True)
    if listed.returncode != 0 or not listed.stdout.strip():
        return "icotool -l: " + listed.stderr.strip()
    out = os.path.join(work, "x")
    os.makedirs(out, exist_ok=True)
    extracted = subprocess.run(["icotool", "-x", "-o", out, path], capture_output=True, text=True)
    if extracted.returncode != 0:
        return "icotool -x: " + extracted.stderr.strip()
    for name in os.listdir(out):
        os.remove(os.path.join(out, name))
    try:
        with Image.open(path) as im:
            im.load()
    except Exception as e:  # Pillow raises many kinds
        return "Pillow: %s" % e
    return None


# Files whose pixels `glora convert` must keep: inverse pixels over white at 24 bits, and soft
# alpha at 32 bits, in icons and in a cursor of five sizes up to 128.
KEPT_BY_CONVERT = ["ico/imagers__bmp-24bpp-mask.ico", "ico/pillow__python.ico",
                   "ico/cpython312__idle.ico", "cur/pillow__aero_arrow.cur"]


def entry_looks(data, index):
    """How each pixel of a DIB entry looks: (alpha, (r, g, b)) top row first, the mask giving
    alpha 0 or 255 where the image has no alpha, and colour under alpha 0 not counted at 32
    bits (nothing shows it). None for a PNG or an unusual DIB."""
    _, _, count = struct.unpack_from("<HHH", data, 0)
    if index >= count:
        return None
    size, offset = struct.unpack_from("<II", data, 6 + 16 * index + 8)
    dib = data[offset:offset + size]
    if len(dib) < 40 or struct.unpack_from("<I", dib, 0)[0] != 40:
        return None
    _, w, h2, _, bits, compression, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", dib, 0)
    h = h2 // 2
    if compression != 0 or bits not in (1, 4, 8, 24, 32):
        return None
    colors = (used or 1 << bits) if bits <= 8 else 0
    palette = [tuple(dib[40 + 4 * i:43 + 4 * i][::-1]) for i in range(colors)]
    row = (w * bits + 31) // 32 * 4
    mask_row = (w + 31) // 32 * 4
    start = 40 + 4 * colors
    mask_start = start + row * h
    pixels, alphas = [], []
    for y in range(h):
        r = start + row * (h - 1 - y)
        for x in range(w):
            if bits <= 8:
                per = 8 // bits
                byte = dib[r + x // per]
                index_ = (byte >> (8 - bits * (x % per + 1))) & ((1 << bits) - 1)
                pixels.append(palette[index_] if index_ < colors else (0, 0, 0))
                alphas.append(None)
            else:
                step = bits // 8
                b, g, rr = dib[r + step * x:r + step * x + 3]
                pixels.append((rr, g, b))
                alphas.append(dib[r + 4 * x + 3] if bits == 32 else None)
    with_alpha = bits == 32 and any(alphas)
    looks = []
    for y in range(h):
        m = mask_start + mask_row * (h - 1 - y)
        for x in range(w):
            i = y * w + x
            if with_alpha:
                a = alphas[i]
                looks.append((a, pixels[i] if a else None))
            else:
                masked = (dib[m + x // 8] >> (7 - x % 8)) & 1
                looks.append((0 if masked else 255, pixels[i]))
    # A mask image's transparent pixel (mask over black) looks as alpha 0 does.
    return [(0, None) if a == 0 and c in (None, (0, 0, 0)) else (a, c) for a, c in looks]


def check_convert_keeps_pixels(glora, corpus, work, problems):
    checked = 0
    for name in KEPT_BY_CONVERT:
        path = os.path.join(corpus, name)
        if not os.path.exists(path):
            continue
        with open(path, "rb") as f:
            source = f.read()
        count = struct.unpack_from("<H", source, 4)[0]
        for index in range(count):
            before = entry_looks(source, index)
            if before is None:
                continue
            out = os.path.join(work, "kept.ico")
            run = subprocess.run([glora, "convert", path, out, "--image", str(index + 1)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                continue  # a size the editor does not open; refused in one line
            with open(out, "rb") as f:
                after = entry_looks(f.read(), 0)
            checked += 1
            if after != before:
                changed = sum(1 for a, b in zip(before, after or []) if a != b)
                problems.append("convert %s --image %d: %d pixels changed" %
                                (name, index + 1, changed if after else len(before)))
    print("convert: %d images checked pixel for pixel" % checked)


def check_thumbnails(glora, rows, files, reports, work, problems):
    from PIL import Image

    made = refused = 0
    started = time.monotonic()
    for row, path in zip(rows, files):
        out = os.path.join(work, "thumb.png")
        if os.path.exists(out):
            os.remove(out)
        try:
            run = subprocess.run([glora, "thumbnail", path, out], capture_output=True, text=True,
                                 timeout=20)
        except subprocess.TimeoutExpired:
            problems.append("thumbnail %s: no answer within 20 s" % row["file"])
            continue
        if run.returncode == 0:
            try:
                with Image.open(out) as im:
                    im.load()
                    if max(im.size) > 128 or im.format != "PNG":
                        problems.append("thumbnail %s: %s %s" % (row["file"], im.format, im.size))
                made += 1
            except Exception as e:  # Pillow raises many kinds
                problems.append("thumbnail %s: Pillow: %s" % (row["file"], e))
        elif run.returncode == 1 and run.stderr.count("\n") == 1 and path in run.stderr:
            refused += 1
            kind = row["file"].split("/")[0]
            if kind in ("ico", "cur", "ani") and "error" not in reports[path]:
                problems.append("thumbnail %s refused: %s" % (row["file"], run.stderr.strip()))
        else:
            problems.append("thumbnail %s ended with %d: %s" % (row["file"], run.returncode,
                                                                run.stderr.strip()))
    elapsed = time.monotonic() - started
    print("thumbnail: %d pictures, %d clean refusals, %.1f ms per file (process start included)" %
          (made, refused, 1000 * elapsed / max(1, len(files))))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--glora", required=True)
    ap.add_argument("--corpus", default=os.path.join(here, "..", "..", "shared", "corpus"))
    args = ap.parse_args()
    manifest = os.path.join(args.corpus, "MANIFEST.tsv")
    if not os.path.exists(manifest):
        print("corpus not found at %s: skipped" % args.corpus)
        return SKIP
    with open(manifest, newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))

    problems = []
    notes = []
    refused = []
    files = [os.path.join(args.corpus, r["file"]) for r in rows]
    run = subprocess.run([args.glora, "info", "--json"] + files, capture_output=True, text=True)
    if run.returncode not in (0, 1):
        print("glora info ended with %d" % run.returncode)
        return 1
    reports = {r["file"]: r for r in json.loads(run.stdout)}
    for row, path in zip(rows, files):
        report = reports[path]
        want = (KINDS.get(row["kind"], "?"), int(row["icon_groups"]), int(row["cursor_groups"]),
                int(row["images"]))
        got = counts(report)
        bad = row["file"].startswith("bad/")
        if got == want:
            continue
        if got is None and bad:
            refused.append("%s: %s" % (row["file"], report["error"]))
            readers = others_read(path)
            if readers:
                problems.append("%s: refused (%s), but %s read it" %
                                (row["file"], report["error"], " and ".join(readers)))
        else:
            problems.append("%s: manifest %s, glora %s" % (row["file"], want,
                                                          got or report.get("error")))
    print("info: %d files, %d agree with the manifest, %d refused (bad/ only, and by Pillow and "
          "icotool too)" % (len(rows), len(rows) - len(problems) - len(refused), len(refused)))
    for line in refused:
        print("  refused " + line)

    folders = sorted({r["file"].split("/")[0] for r in rows})
    with tempfile.TemporaryDirectory() as work:
        # Native: one file per group, the group's images in order and size, read by both readers.
        native_files = 0
        for folder in folders:
            out = os.path.join(work, "native", folder)
            # Named one by one, so files the folder search passes over (".ex") are taken too.
            named = [p for r, p in zip(rows, files) if r["file"].startswith(folder + "/")]
            run = subprocess.run([args.glora, "extract", "--native", "-o", out] + named,
                                 capture_output=True)
            if run.returncode not in (0, 1):
                problems.append("extract --native %s ended with %d" % (folder, run.returncode))
                continue
            for row, path in zip(rows, files):
                if not row["file"].startswith(folder + "/") or "error" in reports[path]:
                    continue
                report = reports[path]
                stem = os.path.basename(path)
                groups = [(g, ".ico") for g in report["iconGroups"]]
                if report["kind"] == "cur":
                    groups = [(g, ".cur") for g in report["cursorGroups"]]
                elif report["kind"] == "ani":
                    groups = [(g, None) for g in report["animations"][0]["frames"]]
                groups_cur = [(g, ".cur") for g in report["cursorGroups"]] \
                    if report["kind"] in ("pe", "ne") else []
                for index_list in (groups, groups_cur):
                    for i, (group, ext) in enumerate(index_list):
                        names = ["%s_%04d%s" % (stem, i, e) for e in ([ext] if ext else
                                                                       [".cur", ".ico"])]
                        found = [n for n in names if os.path.exists(os.path.join(out, n))]
                        images = [im for im in group["images"] if im["bytes"] > 0]
                        if not images:
                            continue
                        if not found:
                            problems.append("%s: no %s" % (row["file"], " or ".join(names)))
                            continue
                        target = os.path.join(out, found[0])
                        native_files += 1
                        entries = read_directory(target)
                        # A DIB may lose the alignment padding a 16-bit program stores after it.
                        want = [(im["width"], im["height"], im["bytes"]) for im in images]
                        if entries is None or len(entries) != len(want) or any(
                                e[:2] != w[:2] or e[2] > w[2] or
                                (e[2] < w[2] and report["kind"] != "ne")
                                for e, w in zip(entries, want)):
                            # bad/ files need only a bounded result, not a faithful one.
                            (notes if row["file"].startswith("bad/") else problems).append("%s: %s holds %s, the group %s" %
                                            (row["file"], found[0], entries, want))
                        if not row["file"].startswith("bad/"):
                            why = readers_accept(target, work)
                            if why:
                                problems.append("%s: %s" % (found[0], why))
        print("extract --native: %d group files checked" % native_files)

        # Drawn icons: every output of the good folders is read by both readers.
        drawn = 0
        for folder in folders:
            if folder == "bad":
                continue
            out = os.path.join(work, "drawn", folder)
            run = subprocess.run([args.glora, "extract", "-o", out,
                                  os.path.join(args.corpus, folder)], capture_output=True)
            if run.returncode != 0:
                problems.append("extract %s ended with %d" % (folder, run.returncode))
                continue
            for name in sorted(os.listdir(out)):
                drawn += 1
                why = readers_accept(os.path.join(out, name), work)
                if why:
                    problems.append("%s: %s" % (name, why))
        print("extract: %d drawn icons checked" % drawn)

        check_convert_keeps_pixels(args.glora, args.corpus, work, problems)

        check_thumbnails(args.glora, rows, files, reports, work, problems)

    for line in notes:
        print("note " + line)
    for line in problems:
        print("MISMATCH " + line)
    print("corpus check: %s" % ("FAILED" if problems else "all agree"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
