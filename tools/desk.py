"""A private desktop for a program to run on, and its teardown: a window
manager on Xvfb, or a headless Wayland compositor whose Xwayland the program
uses, each with its own session bus, runtime folder and configuration homes,
never the machine's.

    with Desk("gnome") as desk:          # brings it up, or raises DeskError
        subprocess.run(["xdpyinfo"], env=desk.env)
                                         # ends every process it started

The desktops are the lines of desktops.txt (DESKTOPS here): openbox, xfwm4
(Xfce), kwin_x11 (KDE), cinnamon (muffin, Cinnamon's window manager, without
the Cinnamon shell) and mate (marco), each a window manager on Xvfb, whose
screen DESK_SCREEN (or the screen argument) sizes, 1024x768x24 by default;
kwin_wayland (KDE) and gnome (GNOME Shell), a headless compositor with one
1024x768 output and its Xwayland. tools/desk runs one command on a desktop;
the end-to-end tests, the benchmark and tools/run use it so.

Each process starts in a process group of its own (a new session), and the
teardown ends each group, the last started first: whatever a process started
and left behind in its group goes with it.
"""

import fcntl
import os
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent


def _read_desktops():
    desktops = {}
    for line in (HERE / "desktops.txt").read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, server, session, *command = shlex.split(line)
        desktops[name] = {"server": server, "session": None if session == "-" else session, "command": command}
    return desktops


_DESKTOPS = _read_desktops()
DESKTOPS = list(_DESKTOPS)
DEFAULT_SCREEN = "1024x768x24"


def on_xvfb(name):
    """A window manager on Xvfb, whose screen a caller may reshape (xrandr
    --setmonitor); a compositor's Xwayland follows its outputs."""
    return _DESKTOPS[name]["server"] == "xvfb"


def _kwin_major_version(kwin, env):
    """KWin's major version, from its --version line ("kwin 6.3.6"); 0 when it prints none."""
    result = subprocess.run([str(kwin), "--version"], env=env, capture_output=True, text=True)
    words = result.stdout.split()
    version = words[-1] if words else ""
    return int(version.split(".")[0]) if version.split(".")[0].isdigit() else 0


def _compiled_locales():
    """The folder of the locales the tests use (desk-settings/locales),
    compiled from the C library's sources once for all desks of the user: a
    locale that the machine has not generated would otherwise fall back to C,
    which Qt warns of. Desks starting side by side wait for the first one's."""
    folder = Path(tempfile.gettempdir()) / f"velmora-locales-{os.getuid()}"
    folder.mkdir(exist_ok=True)
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for line in (HERE / "desk-settings" / "locales").read_text().splitlines():
            if not line.strip() or line.startswith("#") or (folder / line / "LC_CTYPE").exists():
                continue
            language, charset = line.split(".")
            result = subprocess.run(["localedef", "-i", language, "-f", charset, folder / line],
                                    capture_output=True, text=True)
            # localedef exits 1 for mere warnings, having written the locale.
            if not (folder / line / "LC_CTYPE").exists():
                raise DeskError(f"the locale {line} compiles", result.stdout + result.stderr)
    return folder


class DeskError(Exception):
    """A step of the start-up failed: what, and the log that says why."""

    def __init__(self, what, log=""):
        super().__init__(what)
        self.what = what
        self.log = log


