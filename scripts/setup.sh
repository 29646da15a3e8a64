#!/usr/bin/env bash
# Installs what the suite needs on Debian 12, builds it, and then runs it or its tests.
#   scripts/setup.sh run [PROGRAM]  install, build, start the suite: the explorer glyphtrawl, whose
#                                   Utilities menu starts the editor and the builders; or PROGRAM
#                                   (pixwright, glyphtrawl) directly
#   scripts/setup.sh test   install, build with warnings as errors, run every test through
#                           ctest, then run each fuzzer for 30 s (when clang is there)
#   scripts/setup.sh sanitize  install, build everything under AddressSanitizer and
#                           UndefinedBehaviorSanitizer in build-asan (no benchmarks), run every
#                           test through ctest there; any memory error, leak or undefined
#                           behaviour fails its test. Not part of CI's run: it takes a few times
#                           as long as the plain test run.
#   scripts/setup.sh build  install and build only
#   scripts/setup.sh package  install, build, make the Debian package and check it (lintian)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-build}
build_dir=${GLORA_BUILD_DIR:-build}
[[ $mode == sanitize ]] && build_dir=${GLORA_BUILD_DIR:-build-asan}

packages=(
    build-essential cmake ninja-build pkg-config clang ccache
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libspng-dev zlib1g-dev nettle-dev
    icoutils python3-pil imagemagick xvfb xauth xclip poppler-utils
    desktop-file-utils man-db lintian dpkg-dev xz-utils
    python3-gi gir1.2-gdkpixbuf-2.0 file
    appstream libxcursor1 libxfixes3 x11-apps
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    if ((${#missing[@]})); then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo=sudo
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

build() {
    local options=()
    [[ $mode == test || $mode == package ]] && options+=(-DGLORA_WERROR=ON)
    [[ $mode == sanitize ]] && options+=(-DGLORA_SANITIZE=ON -DGLORA_BENCH=OFF)
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
    cmake --build "$build_dir" --parallel "$(nproc)"
}

install_missing
build
case "$mode" in
run)
    case "${2:-glyphtrawl}" in
    pixwright) exec "$build_dir/editor/pixwright" ;;
    glyphtrawl) exec "$build_dir/explorer/glyphtrawl" ;;
    *)
        echo "usage: $0 run [pixwright|glyphtrawl]" >&2
        exit 2
        ;;
    esac
    ;;
test)
    export QT_QPA_PLATFORM=offscreen
    # The fuzzers' short runs first, so the test summary is the last thing printed.
    bash scripts/fuzz_briefly.sh 30
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
    ;;
sanitize)
    export QT_QPA_PLATFORM=offscreen
    # A report ends the test that made it; leaks are reported at each test program's exit.
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
    ;;
build) ;;
package)
    # The package of the build above; its contents and control data are printed for the log.
    rm -rf "$build_dir/package"
    cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package"
    deb=$(ls "$build_dir"/package/glyphoramont_*.deb)
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
    lintian --fail-on error --display-info "$deb"
    ;;
*)
    echo "usage: $0 run [PROGRAM]|test|sanitize|build|package" >&2
    exit 2
    ;;
esac
