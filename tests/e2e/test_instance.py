"""One clock per desktop session, even when the clock already running is
stalled: a start it cannot answer in time shows its own clock for the while,
then gives way to the first once that wakes, or takes its place if it is gone."""

import os
import signal
import time

from conftest import step

APP_ID = "example.velmora.Velmora"


@step
def first(e2e):
    e2e.require_tools("gdbus", "xprop")
    e2e.setup()
    return e2e.app


@step
def second(e2e, first):
    """A start while the first is stopped; the first woken two seconds later."""
    os.kill(first.pid, signal.SIGSTOP)
    program = e2e.start_another("second")
    shown = e2e.wait_until(10, e2e.visible_windows, program)
    time.sleep(2)
    running = program.running()
    os.kill(first.pid, signal.SIGCONT)
    return program, shown, running


@step
def third(e2e, first, second):
    """Another start while the first is stopped, then the first killed."""
    os.kill(first.pid, signal.SIGSTOP)
    program = e2e.start_another("third")
    shown = e2e.wait_until(10, e2e.visible_windows, program)
    time.sleep(1)
    os.kill(first.pid, signal.SIGKILL)
    first.process.wait()
    return program, shown


def test_the_first_start_owns_the_applications_name(e2e, first):
    assert e2e.value_within(5, first.pid, e2e.name_owner, APP_ID) == first.pid


def test_a_start_while_the_first_is_stopped_shows_a_clock_of_its_own(second):
    assert second[1]


def test_it_runs_on_while_the_first_stays_stopped(second):
    assert second[2]


def test_within_two_seconds_of_waking_the_first_its_clock_is_the_only_one(e2e, first, second):
    program = second[0]
    assert e2e.wait_until(2, lambda: program.gone() and e2e.only_clock_of(first)), (
        f"clocks: {len(e2e.clock_windows())}; the later start's output: {program.log()}")


def test_the_later_start_ended_with_status_0(e2e, second):
    assert e2e.exit_status(second[0], 0) == 0


def test_the_first_still_owns_the_name(e2e, first, second):
    assert e2e.name_owner(APP_ID) == first.pid


def test_another_start_while_the_first_is_stopped_shows_a_clock(third):
    assert third[1]


def test_once_the_first_is_gone_the_later_start_owns_the_name(e2e, third):
    assert e2e.value_within(3, third[0].pid, e2e.name_owner, APP_ID) == third[0].pid


def test_and_its_clock_is_the_only_one(e2e, third):
    assert e2e.wait_until(3, e2e.only_clock_of, third[0])


def test_it_stays(third):
    time.sleep(2)
    assert third[0].running()


def test_a_start_after_it_hands_over_to_it_and_ends_with_status_0(e2e, third):
    fourth = e2e.start_another("fourth")
    assert e2e.exit_status(fourth, 10) == 0, fourth.log()


def test_which_keeps_the_only_clock(e2e, third):
    assert e2e.only_clock_of(third[0])
