#!/usr/bin/env bash
# Runs `glora extract` over a corpus in the ways users run it and keeps every output, log and
# exit code under one folder, so that two builds can be compared byte for byte:
#   scripts/extract_snapshot.sh GLORA OUT_DIR [CORPUS]     (CORPUS default ../shared/corpus)
#   diff -r OUT_A OUT_B
# Each run works in OUT_DIR with relative output folders, so the logs name the same paths
# whichever folder the snapshot is taken into.
set -euo pipefail

glora=$(realpath "$1")
out=$2
corpus=$(realpath "${3:-$(dirname "$0")/../../shared/corpus}")
rm -rf "$out"
mkdir -p "$out"
cd "$out"

folders=()
for d in "$corpus"/*/; do folders+=("${d%/}"); done

# name, then the arguments after `extract`.
run() {
    local name=$1
    shift
    set +e
    "$glora" extract "$@" >"$name.out" 2>"$name.err"
    echo $? >"$name.rc"
    set -e
}

run plain -o plain "${folders[@]}"
run native --native -o native "${folders[@]}"
run recursive --recursive -o recursive "$corpus"
run native-recursive --native --recursive -o native-recursive "$corpus"
for size in 16 32 48; do
    run "size$size" --recursive --size "$size" -o "size$size" "$corpus"
done
# The second run into the same folder gives every output a "~2" name.
run again-1 --recursive -o again "$corpus"
run again-2 --recursive -o again "$corpus"
run native-again-1 --native --recursive -o native-again "$corpus"
run native-again-2 --native --recursive -o native-again "$corpus"
run unique --recursive --unique -o unique "$corpus"
run native-unique --native --recursive --unique -o native-unique "$corpus"
run json --recursive --json -o json "$corpus"
run native-json --native --recursive --unique --json -o native-json "$corpus"
run dry --recursive --dry-run "$corpus"
