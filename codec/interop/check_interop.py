"""Checks the suite's icon, cursor and GIF files against independent readers.

    check_interop.py pillow  WRITER WORKDIR          Pillow reads what we write, pixel for pixel
    check_interop.py icotool WRITER WORKDIR          icotool extracts what we write to PNGs that match
    check_interop.py corpus  WRITER WORKDIR CORPUS   our reader agrees with Pillow on CORPUS/*.ico

WRITER is the interop_files program. Exit 0 when everything matches, 1 on a mismatch, 77 when a
needed tool or the corpus is missing (ctest reports the test as skipped).
"""

import os
import shutil
import struct
import subprocess
import sys

SKIP = 77


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


try:
    from PIL import Image, IcoImagePlugin  # noqa: F401
except ImportError:
    skip("Pillow (python3-pil) is not installed")


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def fresh_dir(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def read_manifest(folder):
    with open(os.path.join(folder, "manifest.txt")) as f:
        return [line.split() for line in f if line.strip()]


def load_rgba(path, width, height):
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) == width * height * 4, path
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def compare(label, got, want, width, use_alpha, use_color_where_transparent=False):
    """got: list of RGBA tuples from the other reader; want: expected RGBA tuples.
    Returns a list with at most one message."""
    for i, (g, w) in enumerate(zip(got, want)):
        if use_alpha and (g[3] == 0) != (w[3] == 0):
            return ["%s: pixel (%d, %d) transparency: got %r, want %r" %
                    (label, i % width, i // width, g, w)]
        if (w[3] != 0 or not use_alpha or use_color_where_transparent) and g[:3] != w[:3]:
            return ["%s: pixel (%d, %d): got %r, want %r" % (label, i % width, i // width, g, w)]
    if len(got) != len(want):
        return ["%s: %d pixels, want %d" % (label, len(got), len(want))]
    return []


def pixels(im):
    return list(im.convert("RGBA").getdata())


def check_pillow(work):
    errors = []
    checked = 0
    for kind, name, expected, w, h, *rest in read_manifest(work):
        w, h = int(w), int(h)
        want = load_rgba(os.path.join(work, expected), w, h)
        path = os.path.join(work, name)
        with Image.open(path) as im:
            im.load()
            if im.size != (w, h):
                errors.append("%s: size %r, want %r" % (name, im.size, (w, h)))
                continue
            if kind == "icon":
                errors += compare(name, pixels(im), want, w, use_alpha=True)
            elif kind == "cursor":
                # Pillow shows a cursor's colour plane only; the mask is icotool's to check.
                errors += compare(name, pixels(im), want, w, use_alpha=False,
                                  use_color_where_transparent=True)
            else:
                if im.format != "GIF":
                    errors.append("%s: read as %s" % (name, im.format))
                errors += compare(name, pixels(im), want, w, use_alpha=False)
        checked += 1
    return checked, errors


def check_icotool(work):
    if shutil.which("icotool") is None:
        skip("icotool (icoutils) is not installed")
    errors = []
    checked = 0
    for kind, name, expected, w, h, *rest in read_manifest(work):
        if kind == "gif":
            continue
        w, h = int(w), int(h)
        want = load_rgba(os.path.join(work, expected), w, h)
        path = os.path.join(work, name)
        listing = run("icotool", "-l", path).split()
        if kind == "cursor":
            hot = ["--hotspot-x=" + rest[0], "--hotspot-y=" + rest[1]]
            if not all(h_ in listing for h_ in hot) or "--cursor" not in listing:
                errors.append("%s: icotool lists %r, want %r" % (name, listing, hot))
        out = fresh_dir(os.path.join(work, "icotool_" + name.replace(".", "_")))
        run("icotool", "-x", "-o", out, path)
        pngs = sorted(f for f in os.listdir(out) if f.endswith(".png"))
        if len(pngs) != 1:
            errors.append("%s: icotool extracted %r" % (name, pngs))
            continue
        with Image.open(os.path.join(out, pngs[0])) as im:
            if im.size != (w, h):
                errors.append("%s: icotool's PNG is %r" % (name, im.size))
                continue
            errors += compare(name + " (icotool)", pixels(im), want, w, use_alpha=True)
        checked += 1
    return checked, errors


def supported_entries(path):
    """Entries (index -> (size, bits, data offset)) whose image our reader supports: a 40-byte header,
    16, 32 or 48 square, 1, 4, 8 or 24 bits, no compression, a full palette."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 6:
        return {}
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        return {}
    found = {}
    for i in range(count):
        at = 6 + 16 * i
        if at + 16 > len(data):
            break
        size, offset = struct.unpack_from("<II", data, at + 8)
        if offset + 40 > len(data) or offset + size > len(data):
            continue
        bi_size, width, height, planes, bits, compression, _, _, _, clr_used, _ = \
            struct.unpack_from("<IiiHHIIiiII", data, offset)
        if bi_size != 40 or width not in (16, 32, 48) or height != 2 * width:
            continue
        if bits not in (1, 4, 8, 24) or compression != 0:
            continue
        if bits <= 8 and clr_used not in (0, 1 << bits):
            continue
        found[i] = (width, bits, offset)
    return found


def check_corpus(writer, work, corpus):
    if not os.path.isdir(corpus):
        skip("no corpus at " + corpus)
    errors = []
    checked = 0
    files = sorted(f for f in os.listdir(corpus) if f.lower().endswith(".ico"))
    if not files:
        skip("no .ico files in " + corpus)
    for name in files:
        path = os.path.join(corpus, name)
        entries = supported_entries(path)
        if not entries:
            continue
        out = fresh_dir(os.path.join(work, "corpus_" + name.replace(".", "_")))
        run(writer, "decode", path, out)
        ours = {int(i): (int(w), int(h), f) for i, w, h, _, f in read_manifest(out)}
        try:
            ico = IcoImagePlugin.IcoFile(open(path, "rb"))
        except Exception as e:  # Pillow refuses the file: nothing to compare against
            print("note: Pillow cannot read %s (%s)" % (name, e))
            continue
        # Pillow keeps its entries sorted by size; find each by its data offset.
        pillow_index = {e["offset"]: k for k, e in enumerate(ico.entry)}
        for i, (size, bits, offset) in sorted(entries.items()):
            label = "%s entry %d (%d x %d, %d bits)" % (name, i, size, size, bits)
            if i not in ours:
                errors.append(label + ": our reader did not decode it")
                continue
            w, h, dump = ours[i]
            want = load_rgba(os.path.join(out, dump), w, h)
            try:
                theirs = ico.frame(pillow_index[offset])
            except Exception as e:
                print("note: Pillow cannot read %s (%s)" % (label, e))
                continue
            if theirs.size != (w, h):
                errors.append("%s: Pillow's size %r" % (label, theirs.size))
                continue
            errors += compare(label, pixels(theirs), want, w, use_alpha=True)
            checked += 1
    return checked, errors


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    mode, writer, work = sys.argv[1], sys.argv[2], sys.argv[3]
    work = os.path.abspath(work)
    if mode == "corpus":
        checked, errors = check_corpus(writer, fresh_dir(work), sys.argv[4])
    else:
        fresh_dir(work)
        run(writer, "write", work)
        checked, errors = check_pillow(work) if mode == "pillow" else check_icotool(work)
    for e in errors:
        print("MISMATCH: " + e)
    print("%s: %d images checked, %d mismatches" % (mode, checked, len(errors)))
    if checked == 0 and not errors:
        skip("nothing to compare")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
