"""Every window under fifteen locales, kept as screenshots for a person to
look at: for each, the program started afresh under LANG=locale alone, its
clock's menu open, then every window shown with a countdown and the
stopwatch running. Each locale's strips are seen to count, in whatever
script its digits are written."""

import time

import pytest

from conftest import step

SHOW_ALL, VERSION = 4, 7  # the clock's menu items, counted from the top
START_STOPWATCH = 1  # the stopwatch's menu item

LOCALES = ["de_DE", "fr_FR", "es_ES", "pt_BR", "zh_CN", "zh_TW", "ko_KR", "ar_EG", "fa_IR", "he_IL", "hi_IN", "th_TH",
           "ru_RU", "en_US", "ja_JP"]


@step
def desk(e2e):
    e2e.start_desktop()


def start_under(e2e, locale):
    """Ends the program of the locale before and starts it under LANG=locale:
    the language and the formats are the locale's alone."""
    if e2e.app:
        e2e.app.process.terminate()
        e2e.exit_status(e2e.app, 5)
    e2e.ui_language = None
    env = e2e.xcb_env(LANG=f"{locale}.UTF-8")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME"):
        env.pop(name, None)
    e2e.start_clock(env=env)


@pytest.mark.parametrize("locale", LOCALES)
def test_every_window_is_shown_and_the_strips_count(e2e, desk, locale):
    start_under(e2e, locale)
    places = e2e.places()
    cx, cy, cw, ch = e2e.window_geometry(e2e.clock)
    assert e2e.open_menu_at(cx + cw // 2, cy + ch // 2), "the clock's menu opens"
    e2e.save(f"screens-{locale}-menu.png")
    assert e2e.menu_keys(0, *["Down"] * SHOW_ALL, "Return"), "show all can be chosen"
    shown = [e2e.wait_until(3, e2e.window_with_geometry, e2e.app, place)
             for place in (places.calendar, places.timer, places.stopwatch)]
    assert all(shown), "show all shows the calendar, the timer and the stopwatch in their places"
    _, timer, stopwatch = shown
    e2e.show_from_clock(VERSION, places.about)
    e2e.start_one_minute(timer)
    assert e2e.choose_item(stopwatch, START_STOPWATCH), "the stopwatch's start item can be chosen"
    for strip in (timer, stopwatch):
        e2e.watch(strip)
        assert e2e.changes_seen() == 2, "the strip counts from second to second"
    time.sleep(0.3)
    e2e.save(f"screens-{locale}-windows.png")
