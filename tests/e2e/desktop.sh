#!/usr/bin/env bash
# The program at home on a multi-monitor X11 desktop, looked at from outside:
# one taskbar entry, minimised as one, placed on the primary monitor wherever
# it lies, brought back when a monitor goes, one instance per session, and
# the date for a screen reader.
#
# usage: desktop.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

program=${1:?usage: $0 PATH-TO-VELMORA}
require_tools xrandr /usr/bin/python3

# Menu items, counted from the top.
SHOW_ALL=4 VERSION=7

# On a window manager over Xvfb, two monitors: 1024x768 on the left and the
# 1280x800 primary on its right. A compositor's Xwayland has its one output.
if desktop_on_xvfb; then
    E2E_SCREEN=2304x800x24 start_desktop
    xrandr --setmonitor left 1024/270x768/200+0+0 screen >/dev/null || bail "left monitor laid out"
    xrandr --setmonitor '*right' 1280/340x800/210+1024+0 none >/dev/null || bail "right monitor laid out"
    read -r px py pw ph <<<"1024 0 1280 800"
else
    start_desktop
    read -r pw ph < <(screen_size)
    px=0 py=0
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_clock "$program"

geometry_is() {
    local actual
    actual=$(window_geometry "$1")
    [[ $actual == "$2" ]] || { note "geometry: '$actual', expected '$2'"; return 1; }
}

cx=$((px + pw - 140)) cy=$((py + 37))
# --- The primary monitor ---------------------------------------------------

check "clock starts at the primary monitor's top-right corner" eventually 3 geometry_is "$clock" "$cx $cy 125 28"
calendar='' about='' # show_from_clock sets them
show_from_clock calendar $SHOW_ALL "$((cx - 3)) $((cy + 77)) 134 157"
timer=$(window_with_geometry "$APP_PID" "$cx $((cy + 29)) 125 25")
stopwatch=$(window_with_geometry "$APP_PID" "$cx $((cy + 50)) 125 25")
about_place="$((px + (pw - 307) / 2)) $((py + (ph - 242) / 2)) 307 242"
show_from_clock about $VERSION "$about_place"
check "about window is centred on the primary monitor" geometry_is "$about" "$about_place"
companions=("$calendar" "$timer" "$stopwatch" "$about")
screenshot "$artifacts/velmora-desktop-all.png" && note "screenshot: $artifacts/velmora-desktop-all.png"

# --- One taskbar entry -----------------------------------------------------

stays_out_of_taskbars() {
    local state
    state=$(window_state "$1")
    if ! grep -qx _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || ! grep -qx _NET_WM_STATE_SKIP_PAGER <<<"$state"; then
        note "_NET_WM_STATE of $1: ${state//$'\n'/ }"
        return 1
    fi
}
belongs_to_clock() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null)
    [[ $owner == *"window id # $(printf '0x%x' "$clock")" ]] || { note "$1: $owner"; return 1; }
}
clock_has_the_entry() {
    ! window_state "$clock" | grep -q _NET_WM_STATE_SKIP && ! xprop -id "$clock" WM_TRANSIENT_FOR | grep -q 'window id' 
}

check "clock is the program's taskbar and pager entry" clock_has_the_entry
for window in "${companions[@]}"; do
    check "window $(window_title "$window") stays out of taskbars and pagers" eventually 3 stays_out_of_taskbars "$window"
    check "window $(window_title "$window") is transient for the clock" belongs_to_clock "$window"
done

# --- Minimised as one ------------------------------------------------------

geometries() {
    local window
    for window in "$clock" "${companions[@]}"; do window_geometry "$window"; done
}
before=$(geometries)
# A minimised window may stay mapped (GNOME Shell just does not draw it): its WM_STATE says.
clock_iconic() { xprop -id "$clock" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
companions_shown() { visible_windows "$APP_PID" | grep -vx "$clock" | grep -c .; }
all_minimised() { clock_iconic && (($(companions_shown) == 0)); }
all_back() { ! clock_iconic && (($(companions_shown) == 4)) && [[ $(geometries) == "$before" ]]; }

xdotool windowminimize "$clock"
check "minimising the clock hides every window" wait_until 3 all_minimised
xdotool windowactivate "$clock" 2>/dev/null
check "restoring the clock shows the same windows where they were" wait_until 3 all_back
# Shown again, they are new to the window manager: their state is said anew.
all_out_of_taskbars() {
    local window
    for window in "${companions[@]}"; do stays_out_of_taskbars "$window" || return 1; done
}
check "the windows shown again stay out of taskbars and pagers" eventually 3 all_out_of_taskbars

# --- One instance ----------------------------------------------------------

second_start_exits() {
    local status
    timeout 5 "$program" >"$E2E_TMP/second.log" 2>&1
    status=$?
    ((status == 0)) || { note "second start ended with status $status"; sed 's/^/#   /' "$E2E_TMP/second.log"; return 1; }
}
clock_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null)
    [[ $active == "$clock" ]] || { note "active window: $active $(window_title "$active") $(xprop -id "$active" _NET_WM_USER_TIME _NET_WM_USER_TIME_WINDOW)"; return 1; }
}

