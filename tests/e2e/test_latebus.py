"""A session bus that comes after the program is taken up, and one that never
comes holds nothing up. The program starts with DBUS_SESSION_BUS_ADDRESS
naming a socket that is not there yet, in a folder of the test's own (the
desk's bus serves the desktop alone). A bus started there afterwards is the
program's from then on: it owns the application's name there, a second start
hands over to it, and a countdown's end is notified there, to a stand-in
notification server. Without that bus, the program runs on and a countdown
still ends on screen. The countdowns run in real time: each class takes a
little over a minute."""

import time
from pathlib import Path
from urllib.parse import quote

from conftest import Own, step
from e2e import yellow

APP_ID = "example.velmora.Velmora"
SHOW_TIMER = 2  # the clock's menu item, counted from the top


def awaited_bus(e2e):
    """A socket in a folder whose name needs escaping in an address, and that address."""
    folder = e2e.tmp / "late bus"
    folder.mkdir()
    socket = folder / "bus"
    return socket, f"unix:path={quote(str(socket), safe='/')}"


def countdown(e2e):
    """The timer strip, shown from the clock's menu and counting one minute."""
    strip = e2e.show_from_clock(SHOW_TIMER, e2e.places().timer)
    e2e.start_one_minute(strip)
    e2e.watch(strip)
    return strip


class TestABusThatComesLate(Own):

    @step
    def started(self, e2e):
        """The program, with its bus's address and no bus there yet; the bus's environment."""
        e2e.require_tools("dbus-daemon", "gdbus", "/usr/bin/python3")
        e2e.start_desktop()
        _, address = awaited_bus(e2e)
        e2e.start_clock(env=e2e.xcb_env(DBUS_SESSION_BUS_ADDRESS=address))
        return dict(e2e.env, DBUS_SESSION_BUS_ADDRESS=address)

    @step
    def bus(self, e2e, started):
        """The bus, started a few seconds after the program; a stand-in
        notification server on it."""
        time.sleep(3)
        address = started["DBUS_SESSION_BUS_ADDRESS"]
        e2e.spawn(["dbus-daemon", "--session", "--nofork", f"--address={address}"], "late-bus.log")
        assert e2e.wait_until(10, e2e.ok, ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                           "--object-path", "/org/freedesktop/DBus", "--method",
                                           "org.freedesktop.DBus.GetId"], started), "the bus starts"
        e2e.start_stand_in_server(started)

    @step
    def second(self, e2e, started, bus):
        """Another start with the same bus, once the first owns the name there."""
        assert e2e.wait_until(5, lambda: e2e.name_owner(APP_ID, started) == e2e.app.pid), "the first owns the name"
        address = started["DBUS_SESSION_BUS_ADDRESS"]
        return e2e.start_another("second", e2e.xcb_env(DBUS_SESSION_BUS_ADDRESS=address))

    @step
    def ended(self, e2e, second):
        countdown(e2e)
        assert e2e.wait_until(75, e2e.call_count_is, "Notify", 1), (
            f"no notification; the program said:\n{e2e.app.log()}\nthe server said:\n{e2e.stand_in.log()}")

    def test_once_the_bus_comes_the_program_owns_the_name_there(self, e2e, started, bus):
        assert e2e.value_within(5, e2e.app.pid, e2e.name_owner, APP_ID, started) == e2e.app.pid

    def test_a_second_start_hands_over_to_it_and_ends_with_status_0(self, e2e, second):
        assert e2e.exit_status(second, 10) == 0, second.log()

    def test_which_keeps_the_only_clock(self, e2e, second):
        assert e2e.wait_until(3, e2e.only_clock_of, e2e.app), f"clocks: {len(e2e.clock_windows())}"

    def test_a_countdowns_end_is_notified_on_the_bus_that_came(self, ended):
        pass

    def test_the_notification_says_the_time_is_up(self, e2e, ended):
        assert "<'時間です!!'>, <'1分'>," in e2e.calls_of("Notify")


class TestABusThatNeverComes(Own):

    @step
    def started(self, e2e):
        """The program, with its bus's address and no bus there ever; the socket's path."""
        e2e.start_desktop()
        socket, address = awaited_bus(e2e)
        e2e.start_clock(env=e2e.xcb_env(DBUS_SESSION_BUS_ADDRESS=address))
        return socket

    @step
    def ended(self, e2e, started):
        countdown(e2e)
        assert e2e.wait_until(75, e2e.shows_yellow), f"{e2e.pixels(yellow)} yellow pixels"

    def test_the_countdown_ends_on_screen(self, ended):
        pass

    def test_the_program_runs_on(self, e2e, ended):
        assert e2e.app.running(), e2e.app.log()

    def test_no_bus_was_started_in_its_place(self, started, ended):
        assert not Path(started).exists()
