"""The user's regional formats, followed while the program runs as each desktop
keeps them: GNOME's settings, Cinnamon's, KDE's formats file, and elsewhere
(MATE keeps no desktop-wide 12/24-hour setting) the environment's locale alone. Read as a screen reader reads them: the face's
text, the date in the clock's description, the calendar's weekday letters."""

import os
import re
import time
from pathlib import Path

from e2e import companion

SHOW_CALENDAR = 1  # the clock's menu item, counted from the top

TWELVE_HOUR = r"^[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)$"
TWENTY_FOUR_HOUR = r"^[0-9]{1,2}:[0-9]{2}:[0-9]{2}$"
US_DATE = r"[0-9]{1,2}/[0-9]{1,2}/[0-9]{2}"
GERMAN_DATE = r"[0-9]{2}\.[0-9]{2}\.[0-9]{2}"


def test_regional(e2e, monkeypatch):
    # An en_US user: 12-hour time, month/day/year, weeks from Sunday, unless
    # the desktop says otherwise. Qt knows the locale without glibc's.
    monkeypatch.setitem(os.environ, "LANG", "en_US.UTF-8")
    monkeypatch.setitem(os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    monkeypatch.delitem(os.environ, "LC_ALL", raising=False)
    monkeypatch.delitem(os.environ, "LC_TIME", raising=False)
    e2e.setup()
    e2e.require_tools("gsettings")
    e2e.show_from_clock(SHOW_CALENDAR, companion(e2e.window_geometry(e2e.clock), "calendar"))

    def face_reads(pattern):
        face = "\n".join(e2e.labels("Velmora"))
        if not re.search(pattern, face):
            e2e.note(f"face: '{face}'")
            return False
        return True

    def date_reads(pattern):
        tip = e2e.tooltip()
        if not re.fullmatch(f"Today {pattern}\\(.+\\)", tip):
            e2e.note(f"tooltip: '{tip}'")
            return False
        return True

    def week_starts_with(letters):
        """The grid's first row holds the weekday letters, from the week's first day."""
        cells = e2e.labels("カレンダー", "table cell")
        first = "".join(cells[:len(letters)])
        if first != letters:
            e2e.note(f"first weekday letters: '{first}'")
            return False
        return True

    def gsettings(*args):
        e2e.run(["gsettings", "set", *args])

    def save_plasma_formats(locale):
        """KDE saves its files by writing a new one and renaming it over the old."""
        config = Path(e2e.env["XDG_CONFIG_HOME"])
        (config / "plasma-localerc.new").write_text(f"[Formats]\nLC_TIME={locale}\n")
        os.replace(config / "plasma-localerc.new", config / "plasma-localerc")

    def says_nothing():
        said = e2e.app.log().strip()
        if said:
            e2e.note(f"the program said: {said}")
            return False
        return True

    def follows_german_formats():
        e2e.check("the date is written the German way", e2e.soon(3, date_reads, GERMAN_DATE))
        e2e.check("the calendar's week starts on Monday, in the month it showed", e2e.soon(3, week_starts_with, "M"))

    if e2e.desktop == "gnome":
        e2e.check("GNOME's 24-hour default holds over en_US", e2e.soon(5, face_reads, TWENTY_FOUR_HOUR))
        gsettings("org.gnome.desktop.interface", "clock-format", "12h")
        e2e.check("clock-format 12h turns the face to 12-hour time at the next ticks",
                  e2e.soon(3, face_reads, TWELVE_HOUR))
        e2e.save("velmora-regional-12h.png")
        gsettings("org.gnome.desktop.interface", "clock-format", "24h")
        e2e.check("clock-format 24h turns it back", e2e.soon(3, face_reads, TWENTY_FOUR_HOUR))
        e2e.check("the date is en_US's", e2e.soon(3, date_reads, US_DATE))
        e2e.check("the week starts on Sunday", e2e.soon(3, week_starts_with, "S"))
        gsettings("org.gnome.system.locale", "region", "de_DE.UTF-8")
        follows_german_formats()
    elif e2e.desktop == "cinnamon":
        # Cinnamon's panel clock shows 24-hour time unless told otherwise, and so does the program.
        e2e.check("Cinnamon's 24-hour default holds over en_US", e2e.soon(5, face_reads, TWENTY_FOUR_HOUR))
        e2e.check("the week starts on en_US's Sunday (first-day-of-week 7: the locale's)",
                  e2e.soon(3, week_starts_with, "SM"))
        gsettings("org.cinnamon.desktop.interface", "clock-use-24h", "false")
        e2e.check("clock-use-24h false turns the face to 12-hour time at the next ticks",
                  e2e.soon(3, face_reads, TWELVE_HOUR))
        e2e.save("velmora-regional-12h.png")
        gsettings("org.cinnamon.desktop.interface", "first-day-of-week", "1")
        e2e.check("first-day-of-week 1 starts the calendar's week on Monday, in the month it showed",
                  e2e.soon(3, week_starts_with, "M"))
        gsettings("org.cinnamon.desktop.interface", "first-day-of-week", "6")
        e2e.check("first-day-of-week 6 starts it on Saturday", e2e.soon(3, week_starts_with, "SS"))
        gsettings("org.cinnamon.desktop.interface", "clock-use-24h", "true")
        e2e.check("clock-use-24h true turns it back", e2e.soon(3, face_reads, TWENTY_FOUR_HOUR))
        # GNOME's region is GNOME's own.
        gsettings("org.gnome.system.locale", "region", "de_DE.UTF-8")
        time.sleep(2)
        e2e.check("the date stays en_US's", date_reads, US_DATE)
        e2e.check("the program warns of nothing", says_nothing)
    elif e2e.desktop in ("kwin_x11", "kwin_wayland"):
        e2e.check("the face keeps en_US's 12-hour time", e2e.soon(5, face_reads, TWELVE_HOUR))
        e2e.check("the date is en_US's", e2e.soon(3, date_reads, US_DATE))
        e2e.check("the week starts on Sunday", e2e.soon(3, week_starts_with, "S"))
        save_plasma_formats("de_DE.UTF-8")
        follows_german_formats()
        e2e.check("the German formats' 24-hour time", e2e.soon(3, face_reads, TWENTY_FOUR_HOUR))
    else:
        e2e.check("the face shows en_US's 12-hour time", e2e.soon(5, face_reads, TWELVE_HOUR))
        # Other desktops' settings are not this session's.
        gsettings("org.gnome.system.locale", "region", "de_DE.UTF-8")
        save_plasma_formats("de_DE.UTF-8")
        time.sleep(2)
        e2e.check("GNOME's region and KDE's formats change nothing here", date_reads, US_DATE)
        e2e.check("the week still starts on Sunday", week_starts_with, "S")
        e2e.check("the face still shows 12-hour time", face_reads, TWELVE_HOUR)
        # GNOME's hour cycle, once the user sets it, counts anywhere.
        gsettings("org.gnome.desktop.interface", "clock-format", "24h")
        e2e.check("clock-format set to 24h by the user turns the face to 24-hour time",
                  e2e.soon(3, face_reads, TWENTY_FOUR_HOUR))
        e2e.check("the program warns of nothing", says_nothing)
    e2e.save("velmora-regional.png")
    e2e.finish()
