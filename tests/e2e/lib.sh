# shellcheck shell=bash
# Helpers for the end-to-end tests: a private desktop (tools/desk brings up
# the one VELMORA_DESKTOP names, and the script runs again on it), the program
# under test, and ways to look at its windows from outside.
#
# A test sources this file, calls e2e_setup (or start_desktop and start_clock
# itself), runs `check NAME CMD...` for each behaviour and ends with `finish`.
# Every process started here and the temporary folder go away on exit; the
# desktop goes with tools/desk.

E2E_PASSED=0
E2E_FAILED=0
E2E_PIDS=()
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SCRIPT=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
E2E_ARGS=("$@") # the script's own arguments, for its run on the desktop
APP_PID=

# Diagnostics go to stdout as comments, between the ok / not ok lines.
note() { printf '# %s\n' "$*"; }

e2e_cleanup() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do stop_process "${E2E_PIDS[i]}"; done
    E2E_PIDS=()
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

# Stops the test at once: setup went wrong, so no check can be trusted.
bail() {
    printf 'not ok - %s\n' "$*"
    E2E_FAILED=$((E2E_FAILED + 1))
    finish
}

# Prints the closing summary and leaves with a status that says whether all passed.
finish() {
    printf '%d passed, %d failed\n' "$E2E_PASSED" "$E2E_FAILED"
    if ((E2E_FAILED > 0)); then exit 1; fi
    exit 0
}

# check NAME CMD...: runs CMD in this shell; passes when it succeeds.
check() {
    local name=$1
    shift
    if "$@"; then
        printf 'ok - %s\n' "$name"
        E2E_PASSED=$((E2E_PASSED + 1))
    else
        printf 'not ok - %s\n' "$name"
        E2E_FAILED=$((E2E_FAILED + 1))
    fi
}

# eventually SECONDS CMD...: like wait_until, but the last attempt's output is shown.
eventually() {
    local limit=$1
    shift
    wait_until "$limit" "$@" && return 0
    "$@"
}

require_tools() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || bail "tools present (missing: ${missing[*]})"
}

# --- The desktop -----------------------------------------------------------
# VELMORA_DESKTOP picks the desktop the program runs on, private to the test:
#   openbox, xfwm4 (Xfce), kwin_x11 (KDE)  a window manager on Xvfb;
#   kwin_wayland (KDE), gnome (GNOME Shell)  a headless Wayland compositor
#                                            with the program under its Xwayland.
# E2E_SCREEN sizes the screen on Xvfb (default 1024x768x24).
E2E_DESKTOP=${VELMORA_DESKTOP:-openbox}

# Succeeds when the desktop is a window manager on Xvfb, whose screen a test
# may reshape (xrandr --setmonitor); a compositor's Xwayland follows its outputs.
desktop_on_xvfb() { [[ $(desk_servers) == *" $E2E_DESKTOP:xvfb "* ]]; }
# The desktops as NAME:SERVER, from tools/desktops.txt.
desk_servers() { echo " $(awk '!/^#/ && NF { printf "%s:%s ", $1, $2 }' "$E2E_LIB/../../tools/desktops.txt")"; }

# Brings up the desktop that VELMORA_DESKTOP names: the script starts again
# under tools/desk (its screen E2E_SCREEN on Xvfb), and goes on here on it.
start_desktop() {
    local tools=(xdpyinfo xdotool xwininfo convert identify)
    [[ $(desk_servers) == *" $E2E_DESKTOP:"* ]] ||
        bail "VELMORA_DESKTOP is one of$(desk_servers | sed 's/:[a-z]*//g')(not '$E2E_DESKTOP')"
    if [[ ${DESK_NAME:-} != "$E2E_DESKTOP" ]]; then
        rm -rf "$E2E_TMP"
        DESK_SCREEN=${E2E_SCREEN:-1024x768x24} exec "$E2E_LIB/../../tools/desk" "$E2E_DESKTOP" -- \
            "$E2E_SCRIPT" "${E2E_ARGS[@]}"
    fi
    desktop_on_xvfb && tools+=(import)
    require_tools "${tools[@]}"
    desktop_on_xvfb || /usr/bin/python3 -c 'import dbus' 2>/dev/null ||
        bail "python3 with D-Bus (python3-dbus) takes screenshots under $E2E_DESKTOP"
    desktop_on_xvfb || screenshot_covers_screen ||
        bail "$E2E_DESKTOP's screenshot has the X screen's size and place"
    note "desktop: $E2E_DESKTOP on $DISPLAY"
}