xdotool windowminimize "$clock"
wait_until 3 all_minimised || note "the clock did not minimise"
check "a second start exits with status 0" second_start_exits
check "the second start brings back every window of the running one" wait_until 3 all_back
check "the second start activates the running clock" eventually 3 clock_active
check "the first instance runs on" process_running "$APP_PID"

# --- A screen reader ---------------------------------------------------------

date_described() {
    local windows
    windows=$(/usr/bin/python3 "$here/atspi_description.py" velmora 2>/dev/null)
    grep -qP '^Velmora\tToday .*\d.*\([日月火水木金土]\)$' <<<"$windows" ||
        { note "windows over AT-SPI: ${windows//$'\n'/ | }"; return 1; }
}
check "clock's accessible description is the date of its tooltip" eventually 5 date_described

# --- A monitor unplugged ---------------------------------------------------

unplug_monitor() {
    # The about window first goes wholly onto the left monitor: it must not move.
    read -r ax ay _ < <(window_geometry "$about")
    drag_pointer $((ax + 10)) $((ay + 230)) 200 230 || note "the about window's drag did not finish"
    about_left=$(window_geometry "$about")

    wholly_on_left_monitor() {
        local x y w h
        read -r x y w h < <(window_geometry "$1") || return 1
        ((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768)) || { note "$1 at $x $y ${w}x$h"; return 1; }
    }
    xrandr --delmonitor right >/dev/null
    for window in "$clock" "$calendar" "$timer" "$stopwatch"; do
        check "window $(window_title "$window") comes back onto the remaining monitor" \
            eventually 3 wholly_on_left_monitor "$window"
    done
    check "clock keeps its distance from the top" eventually 3 geometry_is "$clock" "899 37 125 28"
    check "a window that stayed wholly visible does not move" geometry_is "$about" "$about_left"
    screenshot "$artifacts/velmora-desktop-unplugged.png" && note "screenshot: $artifacts/velmora-desktop-unplugged.png"
}
if desktop_on_xvfb; then unplug_monitor; else note "monitors are the compositor's under $E2E_DESKTOP"; fi

# --- A session bus that is missing or silent -----------------------------------

kill -TERM "$APP_PID"
wait_for_exit "$APP_PID" 3 || bail "the first instance ends"

# A socket that takes connections and never says a word.
/usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
held = []
while True:
    held.append(s.accept()[0])
' "$E2E_TMP/silent-bus" &
E2E_PIDS+=($!)
wait_until 3 test -S "$E2E_TMP/silent-bus" || bail "silent bus listens"

starts_without() {
    local address=$1 pid
    DBUS_SESSION_BUS_ADDRESS=$address env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" >"$E2E_TMP/alone.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    wait_until 3 visible_windows "$pid" || { note "no window within 3 s"; kill -KILL "$pid"; return 1; }
    # It ends as promptly as ever, whatever the bus is still doing.
    click_window "$(visible_windows "$pid" | head -n 1)" 1 2
    wait_for_exit "$pid" 3 || { note "it did not end on a double-click"; return 1; }
}
check "with no session bus the program simply starts" starts_without "unix:path=$E2E_TMP/no-bus"
check "with a session bus that never answers the program starts within a second" \
    starts_without "unix:path=$E2E_TMP/silent-bus"

# --- A Wayland session without Xwayland ----------------------------------------

says_xwayland_is_missing() {
    local output status
    output=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=velmora-test timeout 5 "$program" 2>&1)
    status=$?
    if ((status != 1)) || [[ $output != *"install the Debian package xwayland" || $output == *$'\n'* ]]; then
        note "status $status, output: $output"
        return 1
    fi
}
check "without Xwayland a Wayland session gets one line naming the package" says_xwayland_is_missing

finish
