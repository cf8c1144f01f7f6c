"""One kind of digit on screen: under a locale with digits of its own, the
face and the tooltip's date write the locale's digits, and the face shows
the locale's day period. Read as a screen reader reads them; the face,
enlarged, and the calendar are kept as pictures for the eye."""

import re
import unicodedata

import pytest

from conftest import step
from places import companion

SHOW_CALENDAR = 1  # the clock's menu item, counted from the top
ARABIC_INDIC_ZERO = 0x0660
DAY_PERIODS = ("ص", "م")  # ar_EG's before and after noon


def zeroes(text):
    """The zero of each digit's script: one member for one kind of digit."""
    return {ord(c) - unicodedata.digit(c) for c in text if unicodedata.category(c) == "Nd"}


@step
def started(e2e, environ):
    environ.setenv("LANG", "ar_EG.UTF-8")
    environ.setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    environ.delenv("LC_ALL", raising=False)
    environ.delenv("LC_TIME", raising=False)
    e2e.setup()
    # GNOME's and Cinnamon's own default is 24 hours; ar_EG's day period shows in 12.
    if e2e.desktop == "gnome":
        e2e.require_tools("gsettings")
        e2e.run(["gsettings", "set", "org.gnome.desktop.interface", "clock-format", "12h"])
    elif e2e.desktop == "cinnamon":
        e2e.require_tools("gsettings")
        e2e.run(["gsettings", "set", "org.cinnamon.desktop.interface", "clock-use-24h", "false"])


def test_the_face_writes_arabic_indic_digits(e2e, started):
    text = e2e.read_until(5, lambda text: zeroes(text) == {ARABIC_INDIC_ZERO}, e2e.face)
    assert zeroes(text) == {ARABIC_INDIC_ZERO}, text


def test_the_tooltips_date_writes_the_same_digits(e2e, started):
    text = e2e.read_until(3, lambda text: zeroes(text) == {ARABIC_INDIC_ZERO}, e2e.tooltip)
    assert zeroes(text) == {ARABIC_INDIC_ZERO}, text


def test_the_face_shows_ar_egs_day_period(e2e, started):
    text = e2e.read_until(3, lambda text: any(period in text for period in DAY_PERIODS), e2e.face)
    assert any(period in text for period in DAY_PERIODS), text
    # The face, four times its size, to see that the day period is drawn.
    shot = e2e.artifacts / "velmora-ar_EG.png"
    e2e.save(shot.name)
    x, y, w, h = e2e.window_geometry(e2e.clock)
    e2e.ok(["convert", str(shot), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-scale", "400%",
            str(e2e.artifacts / "velmora-ar_EG-face.png")])


def test_the_calendar_shows_from_the_clocks_menu(e2e, started):
    """It draws its days in the same digits (a screen reader hears them as
    numbers), kept as a picture for the eye."""
    e2e.show_from_clock(SHOW_CALENDAR, companion(e2e.window_geometry(e2e.clock), "calendar"))
    e2e.save("velmora-ar_EG-calendar.png")


# --- The strips, and formats changed while they stand still -------------------

SHOW_TIMER, SHOW_STOPWATCH = 2, 3  # the clock's menu items
START, PAUSE = 1, 2  # the stopwatch's menu items
# The strips' names as a screen reader reads them, in the layouts' language.
TIMER = "タイマー"
STOPWATCH = "ストップウォッチ"
GERMAN_READING = re.compile(r"[0-9]{2}:[0-9]{2}:[0-9]{2}")  # German pads the hour


def count(e2e):
    """The countdown's count, under its title."""
    return next((text for text in e2e.labels(TIMER) if text != "Timer"), "")


def reading(e2e):
    return "\n".join(e2e.labels(STOPWATCH))


@step
def strips_standing(e2e, started):
    """The countdown idle, and the stopwatch paused once it read a second or two."""
    e2e.window_from_clock(SHOW_TIMER)
    stopwatch = e2e.window_from_clock(SHOW_STOPWATCH)
    assert e2e.choose_item(stopwatch, START), "the stopwatch's start item can be chosen"
    assert e2e.read_until(5, lambda text: zeroes(text) == {ARABIC_INDIC_ZERO}, reading, e2e), "a reading"
    assert e2e.choose_item(stopwatch, PAUSE), "the stopwatch's pause item can be chosen"


def test_the_idle_count_writes_arabic_indic_digits(e2e, strips_standing):
    text = count(e2e)
    assert zeroes(text) == {ARABIC_INDIC_ZERO}, text


def test_the_paused_reading_writes_arabic_indic_digits(e2e, strips_standing):
    text = reading(e2e)
    assert zeroes(text) == {ARABIC_INDIC_ZERO}, text


@step
def german_formats(e2e, strips_standing):
    """The desktop's own way to German formats: GNOME's region, KDE's formats file."""
    if e2e.desktop == "gnome":
        e2e.run(["gsettings", "set", "org.gnome.system.locale", "region", "de_DE.UTF-8"])
    elif e2e.desktop in ("kwin_x11", "kwin_wayland"):
        e2e.save_plasma_formats("de_DE.UTF-8")
    else:
        pytest.skip("about GNOME's region and KDE's formats")


def test_the_idle_count_turns_to_latin_digits_at_once(e2e, german_formats):
    assert e2e.read_until(3, lambda text: text == "00:00", count, e2e) == "00:00"


def test_the_paused_reading_turns_to_the_german_pattern_at_once(e2e, german_formats):
    text = e2e.read_until(3, GERMAN_READING.fullmatch, reading, e2e)
    assert GERMAN_READING.fullmatch(text), text
