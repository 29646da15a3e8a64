"""Independent readers read an icon of today's sizes written by the suite, pixel for pixel.

    check_modern_icon.py READER WRITER WORKDIR

READER is pillow, icotool, magick or gdkpixbuf; WRITER the modern_icon_files program. Every
image (32-bit with soft alpha at 16 to 128 pixels, PNG at 256) must read back with the alpha and,
where alpha is not 0, the colour written. gdk-pixbuf's ICO loader takes no PNG entries: the PNG
entry's payload goes to its PNG loader. Exit 0 when all match, 1 on a mismatch, 77 when the
reader is missing (ctest reports the test as skipped).
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


def read_manifest(work):
    with open(os.path.join(work, "manifest.txt")) as f:
        return [tuple(int(v) for v in line.split()) for line in f if line.strip()]


def expected(work, n):
    with open(os.path.join(work, "%d.rgba" % n), "rb") as f:
        return f.read()


def compare(label, got, want, width):
    """got, want: RGBA bytes. Colour counts only where alpha is not 0 (readers may clear it)."""
    if len(got) != len(want):
        return ["%s: %d bytes of pixels, want %d" % (label, len(got), len(want))]
    for i in range(0, len(want), 4):
        g, w = got[i:i + 4], want[i:i + 4]
        if g[3] != w[3] or (w[3] != 0 and g[:3] != w[:3]):
            p = i // 4
            return ["%s: pixel (%d, %d): got %r, want %r" %
                    (label, p % width, p // width, tuple(g), tuple(w))]
    return []


def pil():
    try:
        from PIL import Image
    except ImportError:
        skip("Pillow (python3-pil) is not installed")
    return Image


def read_pillow(work, images):
    Image = pil()
    got = {}
    with Image.open(os.path.join(work, "modern.ico")) as im:
        for n, w, h, _ in images:
            got[n] = im.ico.getimage((w, h)).convert("RGBA").tobytes()
    return got


def read_icotool(work, images):
    Image = pil()
    icotool = shutil.which("icotool")
    if not icotool:
        skip("icotool (icoutils) is not installed")
    got = {}
    for n, w, h, _ in images:
        out = tempfile.mkdtemp(dir=work)
        subprocess.run([icotool, "-x", "-o", out, os.path.join(work, "modern.ico"),
                        "--index=%d" % (n + 1)], check=True, capture_output=True)
        names = os.listdir(out)
        if len(names) != 1:
            got[n] = b""
            continue
        with Image.open(os.path.join(out, names[0])) as png:
            got[n] = png.convert("RGBA").tobytes()
    return got


def read_magick(work, images):
    # ImageMagick's own program, not a wrapper of the same name on PATH.
    tool = next((t for t in ("convert-im6.q16", "magick") if shutil.which(t)), None)
    if tool is None:
        skip("ImageMagick is not installed")
    got = {}
    for n, w, h, _ in images:
        got[n] = subprocess.run([shutil.which(tool), "%s[%d]" % (os.path.join(work, "modern.ico"), n),
                                 "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    return got


def read_gdkpixbuf(work, images):
    try:
        import gi
        gi.require_version("GdkPixbuf", "2.0")
        from gi.repository import GdkPixbuf
    except (ImportError, ValueError):
        skip("gdk-pixbuf's introspection data (python3-gi, gir1.2-gdkpixbuf-2.0) is not installed")
    if "ico" not in [f.get_name() for f in GdkPixbuf.Pixbuf.get_formats()]:
        skip("gdk-pixbuf has no ICO loader")
    got = {}
    # The loader shows one image of a file: each entry is read from its own file. Its ICO loader
    # takes no PNG entries, so a PNG entry's payload is read by its PNG loader.
    for n, w, h, png in images:
        path = os.path.join(work, "one-%d.ico" % n)
        if png:
            with open(path, "rb") as f:
                data = f.read()
            size, offset = struct.unpack_from("<II", data, 6 + 8)
            path = os.path.join(work, "one-%d.png" % n)
            with open(path, "wb") as f:
                f.write(data[offset:offset + size])
        pixbuf = GdkPixbuf.Pixbuf.new_from_file(path)
        if not pixbuf.get_has_alpha():
            pixbuf = pixbuf.add_alpha(False, 0, 0, 0)
        data = pixbuf.get_pixels()
        stride = pixbuf.get_rowstride()
        got[n] = b"".join(data[y * stride:y * stride + pixbuf.get_width() * 4]
                          for y in range(pixbuf.get_height()))
    return got


READERS = {"pillow": read_pillow, "icotool": read_icotool, "magick": read_magick,
           "gdkpixbuf": read_gdkpixbuf}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in READERS:
        print(__doc__)
        return 2
    reader, writer, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    subprocess.run([writer, work], check=True)
    images = read_manifest(work)
    got = READERS[reader](work, images)
    errors = []
    for n, w, h, png in images:
        label = "%s: image %d (%d x %d%s)" % (reader, n, w, h, ", PNG" if png else "")
        errors += compare(label, got.get(n, b""), expected(work, n), w)
    for e in errors:
        print(e)
    if not errors:
        print("%s read %d images pixel for pixel" % (reader, len(images)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
