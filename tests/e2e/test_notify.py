"""The end of a countdown reaches the user as a desktop notification: the real
program on the test desktop's private session bus, with a stand-in
notification server that records the calls and clicks the notification. The
server lists no `sound` capability, so the program also plays the sound itself
(silently here: the test desktop has no audio device). The countdown runs in
real time: this test takes a little over a minute."""

import re
import time
from pathlib import Path

SHOW_TIMER = 2  # the clock's menu item, counted from the top


def test_notify(e2e):
    e2e.require_tools("dbus-daemon", "dbus-monitor", "gdbus", "/usr/bin/python3")
    e2e.start_desktop()
    if e2e.desktop == "gnome":
        shell_is_the_server(e2e)
    else:
        stand_in_is_the_server(e2e)
    e2e.finish()


def shell_is_the_server(e2e):
    """GNOME Shell is a notification server of its own, so no stand-in can take
    its name: there the Shell is watched on the bus taking the notification,
    sound and all, and the screen is saved for a person to look at."""
    e2e.watch_notification_calls()
    e2e.start_clock()
    timer = e2e.show_from_clock(SHOW_TIMER, e2e.places().timer)
    e2e.check("one minute can be started from the strip's menu", e2e.start_one_minute, timer)
    e2e.check("the Shell takes the notification at the end of the minute", e2e.waits(75, e2e.shell_notified))
    e2e.check("with the alarm sound, which the Shell plays", lambda: 'string "sound-name"' in e2e.monitor_log())

    def notified_once():
        lines = e2e.monitor_log().splitlines()
        return sum(1 for line in lines if "destination=org.freedesktop.Notifications" in line
                   and "member=Notify" in line) == 1

    e2e.check("once", notified_once)
    time.sleep(1)
    e2e.save("velmora-notification.png")


def stand_in_is_the_server(e2e):
    e2e.start_stand_in_server()
    e2e.start_clock()
    places = e2e.places()
    timer = e2e.show_from_clock(SHOW_TIMER, places.timer)

    # --- One minute, with the strip moved away and the clock active ------------

    e2e.check("one minute can be started from the strip's menu", e2e.start_one_minute, timer)
    started = time.monotonic()

    x, y, w, h = places.timer
    e2e.drag_pointer(x + w // 2, y + h // 2, 300, 400)
    e2e.check("the strip is dragged away from below the clock",
              e2e.waits(3, lambda: e2e.window_geometry(timer) != places.timer))
    e2e.run(["xdotool", "windowactivate", str(e2e.clock)])
    e2e.check("the clock is the active window", e2e.waits(3, e2e.active_is, e2e.clock))

    e2e.check("nothing is notified while the countdown runs", e2e.call_count_is, "Notify", 0)

    def sound_library_loaded():
        # The sound library is opened for the first sound, not at start-up.
        return "/libcanberra.so" in Path(f"/proc/{e2e.app.pid}/maps").read_text()

    e2e.check("no sound library is loaded before a sound plays", lambda: not sound_library_loaded())

    # --- The end ------------------------------------------------------------------

    def notified():
        if e2e.wait_until(75, e2e.call_count_is, "Notify", 1):
            return True
        e2e.note("program output:")
        e2e.program_log()
        e2e.note("server log:")
        e2e.program_log(e2e.stand_in)
        return False

    e2e.check("the end of the minute posts a notification", notified)
    elapsed = int((time.monotonic() - started) * 1000)
    e2e.note(f"notified after {elapsed} ms")
    e2e.check("not before the minute is over", lambda: elapsed >= 59000)
    e2e.check("the program plays the alarm itself, through libcanberra", e2e.waits(5, sound_library_loaded))

    notify_call = e2e.calls_of("Notify")
    e2e.note(f"Notify call: {notify_call}")

    def has(text):
        if text not in notify_call:
            e2e.note(f"missing: {text}")
            return False
        return True

    def lacks(text):
        if text in notify_call:
            e2e.note(f"present: {text}")
            return False
        return True

    e2e.check("from the application, with its icon", has, "[<'Velmora'>, <uint32 0>, <'example.velmora.Velmora'>,")
    e2e.check("summary and body say the duration that ended", has, "<'時間です!!'>, <'1分'>,")
    e2e.check("its default action is the clock's command that shows the timer", has, "<['default', 'タイマー表示']>")
    e2e.check("it is critical, so it stays", has, "'urgency': <byte 0x02>")
    e2e.check("it names the desktop entry", has, "'desktop-entry': <'example.velmora.Velmora'>")
    e2e.check("the server, which plays no sounds, is asked to stay quiet", has, "'suppress-sound': <true>")
    e2e.check("no sound is asked of the server", lacks, "sound-name")
    e2e.check("it never expires", has, ">}>, <0>])")
    e2e.check("the server's capabilities were asked once", e2e.call_count_is, "GetCapabilities", 1)
    time.sleep(2)
    e2e.check("the end notifies once", e2e.call_count_is, "Notify", 1)

    # --- The user clicks it -------------------------------------------------------

    # The stand-in numbers its first notification 1.
    e2e.server("EmitSignal", "org.freedesktop.Notifications", "ActionInvoked", "us", "[<uint32 1>, <'default'>]")
    e2e.check("the click shows the strip below the clock",
              e2e.waits(5, e2e.window_with_geometry, e2e.app, places.timer))
    e2e.check("the strip is the active window", e2e.waits(3, e2e.active_is, timer))
    e2e.check("nothing is withdrawn yet", e2e.call_count_is, "CloseNotification", 0)

    # --- A new duration withdraws it --------------------------------------------

    e2e.check("a new minute can be started", e2e.start_one_minute, timer)
    e2e.check("picking it closes the notification", e2e.waits(5, e2e.call_count_is, "CloseNotification", 1))
    e2e.check("the one that was posted",
              lambda: re.search(r"\[<(uint32 )?1>\]", e2e.calls_of("CloseNotification")) is not None)
