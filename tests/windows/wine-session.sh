# Sourced by the Windows tests. Wine writes into the home (it links Pictures and the menus there)
# and keeps its state in a prefix: every test has both of its own in a scratch folder, removed
# at its end with everything Wine started there.
#   wine_session_start [DISPLAY_WANTED]   sets scratch, HOME, WINEPREFIX; with an argument, also
#                                         starts Xvfb on a free display of :40 to :59
#   wine_session_stop                     ends Wine and Xvfb and removes the scratch folder
#   fail MESSAGE                          says what failed and ends the test with status 1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_session_start() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/lymn-wine.XXXXXX")
    export HOME=$scratch/home WINEPREFIX=$scratch/prefix WINEARCH=win64 WINEDEBUG=-all
    # No prompts to install Wine's Mono and Gecko into a fresh prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_PICTURES_DIR LYMN_SCALE GDK_SCALE
    mkdir -p "$HOME" "$WINEPREFIX"
    xvfb_pid=""
    trap wine_session_stop EXIT
    if [ -n "${1:-}" ]; then
        local n
        for n in $(seq 40 59); do
            [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
            Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
            xvfb_pid=$!
            export DISPLAY=":$n"
            local i
            for i in $(seq 100); do
                xdpyinfo >/dev/null 2>&1 && break
                kill -0 "$xvfb_pid" 2>/dev/null || break
                sleep 0.1
            done
            xdpyinfo >/dev/null 2>&1 && break
            kill "$xvfb_pid" 2>/dev/null || true
            xvfb_pid=""
        done
        [ -n "$xvfb_pid" ] || fail "no free X display among :40 to :59"
    else
        unset DISPLAY
    fi
    # One server for the whole test (else each program waits for a new one) and a ready prefix.
    wineserver -p
    wine wineboot -i >"$scratch/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$scratch/wineboot.log")"
}

wine_session_stop() {
    local status=$?
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -n "${scratch:-}" ] && rm -rf "$scratch"
    exit "$status"
}

# Waits up to $2 seconds (default 30) for the command $1 to succeed.
wait_for() {
    local i
    for i in $(seq $((${2:-30} * 10))); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# The JPEG's width, height and the build code its comment marker carries: "W H CODE".
jpeg_facts() {
    /usr/bin/python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:2] == b"\xff\xd8", "not a JPEG file"
i, size, code = 2, None, ""
while i + 4 <= len(data) and data[i] == 0xFF:
    marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
    body = data[i + 4:i + 2 + length]
    if marker == 0xFE and body.startswith(b"lymn-build:"):
        code = body[len(b"lymn-build:"):].decode("ascii")
    if marker == 0xC0:
        height, width = struct.unpack(">HH", body[1:5])
        size = (width, height)
        break
    i += 2 + length
print(size[0], size[1], code)
PY
}
