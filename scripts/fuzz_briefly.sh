#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one for a short time over
# its seeds: its minimized seeds in the repository plus the matching folders of the shared corpus
# when it is there (../shared/corpus, or GLORA_CORPUS). Any crash, leak or sanitizer report fails
# the run.
#   scripts/fuzz_briefly.sh [seconds per fuzzer, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${GLORA_FUZZ_SECONDS:-30}}
fuzz_dir=${GLORA_FUZZ_DIR:-build-fuzz}
corpus=${GLORA_CORPUS:-../shared/corpus}

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ not found, fuzzers not run"
    exit 0
fi

CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGLORA_FUZZ=ON -DGLORA_TESTS=OFF -DGLORA_BENCH=OFF -DGLORA_GUI=OFF >/dev/null
cmake --build "$fuzz_dir" --parallel "$(nproc)"

# The corpus folders that hold a fuzzer's kind of input; others get the whole corpus.
seed_folders() {
    case "$1" in
    fuzz_codec_reader | fuzz_icon_file | fuzz_icon_images) echo ico cur bad ;;
    fuzz_ani_file) echo ani bad ;;
    fuzz_pe_resources) echo pe bad ;;
    fuzz_ne_resources) echo ne bad ;;
    fuzz_xcursor) echo bad ;;
    fuzz_install_inf) echo bad ;;
    *) echo ico cur ani pe ne bad ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
while IFS= read -r fuzzer; do
    name=$(basename "$fuzzer")
    seeds="$work/$name"
    mkdir -p "$seeds"
    for folder in $(seed_folders "$name"); do
        [ -d "$corpus/$folder" ] && cp -r "$corpus/$folder/." "$seeds/"
    done
    # The minimized seeds kept beside each fuzzer's source.
    own=$(find . -path "./build*" -prune -o -type d -path "*/fuzz/seeds/${name#fuzz_}" -print |
        head -n 1)
    [ -n "$own" ] && cp -r "$own/." "$seeds/"
    echo "fuzz: $name for ${seconds}s over $(find "$seeds" -type f | wc -l) seeds"
    if ! "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 \
        -print_final_stats=0 -artifact_prefix="$work/$name-" "$seeds" >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        mkdir -p "$fuzz_dir/artifacts"
        cp "$work/$name"-* "$fuzz_dir/artifacts/" 2>/dev/null || true
        echo "fuzz: $name FAILED (inputs in $fuzz_dir/artifacts)"
        status=1
    fi
done < <(find "$fuzz_dir" -type f -name 'fuzz_*' -perm -u+x | sort)
exit $status
