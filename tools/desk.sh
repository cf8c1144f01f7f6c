# shellcheck shell=bash
# A private desktop for a program to run on, and its teardown: a window
# manager on Xvfb, or a Wayland compositor whose Xwayland the program uses,
# each with its own session bus, runtime folder and configuration homes.
# The end-to-end tests source this file; tools/desk runs one command on such
# a desktop, for the benchmark and tools/run.
#
#   desk_start DESKTOP   brings it up; exports DISPLAY (XAUTHORITY under
#                        Xwayland), DBUS_SESSION_BUS_ADDRESS and the XDG homes
#   desk_stop            ends every process started here, removes the folder
#
# The desktops, DESK_DESKTOPS:
#   openbox, xfwm4 (Xfce), kwin_x11 (KDE)  a window manager on Xvfb, whose
#                                          screen DESK_SCREEN sizes (1024x768x24);
#   kwin_wayland (KDE), gnome (GNOME Shell)  a headless compositor with one
#                                            1024x768 output, and its Xwayland.
#
# A step that fails calls desk_fail WHAT [LOG]: by default it prints the log
# and "failed: WHAT" to stderr and exits with status 125. desk_note says how a
# start-up went when that is worth knowing. A caller may define either anew.

DESK_DESKTOPS=(openbox xfwm4 kwin_x11 kwin_wayland gnome)
DESK_PIDS=()
DESK_TMP=
DESK_HOME=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XVFB_PID=
WM_PID=

desk_fail() {
    [[ -z ${2:-} ]] || sed 's/^/#   /' "$2" >&2
    printf 'desk: failed: %s\n' "$1" >&2
    exit 125
}
desk_note() { printf '# %s\n' "$*" >&2; }

# desk_on_xvfb DESKTOP: succeeds for a window manager on Xvfb, whose screen a
# caller may reshape (xrandr --setmonitor); a compositor's Xwayland follows its outputs.
desk_on_xvfb() { [[ $1 == openbox || $1 == xfwm4 || $1 == kwin_x11 ]]; }

# Brings up DESKTOP, one of DESK_DESKTOPS.
desk_start() {
    local desktop=$1 tool tools=(dbus-daemon xprop)
    case $desktop in
        openbox | xfwm4 | kwin_x11) tools+=(Xvfb "$desktop") ;;
        kwin_wayland) tools+=(kwin_wayland Xwayland) ;;
        gnome) tools+=(gnome-shell Xwayland gdbus) ;;
        *) desk_fail "the desktop is one of ${DESK_DESKTOPS[*]} (not '$desktop')" ;;
    esac
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || desk_fail "$tool is installed (tools/setup installs it)"
    done
    desk_private_session
    case $desktop in
        kwin_wayland) desk_start_kwin_wayland ;;
        gnome) desk_start_gnome_shell ;;
        *) desk_start_xvfb && desk_start_wm "$desktop" ;;
    esac
    # The session's name, as its login would set it: programs pick the desktop's
    # settings by it. Set once the desktop is up, which starts as it always did.
    case $desktop in
        xfwm4) export XDG_CURRENT_DESKTOP=XFCE ;;
        kwin_x11 | kwin_wayland) export XDG_CURRENT_DESKTOP=KDE ;;
        gnome) export XDG_CURRENT_DESKTOP=GNOME ;;
    esac
}

