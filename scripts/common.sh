# shellcheck shell=bash
# What ./run, ./test and .ci/run share. They set $root to the project's folder first.

: "${root:?}"

run_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libfluidsynth-dev libfreetype-dev
    xfonts-75dpi timgm6mb-soundfont)
# shellcheck disable=SC2034
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
    xvfb xauth xdotool netpbm dynamite ffmpeg wildmidi zip unzip)

say() { printf '%s\n' "$*" >&2; }

fail() {
    say "$@"
    exit 1
}

cores() { getconf _NPROCESSORS_ONLN; }

# Installs those of the Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not a Debian system. It needs its own counterparts of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please run as root: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    # One unreachable source need not stop us; the installation says if it matters.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET [OPTION...]
configure() { cmake -S "$root" --log-level=WARNING --preset "$@"; }

# build_and_test FOLDER [CTEST OPTION...]
build_and_test() {
    cmake --build "$root/$1"
    ctest --test-dir "$root/$1" --parallel "$(cores)" --output-on-failure --no-tests=error "${@:2}"
}
