"""A request to end from outside (SIGTERM, SIGINT, SIGHUP) ends the program as
closing the clock does: its own end runs, so the notification of a finished
countdown is withdrawn, and the exit status is 0.

The countdown runs in real time, for a minute, under German: its end is also
where the program's German is seen at the end of a countdown, on the strip
and in the notification. GNOME Shell is a notification server of its own, so
no stand-in can take its name: there the Shell is watched on the bus taking
the calls."""

import re
import signal
import time

import pytest

from conftest import Own, step

SHOW_TIMER = 2  # the clock's menu item, counted from the top


class TestAtRest(Own):
    """Each signal, on a clock at rest."""

    @step
    def desk(self, e2e):
        e2e.require_tools("dbus-daemon", "dbus-monitor", "gdbus", "/usr/bin/python3")
        e2e.start_desktop()

    @pytest.mark.parametrize("number", [signal.SIGINT, signal.SIGHUP, signal.SIGTERM], ids=lambda n: n.name)
    def test_the_signal_ends_the_program_with_status_0(self, e2e, desk, number):
        app = e2e.start_clock()
        app.process.send_signal(number)
        assert e2e.exit_status(app, 5) == 0


class TestAfterACountdown(Own):
    """SIGTERM with a finished countdown's notification on screen, under German."""

    @step
    def timer(self, e2e, environ):
        environ.setenv("LANG", "de_DE.UTF-8")
        environ.setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME"):
            environ.delenv(name, raising=False)
        e2e.ui_language = None
        return e2e.show_timer_to_notify(SHOW_TIMER)

    @step
    def counting(self, e2e, timer):
        e2e.start_one_minute(timer)

    @step
    def ended(self, e2e, counting):
        assert e2e.wait_until(75, lambda: "Zeit ist um!!" in e2e.labels("Timer")), e2e.labels("Timer")

    @step
    def terminated(self, e2e, ended):
        time.sleep(1)  # the server has answered: the notification is on screen
        e2e.app.process.send_signal(signal.SIGTERM)

    def notified(self, e2e):
        return e2e.shell_notified("Zeit ist um!!") if e2e.desktop == "gnome" else e2e.call_count_is("Notify", 1)

    def withdrawn(self, e2e):
        if e2e.desktop == "gnome":
            lines = e2e.monitor_log().splitlines()
            return any("member=CloseNotification" in line and i + 1 < len(lines)
                       and re.search(r"uint32 [1-9]", lines[i + 1]) for i, line in enumerate(lines))
        # The stand-in numbers its first notification 1.
        return re.search(r"\[<(uint32 )?1>\]", e2e.calls_of("CloseNotification")) is not None

    def test_one_minute_can_be_started_from_the_strips_menu(self, counting):
        pass

    def test_the_countdown_ends_with_german_words(self, ended):
        pass

    def test_its_end_posts_a_notification(self, e2e, ended):
        assert e2e.wait_until(5, self.notified, e2e)
        e2e.save("language-de-end.png")

    def test_its_summary_and_body_are_german(self, e2e, desktop, ended):
        if desktop == "gnome":
            pytest.skip("the Shell's notification is checked by its summary")
        assert "<'Zeit ist um!!'>, <'1 Min.'>," in e2e.calls_of("Notify")

    def test_and_so_is_its_action(self, e2e, desktop, ended):
        if desktop == "gnome":
            pytest.skip("the Shell's notification is checked by its summary")
        assert "<['default', 'Timer anzeigen']>" in e2e.calls_of("Notify")

    def test_which_nothing_has_withdrawn_yet(self, e2e, ended):
        assert not self.withdrawn(e2e)

    def test_sigterm_then_ends_the_program_with_status_0(self, e2e, terminated):
        assert e2e.exit_status(e2e.app, 5) == 0

    def test_and_the_notification_is_withdrawn(self, e2e, terminated):
        assert e2e.wait_until(3, self.withdrawn, e2e)
