#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display and no sound card.
# Usage: ./test.sh [release|sanitize] [arguments for ctest]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

preset=release
if [[ ${1-} == release || ${1-} == sanitize ]]; then
    preset=$1
    shift
fi

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" -DZUBBLE_WERROR=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
