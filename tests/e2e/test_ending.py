"""A request to end from outside (SIGTERM, SIGINT, SIGHUP) ends the program as
closing the clock does: its own end runs, so the notification of a finished
countdown is withdrawn, and the exit status is 0. The countdown runs in real
time: this test takes a little over a minute."""

import re
import signal
import time

SHOW_TIMER = 2  # the clock's menu item, counted from the top


def test_ending(e2e):
    e2e.require_tools("dbus-daemon", "dbus-monitor", "gdbus", "/usr/bin/python3")
    e2e.start_desktop()

    # --- Each signal, on a clock at rest ------------------------------------------

    for number in (signal.SIGINT, signal.SIGHUP, signal.SIGTERM):
        app = e2e.start_clock()
        app.process.send_signal(number)
        e2e.check(f"{number.name} ends the program with status 0", e2e.soon(5, e2e.exited_with, app, 0))

    # --- SIGTERM with a finished countdown's notification on screen ----------------

    if e2e.desktop == "gnome":
        # GNOME Shell is a notification server of its own, so no stand-in can
        # take its name: there the Shell is watched on the bus taking the calls.
        e2e.watch_notification_calls()
        notified = e2e.shell_notified

        def withdrawn():
            lines = e2e.monitor_log().splitlines()
            return any("member=CloseNotification" in line and i + 1 < len(lines)
                       and re.search(r"uint32 [1-9]", lines[i + 1]) for i, line in enumerate(lines))
    else:
        e2e.start_stand_in_server()

        def notified():
            return e2e.call_count_is("Notify", 1)

        def withdrawn():
            # The stand-in numbers its first notification 1.
            return re.search(r"\[<(uint32 )?1>\]", e2e.calls_of("CloseNotification")) is not None

    app = e2e.start_clock()
    timer = e2e.show_from_clock(SHOW_TIMER, e2e.places().timer)
    e2e.check("one minute can be started from the strip's menu", e2e.start_one_minute, timer)
    e2e.check("its end posts a notification", e2e.waits(75, notified))
    e2e.check("which nothing has withdrawn yet", lambda: not withdrawn())
    time.sleep(1)  # the server has answered: the notification is on screen
    app.process.send_signal(signal.SIGTERM)
    e2e.check("SIGTERM then ends the program with status 0", e2e.soon(5, e2e.exited_with, app, 0))
    e2e.check("and the notification is withdrawn", e2e.waits(3, withdrawn))
    e2e.finish()
