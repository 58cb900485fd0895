#!/usr/bin/env bash
# Installs what is missing, builds the game and takes every figure of docs/performance.md. Needs no display.
# Usage: ./benchmark.sh [--benchmark_filter=REGEX] [other arguments for Google Benchmark]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
(cmake --preset release -DBUILD_TESTING=ON >/dev/null && cmake --build --preset release --target zubble_benchmarks) >&2
LIBGL_ALWAYS_SOFTWARE=1 exec build/zubble_benchmarks "$@"
