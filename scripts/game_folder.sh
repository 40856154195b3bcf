# shellcheck shell=bash
# Sets up a game folder from the medium. $disc is the medium's VIRURIZI, $game the game folder.

: "${disc:?}" "${game:?}"

# Copies the files below these paths of the disc which the game folder does not have yet.
add_missing() {
    local file
    while IFS= read -r -d '' file; do
        [[ -e $game/$file ]] || copy_from_disc "$file"
    done < <(cd "$disc" && find "$@" -type f -print0)
}

# By way of another name, so that an interrupted run leaves no half file.
copy_from_disc() {
    local target=$game/$1
    mkdir -p "${target%/*}"
    cp "$disc/$1" "$game/.copying"
    mv -f "$game/.copying" "$target"
}

# Every card plays through the host's audio; this one has 16 bits, General MIDI and no settings.
set_up_sound() {
    [[ -e $game/SOUND.DAT ]] || printf '%s\r\n' \
        'MULTISND.COM MULTISND.ADV 1 1 2' \
        'Turtle Beach Multisound' \
        'Turtle Beach Multisound' \
        'No Port or IRQ data required' \
        'No Midi Port data required' >"$game/SOUND.DAT"
}

is_installed() { [[ -e $game/INSTALL.QKL ]]; }

# Overwrites nothing. The marker comes last, so an interrupted run is taken up again.
install_completely() {
    add_missing .
    set_up_sound
    printf 1 >"$game/INSTALL.QKL"
}

install_only_the_installer() { add_missing VEXA3.ERR INST; }

# Brings the programs' own files up to date, in those of their folders that are installed.
refresh_resources() {
    local path file target
    for path in "$disc"/{VEXA3.ERR,DATA/*.{FGI,TEX},{PICTS,INST,QKTERR,QKGEO,QKDS}/*}; do
        file=${path#"$disc"/}
        target=$game/$file
        [[ -f $path && -d ${target%/*} ]] || continue
        cmp -s "$path" "$target" || copy_from_disc "$file"
    done
}
