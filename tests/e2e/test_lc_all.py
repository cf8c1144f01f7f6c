"""An LC_ALL set by the user outranks the desktop's regional settings, as it
does for every POSIX program: with LC_ALL=en_US, GNOME's region and time
format and KDE's formats file, set to German and 24 hours, change nothing.
Read as a screen reader reads them: the face's text and the date in the
clock's description."""

import re
import time

from conftest import step

TWELVE_HOUR = re.compile(r"^[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)$", re.MULTILINE)
US_DATE = re.compile(r"\S+ [0-9]{1,2}/[0-9]{1,2}/[0-9]{2}\(.+\)")


@step
def started(e2e, environ):
    environ.setenv("LC_ALL", "en_US.UTF-8")
    environ.setenv("LANG", "de_DE.UTF-8")
    environ.setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    environ.delenv("LC_TIME", raising=False)
    e2e.setup()
    e2e.require_tools("gsettings")


@step
def desktop_set_to_german(e2e, started):
    """Every desktop's settings at once: only the session's own would count."""
    e2e.run(["gsettings", "set", "org.gnome.desktop.interface", "clock-format", "24h"])
    e2e.run(["gsettings", "set", "org.gnome.system.locale", "region", "de_DE.UTF-8"])
    e2e.save_plasma_formats("de_DE.UTF-8")
    time.sleep(2)


def test_the_face_shows_lc_alls_12_hour_time(e2e, started):
    assert TWELVE_HOUR.search(e2e.read_until(5, TWELVE_HOUR.search, e2e.face))


def test_the_desktops_24_hours_and_german_formats_change_nothing(e2e, desktop_set_to_german):
    assert TWELVE_HOUR.search(e2e.face())


def test_the_date_is_still_lc_alls(e2e, desktop_set_to_german):
    assert US_DATE.fullmatch(e2e.tooltip())