# Ends the desktop's processes, the last started first, and removes its folder.
desk_stop() {
    local i
    for ((i = ${#DESK_PIDS[@]} - 1; i >= 0; i--)); do stop_process "${DESK_PIDS[i]}"; done
    DESK_PIDS=()
    [[ -z $DESK_TMP ]] || rm -rf "$DESK_TMP"
    DESK_TMP=
}

# Nothing of the caller's session leaks in, and nothing the desktops write leaks out:
# a private runtime folder (mode 0700, as desktops demand) and configuration homes,
# where the desktops find their settings (no animations, no banners). GSettings
# keeps them in a file there, which every program on the desk reads and watches.
desk_private_session() {
    [[ -z $DESK_TMP ]] || return 0
    DESK_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-desk.XXXXXX") || desk_fail "a private folder is made"
    mkdir -m 0700 "$DESK_TMP/runtime"
    mkdir -p "$DESK_TMP/home/config/glib-2.0/settings" "$DESK_TMP/home/cache" "$DESK_TMP/home/data" "$DESK_TMP/home/state"
    cp "$DESK_HOME/desk-settings/kdeglobals" "$DESK_TMP/home/config/"
    cp "$DESK_HOME/desk-settings/gsettings.keyfile" "$DESK_TMP/home/config/glib-2.0/settings/keyfile"
    export XDG_RUNTIME_DIR=$DESK_TMP/runtime XDG_CONFIG_HOME=$DESK_TMP/home/config \
        XDG_CACHE_HOME=$DESK_TMP/home/cache XDG_DATA_HOME=$DESK_TMP/home/data XDG_STATE_HOME=$DESK_TMP/home/state
    export GSETTINGS_BACKEND=keyfile
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS XDG_CURRENT_DESKTOP
}

# desk_start_bus NAME VARIABLE: a private dbus-daemon with the session bus set-up;
# exports its address in VARIABLE. Services it starts on demand end with it.
desk_start_bus() {
    local file="$DESK_TMP/$1-bus.address"
    dbus-daemon --session --nofork --print-address=3 3>"$file" >"$DESK_TMP/$1-bus.log" 2>&1 &
    DESK_PIDS+=("$!")
    wait_until 10 test -s "$file" || desk_fail "the $1 bus starts" "$DESK_TMP/$1-bus.log"
    export "$2=$(head -n 1 "$file")"
}

# Starts Xvfb on a display it finds free itself and exports DISPLAY.
desk_start_xvfb() {
    desk_private_session
    # -displayfd: the server takes the first free display and names it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${DESK_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
        3>"$DESK_TMP/xvfb.display" >"$DESK_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    DESK_PIDS+=("$XVFB_PID")
    wait_until 10 xvfb_named_display || desk_fail "X server starts" "$DESK_TMP/xvfb.log"
    DISPLAY=":$(head -n 1 "$DESK_TMP/xvfb.display")"
    export DISPLAY
}
xvfb_named_display() { process_running "$XVFB_PID" && [[ $(head -n 1 "$DESK_TMP/xvfb.display") == [0-9]* ]]; }

# desk_start_wm DESKTOP: its window manager on the X server, with a private
# session bus (started after DISPLAY is set: KDE's services read it from the
# bus's environment); waits until it has announced itself.
desk_start_wm() {
    local wm
    case $1 in
        openbox) wm=(openbox --sm-disable) ;;
        xfwm4) wm=(xfwm4 --sm-client-disable) ;;
        kwin_x11) wm=(kwin_x11) ;;
        *) desk_fail "$1 is a window manager on Xvfb" ;;
    esac
    desk_start_bus session DBUS_SESSION_BUS_ADDRESS
    "${wm[@]}" >"$DESK_TMP/desktop.log" 2>&1 &
    WM_PID=$!
    DESK_PIDS+=("$WM_PID")
    wait_until 30 wm_running || desk_fail "window manager $1 starts" "$DESK_TMP/desktop.log"
}
wm_running() {
    process_running "$WM_PID" && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The folder of X sockets, which an Xvfb makes but a compositor's Xwayland
# expects: KWin gives up without it, and Mutter makes it with the umask's
# mode, then refuses it.
x11_socket_folder() {
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || [[ -d /tmp/.X11-unix ]] ||
        desk_fail "/tmp/.X11-unix exists for Xwayland's sockets"
}

# KWin's Wayland session on a virtual 1024x768 output.
desk_start_kwin_wayland() {
    desk_start_bus session DBUS_SESSION_BUS_ADDRESS
    x11_socket_folder
    # The packaged binary carries a file capability that a container refuses
    # to run ("Operation not permitted"); a plain copy runs.
    cp "$(command -v kwin_wayland)" "$DESK_TMP/kwin_wayland"
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$DESK_TMP/kwin_wayland" --virtual --xwayland \
        --socket velmora-desk --width 1024 --height 768 --no-lockscreen >"$DESK_TMP/desktop.log" 2>&1 &
    WM_PID=$!
    DESK_PIDS+=("$WM_PID")
    use_xwayland kwin_wayland
}

# GNOME Shell, headless, on a virtual 1024x768 monitor.
desk_start_gnome_shell() {
    local attempt
    desk_start_bus session DBUS_SESSION_BUS_ADDRESS
    desk_start_bus system DBUS_SYSTEM_BUS_ADDRESS # a stand-in: GNOME Shell does not start without one
    x11_socket_folder
    for attempt in 1 2 3; do
        # Its settings from a file: no banners (run as root, it greets with a warning
        # across the top of the screen), no animations (they would stir the screenshots).
        gnome-shell --headless --wayland --wayland-display=velmora-desk \
            --virtual-monitor 1024x768 --sm-disable >"$DESK_TMP/desktop.log" 2>&1 &
        WM_PID=$!
        DESK_PIDS+=("$WM_PID")
        wait_until 60 gnome_shell_started_or_stuck
        gnome_shell_started && break
        gnome_shell_stuck || desk_fail "GNOME Shell starts" "$DESK_TMP/desktop.log"
        desk_note "GNOME Shell hung in a fork at start-up (attempt $attempt); starting it again"
        stop_process "$WM_PID"
        unset 'DESK_PIDS[-1]'
    done
    # It starts in the overview, which hides the windows from screenshots.
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive '<false>' >/dev/null ||
        desk_fail "GNOME Shell leaves the overview"
    use_xwayland gnome
}
gnome_shell_started() { process_running "$WM_PID" && grep -q 'GNOME Shell started' "$DESK_TMP/desktop.log"; }
gnome_shell_started_or_stuck() { process_gone "$WM_PID" || gnome_shell_started || gnome_shell_stuck; }

# GNOME Shell 43 runs JavaScript in the child between fork and exec when it
# starts ibus-daemon, and now and then that child deadlocks on a lock that
# another thread held at the fork; GNOME Shell then waits for it for ever.
# Such a child is still called gnome-shell a second after the fork.
gnome_shell_stuck() {
    local child pid now
    now=$(awk '{ print int($1 * 100) }' /proc/uptime)
    for child in $(descendants "$WM_PID"); do
        pid=${child%:*}
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == gnome-shell ]] || continue
        ((now - ${child#*:} * 100 / CLOCK_TICKS > 100)) && return 0
    done
    return 1
}
CLOCK_TICKS=$(getconf CLK_TCK)

# use_xwayland DESKTOP: exports DISPLAY and XAUTHORITY of the Xwayland that the
# compositor (WM_PID) started, and waits until the compositor manages windows there.
use_xwayland() {
    local args arg auth='' display=
    wait_until 60 xwayland_args "$WM_PID" || desk_fail "$1 starts Xwayland" "$DESK_TMP/desktop.log"
    mapfile -t args < <(xwayland_args "$WM_PID")
    for ((arg = 0; arg < ${#args[@]}; arg++)); do
        case ${args[arg]} in
            :[0-9]*) display=${args[arg]} ;;
            -auth) auth=${args[arg + 1]} ;;
        esac
    done
    [[ -n $display ]] || desk_fail "Xwayland's command line names its display: ${args[*]}"
    export DISPLAY=$display
    if [[ -n $auth ]]; then export XAUTHORITY=$auth; else unset XAUTHORITY; fi
    wait_until 30 wm_running || desk_fail "$1 manages windows on Xwayland ($DISPLAY)" "$DESK_TMP/desktop.log"
}

# xwayland_args PID: the command line of the Xwayland that PID started, an argument a line.
xwayland_args() {
    local stat pid comm state ppid
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm state ppid _ 2>/dev/null <"$stat" || continue
        [[ $comm == "(Xwayland)" && $ppid == "$1" && $state != Z ]] || continue
        tr '\0' '\n' <"/proc/$pid/cmdline"
        return 0
    done
    return 1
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

# stop_process PID: ends the process (politely first) and what it started and left behind.
stop_process() {
    local pid=$1 left
    left=$(descendants "$pid")
    process_running "$pid" && kill -TERM "$pid" 2>/dev/null
    wait_until 3 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    # Braces: the shell's own "Segmentation fault" notice (GNOME Shell, now and
    # then, on its way out) goes to the redirection too.
    { wait "$pid"; } 2>/dev/null
    for pid in $left; do
        # Only the very process seen before: the same id with the same start time.
        [[ $(process_started "${pid%:*}") == "${pid#*:}" ]] && kill -TERM "${pid%:*}" 2>/dev/null
    done
    return 0
}

# The start time of a process (in clock ticks after boot), or nothing when it is gone.
process_started() {
    local stat
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
    read -r -a stat <<<"${stat##*) }" # the fields after the name, from the state on
    echo "${stat[19]}"
}

# descendants PID: its children, their children and so on, as PID:START_TIME, one a line.
descendants() {
    local file stat pid parent queue=("$1")
    local -A children=()
    for file in /proc/[0-9]*/stat; do
        { stat=$(<"$file"); } 2>/dev/null || continue
        pid=${stat%% *}
        read -r -a stat <<<"${stat##*) }"
        children[${stat[1]}]+=" $pid:${stat[19]}"
    done
    while ((${#queue[@]} > 0)); do
        parent=${queue[0]}
        queue=("${queue[@]:1}")
        for pid in ${children[$parent]:-}; do
            echo "$pid"
            queue+=("${pid%:*}")
        done
    done
}

# A child that has exited but not been waited for is still listed: count it as gone.
process_running() {
    local state
    [[ -n $1 ]] && kill -0 "$1" 2>/dev/null || return 1
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ $state != Z ]]
}
process_gone() { ! process_running "$1"; }