# Pixel checks use X coordinates in the compositor's picture of its one output:
# they agree as long as the picture is exactly as large as the X screen.
screenshot_covers_screen() {
    local picture screen
    screenshot "$E2E_TMP/desktop.png" || return 1
    picture=$(identify -format '%w %h' "$E2E_TMP/desktop.png")
    screen=$(screen_size)
    [[ $picture == "$screen" ]] || { note "screenshot $picture, X screen $screen"; return 1; }
}

# skip_test REASON: this test does not apply to the desktop; ctest counts it as skipped.
skip_test() {
    note "skipped on $E2E_DESKTOP: $*"
    exit 77
}

# start_program PATH [ARGS...]: starts it on the xcb platform and waits for its first mapped window.
start_program() {
    [[ -x $1 ]] || bail "program exists at $1"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" >"$E2E_TMP/program.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_until 10 visible_windows "$APP_PID" || {
        note "program output:"
        sed 's/^/#   /' "$E2E_TMP/program.log"
        bail "program shows a window"
    }
}

# start_clock PATH-TO-VELMORA [ARGS...]: the program on the desktop already
# up; sets `clock` (its first window) and `artifacts` (where screenshots go).
start_clock() {
    start_program "$@"
    clock=$(visible_windows "$APP_PID" | head -n 1)
    artifacts=${E2E_ARTIFACTS:-/tmp}
    mkdir -p "$artifacts"
}

# e2e_setup PATH-TO-VELMORA [ARGS...]: everything a test needs before its first
# check: the desktop and the program on it, as start_clock leaves them.
e2e_setup() {
    if (($# < 1)); then
        echo "usage: $0 PATH-TO-VELMORA" >&2
        exit 2
    fi
    start_desktop
    start_clock "$@"
}

# The program's output so far, for a failing check to show.
program_log() { sed 's/^/#   /' "$E2E_TMP/program.log"; }

# wait_for_exit PID SECONDS: succeeds once the process has ended.
wait_for_exit() { wait_until "$2" process_gone "$1"; }

# exited_with PID STATUS: the process, a child of this shell, has ended with that status.
exited_with() {
    local status
    process_gone "$1" || return 1
    wait "$1"
    status=$?
    [[ $status == "$2" ]] || { note "exit status $status"; return 1; }
}

# --- Notifications ---------------------------------------------------------------

# watch_notification_calls: records the desk bus's notification calls and
# their answers in $E2E_TMP/monitor.log (where GNOME Shell is the server, and
# no stand-in can take its name).
watch_notification_calls() {
    dbus-monitor --session "interface='org.freedesktop.Notifications'" "type='method_return'" \
        >"$E2E_TMP/monitor.log" 2>&1 &
    E2E_PIDS+=("$!")
}
# shell_notified: the monitored server took the countdown's notification and numbered it.
shell_notified() {
    grep -A12 'member=Notify' "$E2E_TMP/monitor.log" | grep -q 'string "時間です!!"' &&
        grep -q '^ *uint32 [1-9]' "$E2E_TMP/monitor.log"
}

# start_stand_in_server: a stand-in notification server (python3-dbusmock)
# that records the calls it gets, without the sound capability.
start_stand_in_server() {
    /usr/bin/python3 -c 'import dbusmock' 2>/dev/null || bail "python3-dbusmock is installed"
    /usr/bin/python3 -m dbusmock --template notification_daemon --parameters '{"capabilities": "actions body"}' \
        >"$E2E_TMP/server.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until 10 server GetCalls || bail "the stand-in notification server starts"
}
# server METHOD ARGS...: calls the stand-in server's mock interface.
server() {
    gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
        --method "org.freedesktop.DBus.Mock.$1" "${@:2}"
}

# --- Windows ---------------------------------------------------------------

screen_size() { xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2; exit }'; }

# Ids of the process's mapped (viewable) windows, one a line; fails when there are none.
visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# Absolute position and size of a window: "X Y WIDTH HEIGHT".
window_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { if (w == "") exit 1; print x, y, w, h }'
}

# The value part of one xprop property, or failure when it is not set.
window_property() {
    local line
    line=$(xprop -id "$1" "$2" 2>/dev/null) || return 1
    [[ $line == *" = "* ]] || return 1
    printf '%s\n' "${line#* = }"
}

# _NET_WM_STATE atoms, one a line.
window_state() { window_property "$1" _NET_WM_STATE | tr -d ' ' | tr ',' '\n'; }

# _NET_FRAME_EXTENTS as "LEFT RIGHT TOP BOTTOM".
frame_extents() { window_property "$1" _NET_FRAME_EXTENTS | tr -d ',' | tr -s ' '; }

# The window's title: _NET_WM_NAME, else WM_NAME.
window_title() {
    local value
    value=$(window_property "$1" _NET_WM_NAME) || value=$(window_property "$1" WM_NAME) || return 1
    value=${value#\"}
    printf '%s\n' "${value%\"}"
}

# --- Pointer ---------------------------------------------------------------

pointer_at() { [[ $(xdotool getmouselocation 2>/dev/null) == "x:$1 y:$2 "* ]]; }

# move_pointer X Y: moves the pointer and waits until the server has it there.
# (xdotool's own --sync waits for a motion event, which never comes when the
# pointer is already in place.)
move_pointer() { xdotool mousemove "$1" "$2" && wait_until 3 pointer_at "$1" "$2"; }

# click_window WID BUTTON [COUNT]: moves the pointer to the window's centre and clicks there.
click_window() {
    local x y w h
    read -r x y w h < <(window_geometry "$1") || return 1
    move_pointer $((x + w / 2)) $((y + h / 2)) || return 1
    xdotool click --repeat "${3:-1}" --delay 80 "$2"
}

# drag_pointer FROM_X FROM_Y TO_X TO_Y [STEPS]: left-button drag in straight steps.
drag_pointer() {
    local i steps=${5:-10}
    move_pointer "$1" "$2" && xdotool mousedown 1 || return 1
    for ((i = 1; i <= steps; i++)); do
        move_pointer $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps)) || break
    done
    xdotool mouseup 1
    pointer_at "$3" "$4"
}

