#!/usr/bin/env bash
# The program from the keyboard and through a screen reader's eyes, on a real
# X11 desktop: the Menu key and Shift+F10 open a window's menu at its corner
# whatever the pointer does, the menus are walked with the arrow keys, and
# AT-SPI reads the windows' names and the check marks of the menus.
#
# usage: keyboard.sh PATH-TO-VELMORA
#
# The checks' helpers run through check and wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

require_tools /usr/bin/python3
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_setup "$@"


active_is() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null)
    [[ $active == "$1" ]] || { note "active window: '$active', expected $1"; return 1; }
}
activate() { xdotool windowactivate "$1" 2>/dev/null; wait_until 3 active_is "$1"; }

# keyboard_menu KEY...: presses the keys and waits for one painted menu.
keyboard_menu() {
    xdotool key "$@" || return 1
    wait_until 3 popup_count_is "$APP_PID" 1 && wait_until 3 newest_menu_painted
}

# menu_at_corner_of WID: the open menu's top edge is the window's (plus
# DROP), its left edge the window's or, where the menu would leave the
# screen, pushed left until it fits.
menu_at_corner_of() {
    local x y w h mx my mw mh sw drop=${2:-0}
    read -r x y w h < <(window_geometry "$1")
    read -r mx my mw mh < <(window_geometry "$(popup_windows "$APP_PID" | head -n 1)")
    read -r sw _ < <(screen_size)
    local want_x=$((x + mw > sw ? sw - mw : x))
    ((mx == want_x && my == y + drop)) ||
        { note "menu at $mx,$my ${mw}x$mh; window at $x,$y ${w}x$h; expected the menu at $want_x,$((y + drop))"; return 1; }
}

hidden() { ! visible_windows "$APP_PID" | grep -qx "$1"; }

# --- The clock's menu from the Menu key ------------------------------------

check "the clock can be made the active window" activate "$clock"
move_pointer 100 600
check "the Menu key on the active clock opens a menu, the pointer far away" keyboard_menu Menu
check "that menu opens at the clock's top-left corner, kept on the screen" menu_at_corner_of "$clock"
screenshot "$artifacts/velmora-keyboard-clock-menu.png"
note "screenshot: $artifacts/velmora-keyboard-clock-menu.png"

# Up from no item takes the last, "終了"; six more reach "タイマー表示".
menu_keys 0 Up Up Up Up Up Up Up Return
check "walking it from the bottom with Up and Enter shows the timer strip" \
    eventually 3 window_with_geometry "$APP_PID" "884 66 125 25"
timer=$(window_with_geometry "$APP_PID" "884 66 125 25")

# --- The timer's menu from Shift+F10 ---------------------------------------

check "the timer strip can be made the active window" activate "$timer"
check "Shift+F10 on the active timer strip opens a menu" keyboard_menu shift+F10
check "that menu opens at the strip's top-left corner, kept on the screen" menu_at_corner_of "$timer"
screenshot "$artifacts/velmora-keyboard-timer-menu.png"
note "screenshot: $artifacts/velmora-keyboard-timer-menu.png"
menu_keys 0 Up Return # the last item ends the timer
check "its last item closes the strip" eventually 3 hidden "$timer"
check "the program runs on" process_running "$APP_PID"

# --- What a screen reader reads --------------------------------------------

activate "$clock"
keyboard_menu Menu && menu_keys 0 Down Down Down Down Return # show all
wait_until 3 window_with_geometry "$APP_PID" "881 114 134 157" || note "show all did not show the calendar"
calendar=$(window_with_geometry "$APP_PID" "881 114 134 157")
activate "$clock"
keyboard_menu Menu && menu_keys 0 Up Up Return # the version
wait_until 3 window_with_geometry "$APP_PID" "358 263 307 242" || note "the version command showed no window"

names_read() {
    local names
    names=$(/usr/bin/python3 "$here/atspi_description.py" velmora 2>&1 | cut -f1 | sort | tr '\n' ' ')
    [[ $names == "$1" ]] || { note "windows over AT-SPI: '$names'"; return 1; }
}
check "AT-SPI reads each window's name, not its title" \
    eventually 5 names_read "Velmora カレンダー ストップウォッチ タイマー バージョン "

# translucency_read: opens the clock's menu, walks down to "透明化" and
# prints what AT-SPI said of it when it took the focus.
translucency_read() {
    activate "$clock" && keyboard_menu Menu || return 1
    /usr/bin/python3 "$here/atspi_focus.py" velmora Down Down Down Down Down 2>&1 | grep '^透明化'$'\t'
}
checked_before=$(translucency_read)
menu_keys 0 Return # chooses it
checked_after=$(translucency_read)
xdotool key Escape
reads() {
    [[ $1 == "$2" ]] || { note "AT-SPI read '$1'"; return 1; }
}
check "AT-SPI reads '透明化' as an unchecked menu item at first" reads "$checked_before" $'透明化\tmenu item\t'
check "AT-SPI reads '透明化' as checked once it is chosen" reads "$checked_after" $'透明化\tmenu item\tchecked'
check "Escape closes the menu" wait_until 3 popup_count_is "$APP_PID" 0

# --- The calendar's one menu ------------------------------------------------

check "the calendar can be made the active window" activate "$calendar"
check "the Menu key on the calendar opens its menu" keyboard_menu Menu
check "that menu opens at the grid's top-left corner, below the strip" menu_at_corner_of "$calendar" 14
screenshot "$artifacts/velmora-keyboard-calendar-menu.png"
note "screenshot: $artifacts/velmora-keyboard-calendar-menu.png"
menu_keys 0 Down Return # "閉じる"
check "its one item closes the calendar" eventually 3 hidden "$calendar"

finish
