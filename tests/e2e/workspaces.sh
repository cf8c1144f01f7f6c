#!/usr/bin/env bash
# The clock and its strips on every workspace of a real X11 desktop: shown on
# the first of three, they stay in view on the second; the about window
# stays on the workspace where it was shown.
#
# usage: workspaces.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

# Menu items, counted from the top.
SHOW_ALL=4 VERSION=7

start_desktop
root_cardinal() { xprop -root "$1" 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }'; }
# Asked again until it holds: a window manager that has just started may
# still lay out the workspaces of its own settings.
three_workspaces() { xdotool set_num_desktops 3 && sleep 0.2 && [[ $(root_cardinal _NET_NUMBER_OF_DESKTOPS) == 3 ]]; }
wait_until 10 three_workspaces ||
    bail "$E2E_DESKTOP makes three workspaces (it has $(root_cardinal _NET_NUMBER_OF_DESKTOPS))"
start_clock "$1"

calendar='' about=''
show_from_clock calendar $SHOW_ALL "881 114 134 157"
timer=$(window_with_geometry "$APP_PID" "884 66 125 25")
stopwatch=$(window_with_geometry "$APP_PID" "884 87 125 25")
show_from_clock about $VERSION "358 263 307 242"

on_every_workspace() {
    local desktop
    desktop=$(window_property "$1" _NET_WM_DESKTOP)
    ((desktop == 0xFFFFFFFF)) || { note "_NET_WM_DESKTOP of $1: '$desktop'"; return 1; }
}
on_workspace() {
    local desktop
    desktop=$(window_property "$1" _NET_WM_DESKTOP)
    [[ $desktop == "$2" ]] || { note "_NET_WM_DESKTOP of $1: '$desktop', expected $2"; return 1; }
}
# Viewable, and not iconic (GNOME Shell keeps a hidden X window mapped as Iconic).
in_view() {
    if xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
        ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
        return 0
    fi
    note "$1 is out of view"
    return 1
}
out_of_view() { ! in_view "$1" >/dev/null; }

names=(clock calendar timer stopwatch)
windows=("$clock" "$calendar" "$timer" "$stopwatch")
for i in "${!windows[@]}"; do
    check "the ${names[i]} is on every workspace" eventually 3 on_every_workspace "${windows[i]}"
done
# KWin keeps a dialog on the workspaces of the window it belongs to, the
# clock's all of them.
about_stays=true
[[ $E2E_DESKTOP == kwin_* ]] && about_stays=false && note "under $E2E_DESKTOP the about window follows the clock"
$about_stays && check "the about window is on the first workspace only" eventually 3 on_workspace "$about" 0

xdotool set_desktop 1
on_second_workspace() { [[ $(root_cardinal _NET_CURRENT_DESKTOP) == 1 ]]; }
check "the desktop switches to the second workspace" eventually 5 on_second_workspace
for i in "${!windows[@]}"; do
    check "the ${names[i]} stays in view on the second workspace" eventually 3 in_view "${windows[i]}"
    check "the ${names[i]} is still on every workspace there" on_every_workspace "${windows[i]}"
done
$about_stays && check "the about window is left behind on the first workspace" eventually 3 out_of_view "$about"
shot="$E2E_TMP/shot.png"
region=$(region_of "$clock")
check "the clock goes on ticking on the second workspace" keeps_changing
screenshot "$artifacts/velmora-workspace-2.png"
note "screenshot: $artifacts/velmora-workspace-2.png"

finish