# --- Menus -----------------------------------------------------------------

# The process's open menus: its mapped override-redirect windows, oldest first.
popup_windows() {
    local w
    for w in $(visible_windows "$1" | sort -n); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$w"
    done
}
popup_count_is() { [[ $(popup_windows "$1" | grep -c .) -eq $2 ]]; }

# menu_painted WID: the menu shows dark text on a face that is mostly light
# (before its first paint it shows whatever lay beneath, the black root for one).
menu_painted() {
    local x y w h region shot="$E2E_TMP/menu-check.png"
    read -r x y w h < <(window_geometry "$1") || return 1
    region="${w}x$h+$x+$y"
    screenshot "$shot" &&
        (($(count_pixels "$shot" "$region" 'r > 200 && g > 200 && b > 200') * 2 > w * h)) &&
        (($(count_pixels "$shot" "$region" 'r < 80 && g < 80 && b < 80') > 20))
}
newest_menu_painted() {
    local menu
    menu=$(popup_windows "$APP_PID" | tail -n 1)
    [[ -n $menu ]] && menu_painted "$menu"
}

# open_menu_at X Y: right-clicks there and waits until the program's menu is up
# and painted, so that it has the keyboard by the time keys are sent.
open_menu_at() {
    move_pointer "$1" "$2" && xdotool click 3 || return 1
    wait_until 3 popup_count_is "$APP_PID" 1 && wait_until 3 newest_menu_painted
}

# open_menu_on WID: right-click in the middle of the window.
open_menu_on() {
    local x y w h
    read -r x y w h < <(window_geometry "$1") || return 1
    open_menu_at $((x + w / 2)) $((y + h / 2))
}

# menu_keys OPEN_AFTER KEYS...: types into the open menu and waits until
# OPEN_AFTER menus remain (more when a submenu opens, 0 once an item is chosen).
menu_keys() {
    local open_after=$1
    shift
    xdotool key --delay 30 "$@" || return 1
    wait_until 3 popup_count_is "$APP_PID" "$open_after" || return 1
    ((open_after == 0)) || wait_until 3 newest_menu_painted
}

# choose_item WID N: opens the window's menu and chooses its Nth item with the keyboard.
choose_item() {
    local i downs=()
    for ((i = 0; i < $2; i++)); do downs+=(Down); done
    open_menu_on "$1" && menu_keys 0 "${downs[@]}" Return
}

# start_one_minute WID: starts a one-minute countdown from the strip's menu.
start_one_minute() {
    open_menu_on "$1" || { note "no menu on the strip"; return 1; }
    menu_keys 2 Down Return || { note "the start item opened no submenu"; return 1; }
    menu_keys 3 Return || { note "the first group opened no submenu"; return 1; }
    menu_keys 0 Return || { note "the menus stayed open"; return 1; }
}

# region_of WID: the window's place on the screen as an ImageMagick WxH+X+Y geometry.
region_of() {
    local x y w h
    read -r x y w h < <(window_geometry "$1") || return 1
    echo "${w}x$h+$x+$y"
}

# window_with_geometry PID "X Y W H": the id of a mapped window of the process there.
window_with_geometry() {
    local w
    for w in $(visible_windows "$1"); do
        [[ $(window_geometry "$w") == "$2" ]] && { echo "$w"; return 0; }
    done
    return 1
}

