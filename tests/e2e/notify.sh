#!/usr/bin/env bash
# The end of a countdown reaches the user as a desktop notification: the real
# program on the test desktop's private session bus, with a stand-in notification server that
# records the calls and clicks the notification. The server lists no `sound`
# capability, so the program also plays the sound itself (silently here: the
# test desktop has no audio device). The countdown runs in real time: this
# test takes a little over a minute.
#
# usage: notify.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

require_tools dbus-daemon dbus-monitor gdbus /usr/bin/python3

# GNOME Shell is a notification server of its own, so no stand-in can take its
# name: there the Shell is watched on the bus taking the notification, sound
# and all, and the screen is saved for a person to look at.
shell_is_the_server() {
    watch_notification_calls
    start_clock "$@"
    show_from_clock timer 2 "884 66 125 25"
    check "one minute can be started from the strip's menu" start_one_minute "$timer"
    check "the Shell takes the notification at the end of the minute" wait_until 75 shell_notified
    check "with the alarm sound, which the Shell plays" grep -q 'string "sound-name"' "$E2E_TMP/monitor.log"
    check "once" test "$(grep 'destination=org.freedesktop.Notifications' "$E2E_TMP/monitor.log" | grep -c 'member=Notify')" -eq 1
    sleep 1
    screenshot "$artifacts/velmora-notification.png" && note "screenshot: $artifacts/velmora-notification.png"
    finish
}


start_desktop
[[ $E2E_DESKTOP == gnome ]] && shell_is_the_server "$@"

start_stand_in_server

# The calls of one method the server received, as gdbus prints them.
calls_of() { server GetMethodCalls "$1"; }
call_count() { calls_of "$1" | grep -o 'uint64 [0-9]*' | wc -l; }
call_count_is() { [[ $(call_count "$1") -eq $2 ]]; }

start_clock "$@"

timer=
show_from_clock timer 2 "884 66 125 25"

# --- One minute, with the strip moved away and the clock active ------------

check "one minute can be started from the strip's menu" start_one_minute "$timer"
started=$(now_ms)

drag_pointer $((884 + 125 / 2)) $((66 + 25 / 2)) 300 400
strip_moved() { [[ $(window_geometry "$timer") != "884 66 125 25" ]]; }
check "the strip is dragged away from below the clock" wait_until 3 strip_moved
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
xdotool windowactivate "$clock"
check "the clock is the active window" wait_until 3 active_is "$clock"

check "nothing is notified while the countdown runs" call_count_is Notify 0
# The sound library is opened for the first sound, not at start-up.
sound_library_loaded() { grep -q '/libcanberra\.so' "/proc/$APP_PID/maps"; }
sound_library_unloaded() { ! sound_library_loaded; }
check "no sound library is loaded before a sound plays" sound_library_unloaded

# --- The end ------------------------------------------------------------------

notified() {
    wait_until 75 call_count_is Notify 1 && return 0
    note "program output:"
    program_log
    note "server log:"
    sed 's/^/#   /' "$E2E_TMP/server.log"
    return 1
}
check "the end of the minute posts a notification" notified
elapsed=$(($(now_ms) - started))
note "notified after $elapsed ms"
check "not before the minute is over" test "$elapsed" -ge 59000
check "the program plays the alarm itself, through libcanberra" wait_until 5 sound_library_loaded

notify_call=$(calls_of Notify)
note "Notify call: $notify_call"
has() { [[ $notify_call == *"$1"* ]] || { note "missing: $1"; return 1; }; }
lacks() { [[ $notify_call != *"$1"* ]] || { note "present: $1"; return 1; }; }
check "from the application, with its icon" has "[<'Velmora'>, <uint32 0>, <'example.velmora.Velmora'>,"
check "summary and body say the duration that ended" has "<'時間です!!'>, <'1分'>,"
check "its default action is the clock's command that shows the timer" has "<['default', 'タイマー表示']>"
check "it is critical, so it stays" has "'urgency': <byte 0x02>"
check "it names the desktop entry" has "'desktop-entry': <'example.velmora.Velmora'>"
check "the server, which plays no sounds, is asked to stay quiet" has "'suppress-sound': <true>"
check "no sound is asked of the server" lacks "sound-name"
check "it never expires" has ">}>, <0>])"
check "the server's capabilities were asked once" call_count_is GetCapabilities 1
sleep 2
check "the end notifies once" call_count_is Notify 1

# --- The user clicks it -------------------------------------------------------

# The stand-in numbers its first notification 1.
server EmitSignal org.freedesktop.Notifications ActionInvoked us "[<uint32 1>, <'default'>]" >/dev/null
check "the click shows the strip below the clock" wait_until 5 window_with_geometry "$APP_PID" "884 66 125 25"
check "the strip is the active window" wait_until 3 active_is "$timer"
check "nothing is withdrawn yet" call_count_is CloseNotification 0

# --- A new duration withdraws it --------------------------------------------

check "a new minute can be started" start_one_minute "$timer"
check "picking it closes the notification" wait_until 5 call_count_is CloseNotification 1
closes_the_first() { [[ $(calls_of CloseNotification) =~ \[\<(uint32\ )?1\>\] ]]; }
check "the one that was posted" closes_the_first

finish
