#!/usr/bin/env bash
# Rebuilds data/ from the sources in content/.
# Usage: ./build-content.sh [ui|world|audio|levels]...   (everything by default)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

(($#)) || set -- ui world audio levels

for kind in "$@"; do
    case $kind in
    ui | world | audio)
        install_packages "${CONTENT_PACKAGES[@]}"
        /usr/bin/python3 "tools/content/build_$kind.py"
        ;;
    levels)
        install_packages "${GAME_PACKAGES[@]}"
        cmake --preset release --log-level=WARNING >/dev/null
        cmake --build --preset release --target build_levels
        build/build_levels content/levels data/level
        ;;
    *)
        echo "Usage: $0 [ui|world|audio|levels]..." >&2
        exit 2
        ;;
    esac
done