# --- Pictures --------------------------------------------------------------

# screenshot FILE: the whole screen as a PNG. Xwayland's root window holds no
# picture, so under a compositor it is the compositor's own screenshot, which
# has the same coordinates as the X screen (one output at 0,0).
screenshot() {
    case $E2E_DESKTOP in
        kwin_wayland) "$E2E_LIB/screenshot.py" kwin "$1" ;;
        gnome) "$E2E_LIB/screenshot.py" gnome "$1" ;;
        *) import -window root "$1" ;;
    esac
}

# pixel FILE X Y: "R G B" in 0..255.
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]\n" info:
}

# count_pixels FILE GEOMETRY CONDITION: how many pixels in the WxH+X+Y region meet
# an awk CONDITION over r, g and b (0..255), e.g. 'r > 180 && g > 180 && b < 100'.
count_pixels() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk '
        NR > 1 {
            s = $0; sub(/^[^(]*\(/, "", s); sub(/\).*/, "", s)
            split(s, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
            if ('"$3"') n++
        }
        END { print n + 0 }'
}

# region_digest FILE GEOMETRY: a checksum of the region's pixels, to see whether it changed.
region_digest() { convert "$1" -crop "$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# --- Watching one window's pixels -------------------------------------------
# Callers set `region` (from region_of) and `shot`, a screenshot file to reuse.

red='r > 180 && g < 80 && b < 80'
# shellcheck disable=SC2034 # used by the scripts that source this
dark='r < 60 && g < 60 && b < 60'

pixels_at_least() {
    local count
    count=$(count_pixels "$shot" "$region" "$1")
    ((count >= $2)) || { note "$count pixels meet '$1', expected at least $2"; return 1; }
}
no_pixels() {
    local count
    count=$(count_pixels "$shot" "$region" "$1")
    ((count == 0)) || { note "$count pixels meet '$1'"; return 1; }
}
picture_changed_from() { screenshot "$shot" && [[ $(region_digest "$shot" "$region") != "$1" ]]; }
shows_red() { screenshot "$shot" && (($(count_pixels "$shot" "$region" "$red") >= 50)); }

# The region changes twice, a second apart each time.
keeps_changing() {
    local first second
    screenshot "$shot" && first=$(region_digest "$shot" "$region")
    wait_until 3 picture_changed_from "$first" || { note "the region stayed as it was"; return 1; }
    second=$(region_digest "$shot" "$region")
    wait_until 3 picture_changed_from "$second" || { note "the region changed once, then stopped"; return 1; }
}
# Two screenshots a tenth of a second apart show the region alike. A window
# is mapped before a compositor has drawn it, and mutter and GNOME Shell scale
# and fade a newly shown window in for up to a quarter of a second.
settled() {
    local first
    screenshot "$shot" && first=$(region_digest "$shot" "$region") && sleep 0.1 &&
        screenshot "$shot" && [[ $(region_digest "$shot" "$region") == "$first" ]]
}
# Once the picture has settled, nothing changes for two seconds.
stands_still() {
    local digest
    wait_until 10 settled || { note "the region never settled"; return 1; }
    digest=$(region_digest "$shot" "$region")
    ! wait_until 2 picture_changed_from "$digest" || { note "the region changed"; return 1; }
}

# show_from_clock VAR ITEM "X Y W H": picks the clock's menu item, waits for a
# window of the program at that geometry and puts its id in VAR; bails
# (in this shell, so the test stops) when none comes.
show_from_clock() {
    choose_item "$clock" "$2"
    wait_until 3 window_with_geometry "$APP_PID" "$3" || bail "the clock's menu item $2 shows a window at '$3'"
    printf -v "$1" '%s' "$(window_with_geometry "$APP_PID" "$3")"
}

# --- Processes and waiting -------------------------------------------------

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# wait_until SECONDS CMD...: polls CMD every 50 ms until it succeeds or time runs out.
wait_until() {
    local limit=$1
    shift
    local deadline=$(($(now_ms) + limit * 1000))
    until "$@" >/dev/null 2>&1; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# stop_process PID: ends the process, politely first.
stop_process() {
    process_running "$1" && kill -TERM "$1" 2>/dev/null
    wait_until 3 process_gone "$1" || kill -KILL "$1" 2>/dev/null
    { wait "$1"; } 2>/dev/null
    return 0
}

# A child that has exited but not been waited for is still listed: count it as gone.
process_running() {
    local state
    [[ -n $1 ]] && kill -0 "$1" 2>/dev/null || return 1
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ $state != Z ]]
}
process_gone() { ! process_running "$1"; }
