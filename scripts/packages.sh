# shellcheck shell=bash
# The Debian packages that the project's scripts need, and the one function that installs them.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libpng-dev libjpeg-dev zlib1g-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libsqlite3-dev nlohmann-json3-dev libpugixml-dev libassimp-dev libglm-dev libcli11-dev libfmt-dev
    libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev
)
TEST_PACKAGES=(sqlite3 xvfb)
CONTENT_PACKAGES=(
    python3-numpy python3-scipy python3-pil
    librsvg2-bin python3-fonttools fonts-dosis
    fluidsynth fluid-soundfont-gm lame
)

# Installs those of the named packages that are missing, through sudo unless run by root.
install_packages() {
    local package missing=() elevate=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}
