#!/usr/bin/python3
"""Draws the programs' own icons: a coloured tile with a white sign, at 16, 32, 48 and 256 pixels.

Each size is drawn eight times larger and scaled down, so edges are smooth; small sizes drop the
fine details that would only turn into blur. Run with Debian's Python (it needs Pillow):

    /usr/bin/python3 desktop/draw_icons.py

It writes desktop/icons/hicolor/<size>x<size>/apps/<program>.png.
"""
import math
import pathlib

from PIL import Image, ImageDraw, ImageFilter

SIZES = (16, 32, 48, 256)
SCALE = 8
HERE = pathlib.Path(__file__).resolve().parent

# Top and bottom colour of each program's tile.
TILES = {
    "pixwright": ((255, 153, 51), (214, 69, 32)),
    "glyphtrawl": ((77, 166, 255), (32, 84, 196)),
    "tierpack": ((94, 204, 112), (28, 128, 72)),
    "reelpack": ((186, 117, 240), (106, 52, 176)),
}
WHITE = (255, 255, 255, 255)
INK = (38, 38, 46, 255)


def tile(size, top, bottom, detailed):
    """The rounded, shaded tile every icon stands on."""
    big = size * SCALE
    margin = big * (0.06 if detailed else 0.0)
    radius = big * 0.2
    gradient = Image.new("RGBA", (big, big))
    pixels = gradient.load()
    for y in range(big):
        t = y / (big - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        for x in range(big):
            pixels[x, y] = colour
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        (margin, margin, big - 1 - margin, big - 1 - margin), radius, fill=255)
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    if detailed:
        shadow = Image.new("RGBA", (big, big), (0, 0, 0, 0))
        shadow_mask = mask.transform(mask.size, Image.AFFINE, (1, 0, 0, 0, 1, -big * 0.02))
        shadow.putalpha(shadow_mask.point(lambda v: v * 90 // 255))
        image = Image.alpha_composite(image, shadow.filter(ImageFilter.GaussianBlur(big * 0.02)))
    image.paste(gradient, (0, 0), mask)
    if detailed:
        # A soft light across the upper half.
        gloss = Image.new("RGBA", (big, big), (255, 255, 255, 0))
        gloss_mask = Image.new("L", (big, big), 0)
        ImageDraw.Draw(gloss_mask).ellipse((-big * 0.3, -big * 0.75, big * 1.3, big * 0.45),
                                           fill=48)
        gloss.putalpha(Image.composite(gloss_mask, Image.new("L", (big, big), 0), mask))
        image = Image.alpha_composite(image, gloss)
    return image, mask


def pencil(draw, big, detailed):
    """A pencil across the tile, point to the lower left, over a few painted pixels."""
    cell = big / 8
    if detailed:
        for (cx, cy), colour in {(1, 4): (255, 230, 90), (2, 5): (255, 255, 255),
                                 (1, 5): (255, 120, 60), (2, 6): (255, 230, 90),
                                 (1, 6): (255, 255, 255)}.items():
            draw.rectangle((cx * cell, cy * cell, (cx + 1) * cell - big * 0.01,
                            (cy + 1) * cell - big * 0.01), fill=colour + (255,))
    angle = math.radians(45)
    ux, uy = math.cos(angle), -math.sin(angle)  # along the pencil, towards its end
    px, py = -uy, ux                             # across it
    tip = (big * 0.26, big * 0.74)
    width = big * (0.11 if detailed else 0.15)
    length = big * 0.62
    point = big * 0.14

    def at(along, across):
        return (tip[0] + ux * along + px * across, tip[1] + uy * along + py * across)

    body = [at(point, -width), at(length, -width), at(length, width), at(point, width)]
    draw.polygon(body, fill=WHITE)
    draw.polygon([at(0, 0), at(point, -width), at(point, width)], fill=(255, 224, 178, 255))
    draw.polygon([at(0, 0), at(point * 0.4, -width * 0.4), at(point * 0.4, width * 0.4)],
                 fill=INK)
    eraser = [at(length, -width), at(length + big * 0.08, -width),
              at(length + big * 0.08, width), at(length, width)]
    draw.polygon(eraser, fill=(255, 182, 193, 255))
    if detailed:
        draw.line([at(point, 0), at(length, 0)], fill=(230, 230, 230, 255), width=int(big * 0.012))


def magnifier(draw, big, detailed):
    """A magnifying glass over a small icon."""
    centre = (big * 0.43, big * 0.43)
    radius = big * 0.24
    ring = big * (0.06 if detailed else 0.09)
    # The icon seen through the glass: a tiny tile with a dot.
    inner = radius - ring / 2
    draw.ellipse((centre[0] - inner, centre[1] - inner, centre[0] + inner, centre[1] + inner),
                 fill=(255, 255, 255, 70))
    if detailed:
        s = radius * 0.5
        draw.rounded_rectangle((centre[0] - s, centre[1] - s, centre[0] + s, centre[1] + s),
                               radius=s * 0.3, fill=(255, 204, 64, 255))
        draw.ellipse((centre[0] - s * 0.4, centre[1] - s * 0.4, centre[0] + s * 0.4,
                      centre[1] + s * 0.4), fill=(214, 69, 32, 255))
    draw.ellipse((centre[0] - radius, centre[1] - radius, centre[0] + radius, centre[1] + radius),
                 outline=WHITE, width=int(ring))
    start = (centre[0] + radius * 0.72, centre[1] + radius * 0.72)
    end = (big * 0.82, big * 0.82)
    draw.line([start, end], fill=WHITE, width=int(big * (0.11 if detailed else 0.14)))
    r = big * (0.055 if detailed else 0.07)
    draw.ellipse((end[0] - r, end[1] - r, end[0] + r, end[1] + r), fill=WHITE)


def tiers(draw, big, detailed):
    """Three squares of growing size, stacked like the images of one icon file."""
    steps = [(0.18, 0.16, 0.36), (0.30, 0.30, 0.46), (0.44, 0.44, 0.56)] if detailed else \
        [(0.16, 0.16, 0.40), (0.44, 0.44, 0.56)]
    for i, (x, y, s) in enumerate(steps):
        alpha = 255 if i == len(steps) - 1 else 150 + 50 * i
        x0, y0 = big * x, big * y
        x1, y1 = min(x0 + big * s, big * 0.86), min(y0 + big * s, big * 0.86)
        draw.rounded_rectangle((x0, y0, x1, y1), radius=big * 0.04, fill=(255, 255, 255, alpha),
                               outline=(20, 80, 40, 120) if detailed else None,
                               width=int(big * 0.01))
    if detailed:
        # A chequered corner on the front square: the images are of different depths.
        x0, y0, cell = big * 0.52, big * 0.52, big * 0.075
        for cx in range(4):
            for cy in range(4):
                if (cx + cy) % 2 == 0:
                    draw.rectangle((x0 + cx * cell, y0 + cy * cell, x0 + (cx + 1) * cell,
                                    y0 + (cy + 1) * cell), fill=(94, 204, 112, 255))


def arrow_points(big, dx, dy, scale):
    shape = [(0, 0), (0, 0.62), (0.15, 0.48), (0.27, 0.74), (0.37, 0.70), (0.25, 0.44),
             (0.45, 0.44)]
    return [(big * (0.30 + dx + x * scale), big * (0.12 + dy + y * scale)) for x, y in shape]


def cursor_reel(draw, big, detailed):
    """A mouse pointer with two fading copies behind it: a cursor in motion."""
    ghosts = [(-0.16, 0.08, 70), (-0.08, 0.04, 130)] if detailed else [(-0.12, 0.06, 110)]
    for dx, dy, alpha in ghosts:
        draw.polygon(arrow_points(big, dx, dy, 0.9 if detailed else 1.0),
                     fill=(255, 255, 255, alpha))
    points = arrow_points(big, 0.06, 0.0, 0.9 if detailed else 1.0)
    draw.polygon(points, fill=WHITE)
    if detailed:
        draw.line(points + [points[0]], fill=INK, width=int(big * 0.018), joint="curve")
        # Film perforations along the bottom.
        for i in range(5):
            x = big * (0.2 + i * 0.13)
            draw.rounded_rectangle((x, big * 0.82, x + big * 0.07, big * 0.87),
                                   radius=big * 0.01, fill=(255, 255, 255, 200))


SIGNS = {"pixwright": pencil, "glyphtrawl": magnifier, "tierpack": tiers,
         "reelpack": cursor_reel}


def draw_icon(program, size):
    top, bottom = TILES[program]
    detailed = size >= 32
    image, mask = tile(size, top, bottom, size >= 48)
    sign = Image.new("RGBA", image.size, (0, 0, 0, 0))
    SIGNS[program](ImageDraw.Draw(sign), image.size[0], detailed)
    # Nothing of the sign reaches past the tile.
    sign.putalpha(Image.composite(sign.getchannel("A"), Image.new("L", mask.size, 0), mask))
    image = Image.alpha_composite(image, sign)
    return image.resize((size, size), Image.LANCZOS)


def main():
    for program in TILES:
        for size in SIZES:
            folder = HERE / "icons" / "hicolor" / f"{size}x{size}" / "apps"
            folder.mkdir(parents=True, exist_ok=True)
            draw_icon(program, size).save(folder / f"{program}.png", optimize=True)


if __name__ == "__main__":
    main()
