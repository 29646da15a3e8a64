#!/bin/sh
# Runs check_interop.py with Debian's Python, where python3-pil lives; exit 77 (skipped) when
# that Python is missing. Installs nothing.
if [ ! -x /usr/bin/python3 ]; then
    echo "SKIP: /usr/bin/python3 is not installed"
    exit 77
fi
exec /usr/bin/python3 "${0%/*}/check_interop.py" "$@"