def wait_until(seconds, predicate, interval=0.05):
    """Polls predicate until it returns something true (returned) or time runs out (None)."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = predicate()
        except (OSError, subprocess.SubprocessError):
            result = None
        if result:
            return result
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def stop_group(process, grace=3.0):
    """Ends a process started with start_new_session and its process group:
    SIGTERM to the group, SIGKILL to what is left after grace seconds."""
    pgid = process.pid
    try:
        os.killpg(pgid, signal.SIGTERM)
    except ProcessLookupError:
        pass

    def group_gone():
        process.poll()  # reaps the leader once it has ended
        try:
            os.killpg(pgid, 0)
        except ProcessLookupError:
            return True
        except PermissionError:
            return False
        return False

    if not wait_until(grace, group_gone):
        try:
            os.killpg(pgid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass


def _read_line_from(fd, seconds, alive):
    """The first line written to a pipe's reading end, or None when time runs
    out or alive() turns false first."""
    data = b""
    deadline = time.monotonic() + seconds
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not alive():
            return None
        ready, _, _ = select.select([fd], [], [], min(left, 0.1))
        if ready:
            chunk = os.read(fd, 256)
            if not chunk:
                return None
            data += chunk
    return data.split(b"\n", 1)[0].decode()


class Desk:
    """One private desktop. env is the environment of a program on it:
    DISPLAY (XAUTHORITY under Xwayland), DBUS_SESSION_BUS_ADDRESS, the XDG
    homes, GSETTINGS_BACKEND=keyfile, XDG_CURRENT_DESKTOP, and DESK_NAME,
    the desktop's name."""

    def __init__(self, name, screen=None, note=None):
        if name not in _DESKTOPS:
            raise DeskError(f"the desktop is one of {' '.join(DESKTOPS)} (not '{name}')")
        self.name = name
        self.screen = screen or os.environ.get("DESK_SCREEN") or DEFAULT_SCREEN
        self.note = note or (lambda text: print(f"# {text}", file=sys.stderr))
        self.tmp = None
        self.env = None
        self.processes = []
        self.compositor = None
        # The X display whose root window shows the compositor's output, where
        # the compositor itself takes no screenshot.
        self.picture_display = None
        # The file a window manager touches once it has started, where its
        # command names one.
        self.ready = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    @property
    def on_xvfb(self):
        return on_xvfb(self.name)

    # --- Start and stop ----------------------------------------------------

    def start(self):
        info = _DESKTOPS[self.name]
        tools = ["dbus-daemon", "xprop"]
        if self.on_xvfb:
            tools += ["Xvfb", info["command"][0]]
        else:
            tools += [info["command"][0], "Xwayland"] + (["gdbus"] if self.name == "gnome" else [])
        for tool in tools:
            if not shutil.which(tool):
                raise DeskError(f"{tool} is installed (tools/setup installs it)")
        self._private_session()
        if self.name == "kwin_wayland":
            self._start_kwin_wayland()
        elif self.name == "gnome":
            self._start_gnome_shell()
        else:
            self.env["DISPLAY"] = self._start_xvfb()
            self._start_window_manager(info["command"])
        # The session's name, as its login would set it: programs pick the
        # desktop's settings by it. Set once the desktop is up, which starts as it always did.
        if info["session"]:
            self.env["XDG_CURRENT_DESKTOP"] = info["session"]
        return self

    def stop(self):
        """Ends the desktop's processes, the last started first, and removes its folder."""
        while self.processes:
            stop_group(self.processes.pop())
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
        self.tmp = None

    def spawn(self, argv, log=None, env=None, **options):
        """Starts a process on the desk in a process group of its own, ended
        with the desk; its output goes to the log file in the desk's folder."""
        output = open(self.tmp / log, "wb") if log else subprocess.DEVNULL
        try:
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, start_new_session=True, **options)
        finally:
            if log:
                output.close()
        self.processes.append(process)
        return process

    def log(self, name):
        try:
            return (self.tmp / name).read_text(errors="replace")
        except OSError:
            return ""

    # --- The steps ---------------------------------------------------------

    def _private_session(self):
        """Nothing of the caller's session leaks in, and nothing the desktops
        write leaks out: a private runtime folder (mode 0700, as desktops
        demand) and configuration homes, where the desktops find their settings
        (no animations, no banners). GSettings keeps them in a file there,
        which every program on the desk reads and watches."""
        self.tmp = Path(tempfile.mkdtemp(prefix="velmora-desk.", dir=os.environ.get("TMPDIR", "/tmp")))
        (self.tmp / "runtime").mkdir(mode=0o700)
        home = self.tmp / "home"
        for folder in ("config/glib-2.0/settings", "cache", "data", "state"):
            (home / folder).mkdir(parents=True)
        shutil.copy(HERE / "desk-settings" / "kdeglobals", home / "config")
        shutil.copy(HERE / "desk-settings" / "gsettings.keyfile", home / "config/glib-2.0/settings/keyfile")
        env = dict(os.environ)
        env["LOCPATH"] = str(_compiled_locales())
        for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "DBUS_SYSTEM_BUS_ADDRESS", "XDG_CURRENT_DESKTOP"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=str(self.tmp / "runtime"), XDG_CONFIG_HOME=str(home / "config"),
                   XDG_CACHE_HOME=str(home / "cache"), XDG_DATA_HOME=str(home / "data"),
                   XDG_STATE_HOME=str(home / "state"), GSETTINGS_BACKEND="keyfile", DESK_NAME=self.name)
        self.env = env

    def _start_bus(self, name, variable):
        """A private dbus-daemon with the session bus set-up; its address in
        env[variable]. Services it starts on demand end with it."""
        address = self._first_line_of(
            lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"], f"{name}-bus.log")
        if not address:
            raise DeskError(f"the {name} bus starts", self.log(f"{name}-bus.log"))
        self.env[variable] = address

    def _first_line_of(self, command, log):
        """Starts the process command(fd) names, which writes a line to fd once
        it is ready, and returns that line; None when it ends or ten seconds
        pass first."""
        readable, writable = os.pipe()
        try:
            process = self.spawn(command(writable), log=log, pass_fds=(writable,))
        finally:
            os.close(writable)
        try:
            return _read_line_from(readable, 10, lambda: process.poll() is None)
        finally:
            os.close(readable)

    def _start_xvfb(self, screen=None, log="xvfb.log"):
        """Xvfb on a display it finds free itself (-displayfd: it names the
        display once it accepts clients); returns that display."""
        number = self._first_line_of(
            lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", screen or self.screen, "-nolisten", "tcp",
                        "-noreset"],
            log)
        if not number or not number.strip().isdigit():
            raise DeskError("X server starts", self.log(log))
        return f":{number.strip()}"

    def _wm_running(self):
        if self.compositor.poll() is not None or (self.ready and not self.ready.exists()):
            return False
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True)
        return "window id" in result.stdout

    def _start_window_manager(self, command):
        """The window manager on the X server, with a private session bus
        (started after DISPLAY is set: KDE's services read it from the bus's
        environment); waits until it has announced itself."""
        self._start_bus("session", "DBUS_SESSION_BUS_ADDRESS")
        marker = self.tmp / "window-manager-started"
        self.ready = marker if any("{ready}" in word for word in command) else None
        self.compositor = self.spawn([word.replace("{ready}", str(marker)) for word in command], log="desktop.log")
        if not wait_until(30, self._wm_running):
            raise DeskError(f"window manager {self.name} starts", self.log("desktop.log"))

    @staticmethod
    def _x11_socket_folder():
        """The folder of X sockets, which an Xvfb makes but a compositor's
        Xwayland expects: KWin gives up without it, and Mutter makes it with
        the umask's mode, then refuses it."""
        folder = Path("/tmp/.X11-unix")
        try:
            folder.mkdir(mode=0o1777)
            folder.chmod(0o1777)
        except FileExistsError:
            pass
        except OSError as error:
            if not folder.is_dir():
                raise DeskError("/tmp/.X11-unix exists for Xwayland's sockets", str(error)) from error

    def _start_kwin_wayland(self):
        """KWin's Wayland session on one 1024x768 output. KWin 6 without a
        render node composites with QPainter and then offers no screenshot
        of a virtual output, so it shows its output in a window that fills a
        private Xvfb of the same size instead, whose root window is the
        picture (picture_display, and DESK_PICTURE_DISPLAY on the desk)."""
        self._start_bus("session", "DBUS_SESSION_BUS_ADDRESS")
        self._x11_socket_folder()
        # The packaged binary carries a file capability that a container
        # refuses to run ("Operation not permitted"); a plain copy runs.
        kwin = self.tmp / "kwin_wayland"
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        output = ["--virtual"]
        if _kwin_major_version(kwin, self.env) >= 6 and not list(Path("/dev/dri").glob("renderD*")):
            self.picture_display = self._start_xvfb("1024x768x24", log="picture-xvfb.log")
            self.env["DESK_PICTURE_DISPLAY"] = self.picture_display
            output = ["--x11-display", self.picture_display]
        self.compositor = self.spawn(
            [str(kwin), *output, "--xwayland", "--socket", "velmora-desk", "--width", "1024", "--height", "768",
             "--no-lockscreen"],
            log="desktop.log", env=dict(self.env, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1"))
        self._use_xwayland()

    def _gnome_shell_started(self):
        return self.compositor.poll() is None and "GNOME Shell started" in self.log("desktop.log")

    def _gnome_shell_stuck(self):
        """GNOME Shell 43 runs JavaScript in the child between fork and exec
        when it starts ibus-daemon, and now and then that child deadlocks on
        a lock that another thread held at the fork; GNOME Shell then waits
        for it for ever. Such a child is still called gnome-shell a second
        after the fork."""
        ticks = os.sysconf("SC_CLK_TCK")
        now = float(Path("/proc/uptime").read_text().split()[0])
        for task in Path(f"/proc/{self.compositor.pid}/task").glob("*/children"):
            try:
                children = task.read_text().split()
            except OSError:
                continue
            for child in children:
                try:
                    if Path(f"/proc/{child}/comm").read_text().strip() != "gnome-shell":
                        continue
                    stat = Path(f"/proc/{child}/stat").read_text()
                except OSError:
                    continue
                started = int(stat.rsplit(")", 1)[1].split()[19]) / ticks
                if now - started > 1:
                    return True
        return False

    def _start_gnome_shell(self):
        """GNOME Shell, headless, on a virtual 1024x768 monitor; its settings
        from the keyfile: no banners (run as root, it greets with a warning
        across the top of the screen), no animations (they would stir the
        screenshots)."""
        self._start_bus("session", "DBUS_SESSION_BUS_ADDRESS")
        # A stand-in: GNOME Shell does not start without a system bus.
        self._start_bus("system", "DBUS_SYSTEM_BUS_ADDRESS")
        self._x11_socket_folder()
        for attempt in (1, 2, 3):
            self.compositor = self.spawn(
                ["gnome-shell", "--headless", "--wayland", "--wayland-display=velmora-desk",
                 "--virtual-monitor", "1024x768", "--sm-disable"], log="desktop.log")
            wait_until(60, lambda: self.compositor.poll() is not None or self._gnome_shell_started()
                       or self._gnome_shell_stuck())
            if self._gnome_shell_started():
                break
            if attempt == 3 or not self._gnome_shell_stuck():
                raise DeskError("GNOME Shell starts", self.log("desktop.log"))
            self.note(f"GNOME Shell hung in a fork at start-up (attempt {attempt}); starting it again")
            stop_group(self.processes.pop())
        # It starts in the overview, which hides the windows from screenshots.
        leave = subprocess.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path",
                                "/org/gnome/Shell", "--method", "org.freedesktop.DBus.Properties.Set",
                                "org.gnome.Shell", "OverviewActive", "<false>"],
                               env=self.env, capture_output=True, text=True)
        if leave.returncode != 0:
            raise DeskError("GNOME Shell leaves the overview", leave.stderr)
        self._use_xwayland()

    def _xwayland_display(self):
        """The display and authority file of the compositor's Xwayland. The
        compositor holds the display's lock file, /tmp/.X<n>-lock, under its
        own process id, and keeps the authority file in the runtime folder
        (Mutter's .mutter-Xwaylandauth.*, KWin's xauth_*)."""
        for lock in Path("/tmp").glob(".X*-lock"):
            try:
                owner = int(lock.read_text().strip())
            except (OSError, ValueError):
                continue
            if owner != self.compositor.pid:
                continue
            number = lock.name[2:-5]
            if not number.isdigit() or not Path(f"/tmp/.X11-unix/X{number}").exists():
                continue
            runtime = Path(self.env["XDG_RUNTIME_DIR"])
            auth = sorted(runtime.glob(".mutter-Xwaylandauth.*")) + sorted(runtime.glob("xauth_*"))
            return f":{number}", str(auth[0]) if auth else None
        return None

    def _use_xwayland(self):
        """DISPLAY and XAUTHORITY of the Xwayland that the compositor started;
        waits until the compositor manages windows there."""
        found = wait_until(60, lambda: self.compositor.poll() is None and self._xwayland_display())
        if not found:
            raise DeskError(f"{self.name} starts Xwayland", self.log("desktop.log"))
        self.env["DISPLAY"], auth = found
        if auth:
            self.env["XAUTHORITY"] = auth
        if not wait_until(30, self._wm_running):
            raise DeskError(f"{self.name} manages windows on Xwayland ({self.env['DISPLAY']})",
                            self.log("desktop.log"))


