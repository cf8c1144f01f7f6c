#!/usr/bin/env bash
# One clock per desktop session, even when the clock already running is
# stalled: a start it cannot answer in time shows its own clock for the
# while, then gives way to the first once that wakes, or takes its place if
# it is gone.
#
# usage: instance.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

program=${1:?usage: $0 PATH-TO-VELMORA}
app_id=example.velmora.Velmora
require_tools gdbus xprop
e2e_setup "$program"
first=$APP_PID

# start_another NAME: one more start on the same desktop, its output in NAME.log; $! is its process id.
start_another() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" >"$E2E_TMP/$1.log" 2>&1 &
    E2E_PIDS+=("$!")
}

# The shown clocks of every process: the windows titled as the clock.
clock_windows() { xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null; }
# only_clock_of PID: exactly one clock is shown, and it is the process's.
only_clock_of() {
    local windows
    windows=$(clock_windows)
    [[ $(grep -c . <<<"$windows") -eq 1 ]] && [[ $(window_property "$windows" _NET_WM_PID) == "$1" ]]
}
clock_count() { clock_windows | grep -c .; }
name_owner_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$app_id" | sed -E 's/^\(uint32 ([0-9]+),\)$/\1/'
}
name_owned_by() { [[ $(name_owner_pid) == "$1" ]]; }

check "the first start owns the application's name" wait_until 5 name_owned_by "$first"

# --- The first wakes up: the later start gives way ---------------------------

kill -STOP "$first"
start_another second
second=$!
check "a start while the first is stopped shows a clock of its own" \
    wait_until 10 visible_windows "$second"
sleep 2
check "it runs on while the first stays stopped" process_running "$second"
kill -CONT "$first"
one_clock_again() { process_gone "$second" && only_clock_of "$first"; }
check "within two seconds of waking the first, its clock is the only one" wait_until 2 one_clock_again
one_clock_again || note "clocks: $(clock_count); the later start's output: $(cat "$E2E_TMP/second.log")"
check "the later start ended with status 0" exited_with "$second" 0
check "the first still owns the name" name_owned_by "$first"

# --- The first is gone: the later start stays ---------------------------------

kill -STOP "$first"
start_another third
third=$!
check "another start while the first is stopped shows a clock" wait_until 10 visible_windows "$third"
sleep 1
kill -KILL "$first"
{ wait "$first"; } 2>/dev/null # quiet: the shell would report the kill
check "once the first is gone, the later start owns the name" wait_until 3 name_owned_by "$third"
check "and its clock is the only one" wait_until 3 only_clock_of "$third"
sleep 2
check "it stays" process_running "$third"

start_another fourth
fourth=$!
check "a start after it hands over to it and ends with status 0" eventually 10 exited_with "$fourth" 0
check "which keeps the only clock" only_clock_of "$third"

finish
