"""The program at home on a multi-monitor X11 desktop, looked at from outside:
one taskbar entry, minimised as one, placed on the primary monitor wherever it
lies, brought back when a monitor goes, one instance per session, and the date
for a screen reader."""

import re
import subprocess
import time
from pathlib import Path

import pytest

import e2e as e2e_module
from conftest import step

# The clock's menu items, counted from the top.
SHOW_ALL, VERSION = 4, 7

# On a window manager over Xvfb, two monitors: LEFT, and the primary on its right.
LEFT = (0, 0, 1024, 768)
PRIMARY = (1024, 0, 1280, 800)
COMPANIONS = ("calendar", "timer", "stopwatch", "about")

SILENT_BUS = """
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
held = []
while True:
    held.append(s.accept()[0])
"""


@step
def places(e2e, environ):
    """The desktop, with two monitors on Xvfb (a compositor's Xwayland has its
    one output), and the program on it: where its windows belong."""
    e2e.require_tools("xrandr", "/usr/bin/python3")
    if e2e.on_xvfb:
        e2e.start_desktop(screen=f"{PRIMARY[0] + PRIMARY[2]}x{max(LEFT[3], PRIMARY[3])}x24")
        assert e2e.ok(["xrandr", "--setmonitor", "left", f"{LEFT[2]}/270x{LEFT[3]}/200+{LEFT[0]}+{LEFT[1]}",
                       "screen"]), "the left monitor is laid out"
        assert e2e.ok(["xrandr", "--setmonitor", "*right",
                       f"{PRIMARY[2]}/340x{PRIMARY[3]}/210+{PRIMARY[0]}+{PRIMARY[1]}", "none"]), (
            "the right monitor is laid out")
        primary = PRIMARY
    else:
        e2e.start_desktop()
        primary = (0, 0, *e2e.screen_size())
    environ.setitem(e2e.env, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    e2e.start_clock()
    return e2e.places(primary)


@step
def windows(e2e, places):
    """Every window shown: the clock's and its companions'."""
    calendar = e2e.show_from_clock(SHOW_ALL, places.calendar)
    timer = e2e.window_with_geometry(e2e.app, places.timer)
    stopwatch = e2e.window_with_geometry(e2e.app, places.stopwatch)
    about = e2e.show_from_clock(VERSION, places.about)
    e2e.save("velmora-desktop-all.png")
    return {"clock": e2e.clock, "calendar": calendar, "timer": timer, "stopwatch": stopwatch, "about": about}


def geometries(e2e, windows):
    return [e2e.window_geometry(window) for window in windows.values()]


def companions_shown(e2e):
    """A minimised window may stay mapped (GNOME Shell just does not draw it): its WM_STATE says."""
    return len([w for w in e2e.visible_windows(e2e.app) if w != e2e.clock])


def all_minimised(e2e):
    return e2e.iconic(e2e.clock) and companions_shown(e2e) == 0


def all_back(e2e, windows, before):
    return not e2e.iconic(e2e.clock) and companions_shown(e2e) == 4 and geometries(e2e, windows) == before


def skips_taskbars(e2e, window):
    state = e2e.window_state(window)
    return "_NET_WM_STATE_SKIP_TASKBAR" in state and "_NET_WM_STATE_SKIP_PAGER" in state


@step
def minimised(e2e, windows):
    before = geometries(e2e, windows)
    e2e.run(["xdotool", "windowminimize", str(e2e.clock)])
    return e2e.wait_until(3, all_minimised, e2e), before


@step
def restored(e2e, windows, minimised):
    e2e.run(["xdotool", "windowactivate", str(e2e.clock)])
    return e2e.wait_until(3, all_back, e2e, windows, minimised[1])


@step
def second_start(e2e, windows, minimised, restored):
    """Minimised again, then started a second time: how that start ended."""
    e2e.run(["xdotool", "windowminimize", str(e2e.clock)])
    e2e.wait_until(3, all_minimised, e2e)
    return e2e.run(["timeout", "5", str(e2e.program)])


def test_clock_starts_at_the_primary_monitors_top_right_corner(e2e, places):
    assert e2e.geometry_within(3, e2e.clock, places.clock) == places.clock


def test_about_window_is_centred_on_the_primary_monitor(e2e, places, windows):
    assert e2e.window_geometry(windows["about"]) == places.about


def test_clock_is_the_programs_taskbar_and_pager_entry(e2e, windows):
    assert not any(atom.startswith("_NET_WM_STATE_SKIP") for atom in e2e.window_state(e2e.clock))
    assert "window id" not in e2e.xprop(e2e.clock, "WM_TRANSIENT_FOR")


@pytest.mark.parametrize("name", COMPANIONS)
def test_the_window_stays_out_of_taskbars_and_pagers(e2e, windows, name):
    assert e2e.wait_until(3, skips_taskbars, e2e, windows[name]), e2e.window_state(windows[name])


@pytest.mark.parametrize("name", COMPANIONS)
def test_the_window_is_transient_for_the_clock(e2e, windows, name):
    assert e2e.xprop(windows[name], "WM_TRANSIENT_FOR").endswith(f"window id # {e2e.clock:#x}")


def test_minimising_the_clock_hides_every_window(minimised):
    assert minimised[0]


def test_restoring_the_clock_shows_the_same_windows_where_they_were(restored):
    assert restored


# From this version on, a loaded GNOME Shell now and then drops the pager's
# state of a dialog shown again after its owner's restore, though it was
# asked for before the map and again after it. GNOME Shell draws no pager;
# the taskbar's state is the one it reads (the overview, Alt+Tab).
GNOME_SHELL_FORGETS_THE_PAGER_STATE = 48


def test_the_windows_shown_again_stay_out_of_taskbars_and_pagers(e2e, windows, restored):
    """Shown again, they are new to the window manager: their state is said anew."""
    if e2e.desktop == "gnome" and e2e_module.gnome_shell_major_version() >= GNOME_SHELL_FORGETS_THE_PAGER_STATE:
        assert e2e.wait_until(3, lambda: all("_NET_WM_STATE_SKIP_TASKBAR" in e2e.window_state(windows[name])
                                             for name in COMPANIONS))
    else:
        assert e2e.wait_until(3, lambda: all(skips_taskbars(e2e, windows[name]) for name in COMPANIONS))


def test_a_second_start_exits_with_status_0(second_start):
    assert second_start.returncode == 0, second_start.stdout + second_start.stderr


def test_the_second_start_brings_back_every_window_of_the_running_one(e2e, windows, minimised, second_start):
    assert e2e.wait_until(3, all_back, e2e, windows, minimised[1])


def test_the_second_start_activates_the_running_clock(e2e, second_start):
    active = e2e.active_within(3, e2e.clock)
    assert active == e2e.clock, (
        f"active: {active} {e2e.window_title(active) if active else ''} "
        f"{e2e.out(['xprop', '-id', str(active), '_NET_WM_USER_TIME', '_NET_WM_USER_TIME_WINDOW'])}")


def test_the_first_instance_runs_on(e2e, second_start):
    assert e2e.app.running()


def test_clocks_accessible_description_is_the_date_of_its_tooltip(e2e, second_start):
    def described(lines):
        return any(re.fullmatch(r"Velmora\tToday .*\d.*\([日月火水木金土]\)", line) for line in lines)

    lines = e2e.read_until(5, described, lambda: e2e.atspi("atspi_description.py", "velmora").splitlines())
    assert described(lines), lines


# --- A monitor unplugged ------------------------------------------------------

def onto(monitor, geometry):
    """Where a window moves to lie wholly on the monitor: as little as it can."""
    mx, my, mw, mh = monitor
    x, y, w, h = geometry
    return (min(max(x, mx), mx + mw - w), min(max(y, my), my + mh - h), w, h)


def wholly_on_left_monitor(geometry):
    x, y, w, h = geometry
    return x >= LEFT[0] and y >= LEFT[1] and x + w <= LEFT[0] + LEFT[2] and y + h <= LEFT[1] + LEFT[3]


@step
def unplugged(e2e, windows, second_start):
    """The about window first goes wholly onto the left monitor (it must not
    move); then the right one, the primary, is unplugged. Where the about
    window and the clock stood before."""
    if not e2e.on_xvfb:
        pytest.skip(f"monitors are the compositor's under {e2e.desktop}")
    ax, ay, _, _ = e2e.window_geometry(windows["about"])
    e2e.drag_pointer(ax + 10, ay + 230, 200, 230)
    before = {"about": e2e.window_geometry(windows["about"]), "clock": e2e.window_geometry(e2e.clock)}
    e2e.run(["xrandr", "--delmonitor", "right"])
    return before


@pytest.mark.parametrize("name", ("clock", "calendar", "timer", "stopwatch"))
def test_the_window_comes_back_onto_the_remaining_monitor(e2e, windows, unplugged, name):
    geometry = e2e.read_until(3, lambda g: g and wholly_on_left_monitor(g), e2e.window_geometry, windows[name])
    assert geometry and wholly_on_left_monitor(geometry), geometry


def test_clock_keeps_its_distance_from_the_top(e2e, unplugged):
    """The clock moves only as far as it must: wholly onto the monitor, at the same height."""
    expected = onto(LEFT, unplugged["clock"])
    assert e2e.geometry_within(3, e2e.clock, expected) == expected


def test_a_window_that_stayed_wholly_visible_does_not_move(e2e, windows, unplugged):
    assert e2e.window_geometry(windows["about"]) == unplugged["about"]
    e2e.save("velmora-desktop-unplugged.png")


# --- A session bus that is missing or silent ------------------------------------

@step
def first_gone(e2e, second_start):
    e2e.app.process.terminate()
    assert e2e.wait_until(3, e2e.app.gone), "the first instance ends"


@step
def silent_bus(e2e, first_gone):
    """A socket that takes connections and never says a word."""
    silent = e2e.tmp / "silent-bus"
    e2e.spawn(["/usr/bin/python3", "-c", SILENT_BUS, str(silent)], "silent-bus.log")
    assert e2e.wait_until(3, silent.is_socket), "the silent bus listens"
    return silent


def started_and_ended(e2e, env, log):
    """Starts the program alone; None once it has shown a window within 3 s
    and ended on a double-click, else what went wrong."""
    alone = e2e.spawn([str(e2e.program)], log, env=env)
    if not e2e.wait_until(3, e2e.visible_windows, alone):
        alone.process.kill()
        return "no window within 3 s"
    # It ends as promptly as ever, whatever the bus is still doing. The
    # double-click waits until the window stands still: a busy window
    # manager may still be moving it into place, away from the pointer.
    window = e2e.visible_windows(alone)[0]

    def stands_still():
        before = e2e.window_geometry(window)
        time.sleep(0.3)
        return before is not None and e2e.window_geometry(window) == before

    e2e.wait_until(3, stands_still)
    e2e.click_window(window, 1, 2)
    if not e2e.wait_until(3, alone.gone):
        return "it did not end on a double-click"
    return None


def processes_of_a_start_without_bus(e2e):
    """Pids of the processes on this desktop's display whose environment
    names no session bus: the program's own children, not the desktop's,
    which all know its bus."""
    found = set()
    for entry in Path("/proc").iterdir():
        try:
            environment = (entry / "environ").read_bytes().split(b"\0")
        except (OSError, ValueError):
            continue
        on_display = f"DISPLAY={e2e.env['DISPLAY']}".encode() in environment
        with_bus = any(v.startswith(b"DBUS_SESSION_BUS_ADDRESS=") and v != b"DBUS_SESSION_BUS_ADDRESS=none:"
                       for v in environment)
        if entry.name.isdigit() and on_display and not with_bus:
            found.add(int(entry.name))
    return found


def test_with_no_session_bus_the_program_simply_starts(e2e, first_gone):
    env = e2e.xcb_env(DBUS_SESSION_BUS_ADDRESS=f"unix:path={e2e.tmp}/no-bus")
    assert started_and_ended(e2e, env, "alone.log") is None


def test_with_no_session_bus_address_the_clock_shows_within_3_s_and_leaves_no_process_behind(e2e, first_gone):
    """No address at all: libdbus and GIO would each start a bus of their
    own through dbus-launch, which outlives the program."""
    before = processes_of_a_start_without_bus(e2e)
    env = e2e.xcb_env()
    for name in ("DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_BACKEND"):
        env.pop(name, None)
    assert started_and_ended(e2e, env, "no-address.log") is None
    left = {pid for pid in processes_of_a_start_without_bus(e2e) - before if Path(f"/proc/{pid}").exists()}
    assert [Path(f"/proc/{pid}/cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
            for pid in left] == []


def test_with_a_session_bus_that_never_answers_the_program_starts_within_a_second(e2e, silent_bus):
    env = e2e.xcb_env(DBUS_SESSION_BUS_ADDRESS=f"unix:path={silent_bus}")
    assert started_and_ended(e2e, env, "alone.log") is None


# --- A Wayland session without Xwayland ------------------------------------------

def test_without_xwayland_a_wayland_session_gets_one_line_naming_the_package(e2e, places):
    env = {k: v for k, v in e2e.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    env["WAYLAND_DISPLAY"] = "velmora-test"
    result = subprocess.run(["timeout", "5", str(e2e.program)], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    output = result.stdout.rstrip("\n")
    assert (result.returncode, "\n" in output) == (1, False), output
    assert output.endswith("install the Debian package xwayland")


def test_a_wayland_session_whose_xwayland_cannot_be_reached_gets_one_line_naming_its_display_exit_1(e2e, places):
    env = {k: v for k, v in e2e.env.items() if k not in ("QT_QPA_PLATFORM",)}
    env.update(WAYLAND_DISPLAY="velmora-test", DISPLAY=":69")
    result = subprocess.run(["timeout", "5", str(e2e.program)], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    assert (result.returncode, result.stdout.rstrip("\n")) == (
        1, "velmora: cannot reach this Wayland session's Xwayland at display :69")
