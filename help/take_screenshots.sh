#!/usr/bin/env bash
# Takes the help pages' screenshots of the built programs under a virtual display.
#   bash help/take_screenshots.sh BUILD_DIR
# Needs xvfb, x11-utils (xwininfo) and imagemagick (import). Writes help/images/<program>-main.png
# for each program that is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
images=$PWD/help/images

shoot() {
    local program=$1 title=$2
    [ -x "$build/$program" ] || return 0
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        exe=$1 title=$2 out=$3
        settings=$(mktemp -d)
        XDG_CONFIG_HOME=$settings "$exe" &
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
    ' _ "$build/$program" "$title" "$images/$(basename "$program")-main.png"
    echo "wrote $images/$(basename "$program")-main.png"
}

shoot editor/pixwright "Pixwright"
shoot explorer/glyphtrawl "Glyphtrawl"
shoot tierset/tierpack "Tierpack"
shoot ani/reelpack "Reelpack"
