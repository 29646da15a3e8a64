"""Pillow writes icons of every shape it can, glora reads them back and writes them again (as
icons and as cursors), and Pillow reads what glora wrote: every pixel must come back.

    check_shapes.py GLORA WORKDIR

Shapes: 32-bit images with soft alpha as bitmaps and as PNG up to 256 x 256, odd sizes (1 x 4,
5 x 3, 256 x 64), 1, 8 and 24-bit bitmaps. Exit 0 when every pixel matches, 1 on a mismatch, 77
when Pillow is missing (ctest reports the test as skipped).
"""

import os
import shutil
import subprocess
import sys

SKIP = 77

# (name, width, height, Pillow mode, stored as PNG)
SHAPES = [
    ("alpha32", 32, 32, "RGBA", False),
    ("alpha128png", 128, 128, "RGBA", True),
    ("alpha256png", 256, 256, "RGBA", True),
    ("wide256x64", 256, 64, "RGBA", False),
    ("tall1x4", 1, 4, "1", False),
    ("odd5x3", 5, 3, "RGB", False),
    ("palette48", 48, 48, "P", False),
    ("true24", 24, 24, "RGB", False),
]


def picture(Image, width, height, mode):
    """An image whose pixels differ: colours by position, every alpha at 32 bits."""
    im = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            i = y * width + x
            im.putpixel((x, y), ((x * 7) % 256, (y * 11) % 256, (i * 5) % 256, (i * 13) % 256))
    if mode == "RGBA":
        return im
    if mode == "P":
        return im.convert("RGB").quantize(200)
    return im.convert(mode)


def rgba(Image, path):
    with Image.open(path) as im:
        im.load()
        return im.convert("RGBA")


def same(a, b):
    """Pixel-exact: alpha everywhere, colour wherever it shows (alpha above 0)."""
    if a.size != b.size:
        return "size %s, want %s" % (b.size, a.size)
    wrong = 0
    for p, q in zip(a.getdata(), b.getdata()):
        if p[3] != q[3] or (p[3] and p[:3] != q[:3]):
            wrong += 1
    return "%d of %d pixels differ" % (wrong, a.size[0] * a.size[1]) if wrong else None


def glora(tool, *words):
    return subprocess.run([tool] + list(words), capture_output=True, text=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    try:
        from PIL import Image
    except ImportError:
        print("SKIP: Pillow is missing")
        return SKIP
    tool, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    problems = []
    for name, width, height, mode, png in SHAPES:
        source = os.path.join(work, name + ".ico")
        im = picture(Image, width, height, mode)
        im.save(source, sizes=[(width, height)], bitmap_format="png" if png else "bmp")
        # The picture itself, not Pillow's reading of its file: at widths that are not a
        # multiple of 32 Pillow writes the AND mask of its bitmaps short (rows of three bytes
        # for 24 pixels, not the four the format has) and reads the rows it left out as
        # transparent, pixels the picture does not have.
        want = im.convert("RGBA")

        listed = glora(tool, "list", source)
        if listed.returncode != 0 or "%d x %d" % (width, height) not in listed.stdout:
            problems.append("%s: glora list: %s%s" % (name, listed.stdout, listed.stderr))
            continue
        # glora's icon, and its cursor read back through glora into an icon, both by Pillow.
        icon = os.path.join(work, name + ".glora.ico")
        cursor = os.path.join(work, name + ".glora.cur")
        again = os.path.join(work, name + ".again.ico")
        for words in (("convert", source, icon), ("convert", source, cursor),
                      ("convert", cursor, again)):
            run = glora(tool, *words)
            if run.returncode != 0:
                problems.append("%s: glora %s: %s" % (name, " ".join(words), run.stderr.strip()))
        for path in (icon, again):
            if not os.path.exists(path):
                continue
            try:
                why = same(want, rgba(Image, path))
            except Exception as e:  # Pillow raises many kinds
                why = "Pillow cannot read it: %s" % e
            if why:
                problems.append("%s: %s: %s" % (name, os.path.basename(path), why))
        # Pillow's cursor reader takes the colour plane; where the picture is opaque it must match.
        if os.path.exists(cursor):
            try:
                got = rgba(Image, cursor)
                wrong = sum(1 for p, q in zip(want.getdata(), got.getdata())
                            if p[3] == 255 and p[:3] != q[:3])
                if got.size != want.size or wrong:
                    problems.append("%s: Pillow reads the cursor as %s with %d colours wrong" %
                                    (name, got.size, wrong))
            except Exception as e:
                problems.append("%s: Pillow cannot read the cursor: %s" % (name, e))

    for line in problems:
        print("MISMATCH " + line)
    print("shapes: %d written by Pillow, read and written by glora: %s" %
          (len(SHAPES), "FAILED" if problems else "all pixels kept"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
