#!/usr/bin/env bash
# Installs the build into a temporary folder, as the package does (under /usr), and checks the
# tree: every desktop entry validates, every icon size is a whole PNG of that size, every manual
# page renders without warnings, each program answers --version and finds its language file
# (and help page) in the installed data folder, not in the build, the software centre's entry
# validates, and the thumbnailer's command line makes a thumbnail.
#   check_install.sh BUILD_DIR PROGRAM...
# Exits 77 (skipped) when desktop-file-validate or man is missing.
set -euo pipefail

build=$1
shift
for tool in desktop-file-validate man; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (packages desktop-file-utils, man-db)"
        exit 77
    fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr
data=$prefix/share/glyphoramont
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A whole PNG: signature, every chunk's CRC, IHDR of the given size, and image data that inflates.
check_png() {
    /usr/bin/python3 - "$1" "$2" <<'PY' || fail "$1 is not a valid ${2}x${2} PNG"
import struct, sys, zlib
path, size = sys.argv[1], int(sys.argv[2])
data = open(path, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "signature"
pos, idat, ihdr = 8, b"", None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
    assert zlib.crc32(kind + body) == crc, "crc of " + kind.decode()
    if kind == b"IHDR":
        ihdr = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
    if kind == b"IEND":
        break
assert ihdr and ihdr[0] == size and ihdr[1] == size, "size"
zlib.decompress(idat)
PY
}

for program in "$@"; do
    exe=$prefix/bin/$program
    [ -x "$exe" ] || fail "$program is not installed in bin"

    page=$prefix/share/man/man1/$program.1.gz
    if [ -f "$page" ]; then
        warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man page of $program: $warnings"
        MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^NAME" || fail "man page of $program renders empty"
    else
        fail "no man page for $program"
    fi

    version=$(HOME=$root/home XDG_CONFIG_HOME=$root/config LC_ALL= LC_MESSAGES= LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen "$exe" --version 2>&1) || fail "$program --version failed"
    grep -q "^$program [0-9]" <<<"$version" || fail "$program --version: $version"
    grep -qx "language file: $data/language/english.lng" <<<"$version" ||
        fail "$program does not find its installed language file: $version"

    if [ "$program" != glora ]; then
        grep -qx "help page: $data/help/english/$program.html" <<<"$version" ||
            fail "$program does not find its installed help page: $version"
        entry=$prefix/share/applications/$program.desktop
        desktop-file-validate "$entry" || fail "$entry does not validate"
        for size in 16 32 48 256; do
            icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$program.png
            if [ -f "$icon" ]; then check_png "$icon" "$size"; else fail "no $icon"; fi
        done
        [ -f "$data/help/russian/$program.html" ] || fail "no Russian help page for $program"
    fi
done

# The language of the user's settings chooses the help: Russian pages for russian.lng; with no
# choice made, the desktop's language does.
for program in "$@"; do
    [ "$program" = glora ] && continue
    settings=$root/config/glyphoramont
    mkdir -p "$settings"
    version=$(HOME=$root/home XDG_CONFIG_HOME=$root/config LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 \
        "$prefix/bin/$program" --version 2>&1) || true
    grep -qx "help page: $data/help/russian/$program.html" <<<"$version" ||
        fail "$program in a Russian desktop: $version"
    printf '[main]\nlanguage=russian.lng\n' >"$settings/glora.ini"
    version=$(HOME=$root/home XDG_CONFIG_HOME=$root/config LC_ALL= LC_MESSAGES= LANG=C.UTF-8 \
        "$prefix/bin/$program" --version 2>&1) || true
    grep -qx "help page: $data/help/russian/$program.html" <<<"$version" ||
        fail "$program with russian.lng: $version"
    rm -rf "$root/config"
    break
done

# The software centre's entry validates (appstreamcli, without the network, when installed).
metainfo=$prefix/share/metainfo/org.example.glyphoramont.metainfo.xml
if [ ! -f "$metainfo" ]; then
    fail "no $metainfo"
elif command -v appstreamcli >/dev/null; then
    said=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
        fail "$metainfo does not validate: $said"
else
    echo "note: appstreamcli is missing (package appstream); the metainfo was not validated"
fi

# The thumbnailer: its entry names the installed glora, and its command line, run as a file
# manager runs it, turns a 16-pixel icon into a whole 128 x 128 PNG.
if [[ " $* " == *" glora "* ]]; then
    entry=$prefix/share/thumbnailers/glyphoramont.thumbnailer
    mime=$prefix/share/mime/packages/glyphoramont.xml
    if [ ! -f "$entry" ]; then
        fail "no $entry"
    else
        grep -qx '\[Thumbnailer Entry\]' "$entry" || fail "$entry has no [Thumbnailer Entry]"
        grep -q '^MimeType=.*image/vnd.microsoft.icon;' "$entry" || fail "$entry: no MimeType"
        exec_line=$(sed -n 's/^Exec=//p' "$entry")
        [ "$(sed -n 's/^TryExec=//p' "$entry")" = glora ] || fail "$entry: TryExec is not glora"
        /usr/bin/python3 -c '
import struct, sys
dib = struct.pack("<IiiHHIIiiII", 40, 16, 32, 1, 24, 0, 0, 0, 0, 0, 0) + b"\x00\x80\xff" * 256 + b"\0" * 64
sys.stdout.buffer.write(struct.pack("<HHHBBBBHHII", 0, 1, 1, 16, 16, 0, 0, 1, 24, len(dib), 22) + dib)
' >"$root/t.ico"
        command_line=${exec_line//%s/128}
        command_line=${command_line//%i/$root/t.ico}
        command_line=${command_line//%o/$root/t.png}
        # shellcheck disable=SC2086 # the entry's words, as the file manager splits them
        PATH=$prefix/bin:$PATH $command_line >/dev/null || fail "the thumbnailer's command failed: $command_line"
        if [ -f "$root/t.png" ]; then check_png "$root/t.png" 128; else fail "the thumbnailer wrote nothing"; fi
        rm -f "$root/t.ico" "$root/t.png"
    fi
    if [ ! -f "$mime" ]; then
        fail "no $mime"
    else
        /usr/bin/python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$mime" ||
            fail "$mime is not well-formed"
    fi
fi

[ -f "$prefix/share/doc/glyphoramont/copyright" ] || fail "no copyright file"
stray=$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$stray" ] || fail "files installed outside the prefix: $stray"

echo "checked $(find "$root" -type f | wc -l) installed files of: $*"
exit $((failures > 0))
