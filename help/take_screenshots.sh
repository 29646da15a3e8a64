#!/usr/bin/env bash
# Takes the help pages' screenshots of the built programs under a virtual display.
#   bash help/take_screenshots.sh BUILD_DIR
# Needs xvfb, x11-utils (xwininfo) and imagemagick (import). Writes help/images/<program>-main.png
# for each program that is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
images=$PWD/help/images

# The editor shows the suite's own 32 pixel icon, written as a 24-bit .ico.
sample=$(mktemp -d)/sample.ico
trap 'rm -rf "$(dirname "$sample")"' EXIT
/usr/bin/python3 - desktop/icons/hicolor/32x32/apps/pixwright.png "$sample" <<'PY'
import struct, sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGBA")
n = image.width
colour, mask = b"", b""
for y in reversed(range(n)):
    row, bits = b"", 0
    for x in range(n):
        r, g, b, a = image.getpixel((x, y))
        opaque = a >= 128
        row += bytes((b, g, r) if opaque else (0, 0, 0))
        bits = bits << 1 | (0 if opaque else 1)
    colour += row + b"\0" * (-len(row) % 4)
    mask += bits.to_bytes(n // 8, "big") + b"\0" * (-(n // 8) % 4)
header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 24, 0, len(colour) + len(mask), 0, 0, 0, 0)
data = header + colour + mask
entry = struct.pack("<BBBBHHII", n, n, 0, 0, 1, 24, len(data), 22)
open(sys.argv[2], "wb").write(struct.pack("<HHH", 0, 1, 1) + entry + data)
PY

shoot() {
    local program=$1 title=$2
    shift 2
    [ -x "$build/$program" ] || return 0
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        exe=$1 title=$2 out=$3
        shift 3
        settings=$(mktemp -d)
        XDG_CONFIG_HOME=$settings "$exe" "$@" &
        pid=$!
        for _ in $(seq 50); do
            id=$(xwininfo -root -tree | awk -v t="\"$title" "index(\$0, t) { print \$1; exit }")
            [ -n "$id" ] && break
            sleep 0.2
        done
        sleep 1
        import -window "$id" "$out"
        kill "$pid"
        rm -rf "$settings"
    ' _ "$build/$program" "$title" "$images/$(basename "$program")-main.png" "$@"
    echo "wrote $images/$(basename "$program")-main.png"
}

shoot editor/pixwright "Pixwright" "$sample"
shoot explorer/glyphtrawl "Glyphtrawl"
shoot tierset/tierpack "Tierpack"
shoot ani/reelpack "Reelpack"
