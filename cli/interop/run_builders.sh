#!/bin/sh
# Runs check_builders.py with Debian's Python, where Pillow and the GObject bindings live; exit 77
# (skipped) when that Python is missing. Installs nothing.
if [ ! -x /usr/bin/python3 ]; then
    echo "SKIP: /usr/bin/python3 is not installed"
    exit 77
fi
exec /usr/bin/python3 "${0%/*}/check_builders.py" "$@"
