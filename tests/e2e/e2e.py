"""Helpers for the end-to-end tests: the program under test on a private
desktop (tools/desk.py), and ways to look at its windows from outside.

A test module's steps (conftest.py) take the `e2e` fixture, an E2E on the
desktop that the tests are parameterised with, start the program
(e2e.setup) and act on it; its tests assert what they see through these
helpers, which answer with what they found, for the assertion to show. A
helper that cannot do what a step needs fails it at once (e2e.bail).

Where the windows stand comes from places.py, the placement rules written
out as numbers.
"""

import functools
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

import pytest
from places import Places

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
sys.path.insert(0, str(SOURCE / "tools"))
import desk  # noqa: E402  tools/ joins the path first

DESKTOPS = desk.DESKTOPS
on_xvfb = desk.on_xvfb


def geometry_text(geometry):
    return " ".join(str(n) for n in geometry) if geometry else "none"


# --- Pixel conditions over r, g, b in 0..255 ----------------------------------

def red(r, g, b):
    return r > 180 and g < 80 and b < 80


def dark(r, g, b):
    return r < 60 and g < 60 and b < 60


def light(r, g, b):
    return r > 200 and g > 200 and b > 200


def black_text(r, g, b):
    return r < 80 and g < 80 and b < 80


def yellow(r, g, b):
    return r > 180 and g > 180 and b < 100


class Program:
    """A process started on the desk, its output in a log file."""

    def __init__(self, process, log):
        self.process = process
        self.pid = process.pid
        self.log_path = log

    def running(self):
        return self.process.poll() is None

    def gone(self):
        return not self.running()

    def log(self):
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""


@functools.cache
def gnome_shell_major_version():
    """GNOME Shell's major version, where a test states a rule that changed
    with it; 0 where it prints none."""
    version = subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True).stdout
    major = re.search(r"(\d+)\.", version)
    return int(major.group(1)) if major else 0