# --- tools/desk ----------------------------------------------------------------

USAGE = """usage: tools/desk DESKTOP -- COMMAND [ARGS...]

Brings up a private DESKTOP (one of {desktops}; see
tools/desk.py), runs COMMAND on it with DISPLAY, XAUTHORITY,
DBUS_SESSION_BUS_ADDRESS and the XDG homes set, and tears the desktop down
again (an X program still running then loses its display and ends).
DESK_SCREEN sizes the screen of a desktop on Xvfb (default {screen}).

Exits with COMMAND's status, or 125 when the desktop does not come up."""


class _Interrupted(Exception):
    pass


def _interrupt(*_):
    raise _Interrupted()


def main(argv):
    if len(argv) < 3 or argv[1] != "--":
        print(USAGE.format(desktops=", ".join(DESKTOPS), screen=DEFAULT_SCREEN), file=sys.stderr)
        return 2
    name, command = argv[0], argv[2:]
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, _interrupt)
    desk = None
    process = None
    try:
        try:
            desk = Desk(name)
            desk.start()
        except DeskError as error:
            for line in error.log.splitlines():
                print(f"#   {line}", file=sys.stderr)
            print(f"desk: failed: {error.what}", file=sys.stderr)
            return 125
        # A group of its own, which ends with the desk, unless it reads a terminal.
        group = None if os.isatty(0) else 0
        try:
            process = subprocess.Popen(command, env=desk.env, process_group=group)
        except OSError as error:
            print(f"desk: {command[0]}: {error.strerror}", file=sys.stderr)
            return 127 if isinstance(error, FileNotFoundError) else 126
        status = process.wait()
        process = None
        return status if status >= 0 else 128 - status
    except _Interrupted:
        return 130
    finally:
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, signal.SIG_IGN)
        if process is not None:
            if process.poll() is None:
                if not os.isatty(0):
                    stop_group(process)
                else:
                    process.terminate()
                    try:
                        process.wait(timeout=3)
                    except subprocess.TimeoutExpired:
                        process.kill()
        if desk is not None:
            desk.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
