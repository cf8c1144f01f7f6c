"""The user's regional formats, followed while the program runs as each desktop
keeps them: GNOME's settings, Cinnamon's, KDE's formats file, and elsewhere
(MATE keeps no desktop-wide 12/24-hour setting) the environment's locale
alone. Read as a screen reader reads them: the face's text, the date in the
clock's description, the calendar's weekday letters. Each desktop has its
own tests, in the order they change the settings; the others skip there."""

import re
import time

import pytest

from conftest import step
from places import companion

SHOW_CALENDAR = 1  # the clock's menu item, counted from the top

TWELVE_HOUR = r"^[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)$"
TWENTY_FOUR_HOUR = r"^[0-9]{1,2}:[0-9]{2}:[0-9]{2}$"
US_DATE = r"[0-9]{1,2}/[0-9]{1,2}/[0-9]{2}"
GERMAN_DATE = r"[0-9]{2}\.[0-9]{2}\.[0-9]{2}"

KDE = ("kwin_x11", "kwin_wayland")
GNOME_OR_KDE = ("gnome", *KDE)
OTHERS = "others"


def on(*desktops):
    """The test runs on these desktops only (OTHERS: those not named in this file)."""
    def mark(function):
        function.desktops = desktops
        return function
    return mark


@pytest.fixture(autouse=True)
def only_on_its_desktops(request, desktop):
    desktops = getattr(request.function, "desktops", None)
    if desktops is None:
        return
    named = desktop if desktop in ("gnome", "cinnamon", *KDE) else OTHERS
    if named not in desktops:
        pytest.skip(f"about {', '.join(desktops)}")


@step
def started(e2e, environ):
    """An en_US user: 12-hour time, month/day/year, weeks from Sunday, unless
    the desktop says otherwise. Qt knows the locale without glibc's."""
    environ.setenv("LANG", "en_US.UTF-8")
    environ.setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    environ.delenv("LC_ALL", raising=False)
    environ.delenv("LC_TIME", raising=False)
    e2e.setup()
    e2e.require_tools("gsettings")
    e2e.show_from_clock(SHOW_CALENDAR, companion(e2e.window_geometry(e2e.clock), "calendar"))


def face_within(e2e, seconds, pattern):
    return e2e.read_until(seconds, lambda text: re.search(pattern, text, re.M), e2e.face)


def date_within(e2e, seconds, pattern):
    return e2e.read_until(seconds, lambda tip: re.fullmatch(f"Today {pattern}\\(.+\\)", tip), e2e.tooltip)


def first_weekdays(e2e, count):
    """The grid's first row holds the weekday letters, from the week's first day."""
    return "".join(e2e.labels("カレンダー", "table cell")[:count])


def week_start_within(e2e, seconds, letters):
    return e2e.value_within(seconds, letters, first_weekdays, e2e, len(letters))


def gsettings(e2e, *args):
    e2e.run(["gsettings", "set", *args])


def assert_face(e2e, seconds, pattern):
    text = face_within(e2e, seconds, pattern)
    assert re.search(pattern, text, re.M), text


def assert_date(e2e, seconds, pattern):
    tip = date_within(e2e, seconds, pattern)
    assert re.fullmatch(f"Today {pattern}\\(.+\\)", tip), tip


# --- GNOME and Cinnamon: their own 12/24-hour setting ------------------------

# Each desktop's own 12/24-hour setting: its schema and key, and the values
# for 12-hour and for 24-hour time.
HOUR_CYCLE_SETTING = {"gnome": ("org.gnome.desktop.interface", "clock-format", "12h", "24h"),
                      "cinnamon": ("org.cinnamon.desktop.interface", "clock-use-24h", "false", "true")}


@on("gnome", "cinnamon")
def test_the_desktops_24_hour_default_holds_over_en_us(e2e, started):
    # GNOME's and Cinnamon's panel clocks show 24-hour time unless told otherwise, and so does the program.
    assert_face(e2e, 5, TWENTY_FOUR_HOUR)


@on("gnome", "cinnamon")
def test_the_desktops_12_hour_setting_turns_the_face_to_12_hour_time_at_the_next_ticks(e2e, started):
    schema, key, twelve, _ = HOUR_CYCLE_SETTING[e2e.desktop]
    gsettings(e2e, schema, key, twelve)
    assert_face(e2e, 3, TWELVE_HOUR)
    e2e.save("velmora-regional-12h.png")


