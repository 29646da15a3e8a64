"""The desktop's own cursor library (libXcursor) loads what `glora xcursor` writes: the same
images, sizes, hot spots, delays and (premultiplied) pixels as the Windows cursors it came from.

    check_xcursor.py GLORA WORKDIR

Exit 0 when everything matches, 1 on a mismatch, 77 when libXcursor is missing.
"""

import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import sys

SKIP = 77


class XcursorImage(ctypes.Structure):
    _fields_ = [("version", ctypes.c_uint32), ("size", ctypes.c_uint32),
                ("width", ctypes.c_uint32), ("height", ctypes.c_uint32),
                ("xhot", ctypes.c_uint32), ("yhot", ctypes.c_uint32),
                ("delay", ctypes.c_uint32), ("pixels", ctypes.POINTER(ctypes.c_uint32))]


class XcursorImages(ctypes.Structure):
    _fields_ = [("nimage", ctypes.c_int), ("images", ctypes.POINTER(ctypes.POINTER(XcursorImage))),
                ("name", ctypes.c_char_p)]


def cursor_32(size, hot):
    """A one-image 32-bit cursor: (file bytes, straight ARGB pixels top row first)."""
    argb = []
    for y in range(size):
        for x in range(size):
            argb.append(((x * 8 + y) % 256) << 24 | (x * 5 % 256) << 16 | (y * 7 % 256) << 8 | 99)
    rows = b""
    for y in reversed(range(size)):
        for x in range(size):
            p = argb[y * size + x]
            rows += struct.pack("<BBBB", p & 255, p >> 8 & 255, p >> 16 & 255, p >> 24)
    mask = b"\0" * ((size + 31) // 32 * 4 * size)
    dib = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0) + rows + mask
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, hot[0], hot[1], len(dib), 22)
    return struct.pack("<HHH", 0, 2, 1) + entry + dib, argb


def premultiply(p):
    a = p >> 24
    def c(v):
        return (v * a + 127) // 255
    return a << 24 | c(p >> 16 & 255) << 16 | c(p >> 8 & 255) << 8 | c(p & 255)


def ani(frames, rates):
    """An animated cursor of the given cursor files, one step each with its rate in jiffies."""
    def chunk(tag, data):
        return tag + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    anih = struct.pack("<9I", 36, len(frames), len(frames), 0, 0, 0, 0, 6, 1)
    fram = b"fram" + b"".join(chunk(b"icon", f) for f in frames)
    body = b"ACON" + chunk(b"anih", anih) + chunk(b"rate", struct.pack("<%dI" % len(rates), *rates))
    body += chunk(b"LIST", fram)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    name = ctypes.util.find_library("Xcursor")
    if not name:
        print("SKIP: libXcursor is missing")
        return SKIP
    lib = ctypes.CDLL(name)
    lib.XcursorFilenameLoadAllImages.restype = ctypes.POINTER(XcursorImages)
    lib.XcursorFilenameLoadAllImages.argtypes = [ctypes.c_char_p]
    lib.XcursorImagesDestroy.argtypes = [ctypes.POINTER(XcursorImages)]

    tool, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    problems = []

    def load(path):
        images = lib.XcursorFilenameLoadAllImages(path.encode())
        if not images:
            return None
        out = []
        for i in range(images.contents.nimage):
            im = images.contents.images[i].contents
            out.append((im.size, im.width, im.height, im.xhot, im.yhot, im.delay,
                        [im.pixels[k] for k in range(im.width * im.height)]))
        lib.XcursorImagesDestroy(images)
        return out

    # A still cursor of two sizes, from two files.
    small, small_px = cursor_32(24, (3, 4))
    large, large_px = cursor_32(48, (10, 20))
    for n, data in (("small.cur", small), ("large.cur", large)):
        with open(os.path.join(work, n), "wb") as f:
            f.write(data)
    out = os.path.join(work, "still.xcursor")
    run = subprocess.run([tool, "xcursor", out, os.path.join(work, "small.cur"),
                          os.path.join(work, "large.cur")], capture_output=True, text=True)
    if run.returncode != 0:
        problems.append("glora xcursor: " + run.stderr.strip())
    else:
        got = load(out)
        want = [(24, 24, 24, 3, 4, 0, [premultiply(p) for p in small_px]),
                (48, 48, 48, 10, 20, 0, [premultiply(p) for p in large_px])]
        if got != want:
            problems.append("still cursor: libXcursor reads %s" %
                            ([g[:6] for g in got] if got else "nothing"))

    # An animation: three frames at 6, 12 and 3 jiffies (100, 200 and 50 ms).
    frames = [cursor_32(32, (i, i))[0] for i in range(3)]
    with open(os.path.join(work, "anim.ani"), "wb") as f:
        f.write(ani(frames, [6, 12, 3]))
    out = os.path.join(work, "anim.xcursor")
    run = subprocess.run([tool, "xcursor", out, os.path.join(work, "anim.ani")],
                         capture_output=True, text=True)
    if run.returncode != 0:
        problems.append("glora xcursor (animation): " + run.stderr.strip())
    else:
        got = load(out) or []
        if [(g[0], g[3], g[4], g[5]) for g in got] != [(32, 0, 0, 100), (32, 1, 1, 200),
                                                          (32, 2, 2, 50)]:
            problems.append("animation: libXcursor reads %s" % [g[:6] for g in got])

    for line in problems:
        print("MISMATCH " + line)
    print("xcursor: %s" % ("FAILED" if problems else "libXcursor reads every image as written"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
