"""One clock per desktop session, even when the clock already running is
stalled: a start it cannot answer in time shows its own clock for the while,
then gives way to the first once that wakes, or takes its place if it is gone."""

import os
import re
import signal
import time

APP_ID = "example.velmora.Velmora"


def test_instance(e2e):
    e2e.require_tools("gdbus", "xprop")
    e2e.setup()
    first = e2e.app

    def start_another(name):
        """One more start on the same desktop, its output in NAME.log."""
        return e2e.spawn([str(e2e.program)], f"{name}.log", env=e2e.xcb_env())

    def clock_windows():
        """The shown clocks of every process: the windows titled as the clock."""
        found = e2e.out(["xdotool", "search", "--onlyvisible", "--name", "^Velmora$"])
        return [int(w) for w in found.split()] if found else []

    def only_clock_of(program):
        windows = clock_windows()
        return len(windows) == 1 and e2e.window_property(windows[0], "_NET_WM_PID") == str(program.pid)

    def name_owned_by(program):
        answer = e2e.out(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                          "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                          APP_ID]) or ""
        match = re.fullmatch(r"\(uint32 (\d+),\)", answer)
        return bool(match) and int(match.group(1)) == program.pid

    e2e.check("the first start owns the application's name", e2e.waits(5, name_owned_by, first))

    # --- The first wakes up: the later start gives way ---------------------------

    os.kill(first.pid, signal.SIGSTOP)
    second = start_another("second")
    e2e.check("a start while the first is stopped shows a clock of its own",
              e2e.waits(10, e2e.visible_windows, second))
    time.sleep(2)
    e2e.check("it runs on while the first stays stopped", second.running)
    os.kill(first.pid, signal.SIGCONT)

    def one_clock_again():
        return second.gone() and only_clock_of(first)

    e2e.check("within two seconds of waking the first, its clock is the only one", e2e.waits(2, one_clock_again))
    if not one_clock_again():
        e2e.note(f"clocks: {len(clock_windows())}; the later start's output: {second.log()}")
    e2e.check("the later start ended with status 0", e2e.exited_with, second, 0)
    e2e.check("the first still owns the name", name_owned_by, first)

    # --- The first is gone: the later start stays ---------------------------------

    os.kill(first.pid, signal.SIGSTOP)
    third = start_another("third")
    e2e.check("another start while the first is stopped shows a clock", e2e.waits(10, e2e.visible_windows, third))
    time.sleep(1)
    os.kill(first.pid, signal.SIGKILL)
    first.process.wait()
    e2e.check("once the first is gone, the later start owns the name", e2e.waits(3, name_owned_by, third))
    e2e.check("and its clock is the only one", e2e.waits(3, only_clock_of, third))
    time.sleep(2)
    e2e.check("it stays", third.running)

    fourth = start_another("fourth")
    e2e.check("a start after it hands over to it and ends with status 0", e2e.soon(10, e2e.exited_with, fourth, 0))
    e2e.check("which keeps the only clock", only_clock_of, third)
    e2e.finish()
