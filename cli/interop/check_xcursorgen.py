"""The suite reads what the desktop's own cursor maker (xcursorgen) writes from PNG frames:
`glora convert --all` of its file gives back every frame, pixel for pixel, at every size.

    check_xcursorgen.py GLORA WORKDIR

Exit 0 when everything matches, 1 on a mismatch, 77 when xcursorgen or Pillow is missing.
"""

import glob
import os
import shutil
import subprocess
import sys

SKIP = 77


def frame(size, seed):
    """RGBA pixels: opaque colours, clear pixels and half-clear black or white ones, whose
    premultiplied form turns back into the same straight colour."""
    pixels = []
    for y in range(size):
        for x in range(size):
            kind = (x + y * 3 + seed) % 5
            if kind == 0:
                pixels.append((0, 0, 0, 0))
            elif kind == 1:
                pixels.append((255, 255, 255, 128))
            elif kind == 2:
                pixels.append((0, 0, 0, 64))
            else:
                pixels.append(((x * 9 + seed) % 256, (y * 13) % 256, (x * y + seed * 7) % 256, 255))
    return pixels


def same(expected, got):
    """Equal where visible; a clear pixel's colour is not kept by a premultiplied format."""
    return len(expected) == len(got) and all(
        e == g if e[3] else g[3] == 0 for e, g in zip(expected, got))


def main():
    glora, work = sys.argv[1], sys.argv[2]
    try:
        from PIL import Image
    except ImportError:
        print("skipped: Pillow is missing")
        return SKIP
    maker = shutil.which("xcursorgen")
    if not maker:
        print("skipped: xcursorgen is missing (package x11-apps)")
        return SKIP
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    frames = {32: [frame(32, 1), frame(32, 2)], 24: [frame(24, 3)]}
    config = []
    for size, pictures in frames.items():
        for i, pixels in enumerate(pictures):
            name = os.path.join(work, f"f{size}-{i}.png")
            image = Image.new("RGBA", (size, size))
            image.putdata(pixels)
            image.save(name)
            config.append(f"{size} {size // 4} {size // 3} {name} {50 + 20 * i}\n")
    with open(os.path.join(work, "cursor.cfg"), "w") as out:
        out.writelines(config)
    made = os.path.join(work, "made")
    subprocess.run([maker, os.path.join(work, "cursor.cfg"), made], check=True)
    run = subprocess.run([glora, "convert", "--all", made, os.path.join(work, "back.png")],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print(f"glora convert failed: {run.stderr}")
        return 1
    failures = 0
    for size, pictures in frames.items():
        names = sorted(glob.glob(os.path.join(work, f"back-{size}x{size}-32*.png")))
        got = [list(Image.open(n).convert("RGBA").getdata()) for n in names]
        if len(got) != len(pictures):
            print(f"size {size}: {len(got)} frames read, {len(pictures)} made")
            failures += 1
            continue
        for i, pixels in enumerate(pictures):
            if not any(same(pixels, g) for g in got):
                print(f"size {size}: frame {i} not read back pixel for pixel")
                failures += 1
    print("xcursorgen's file read back" if not failures else f"{failures} mismatch(es)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
