#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

install_packages "${GAME_PACKAGES[@]}"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target zubble) >&2
exec "$root/build/zubble" "$@"
