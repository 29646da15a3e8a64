#!/usr/bin/env bash
# Measures each built libFuzzer target's runs per CPU-second over its seeds in the repository:
# the seeds are read once, then mutated inputs are tried from a fixed random seed until `runs`
# inputs ran. CPU time, not wall time, and the best of `repeats` tries, so that a busy machine
# skews the figures as little as it can.
#   scripts/fuzz_speed.sh [runs, default 5000] [folder of fuzzers, default build-fuzz] [repeats, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5000}
fuzz_dir=${2:-build-fuzz}
repeats=${3:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-20s %8s %8s %10s\n' fuzzer runs cpu_s runs/cpu_s
while IFS= read -r fuzzer; do
    name=$(basename "$fuzzer")
    seeds=$(find . -path "./build*" -prune -o -type d -path "*/fuzz/seeds/${name#fuzz_}" -print |
        head -n 1)
    best=""
    for ((try = 0; try < repeats; ++try)); do
        rm -rf "$work/$name" && mkdir -p "$work/$name"
        /usr/bin/time -f '%U %S' -o "$work/$name.time" "$fuzzer" -runs="$runs" -seed=1 \
            -rss_limit_mb=1024 -timeout=10 -artifact_prefix="$work/$name-" \
            "$work/$name" ${seeds:+"$seeds"} </dev/null >"$work/$name.log" 2>&1 || true
        read -r user sys <"$work/$name.time"
        cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
        if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$cpu
        fi
    done
    done_runs=$(grep -o 'Done [0-9]* runs' "$work/$name.log" | grep -o '[0-9]*' || echo 0)
    awk -v n="$name" -v r="$done_runs" -v c="$best" \
        'BEGIN { printf "%-20s %8d %8.2f %10.0f\n", n, r, c, (c > 0 ? r / c : 0) }'
done < <(find "$fuzz_dir" -type f -name 'fuzz_*' -perm -u+x | sort)
