"""The program at home on a multi-monitor X11 desktop, looked at from outside:
one taskbar entry, minimised as one, placed on the primary monitor wherever it
lies, brought back when a monitor goes, one instance per session, and the date
for a screen reader."""

import re
import subprocess
import time
from pathlib import Path


# The clock's menu items, counted from the top.
SHOW_ALL, VERSION = 4, 7

# On a window manager over Xvfb, two monitors: LEFT, and the primary on its right.
LEFT = (0, 0, 1024, 768)
PRIMARY = (1024, 0, 1280, 800)


def test_desktop(e2e, monkeypatch):
    e2e.require_tools("xrandr", "/usr/bin/python3")
    # A compositor's Xwayland has its one output.
    if e2e.on_xvfb:
        e2e.start_desktop(screen=f"{PRIMARY[0] + PRIMARY[2]}x{max(LEFT[3], PRIMARY[3])}x24")
        if not e2e.ok(["xrandr", "--setmonitor", "left", f"{LEFT[2]}/270x{LEFT[3]}/200+{LEFT[0]}+{LEFT[1]}",
                       "screen"]):
            e2e.bail("left monitor laid out")
        if not e2e.ok(["xrandr", "--setmonitor", "*right",
                       f"{PRIMARY[2]}/340x{PRIMARY[3]}/210+{PRIMARY[0]}+{PRIMARY[1]}", "none"]):
            e2e.bail("right monitor laid out")
        primary = PRIMARY
    else:
        e2e.start_desktop()
        primary = (0, 0, *e2e.screen_size())
    monkeypatch.setitem(e2e.env, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    e2e.start_clock()
    clock, places = e2e.clock, e2e.places(primary)

    # --- The primary monitor ---------------------------------------------------

    e2e.check("clock starts at the primary monitor's top-right corner",
              e2e.soon(3, e2e.geometry_is, clock, places.clock))
    calendar = e2e.show_from_clock(SHOW_ALL, places.calendar)
    timer = e2e.window_with_geometry(e2e.app, places.timer)
    stopwatch = e2e.window_with_geometry(e2e.app, places.stopwatch)
    about = e2e.show_from_clock(VERSION, places.about)
    e2e.check("about window is centred on the primary monitor", e2e.geometry_is, about, places.about)
    companions = [calendar, timer, stopwatch, about]
    e2e.save("velmora-desktop-all.png")

    # --- One taskbar entry -----------------------------------------------------

    def stays_out_of_taskbars(window):
        state = e2e.window_state(window)
        if "_NET_WM_STATE_SKIP_TASKBAR" not in state or "_NET_WM_STATE_SKIP_PAGER" not in state:
            e2e.note(f"_NET_WM_STATE of {window}: {' '.join(state)}")
            return False
        return True

    def belongs_to_clock(window):
        owner = e2e.xprop(window, "WM_TRANSIENT_FOR")
        if not owner.endswith(f"window id # {clock:#x}"):
            e2e.note(f"{window}: {owner}")
            return False
        return True

    def clock_has_the_entry():
        return (not any(atom.startswith("_NET_WM_STATE_SKIP") for atom in e2e.window_state(clock))
                and "window id" not in e2e.xprop(clock, "WM_TRANSIENT_FOR"))

    e2e.check("clock is the program's taskbar and pager entry", clock_has_the_entry)
    for window in companions:
        title = e2e.window_title(window)
        e2e.check(f"window {title} stays out of taskbars and pagers", e2e.soon(3, stays_out_of_taskbars, window))
        e2e.check(f"window {title} is transient for the clock", belongs_to_clock, window)

    # --- Minimised as one ------------------------------------------------------

    def geometries():
        return [e2e.window_geometry(window) for window in [clock] + companions]

    before = geometries()

    # A minimised window may stay mapped (GNOME Shell just does not draw it): its WM_STATE says.
    def companions_shown():
        return len([w for w in e2e.visible_windows(e2e.app) if w != clock])

    def all_minimised():
        return e2e.iconic(clock) and companions_shown() == 0

    def all_back():
        return not e2e.iconic(clock) and companions_shown() == 4 and geometries() == before

    e2e.run(["xdotool", "windowminimize", str(clock)])
    e2e.check("minimising the clock hides every window", e2e.waits(3, all_minimised))
    e2e.run(["xdotool", "windowactivate", str(clock)])
    e2e.check("restoring the clock shows the same windows where they were", e2e.waits(3, all_back))
    # Shown again, they are new to the window manager: their state is said anew.
    e2e.check("the windows shown again stay out of taskbars and pagers",
              e2e.soon(3, lambda: all(stays_out_of_taskbars(window) for window in companions)))

    # --- One instance ----------------------------------------------------------

    def second_start_exits():
        result = e2e.run(["timeout", "5", str(e2e.program)])
        if result.returncode != 0:
            e2e.note(f"second start ended with status {result.returncode}")
            for line in (result.stdout + result.stderr).splitlines():
                e2e.note(f"  {line}")
            return False
        return True

    def clock_active():
        active = e2e.active_window()
        if active != clock:
            e2e.note(f"active window: {active} {e2e.window_title(active) if active else ''} "
                     f"{e2e.out(['xprop', '-id', str(active), '_NET_WM_USER_TIME', '_NET_WM_USER_TIME_WINDOW'])}")
            return False
        return True

    e2e.run(["xdotool", "windowminimize", str(clock)])
    if not e2e.wait_until(3, all_minimised):
        e2e.note("the clock did not minimise")
    e2e.check("a second start exits with status 0", second_start_exits)
    e2e.check("the second start brings back every window of the running one", e2e.waits(3, all_back))
    e2e.check("the second start activates the running clock", e2e.soon(3, clock_active))
    e2e.check("the first instance runs on", e2e.app.running)

    # --- A screen reader ---------------------------------------------------------

    def date_described():
        windows = e2e.atspi("atspi_description.py", "velmora").splitlines()
        if not any(re.fullmatch(r"Velmora\tToday .*\d.*\([日月火水木金土]\)", line) for line in windows):
            e2e.note(f"windows over AT-SPI: {' | '.join(windows)}")
            return False
        return True

    e2e.check("clock's accessible description is the date of its tooltip", e2e.soon(5, date_described))

    # --- A monitor unplugged ---------------------------------------------------

    if e2e.on_xvfb:
        unplug_monitor(e2e, clock, calendar, timer, stopwatch, about)
    else:
        e2e.note(f"monitors are the compositor's under {e2e.desktop}")

    # --- A session bus that is missing or silent -----------------------------------

    e2e.app.process.terminate()
    if not e2e.wait_until(3, e2e.app.gone):
        e2e.bail("the first instance ends")

    # A socket that takes connections and never says a word.
    silent = e2e.tmp / "silent-bus"
    e2e.spawn(["/usr/bin/python3", "-c", """
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
held = []
while True:
    held.append(s.accept()[0])
""", str(silent)], "silent-bus.log")
    if not e2e.wait_until(3, silent.is_socket):
        e2e.bail("silent bus listens")

    def starts_without(address):
        alone = e2e.spawn([str(e2e.program)], "alone.log", env=e2e.xcb_env(DBUS_SESSION_BUS_ADDRESS=address))
        if not e2e.wait_until(3, e2e.visible_windows, alone):
            e2e.note("no window within 3 s")
            alone.process.kill()
            return False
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
            e2e.note("it did not end on a double-click")
            return False
        return True

    e2e.check("with no session bus the program simply starts", starts_without, f"unix:path={e2e.tmp}/no-bus")

    def processes_of_a_start_without_bus():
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

    def starts_with_no_bus_address():
        """No address at all: libdbus and GIO would each start a bus of their
        own through dbus-launch, which outlives the program."""
        before = processes_of_a_start_without_bus()
        env = e2e.xcb_env()
        for name in ("DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_BACKEND"):
            env.pop(name, None)
        if not starts_without_address(env):
            return False
        left = {pid for pid in processes_of_a_start_without_bus() - before if Path(f"/proc/{pid}").exists()}
        for pid in left:
            command = Path(f"/proc/{pid}/cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
            e2e.note(f"left behind: {pid} {command}")
        return not left

    def starts_without_address(env):
        alone = e2e.spawn([str(e2e.program)], "no-address.log", env=env)
        if not e2e.wait_until(3, e2e.visible_windows, alone):
            e2e.note("no window within 3 s")
            alone.process.kill()
            return False
        e2e.click_window(e2e.visible_windows(alone)[0], 1, 2)
        if not e2e.wait_until(3, alone.gone):
            e2e.note("it did not end on a double-click")
            return False
        return True

    e2e.check("with no session bus address the clock shows within 3 s and leaves no process behind",
              starts_with_no_bus_address)
    e2e.check("with a session bus that never answers the program starts within a second",
              starts_without, f"unix:path={silent}")

    # --- A Wayland session without Xwayland ----------------------------------------

    def says_xwayland_is_missing():
        env = {k: v for k, v in e2e.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env["WAYLAND_DISPLAY"] = "velmora-test"
        result = subprocess.run(["timeout", "5", str(e2e.program)], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        output = result.stdout.rstrip("\n")
        if result.returncode != 1 or not output.endswith("install the Debian package xwayland") or "\n" in output:
            e2e.note(f"status {result.returncode}, output: {output}")
            return False
        return True

    e2e.check("without Xwayland a Wayland session gets one line naming the package", says_xwayland_is_missing)

    def says_xwayland_is_unreachable():
        env = {k: v for k, v in e2e.env.items() if k not in ("QT_QPA_PLATFORM",)}
        env.update(WAYLAND_DISPLAY="velmora-test", DISPLAY=":69")
        result = subprocess.run(["timeout", "5", str(e2e.program)], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        output = result.stdout.rstrip("\n")
        if result.returncode != 1 or output != "velmora: cannot reach this Wayland session's Xwayland at display :69":
            e2e.note(f"status {result.returncode}, output: {output}")
            return False
        return True

    e2e.check("a Wayland session whose Xwayland cannot be reached gets one line naming its display, exit 1",
              says_xwayland_is_unreachable)
    e2e.finish()


def unplug_monitor(e2e, clock, calendar, timer, stopwatch, about):
    # The about window first goes wholly onto the left monitor: it must not move.
    ax, ay, _, _ = e2e.window_geometry(about)
    if not e2e.drag_pointer(ax + 10, ay + 230, 200, 230):
        e2e.note("the about window's drag did not finish")
    about_left = e2e.window_geometry(about)
    clock_before = e2e.window_geometry(clock)

    def wholly_on_left_monitor(window):
        geometry = e2e.window_geometry(window)
        if not geometry:
            return False
        x, y, w, h = geometry
        if not (x >= LEFT[0] and y >= LEFT[1] and x + w <= LEFT[0] + LEFT[2] and y + h <= LEFT[1] + LEFT[3]):
            e2e.note(f"{window} at {x} {y} {w}x{h}")
            return False
        return True

    e2e.run(["xrandr", "--delmonitor", "right"])
    for window in (clock, calendar, timer, stopwatch):
        e2e.check(f"window {e2e.window_title(window)} comes back onto the remaining monitor",
                  e2e.soon(3, wholly_on_left_monitor, window))
    # The clock moves only as far as it must: wholly onto the monitor, at the same height.
    e2e.check("clock keeps its distance from the top", e2e.soon(3, e2e.geometry_is, clock, onto(LEFT, clock_before)))
    e2e.check("a window that stayed wholly visible does not move", e2e.geometry_is, about, about_left)
    e2e.save("velmora-desktop-unplugged.png")


def onto(monitor, geometry):
    """Where a window moves to lie wholly on the monitor: as little as it can."""
    mx, my, mw, mh = monitor
    x, y, w, h = geometry
    return (min(max(x, mx), mx + mw - w), min(max(y, my), my + mh - h), w, h)