@on("gnome", "cinnamon")
def test_the_desktops_24_hour_setting_turns_it_back(e2e, started):
    schema, key, _, twenty_four = HOUR_CYCLE_SETTING[e2e.desktop]
    gsettings(e2e, schema, key, twenty_four)
    assert_face(e2e, 3, TWENTY_FOUR_HOUR)


# --- GNOME and KDE: en_US's formats, then German ones -------------------------

@on("kwin_x11", "kwin_wayland")
def test_the_face_keeps_en_uss_12_hour_time(e2e, started):
    assert_face(e2e, 5, TWELVE_HOUR)


@on(*GNOME_OR_KDE)
def test_the_date_and_the_calendars_week_follow_en_uss_formats(e2e, started):
    assert_date(e2e, 3, US_DATE)
    assert week_start_within(e2e, 3, "S") == "S"


@step
def german_formats(e2e, started):
    """The desktop's own way to German formats: GNOME's region, KDE's formats file."""
    if e2e.desktop == "gnome":
        gsettings(e2e, "org.gnome.system.locale", "region", "de_DE.UTF-8")
    else:
        e2e.save_plasma_formats("de_DE.UTF-8")


@on(*GNOME_OR_KDE)
def test_the_date_and_the_calendars_week_follow_german_formats_at_once(e2e, german_formats):
    """The date the German way, and the week from Monday in the month the calendar showed."""
    assert_date(e2e, 3, GERMAN_DATE)
    assert week_start_within(e2e, 3, "M") == "M"


@on(*KDE)
def test_the_german_formats_24_hour_time(e2e, german_formats):
    assert_face(e2e, 3, TWENTY_FOUR_HOUR)


# --- Cinnamon -----------------------------------------------------------------

@on("cinnamon")
def test_the_week_starts_on_en_uss_sunday_first_day_of_week_7_being_the_locales(e2e, started):
    assert week_start_within(e2e, 3, "SM") == "SM"


@on("cinnamon")
def test_first_day_of_week_1_starts_the_calendars_week_on_monday_in_the_month_it_showed(e2e, started):
    gsettings(e2e, "org.cinnamon.desktop.interface", "first-day-of-week", "1")
    assert week_start_within(e2e, 3, "M") == "M"


@on("cinnamon")
def test_first_day_of_week_6_starts_it_on_saturday(e2e, started):
    gsettings(e2e, "org.cinnamon.desktop.interface", "first-day-of-week", "6")
    assert week_start_within(e2e, 3, "SS") == "SS"


@on("cinnamon")
def test_gnomes_region_leaves_the_date_en_uss(e2e, started):
    """GNOME's region is GNOME's own."""
    gsettings(e2e, "org.gnome.system.locale", "region", "de_DE.UTF-8")
    time.sleep(2)
    assert_date(e2e, 0, US_DATE)


# --- Elsewhere: the environment's locale --------------------------------------

@on(OTHERS)
def test_the_face_shows_en_uss_12_hour_time(e2e, started):
    assert_face(e2e, 5, TWELVE_HOUR)


@step
def others_settings(e2e, started):
    """Other desktops' settings, which are not this session's."""
    gsettings(e2e, "org.gnome.system.locale", "region", "de_DE.UTF-8")
    e2e.save_plasma_formats("de_DE.UTF-8")
    time.sleep(2)


@on(OTHERS)
def test_gnomes_region_and_kdes_formats_change_nothing_here(e2e, others_settings):
    assert_date(e2e, 0, US_DATE)


@on(OTHERS)
def test_the_week_still_starts_on_sunday(e2e, others_settings):
    assert first_weekdays(e2e, 1) == "S"


@on(OTHERS)
def test_the_face_still_shows_12_hour_time(e2e, others_settings):
    assert_face(e2e, 0, TWELVE_HOUR)


@on(OTHERS)
def test_clock_format_set_to_24h_by_the_user_turns_the_face_to_24_hour_time(e2e, others_settings):
    """GNOME's hour cycle, once the user sets it, counts anywhere."""
    gsettings(e2e, "org.gnome.desktop.interface", "clock-format", "24h")
    assert_face(e2e, 3, TWENTY_FOUR_HOUR)


@on("cinnamon", OTHERS)
def test_the_program_warns_of_nothing(e2e, started):
    assert e2e.app.log().strip() == ""


def test_the_screen_is_kept(e2e, started):
    e2e.save("velmora-regional.png")
