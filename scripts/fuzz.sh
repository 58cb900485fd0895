#!/usr/bin/env bash
# Fuzzes each reader of outside files for the given seconds (60 by default), starting from the shipped files.
# A reader may refuse a file in one line; a crash, a leak (but in the model importer) or a hang stops its fuzzer with
# the input that caused it, saved in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

seconds=${1:-60}
install_packages "${GAME_PACKAGES[@]}" clang libclang-rt-14-dev sqlite3
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
cmake --build --preset release --target playtest

corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$findings"
seed() {
    local file
    mkdir -p "$corpus/$1"
    for file in "${@:2}"; do
        cp "$file" "$corpus/$1/$(basename "$(dirname "$file")")-$(basename "$file")"
    done
}
# Small levels in both forms, plain and packed: large ones would slow the fuzzer down a hundredfold.
seed level_file tests/fixtures/every_object.json data/level/_Cleo.json
seed atlas data/assets/*/*.xml
seed font data/assets/survivant.fnt
# The shortest sounds: the longest are music, and the check reads every frame.
seed mp3 data/sounds/BUTTON_000.mp3 data/sounds/BUTTON_PROHIB_000.mp3
seed model data/assets/dogHouse6.DAE
if [[ ! -d $corpus/store ]]; then
    storage=$(mktemp -d)
    printf 'play 0 0\nwait 1\n' | build/playtest --storage "$storage" >/dev/null
    seed store "$storage/device"
    rm -r "$storage"
fi

declare -A longest=([level_file]=16384 [atlas]=65536 [font]=65536 [store]=65536 [mp3]=16384 [model]=65536)
# The model importer loses a few kilobytes on many of its refusals, which would stop its fuzzer before it got to
# crashes and hangs. The game reads the model once a world.
declare -A leaks=([level_file]=1 [atlas]=1 [font]=1 [store]=1 [mp3]=1 [model]=0)
failed=0
for reader in level_file atlas font store mp3 model; do
    echo "Fuzzing the $reader reader for $seconds s" >&2
    # Standard error is closed to the reader: every refusal writes its one line there.
    ASAN_OPTIONS=detect_leaks="${leaks[$reader]}" SDL_VIDEODRIVER=offscreen "build-fuzz/${reader}_fuzz" -max_total_time="$seconds" -max_len="${longest[$reader]}" -timeout=10 -rss_limit_mb=4096 \
        -detect_leaks="${leaks[$reader]}" -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$findings/${reader}-" "$corpus/$reader" || failed=1
done
exit $failed
