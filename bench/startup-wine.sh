#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare SDL2 program cross-built the same way
# (bare-sdl.exe: one 440 x 535 window, one frame), under one virtual X server and one Wine
# prefix: time from the start until the first frame is on the screen, seen from outside by
# xwatch of a native build. The programs take turns, so that a machine changing speed weighs on
# both. Then the sizes of the packages.
#   bench/startup-wine.sh [WINDOWS_BUILD_DIR] [NATIVE_BUILD_DIR] [RUNS]
set -euo pipefail
windows=$(cd "${1:-build/windows}" && pwd)
native=$(cd "${2:-build/release}" && pwd)
runs=${3:-15}
[ -x "$native/bench/xwatch" ] || { echo "startup-wine.sh: no $native/bench/xwatch" >&2; exit 1; }
source "$(dirname "$0")/../tests/windows/wine-session.sh"
wine_session_start display

# The portable folder as a user unpacks it; each program started by a script of its name.
(cd "$scratch" && unzip -q "$(ls "$windows"/lymn-sim-*-win64.zip | head -n 1)")
folder=$(ls -d "$scratch"/lymn-sim-*-win64)
cp "$windows/bench/bare-sdl.exe" "$folder/"
for program in bare-sdl lymn-sim; do
    printf '#!/bin/sh\ncd "%s"\nexec wine ./%s.exe "$@"\n' "$folder" "$program" >"$scratch/$program"
    chmod +x "$scratch/$program"
done
# One start each, not measured: Wine loads its libraries into the page cache, the program takes
# up its data file.
"$native/bench/xwatch" --runs 1 --settle 500 -- "$scratch/bare-sdl" -- "$scratch/lymn-sim" >/dev/null
echo "# under Wine: the portable folder's program against the bare SDL2 program"
"$native/bench/xwatch" --runs "$runs" --settle 300 -- "$scratch/bare-sdl" -- "$scratch/lymn-sim" |
    grep -E '^(median|ratio)' | sed 's/, peak resident.*//'
echo "# sizes"
for f in "$windows"/lymn-sim-*-win64.zip "$windows"/lymn-sim-*-win64-setup.exe "$windows/lymn-sim.exe"; do
    echo "$(basename "$f"): $(stat -c %s "$f") bytes ($(awk -v b="$(stat -c %s "$f")" 'BEGIN {printf "%.1f", b / 1048576}') MB)"
done
