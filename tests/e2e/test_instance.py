"""One clock per desktop session, even when the clock already running is
stalled: a start it cannot answer in time shows its own clock for the while,
then gives way to the first once that wakes, or takes its place if it is gone."""

import os
import re
import signal
import time

from conftest import step

APP_ID = "example.velmora.Velmora"


def start_another(e2e, name):
    """One more start on the same desktop, its output in NAME.log."""
    return e2e.spawn([str(e2e.program)], f"{name}.log", env=e2e.xcb_env())


def clock_windows(e2e):
    """The shown clocks of every process: the windows titled as the clock."""
    found = e2e.out(["xdotool", "search", "--onlyvisible", "--name", "^Velmora$"])
    return [int(w) for w in found.split()] if found else []


def only_clock_of(e2e, program):
    windows = clock_windows(e2e)
    return len(windows) == 1 and e2e.window_property(windows[0], "_NET_WM_PID") == str(program.pid)


def name_owner(e2e):
    """The pid of the process that owns the application's name on the session bus."""
    answer = e2e.out(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                      "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                      APP_ID]) or ""
    match = re.fullmatch(r"\(uint32 (\d+),\)", answer)
    return int(match.group(1)) if match else None


@step
def first(e2e):
    e2e.require_tools("gdbus", "xprop")
    e2e.setup()
    return e2e.app


@step
def second(e2e, first):
    """A start while the first is stopped; the first woken two seconds later."""
    os.kill(first.pid, signal.SIGSTOP)
    program = start_another(e2e, "second")
    shown = e2e.wait_until(10, e2e.visible_windows, program)
    time.sleep(2)
    running = program.running()
    os.kill(first.pid, signal.SIGCONT)
    return program, shown, running


@step
def third(e2e, first, second):
    """Another start while the first is stopped, then the first killed."""
    os.kill(first.pid, signal.SIGSTOP)
    program = start_another(e2e, "third")
    shown = e2e.wait_until(10, e2e.visible_windows, program)
    time.sleep(1)
    os.kill(first.pid, signal.SIGKILL)
    first.process.wait()
    return program, shown


def test_the_first_start_owns_the_applications_name(e2e, first):
    assert e2e.value_within(5, first.pid, name_owner, e2e) == first.pid


def test_a_start_while_the_first_is_stopped_shows_a_clock_of_its_own(second):
    assert second[1]


def test_it_runs_on_while_the_first_stays_stopped(second):
    assert second[2]


def test_within_two_seconds_of_waking_the_first_its_clock_is_the_only_one(e2e, first, second):
    program = second[0]
    assert e2e.wait_until(2, lambda: program.gone() and only_clock_of(e2e, first)), (
        f"clocks: {len(clock_windows(e2e))}; the later start's output: {program.log()}")


def test_the_later_start_ended_with_status_0(e2e, second):
    assert e2e.exit_status(second[0], 0) == 0


def test_the_first_still_owns_the_name(e2e, first, second):
    assert name_owner(e2e) == first.pid


def test_another_start_while_the_first_is_stopped_shows_a_clock(third):
    assert third[1]


def test_once_the_first_is_gone_the_later_start_owns_the_name(e2e, third):
    assert e2e.value_within(3, third[0].pid, name_owner, e2e) == third[0].pid


def test_and_its_clock_is_the_only_one(e2e, third):
    assert e2e.wait_until(3, only_clock_of, e2e, third[0])


def test_it_stays(third):
    time.sleep(2)
    assert third[0].running()


def test_a_start_after_it_hands_over_to_it_and_ends_with_status_0(e2e, third):
    fourth = start_another(e2e, "fourth")
    assert e2e.exit_status(fourth, 10) == 0, fourth.log()


def test_which_keeps_the_only_clock(e2e, third):
    assert only_clock_of(e2e, third[0])
