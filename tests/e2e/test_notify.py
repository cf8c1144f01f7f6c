"""The end of a countdown reaches the user as a desktop notification: the real
program on the test desktop's private session bus, with a stand-in
notification server that records the calls and clicks the notification. The
server lists no `sound` capability, so the program also plays the sound itself
(silently here: the test desktop has no audio device). GNOME Shell is a
notification server of its own, so no stand-in can take its name: there the
Shell is watched on the bus taking the notification, sound and all, and the
screen is saved for a person to look at. The countdown runs in real time:
this test takes a little over a minute."""

import re
import time
from pathlib import Path

import pytest

from conftest import step

SHOW_TIMER = 2  # the clock's menu item, counted from the top


def shell_is_the_server(desktop):
    return desktop == "gnome"


@step
def timer(e2e):
    return e2e.show_timer_to_notify(SHOW_TIMER)


@step
def counting(e2e, timer):
    """One minute started; with the stand-in, the strip then moved away from
    below the clock and the clock made the active window."""
    e2e.start_one_minute(timer)
    started = time.monotonic()
    if not shell_is_the_server(e2e.desktop):
        x, y, w, h = e2e.places().timer
        e2e.drag_pointer(x + w // 2, y + h // 2, 300, 400)
        e2e.run(["xdotool", "windowactivate", str(e2e.clock)])
    return started


@step
def ended(e2e, counting):
    """The end of the minute: how long after the start it was notified."""
    if shell_is_the_server(e2e.desktop):
        assert e2e.wait_until(75, e2e.shell_notified), f"the Shell took no notification:\n{e2e.monitor_log()}"
    else:
        assert e2e.wait_until(75, e2e.call_count_is, "Notify", 1), (
            f"no notification; the program said:\n{e2e.app.log()}\nthe server said:\n{e2e.stand_in.log()}")
    return time.monotonic() - counting


def stand_in(desktop):
    if shell_is_the_server(desktop):
        pytest.skip("GNOME Shell is the notification server")


def shell(desktop):
    if not shell_is_the_server(desktop):
        pytest.skip("a stand-in is the notification server")


def sound_library_loaded(e2e):
    # The sound library is opened for the first sound, not at start-up.
    return "/libcanberra.so" in Path(f"/proc/{e2e.app.pid}/maps").read_text()


def test_one_minute_can_be_started_from_the_strips_menu(counting):
    pass


def test_the_strip_is_dragged_away_from_below_the_clock(e2e, desktop, timer, counting):
    stand_in(desktop)
    assert e2e.wait_until(3, lambda: e2e.window_geometry(timer) != e2e.places().timer)


def test_the_clock_is_the_active_window(e2e, desktop, counting):
    stand_in(desktop)
    assert e2e.active_within(3, e2e.clock) == e2e.clock


def test_nothing_is_notified_while_the_countdown_runs(e2e, desktop, counting):
    stand_in(desktop)
    assert e2e.call_count("Notify") == 0


def test_no_sound_library_is_loaded_before_a_sound_plays(e2e, desktop, counting):
    stand_in(desktop)
    assert not sound_library_loaded(e2e)


def test_the_end_of_the_minute_posts_a_notification(ended):
    pass


def test_not_before_the_minute_is_over(desktop, ended):
    stand_in(desktop)
    assert ended >= 59


def test_the_shell_plays_the_alarm_sound(e2e, desktop, ended):
    shell(desktop)
    assert 'string "sound-name"' in e2e.monitor_log()


def test_the_shell_is_notified_once(e2e, desktop, ended):
    shell(desktop)
    lines = e2e.monitor_log().splitlines()
    assert sum(1 for line in lines if "destination=org.freedesktop.Notifications" in line
               and "member=Notify" in line) == 1
    time.sleep(1)
    e2e.save("velmora-notification.png")


def test_the_program_plays_the_alarm_itself_through_libcanberra(e2e, desktop, ended):
    stand_in(desktop)
    assert e2e.wait_until(5, sound_library_loaded, e2e)


@pytest.mark.parametrize("part", [
    pytest.param("[<'Velmora'>, <uint32 0>, <'example.velmora.Velmora'>,", id="from the application, with its icon"),
    pytest.param("<'時間です!!'>, <'1分'>,", id="summary and body say the duration that ended"),
    pytest.param("<['default', 'タイマー表示']>", id="its default action is the clock's command that shows the timer"),
    pytest.param("'urgency': <byte 0x02>", id="it is critical, so it stays"),
    pytest.param("'desktop-entry': <'example.velmora.Velmora'>", id="it names the desktop entry"),
    pytest.param("'suppress-sound': <true>", id="the server, which plays no sounds, is asked to stay quiet"),
    pytest.param(">}>, <0>])", id="it never expires"),
])
def test_the_notification_carries(e2e, desktop, ended, part):
    stand_in(desktop)
    assert part in e2e.calls_of("Notify")


def test_no_sound_is_asked_of_the_server(e2e, desktop, ended):
    stand_in(desktop)
    assert "sound-name" not in e2e.calls_of("Notify")


def test_the_servers_capabilities_were_asked_once(e2e, desktop, ended):
    stand_in(desktop)
    assert e2e.call_count("GetCapabilities") == 1


def test_the_end_notifies_once(e2e, desktop, ended):
    stand_in(desktop)
    time.sleep(2)
    assert e2e.call_count("Notify") == 1


@step
def clicked(e2e, ended):
    """The user clicks it; the stand-in numbers its first notification 1."""
    if shell_is_the_server(e2e.desktop):
        pytest.skip("GNOME Shell is the notification server")
    e2e.server("EmitSignal", "org.freedesktop.Notifications", "ActionInvoked", "us", "[<uint32 1>, <'default'>]")


def test_the_click_shows_the_strip_below_the_clock(e2e, clicked):
    assert e2e.places().timer in e2e.shown_within(5, e2e.places().timer)


def test_the_strip_is_the_active_window(e2e, timer, clicked):
    assert e2e.active_within(3, timer) == timer


def test_nothing_is_withdrawn_yet(e2e, clicked):
    assert e2e.call_count("CloseNotification") == 0


@step
def new_minute(e2e, timer, clicked):
    e2e.start_one_minute(timer)


def test_a_new_minute_can_be_started(new_minute):
    pass


def test_picking_it_closes_the_notification(e2e, new_minute):
    assert e2e.wait_until(5, e2e.call_count_is, "CloseNotification", 1)


def test_the_one_that_was_posted(e2e, new_minute):
    assert re.search(r"\[<(uint32 )?1>\]", e2e.calls_of("CloseNotification"))
