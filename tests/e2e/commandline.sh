#!/usr/bin/env bash
# The command line of an installed program: --help and --version answer
# without a display and leave a running clock alone; anything else is
# refused before a window is made.
#
# usage: commandline.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

program=${1:?usage: $0 PATH-TO-VELMORA}
e2e_setup "$program"

# A second start would bring a minimised clock back: these must not.
xdotool windowminimize "$clock"
minimised() { xprop -id "$clock" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
wait_until 3 minimised || note "the clock did not minimise"

# run_without_display ARGS...: the program on the desktop's session bus but
# with no display to show anything on; sets status, out and err.
run_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "$@" \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    out=$(cat "$E2E_TMP/out")
    err=$(cat "$E2E_TMP/err")
}
# answered STATUS OUT ERR: the first line of stdout is OUT, stderr is ERR.
answered() {
    [[ $status == "$1" && ${out%%$'\n'*} == "$2" && $err == "$3" ]] ||
        { note "status $status; stdout '$out'; stderr '$err'"; return 1; }
}

run_without_display --help
check "--help prints the usage and exits 0" answered 0 'Usage: velmora [--help | --version]' ''
lists_version() { [[ $out == *"  -v, --version  "* ]]; }
check "the usage lists --version" lists_version
run_without_display --version
check "--version prints 'Velmora 1.01' and exits 0" answered 0 'Velmora 1.01' ''
run_without_display --frobnicate
check "an unknown option is named on stderr, with a pointer to --help, exit 2" \
    answered 2 '' "velmora: unknown option '--frobnicate'; see 'velmora --help'"
run_without_display -session 1234abcd_5
check "Qt's own -session passes, to the missing display" \
    answered 1 '' 'velmora: no X display to show the clock on (DISPLAY is not set)'
check "the running clock was left alone, minimised" minimised
check "the running clock runs on" process_running "$APP_PID"

# With a display too, a wrong argument shows nothing.
refused_with_display() {
    local pid
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$program" extra >"$E2E_TMP/out" 2>"$E2E_TMP/err" &
    pid=$!
    wait "$pid"
    status=$?
    out=$(cat "$E2E_TMP/out") err=$(cat "$E2E_TMP/err")
    answered 2 '' "velmora: unexpected argument 'extra'; see 'velmora --help'"
}
check "with a display, an argument that is no option is refused before any window" refused_with_display
check "the running clock is still minimised" minimised

finish