class E2E:
    """One test's view of its desktop and the program on it."""

    def __init__(self, desktop, program, tmp, artifacts):
        self.desktop = desktop
        self.program = program
        self.tmp = tmp
        self.artifacts = artifacts
        self.desk = None
        self.env = None
        self.app = None
        self.clock = None
        self.processes = []
        self.shot = tmp / "shot.png"
        self.region = None
        self.monitor = None  # dbus-monitor on the notifications
        self.stand_in = None  # the stand-in notification server
        self.stand_in_env = None  # the environment of its bus, when not the desk's
        # The program speaks the language its texts are written in, whatever
        # the machine's locale, unless a test sets this to None and the
        # environment's locale decides. LANGUAGE names it to the program
        # alone: the locale of the desktop and its tools stays as it is.
        self.ui_language = "ja"

    # --- Reporting and waiting -------------------------------------------------

    def note(self, text):
        print(f"# {text}", flush=True)

    def bail(self, what):
        """Fails the step at hand: nothing after it could be trusted. The
        screen as it was then is kept among the artifacts."""
        if self.desk and self.desk.env:
            self.save(f"failed-{os.getpid()}-{time.strftime('%H%M%S')}.png")
        pytest.fail(what, pytrace=False)

    def wait_until(self, seconds, predicate, *args):
        """Polls the predicate every 50 ms until it holds or time runs out; its
        last answer. A predicate that raises has not held yet."""
        def attempt():
            try:
                return predicate(*args)
            except Exception:
                return False
        return desk.wait_until(seconds, attempt)

    def read_until(self, seconds, accept, read, *args):
        """Reads until accept(value) holds or time runs out; the last value
        read, for an assertion to show."""
        values = []

        def accepted():
            values.append(read(*args))
            return accept(values[-1])
        self.wait_until(seconds, accepted)
        return values[-1] if values else read(*args)

    def value_within(self, seconds, expected, read, *args):
        """Reads until the value is the expected one or time runs out; the last value read."""
        return self.read_until(seconds, lambda value: value == expected, read, *args)

    def require_tools(self, *tools):
        missing = [tool for tool in tools if not shutil.which(tool)]
        if missing:
            self.bail(f"tools present (missing: {' '.join(missing)})")

    # --- The desktop ------------------------------------------------------------

    @property
    def on_xvfb(self):
        return on_xvfb(self.desktop)

    def start_desktop(self, screen=None):
        """Brings up the desktop; screen sizes Xvfb's (WxHxD)."""
        self.require_tools("xdpyinfo", "xdotool", "xwininfo", "convert", "identify", "import")
        if not self.on_xvfb and subprocess.run(["/usr/bin/python3", "-c", "import dbus"],
                                               capture_output=True).returncode != 0:
            self.bail(f"python3 with D-Bus (python3-dbus) takes screenshots under {self.desktop}")
        self.desk = desk.Desk(self.desktop, screen=screen, note=self.note)
        try:
            self.desk.start()
        except desk.DeskError as error:
            self.bail(f"{error.what}\n{error.log}")
        self.env = self.desk.env
        if not self.on_xvfb and not self.screenshot_covers_screen():
            self.bail(f"{self.desktop}'s screenshot has the X screen's size and place")
        self.note(f"desktop: {self.desktop} on {self.env['DISPLAY']}")

    def screenshot_covers_screen(self):
        """Pixel checks use X coordinates in the compositor's picture of its one
        output: they agree as long as the picture is exactly as large as the X screen."""
        picture = self.tmp / "desktop.png"
        if not self.screenshot(picture):
            return False
        size = self.out(["identify", "-format", "%w %h", str(picture)])
        screen = " ".join(str(n) for n in self.screen_size())
        if size != screen:
            self.note(f"screenshot {size}, X screen {screen}")
            return False
        return True

    def stop(self):
        for process in reversed(self.processes):
            desk.stop_group(process)
        self.processes = []
        if self.desk:
            self.desk.stop()

    # --- Commands ----------------------------------------------------------------

    def run(self, argv, env=None, **options):
        return subprocess.run(argv, env=env or self.env, capture_output=True, text=True, **options)

    def out(self, argv, env=None):
        """The command's output, stripped, or None when it fails."""
        result = self.run(argv, env)
        return result.stdout.strip() if result.returncode == 0 else None

    def ok(self, argv, env=None):
        return self.run(argv, env).returncode == 0

    def spawn(self, argv, log, env=None):
        """Starts a process in a group of its own, ended with the test."""
        path = self.tmp / log
        with open(path, "wb") as output:
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return Program(process, path)

    def xcb_env(self, **extra):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", **extra)
        env.pop("WAYLAND_DISPLAY", None)
        if self.ui_language:
            env["LANGUAGE"] = self.ui_language
        return env

    # --- The program -------------------------------------------------------------

    def start_program(self, path=None, *args, log="program.log", env=None):
        """Starts it on the xcb platform and waits for its first mapped window."""
        path = path or self.program
        if not os.access(path, os.X_OK):
            self.bail(f"program exists at {path}")
        program = self.spawn([str(path), *args], log, env=env or self.xcb_env())
        # Generous: on a busy machine another desktop may be starting beside it.
        if not self.wait_until(20, self.visible_windows, program):
            self.bail(f"the program shows a window; its output:\n{program.log()}")
        return program

    def start_clock(self, *args, **options):
        """The program on the desktop already up: sets app and clock (its first window)."""
        self.app = self.start_program(None, *args, **options)
        self.clock = self.visible_windows(self.app)[0]
        self.artifacts.mkdir(parents=True, exist_ok=True)
        return self.app

    def setup(self, *args, screen=None):
        """Everything most tests need before their first step."""
        self.start_desktop(screen)
        self.start_clock(*args)

    def start_another(self, name, env=None):
        """One more start of the program on the same desktop, its output in NAME.log."""
        return self.spawn([str(self.program)], f"{name}.log", env=env or self.xcb_env())

    def clock_windows(self):
        """The shown clocks of every process: the windows titled as the clock."""
        found = self.out(["xdotool", "search", "--onlyvisible", "--name", "^Velmora$"])
        return [int(w) for w in found.split()] if found else []

    def only_clock_of(self, program):
        windows = self.clock_windows()
        return len(windows) == 1 and self.window_property(windows[0], "_NET_WM_PID") == str(program.pid)

    def name_owner(self, name, env=None):
        """The pid of the process that owns the name on the session bus (of
        env, else the desk's); None when nobody does."""
        answer = self.out(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                           "/org/freedesktop/DBus", "--method",
                           "org.freedesktop.DBus.GetConnectionUnixProcessID", name], env) or ""
        match = re.fullmatch(r"\(uint32 (\d+),\)", answer)
        return int(match.group(1)) if match else None

    def exit_status(self, program, seconds):
        """The program's exit status once it has ended, within seconds; None while it runs."""
        self.wait_until(seconds, program.gone)
        return program.process.poll()

    def save(self, name):
        """A screenshot in the artifacts folder."""
        path = self.artifacts / name
        if self.screenshot(path):
            self.note(f"screenshot: {path}")

    def keep_shot(self, name):
        """The last screenshot taken for a pixel check, kept in the artifacts folder."""
        shutil.copy(self.shot, self.artifacts / name)
        self.note(f"screenshot: {self.artifacts / name}")

    # --- Windows ------------------------------------------------------------------

    def screen_size(self):
        match = re.search(r"dimensions:\s+(\d+)x(\d+)", self.out(["xdpyinfo"]) or "")
        return (int(match.group(1)), int(match.group(2))) if match else None

    def places(self, monitor=None):
        return Places(monitor or (0, 0, *self.screen_size()))

    def visible_windows(self, program):
        """Ids of the process's mapped (viewable) windows; empty when there are none."""
        pid = program if isinstance(program, int) else program.pid
        found = self.out(["xdotool", "search", "--onlyvisible", "--pid", str(pid)])
        return [int(w) for w in found.split()] if found else []

    def window_geometry(self, window):
        """Absolute position and size: (x, y, width, height), or None."""
        if window is None:
            return None  # xwininfo would wait for a click on a window
        info = self.out(["xwininfo", "-id", str(window)])
        if not info:
            return None
        values = {}
        for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"), ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                             ("w", r"\n\s*Width:\s+(\d+)"), ("h", r"\n\s*Height:\s+(\d+)")):
            match = re.search(pattern, info)
            if not match:
                return None
            values[key] = int(match.group(1))
        return values["x"], values["y"], values["w"], values["h"]

    def geometry_within(self, seconds, window, expected):
        """The window's geometry once it is the expected one, or the last one
        read when time runs out."""
        return self.value_within(seconds, tuple(expected), self.window_geometry, window)

    def window_property(self, window, name, fmt=None):
        """The value part of one xprop property, or None when it is not set."""
        argv = ["xprop", "-id", str(window)] + (["-f", name, fmt] if fmt else []) + [name]
        line = self.out(argv)
        if not line or " = " not in line:
            return None
        return line.split(" = ", 1)[1]

    def xprop(self, window, name):
        return self.out(["xprop", "-id", str(window), name]) or ""

    def xprop_formatted(self, window, name, fmt):
        return self.out(["xprop", "-id", str(window), "-f", name, fmt, name]) or ""

    def root_cardinal(self, name):
        line = self.out(["xprop", "-root", name]) or ""
        return line.split(" = ", 1)[1] if " = " in line else None

    def window_state(self, window):
        """_NET_WM_STATE's atoms."""
        value = self.window_property(window, "_NET_WM_STATE") or ""
        return [atom.strip() for atom in value.split(",") if atom.strip()]

    def frame_extents(self, window):
        value = self.window_property(window, "_NET_FRAME_EXTENTS")
        return [int(n) for n in value.replace(",", " ").split()] if value else None

    def window_title(self, window):
        value = self.window_property(window, "_NET_WM_NAME") or self.window_property(window, "WM_NAME")
        return value.strip('"') if value else None

    def window_with_geometry(self, program, geometry):
        for window in self.visible_windows(program):
            if self.window_geometry(window) == tuple(geometry):
                return window
        return None

    def shown_within(self, seconds, geometry):
        """The places of the program's mapped windows, once one stands at the
        geometry or time runs out: an assertion names them all."""
        self.wait_until(seconds, self.window_with_geometry, self.app, tuple(geometry))
        return [self.window_geometry(window) for window in self.visible_windows(self.app)]

    def mapped(self, window):
        return window in self.visible_windows(self.app)

    def hidden(self, window):
        return window not in self.visible_windows(self.app)

    def iconic(self, window):
        return "window state: Iconic" in self.xprop(window, "WM_STATE")

    def active_window(self):
        active = self.out(["xdotool", "getactivewindow"])
        return int(active) if active and active.isdigit() else None

    def active_within(self, seconds, window):
        """The active window, once it is this one or time runs out."""
        return self.value_within(seconds, window, self.active_window)

    def activate(self, window):
        self.run(["xdotool", "windowactivate", str(window)])
        return self.active_within(3, window) == window

    def close_by_window_manager(self, window):
        """Asks the window manager to close the window, as its title bar's close
        button or a pager does: it sends the window WM_DELETE_WINDOW."""
        return self.ok(["/usr/bin/python3", str(HERE / "wm_close.py"), str(window)])

    def region_of(self, window):
        """The window's place as an ImageMagick WxH+X+Y geometry."""
        geometry = self.window_geometry(window)
        if not geometry:
            return None
        x, y, w, h = geometry
        return f"{w}x{h}+{x}+{y}"

    # --- Pointer and keys ----------------------------------------------------------

    def pointer_at(self, x, y):
        return (self.out(["xdotool", "getmouselocation"]) or "").startswith(f"x:{x} y:{y} ")

    def move_pointer(self, x, y):
        """Moves the pointer and waits until the server has it there. (xdotool's
        own --sync waits for a motion event, which never comes when the pointer
        is already in place.)"""
        return self.ok(["xdotool", "mousemove", str(x), str(y)]) and self.wait_until(3, self.pointer_at, x, y)

    def click_at(self, x, y, button, count=1):
        """Moves the pointer there and clicks, count times in quick succession."""
        return self.move_pointer(x, y) and self.ok(
            ["xdotool", "click", "--repeat", str(count), "--delay", "80", str(button)])

    def click_window(self, window, button, count=1):
        """Moves the pointer to the window's centre and clicks there."""
        geometry = self.window_geometry(window)
        if not geometry:
            return False
        x, y, w, h = geometry
        return self.click_at(x + w // 2, y + h // 2, button, count)

    def drag_pointer(self, from_x, from_y, to_x, to_y, steps=10):
        """Left-button drag in straight steps."""
        if not (self.move_pointer(from_x, from_y) and self.ok(["xdotool", "mousedown", "1"])):
            return False
        for i in range(1, steps + 1):
            if not self.move_pointer(from_x + (to_x - from_x) * i // steps, from_y + (to_y - from_y) * i // steps):
                break
        self.ok(["xdotool", "mouseup", "1"])
        return self.pointer_at(to_x, to_y)

    def keys(self, *keys, delay=None):
        return self.ok(["xdotool", "key"] + (["--delay", str(delay)] if delay else []) + list(keys))

    # --- Menus ------------------------------------------------------------------------

    def popup_windows(self, program=None):
        """The process's open menus: its mapped override-redirect windows, oldest first."""
        menus = []
        for window in sorted(self.visible_windows(program or self.app)):
            if "Override Redirect State: yes" in (self.out(["xwininfo", "-id", str(window)]) or ""):
                menus.append(window)
        return menus

    def popup_count_is(self, count, program=None):
        return len(self.popup_windows(program)) == count

    def menu_painted(self, window):
        """The menu shows dark text on a face that is mostly light (before its
        first paint it shows whatever lay beneath, the black root for one)."""
        geometry = self.window_geometry(window)
        if not geometry:
            return False
        _, _, w, h = geometry
        shot = self.tmp / "menu-check.png"
        region = self.region_of(window)
        return (self.screenshot(shot) and self.count_pixels(shot, region, light) * 2 > w * h
                and self.count_pixels(shot, region, black_text) > 20)

    def newest_menu_painted(self):
        menus = self.popup_windows()
        return bool(menus) and self.menu_painted(menus[-1])

    def open_menu_at(self, x, y):
        """Right-clicks there and waits until the program's menu is up and
        painted, so that it has the keyboard by the time keys are sent."""
        return (self.move_pointer(x, y) and self.ok(["xdotool", "click", "3"])
                and self.wait_until(3, self.popup_count_is, 1) and self.wait_until(3, self.newest_menu_painted))

    def open_menu_on(self, window):
        geometry = self.window_geometry(window)
        if not geometry:
            return False
        x, y, w, h = geometry
        return self.open_menu_at(x + w // 2, y + h // 2)

    def menu_keys(self, open_after, *keys):
        """Types into the open menu and waits until open_after menus remain
        (more when a submenu opens, 0 once an item is chosen)."""
        if not self.keys(*keys, delay=30) or not self.wait_until(3, self.popup_count_is, open_after):
            return False
        return open_after == 0 or self.wait_until(3, self.newest_menu_painted)

    def keyboard_menu(self, *keys):
        """Presses the keys and waits for one painted menu."""
        return (self.keys(*keys) and self.wait_until(3, self.popup_count_is, 1)
                and self.wait_until(3, self.newest_menu_painted))

    def choose_item(self, window, n):
        """Opens the window's menu and chooses its nth item with the keyboard."""
        return self.open_menu_on(window) and self.menu_keys(0, *["Down"] * n, "Return")

    def start_one_minute(self, strip):
        """Starts a one-minute countdown from the strip's menu."""
        if not self.open_menu_on(strip):
            self.bail("the strip's menu opens")
        for open_after, keys, what in ((2, ("Down", "Return"), "the start item opens a submenu"),
                                       (3, ("Return",), "the first group opens a submenu"),
                                       (0, ("Return",), "the one-minute item closes the menus")):
            if not self.menu_keys(open_after, *keys):
                self.bail(what)

    def window_from_clock(self, item):
        """Picks the clock's menu item; the window it maps, wherever it stands."""
        before = set(self.visible_windows(self.app))
        self.choose_item(self.clock, item)
        shown = self.wait_until(3, lambda: [w for w in self.visible_windows(self.app) if w not in before])
        if not shown:
            self.bail(f"the clock's menu item {item} shows a window")
        return shown[0]

    def show_from_clock(self, item, geometry):
        """Picks the clock's menu item and waits for a window of the program at
        that place; bails when none comes."""
        self.choose_item(self.clock, item)
        window = self.wait_until(3, self.window_with_geometry, self.app, geometry)
        if not window:
            self.bail(f"the clock's menu item {item} shows a window at '{geometry_text(geometry)}'")
        return window

    # --- Pictures ----------------------------------------------------------------------

    def screenshot(self, path):
        """The whole screen as a PNG. Xwayland's root window holds no picture,
        so under a compositor it is the compositor's own screenshot, or the X
        server's that shows its output, which has the same coordinates as the
        X screen (one output at 0,0)."""
        if self.desk.picture_display:
            argv = ["import", "-display", self.desk.picture_display, "-window", "root", str(path)]
        elif self.desktop == "kwin_wayland":
            argv = ["/usr/bin/python3", str(HERE / "screenshot.py"), "kwin", str(path)]
        elif self.desktop == "gnome":
            argv = ["/usr/bin/python3", str(HERE / "screenshot.py"), "gnome", str(path)]
        else:
            argv = ["import", "-window", "root", str(path)]
        return self.ok(argv)

    def region_pixels(self, path, region):
        result = subprocess.run(["convert", str(path), "-crop", region, "+repage", "-depth", "8", "rgb:-"],
                                capture_output=True)
        return result.stdout if result.returncode == 0 else b""

    def count_pixels(self, path, region, condition):
        """How many pixels in the WxH+X+Y region meet the condition over r, g, b."""
        data = self.region_pixels(path, region)
        return sum(1 for i in range(0, len(data) - 2, 3) if condition(data[i], data[i + 1], data[i + 2]))

    def pixel_count_of(self, region, condition):
        return self.count_pixels(self.shot, region, condition)

    def region_digest(self, path, region):
        return hashlib.md5(self.region_pixels(path, region)).hexdigest()

    # --- Watching one window's pixels (self.region, in self.shot) ------------------------

    def watch(self, window):
        self.region = self.region_of(window)

    def pixels(self, condition):
        """How many pixels of the watched region, in the last screenshot, meet the condition."""
        return self.count_pixels(self.shot, self.region, condition)

    def picture_changed_from(self, digest):
        return self.screenshot(self.shot) and self.region_digest(self.shot, self.region) != digest

    def shows_red(self):
        return self.screenshot(self.shot) and self.count_pixels(self.shot, self.region, red) >= 50

    def shows_yellow(self):
        return self.screenshot(self.shot) and self.count_pixels(self.shot, self.region, yellow) >= 50

    def changes_seen(self):
        """How many times the region changes, up to twice, in 3 s each: it
        changes from second to second when this is 2."""
        self.screenshot(self.shot)
        for seen in range(2):
            if not self.wait_until(3, self.picture_changed_from, self.region_digest(self.shot, self.region)):
                return seen
        return 2

    def settled(self):
        """Two screenshots a second apart show the region alike. A window is
        mapped before a compositor has drawn it; mutter and GNOME Shell scale
        and fade a newly shown window in, and KWin fades a closing menu out,
        each for a quarter of a second, and much longer on a busy machine,
        where a compositor's frames come late."""
        if not self.screenshot(self.shot):
            return False
        first = self.region_digest(self.shot, self.region)
        time.sleep(1.0)
        return self.screenshot(self.shot) and self.region_digest(self.shot, self.region) == first

    def stands_still(self):
        """Once the picture has settled, nothing changes for two seconds."""
        if not self.wait_until(10, self.settled):
            return False
        return not self.wait_until(2, self.picture_changed_from, self.region_digest(self.shot, self.region))

    # --- Notifications ---------------------------------------------------------------

    def show_timer_to_notify(self, show_timer_item):
        """The desktop, a notification server, the clock and its timer strip,
        shown from the clock's menu item: GNOME Shell is a server of its own,
        which no stand-in can replace, so there its calls are watched on the
        bus; elsewhere a stand-in records them."""
        self.require_tools("dbus-daemon", "dbus-monitor", "gdbus", "/usr/bin/python3")
        self.start_desktop()
        if self.desktop == "gnome":
            self.watch_notification_calls()
        else:
            self.start_stand_in_server()
        self.start_clock()
        return self.show_from_clock(show_timer_item, self.places().timer)

    def watch_notification_calls(self):
        """Records the desk bus's notification calls and their answers in
        monitor.log (where GNOME Shell is the server, and no stand-in can take its name)."""
        self.monitor = self.spawn(["dbus-monitor", "--session", "interface='org.freedesktop.Notifications'",
                                   "type='method_return'"], "monitor.log")

    def monitor_log(self):
        return self.monitor.log()

    def shell_notified(self, summary="時間です!!"):
        """The monitored server took the countdown's notification and numbered it."""
        lines = self.monitor_log().splitlines()
        notify = any(line for i, line in enumerate(lines) if "member=Notify" in line
                     and any(f'string "{summary}"' in later for later in lines[i + 1:i + 13]))
        return notify and any(re.match(r"^ *uint32 [1-9]", line) for line in lines)

    def start_stand_in_server(self, env=None):
        """A stand-in notification server (python3-dbusmock) that records the
        calls it gets, without the sound capability; on the session bus of
        env, else the desk's."""
        if subprocess.run(["/usr/bin/python3", "-c", "import dbusmock"], capture_output=True).returncode:
            self.bail("python3-dbusmock is installed")
        self.stand_in_env = env
        self.stand_in = self.spawn(["/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon",
                                    "--parameters", '{"capabilities": "actions body"}'], "server.log", env=env)
        if not self.wait_until(10, lambda: self.server("GetCalls") is not None):
            self.bail("the stand-in notification server starts")

    def server(self, method, *args):
        """Calls the stand-in server's mock interface; its answer as gdbus prints it."""
        return self.out(["gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications", "--object-path",
                         "/org/freedesktop/Notifications", "--method", f"org.freedesktop.DBus.Mock.{method}", *args],
                        self.stand_in_env)

    def calls_of(self, method):
        return self.server("GetMethodCalls", method) or ""

    def call_count(self, method):
        return len(re.findall(r"uint64 \d+", self.calls_of(method)))

    def call_count_is(self, method, count):
        return self.call_count(method) == count

    # --- The desktop's settings -------------------------------------------------------

    def save_plasma_formats(self, locale):
        """KDE's formats, saved as KDE saves its files: a new one renamed over the old."""
        config = Path(self.env["XDG_CONFIG_HOME"])
        (config / "plasma-localerc.new").write_text(f"[Formats]\nLC_TIME={locale}\n")
        os.replace(config / "plasma-localerc.new", config / "plasma-localerc")

    # --- AT-SPI -----------------------------------------------------------------------

    def atspi(self, script, *args):
        result = self.run(["/usr/bin/python3", str(HERE / script), *args])
        return result.stdout

    def labels(self, window, role="label"):
        """The texts of a window's controls of a role, as a screen reader reads them."""
        return self.atspi("atspi_texts.py", "velmora", window, role).splitlines()

    def face(self):
        """The clock's face as a screen reader reads it."""
        return "\n".join(self.labels("Velmora"))

    def window_names(self):
        """The names of the program's windows as a screen reader reads them, sorted."""
        return sorted(line.split("\t")[0] for line in self.atspi("atspi_description.py", "velmora").splitlines())

    def tooltip(self):
        """The clock's tooltip, which screen readers read as its window's description."""
        for line in self.atspi("atspi_description.py", "velmora").splitlines():
            name, _, description = line.partition("\t")
            if name == "Velmora":
                return description
        return ""
