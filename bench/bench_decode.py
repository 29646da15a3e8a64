#!/usr/bin/python3
"""Decoding one image: glora's decoder against Pillow's, image by image, as a ratio.

From the corpus's .ico and .cur files one image of each depth and size (PNG entries apart) is
written as a one-image .ico file. Pillow opens and loads each (timeit, in this one process);
bench_icon_decode (Google Benchmark) parses and decodes the same files, and draws each at 16, 32
and 48 pixels. Both sides are timed in processor time, as the machine may be shared. Aim: glora
at least 20 times faster for every image.

The floor column is Pillow's time over the least work any decoder of the image must do
(bench_icon_decode's Floor/: writing its 32-bit pixels, or for a PNG inflating its image data
alone with zlib into a reused buffer): the best ratio any decoder could reach on this machine.
"over floor" is glora's time over that floor; aim for PNG images: at most 1.3 times the inflate.
    /usr/bin/python3 bench/bench_decode.py --bench build/platform/icons/bench_icon_decode
"""

import argparse
import glob
import io
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import timeit

from PIL import Image


def entries(data):
    """(width, height, bits, is_png, payload) of each directory entry a file holds whole."""
    if len(data) < 6:
        return []
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind not in (1, 2):
        return []
    out = []
    for i in range(count):
        at = 6 + 16 * i
        if at + 16 > len(data):
            break
        size, offset = struct.unpack_from("<II", data, at + 8)
        payload = data[offset:offset + size]
        if len(payload) != size or size < 16:
            continue
        if payload[:8] == b"\x89PNG\r\n\x1a\n":
            width, height = struct.unpack_from(">II", payload, 16)
            out.append((width, height, 32, True, payload))
            continue
        header, width, height, _, bits = struct.unpack_from("<IiiHH", payload, 0)
        if header != 40:
            continue
        out.append((width, abs(height) // 2, bits, False, payload))
    return out


def one_image_file(width, height, bits, payload):
    side = lambda v: 0 if v >= 256 else v
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", side(width), side(height), 0, 0, 1, bits, len(payload), 22)
    return head + entry + payload


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bench", required=True, help="the bench_icon_decode program")
    ap.add_argument("--corpus", default=os.path.join(here, "..", "..", "shared", "corpus"))
    ap.add_argument("--min-time", default="0.2")
    args = ap.parse_args()

    chosen = {}
    for path in sorted(glob.glob(os.path.join(args.corpus, "ico", "*")) +
                       glob.glob(os.path.join(args.corpus, "cur", "*"))):
        with open(path, "rb") as f:
            data = f.read()
        for width, height, bits, png, payload in entries(data):
            key = ("png" if png else "%dbit" % bits, width, height)
            if key in chosen:
                continue
            blob = one_image_file(width, height, bits, payload)
            try:
                Image.open(io.BytesIO(blob)).load()  # only images both can read are compared
            except Exception:
                continue
            chosen[key] = blob

    with tempfile.TemporaryDirectory() as folder:
        pillow = {}
        for (kind, width, height), blob in sorted(chosen.items()):
            name = "%s_%dx%d" % (kind, width, height)
            with open(os.path.join(folder, name + ".ico"), "wb") as f:
                f.write(blob)
            load = lambda: Image.open(io.BytesIO(blob)).load()
            timer = timeit.Timer(load, timer=time.process_time)
            number, _ = timer.autorange()
            pillow[name] = min(timer.repeat(repeat=5, number=number)) / number
        env = dict(os.environ, GLORA_BENCH_IMAGES=folder)
        result = subprocess.run([args.bench, "--benchmark_format=json",
                                 "--benchmark_min_time=%s" % args.min_time],
                                env=env, capture_output=True, text=True, check=True)
    ours = {}
    for b in json.loads(result.stdout)["benchmarks"]:
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        ours[b["name"]] = b["cpu_time"] * unit

    print("%-16s %12s %12s %8s %10s %8s %10s   %s" % (
        "image", "Pillow us", "glora us", "ratio", "floor us", "floor", "over floor",
        "drawn at 16 / 32 / 48 us"))
    worst = None
    worst_png = None
    for name, theirs in sorted(pillow.items()):
        mine = ours.get("Decode/" + name)
        if mine is None:
            continue
        ratio = theirs / mine
        worst = ratio if worst is None else min(worst, ratio)
        drawn = " / ".join("%.2f" % (ours.get("Draw%d/%s" % (s, name), 0) * 1e6)
                           for s in (16, 32, 48))
        floor = ours.get("Floor/" + name)
        floor_us = "%10.2f" % (floor * 1e6) if floor else "%10s" % "-"
        floor_ratio = "%7.0fx" % (theirs / floor) if floor else "%8s" % "-"
        over = "%9.2fx" % (mine / floor) if floor else "%10s" % "-"
        if floor and name.startswith("png"):
            worst_png = max(worst_png or 0, mine / floor)
        print("%-16s %12.2f %12.2f %7.1fx %s %s %s   %s" % (name, theirs * 1e6, mine * 1e6, ratio,
                                                        floor_us, floor_ratio, over, drawn))
    if worst is not None:
        print("aim: every image at least 20x Pillow: %s (lowest %.1fx)" %
              ("met" if worst >= 20 else "NOT met", worst))
    if worst_png is not None:
        print("aim: PNG images at most 1.3x the inflate floor: %s (highest %.2fx)" %
              ("met" if worst_png <= 1.3 else "NOT met", worst_png))
    return 0


if __name__ == "__main__":
    sys.exit(main())
