#!/usr/bin/env bash
# A request to end from outside (SIGTERM, SIGINT, SIGHUP) ends the program as
# closing the clock does: its own end runs, so the notification of a finished
# countdown is withdrawn, and the exit status is 0. The countdown runs in real
# time: this test takes a little over a minute.
#
# usage: ending.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

program=${1:?usage: $0 PATH-TO-VELMORA}
require_tools dbus-daemon dbus-monitor gdbus /usr/bin/python3

start_desktop

# --- Each signal, on a clock at rest ------------------------------------------

for signal in INT HUP TERM; do
    start_clock "$program"
    kill -"$signal" "$APP_PID"
    check "SIG$signal ends the program with status 0" eventually 5 exited_with "$APP_PID" 0
done

# --- SIGTERM with a finished countdown's notification on screen ----------------

# GNOME Shell is a notification server of its own, so no stand-in can take
# its name: there the Shell is watched on the bus taking the calls.
if [[ $E2E_DESKTOP == gnome ]]; then
    watch_notification_calls
    notified() { shell_notified; }
    withdrawn() { grep -A1 'member=CloseNotification' "$E2E_TMP/monitor.log" | grep -q 'uint32 [1-9]'; }
else
    start_stand_in_server
    call_count() { server GetMethodCalls "$1" | grep -o 'uint64 [0-9]*' | wc -l; }
    notified() { [[ $(call_count Notify) -eq 1 ]]; }
    # The stand-in numbers its first notification 1.
    withdrawn() { [[ $(server GetMethodCalls CloseNotification) =~ \[\<(uint32\ )?1\>\] ]]; }
fi

start_clock "$program"
timer=
show_from_clock timer 2 "884 66 125 25"
check "one minute can be started from the strip's menu" start_one_minute "$timer"
check "its end posts a notification" wait_until 75 notified
not_withdrawn() { ! withdrawn; }
check "which nothing has withdrawn yet" not_withdrawn
sleep 1 # the server has answered: the notification is on screen
kill -TERM "$APP_PID"
check "SIGTERM then ends the program with status 0" eventually 5 exited_with "$APP_PID" 0
check "and the notification is withdrawn" wait_until 3 withdrawn

finish
