"""Independent readers read what `glora pack` and `glora ani` write (the writers of tierpack and
reelpack).

    check_builders.py MODE GLORA INTEROP_FILES WORKDIR

MODE is one of
    pack-pillow    Pillow reads every image of the tiersets pixel for pixel
    pack-icotool   icotool extracts every image of the tiersets to PNGs that match
    ani-gdkpixbuf  gdk-pixbuf's ANI loader plays every frame at the written rate
    ani-reader     our own reader (glora info --json) finds every frame whole
    file           file(1) recognises both kinds

INTEROP_FILES is the codec's interop_files program, which writes icons and cursors at every size
and depth with the pixels a reader must see. Exit 0 when everything matches, 1 on a mismatch, 77
when a needed tool is missing (ctest reports the test as skipped).
"""

import json
import os
import shutil
import subprocess
import sys

SKIP = 77
SIZES = (16, 32, 48)
BITS = (1, 4, 8, 24)


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def fresh_dir(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def load_rgba(path):
    with open(path, "rb") as f:
        data = f.read()
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def compare(label, got, want, use_alpha=True):
    """got, want: lists of RGBA tuples. A transparent pixel must be transparent; an opaque one must
    have the exact colour. Returns a list with at most one message."""
    if len(got) != len(want):
        return ["%s: %d pixels, want %d" % (label, len(got), len(want))]
    for i, (g, w) in enumerate(zip(got, want)):
        if use_alpha and (g[3] == 0) != (w[3] == 0):
            return ["%s: pixel %d transparency: got %r, want %r" % (label, i, g, w)]
        if w[3] != 0 and g[:3] != w[:3]:
            return ["%s: pixel %d: got %r, want %r" % (label, i, g, w)]
    return []


class Work:
    def __init__(self, glora, interop_files, work):
        self.glora = glora
        self.src = fresh_dir(os.path.join(work, "src"))
        self.out = fresh_dir(os.path.join(work, "out"))
        run(interop_files, "write", self.src)

    def src_path(self, name):
        return os.path.join(self.src, name)

    def tiersets(self):
        """Two tiersets covering all twelve slots (a tierset holds at most ten images): name ->
        list of (size, bits) in the order the file holds them."""
        first = [(s, b) for b in BITS for s in SIZES][:10]
        second = [(s, b) for b in BITS for s in SIZES][10:] + [(16, 1), (32, 4)]
        sets = {}
        for name, kinds in (("tier_a.ico", first), ("tier_b.ico", second)):
            path = os.path.join(self.out, name)
            run(self.glora, "pack", path,
                *[self.src_path("icon_%d_%d.ico" % k) for k in kinds])
            # Written deepest first, largest first within a depth.
            sets[path] = sorted(kinds, key=lambda k: (BITS.index(k[1]), SIZES.index(k[0])),
                                reverse=True)
        return sets

    def want(self, size, bits):
        return load_rgba(self.src_path("icon_%d_%d.rgba" % (size, bits)))

    def animations(self):
        """Animated cursors: name -> list of frame files. One frame has an odd length, so the
        writer's pad byte must be where readers look for it."""
        odd = os.path.join(self.out, "odd_32_8.cur")
        with open(self.src_path("cursor_32_8.cur"), "rb") as f:
            data = f.read()
        with open(odd, "wb") as f:
            f.write(data + b"\x00")
        frames = [self.src_path("cursor_32_1.cur"), odd, self.src_path("cursor_32_4.cur"),
                  self.src_path("cursor_32_24.cur")]
        path = os.path.join(self.out, "walk.ani")
        run(self.glora, "ani", path, "--interval", "100", *frames)
        return {path: frames}


def check_pack_pillow(work):
    try:
        from PIL import IcoImagePlugin
    except ImportError:
        skip("Pillow (python3-pil) is not installed")
    errors = []
    for path, kinds in work.tiersets().items():
        with open(path, "rb") as f:
            ico = IcoImagePlugin.IcoFile(f)
            if len(ico.entry) != len(kinds):
                errors.append("%s: Pillow lists %d images, want %d" % (path, len(ico.entry),
                                                                       len(kinds)))
                continue
            # Pillow sorts the entries its own way; each says its size and depth.
            listed = sorted((e["width"], e["bpp"]) for e in ico.entry)
            if listed != sorted(kinds):
                errors.append("%s: Pillow lists %r, want %r" % (path, listed, sorted(kinds)))
            for i, e in enumerate(ico.entry):
                size, bits = e["width"], e["bpp"]
                im = ico.frame(i)
                if im.size != (size, size):
                    errors.append("%s image %d: size %r" % (path, i, im.size))
                    continue
                errors += compare("%s image %d (%d x %d, %d bits)" % (path, i, size, size, bits),
                                  list(im.convert("RGBA").getdata()), work.want(size, bits))
    errors += check_pack_png(work)
    return errors


def check_pack_png(work):
    """A modern icon: Pillow's own PNG-compressed 256 x 256 and 64 x 64 images beside a slot
    image come back unchanged."""
    from PIL import Image
    big = Image.new("RGBA", (256, 256))
    big.putdata([(x, y, (x * y) & 255, (x + y) & 255) for y in range(256) for x in range(256)])
    src = os.path.join(work.out, "modern_src.ico")
    big.save(src, format="ICO", sizes=[(256, 256), (64, 64)])
    path = os.path.join(work.out, "modern.ico")
    run(work.glora, "pack", path, src, work.src_path("icon_16_4.ico"))
    errors = []
    with Image.open(src) as original, Image.open(path) as packed:
        if sorted(packed.info["sizes"]) != [(16, 16), (64, 64), (256, 256)]:
            errors.append("%s: Pillow lists %r" % (path, packed.info["sizes"]))
        for size in ((256, 256), (64, 64)):
            original.size = packed.size = size
            errors += compare("%s %r" % (path, size), list(packed.convert("RGBA").getdata()),
                              list(original.convert("RGBA").getdata()))
    return errors


def check_pack_icotool(work):
    if shutil.which("icotool") is None:
        skip("icotool (icoutils) is not installed")
    try:
        from PIL import Image
    except ImportError:
        skip("Pillow (python3-pil) is not installed")
    errors = []
    for path, kinds in work.tiersets().items():
        out = fresh_dir(path + ".icotool")
        run("icotool", "-x", "-o", out, path)
        for i, (size, bits) in enumerate(kinds):
            png = os.path.join(out, "%s_%d_%dx%dx%d.png" % (
                os.path.splitext(os.path.basename(path))[0], i + 1, size, size, bits))
            if not os.path.exists(png):
                errors.append("%s: icotool wrote no %s (%r)" % (path, png, sorted(os.listdir(out))))
                continue
            with Image.open(png) as im:
                errors += compare("%s image %d (icotool)" % (path, i),
                                  list(im.convert("RGBA").getdata()), work.want(size, bits))
    return errors


def check_ani_gdkpixbuf(work):
    try:
        import gi
        gi.require_version("GdkPixbuf", "2.0")
        from gi.repository import GdkPixbuf
    except (ImportError, ValueError):
        skip("gdk-pixbuf's introspection data (python3-gi, gir1.2-gdkpixbuf-2.0) is not installed")
    if "ani" not in [f.get_name() for f in GdkPixbuf.Pixbuf.get_formats()]:
        skip("gdk-pixbuf has no ANI loader")
    errors = []
    for path, frames in work.animations().items():
        anim = GdkPixbuf.PixbufAnimation.new_from_file(path)
        if anim.is_static_image():
            errors.append("%s: gdk-pixbuf sees a still image" % path)
            continue
        for i, frame in enumerate(frames):
            it = played(anim, i)
            name = os.path.basename(frame)
            bits = int(name.split("_")[2].split(".")[0])
            pix = it.get_pixbuf()
            # Halfway through a step of 6 jiffies (100 ms), 50 ms are left.
            if it.get_delay_time() != 50:
                errors.append("%s step %d: %d ms left, want 50" % (path, i, it.get_delay_time()))
            if (pix.get_width(), pix.get_height()) != (32, 32):
                errors.append("%s step %d: size %d x %d" % (path, i, pix.get_width(),
                                                            pix.get_height()))
                continue
            pix = pix.add_alpha(False, 0, 0, 0)
            data = pix.get_pixels()
            stride = pix.get_rowstride()
            got = [tuple(data[y * stride + 4 * x:y * stride + 4 * x + 4])
                   for y in range(32) for x in range(32)]
            errors += compare("%s step %d (%s)" % (path, i, name), got, work.want(32, bits))
    return errors


def played(anim, steps):
    """An iterator halfway through step `steps`, each step lasting 100 ms from a fixed start."""
    from gi.repository import GLib
    start = GLib.TimeVal()
    start.tv_sec, start.tv_usec = 1000, 0
    it = anim.get_iter(start)
    ms = steps * 100 + 50
    now = GLib.TimeVal()
    now.tv_sec, now.tv_usec = 1000 + ms // 1000, (ms % 1000) * 1000
    it.advance(now)
    return it


def check_ani_reader(work):
    errors = []
    for path, frames in work.animations().items():
        info = json.loads(run(work.glora, "info", "--json", path))[0]
        anim = info.get("animations", [{}])[0]
        got = anim.get("frames", [])
        if len(got) != len(frames) or anim.get("displayRate") != 6:
            errors.append("%s: our reader finds %d frames at rate %r" % (
                path, len(got), anim.get("displayRate")))
            continue
        for i, frame in enumerate(frames):
            want = json.loads(run(work.glora, "info", "--json", frame))[0]["cursorGroups"][0]
            if got[i]["images"] != want["images"]:
                errors.append("%s frame %d: %r, want %r" % (path, i, got[i]["images"],
                                                            want["images"]))
    return errors


def check_file(work):
    if shutil.which("file") is None:
        skip("file is not installed")
    errors = []
    for path in work.tiersets():
        if "MS Windows icon resource" not in run("file", "-b", path):
            errors.append("%s: file says %s" % (path, run("file", "-b", path).strip()))
    for path in work.animations():
        if "animated cursor" not in run("file", "-b", path):
            errors.append("%s: file says %s" % (path, run("file", "-b", path).strip()))
    return errors


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    mode, glora, interop_files, work_dir = sys.argv[1:]
    checks = {"pack-pillow": check_pack_pillow, "pack-icotool": check_pack_icotool,
              "ani-gdkpixbuf": check_ani_gdkpixbuf, "ani-reader": check_ani_reader,
              "file": check_file}
    if mode not in checks:
        print(__doc__)
        return 2
    errors = checks[mode](Work(glora, interop_files, work_dir))
    for e in errors:
        print("MISMATCH: " + e)
    print("%s: %s" % (mode, "ok" if not errors else "%d mismatches" % len(errors)))
    return 0 if not errors else 1


if __name__ == "__main__":
    sys.exit(main())
