"""One kind of digit on screen: under a locale with digits of its own, the
face and the tooltip's date write the locale's digits, and the face shows
the locale's day period. Read as a screen reader reads them; the face,
enlarged, and the calendar are kept as pictures for the eye."""

import os
import unicodedata

from e2e import companion

SHOW_CALENDAR = 1  # the clock's menu item, counted from the top
ARABIC_INDIC_ZERO = 0x0660
DAY_PERIODS = ("ص", "م")  # ar_EG's before and after noon


def zeroes(text):
    """The zero of each digit's script: one member for one kind of digit."""
    return {ord(c) - unicodedata.digit(c) for c in text if unicodedata.category(c) == "Nd"}


def test_digits(e2e, monkeypatch):
    monkeypatch.setitem(os.environ, "LANG", "ar_EG.UTF-8")
    monkeypatch.setitem(os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    monkeypatch.delitem(os.environ, "LC_ALL", raising=False)
    monkeypatch.delitem(os.environ, "LC_TIME", raising=False)
    e2e.setup()
    if e2e.desktop == "gnome":
        # GNOME's own default is 24 hours; ar_EG's day period shows in 12.
        e2e.require_tools("gsettings")
        e2e.run(["gsettings", "set", "org.gnome.desktop.interface", "clock-format", "12h"])

    def face():
        return "\n".join(e2e.labels("Velmora"))

    def reads_in_arabic_digits(what, read):
        text = read()
        if zeroes(text) != {ARABIC_INDIC_ZERO}:
            e2e.note(f"{what}: '{text}'")
            return False
        return True

    def shows_a_day_period():
        text = face()
        if not any(period in text for period in DAY_PERIODS):
            e2e.note(f"face: '{text}'")
            return False
        return True

    e2e.check("the face writes Arabic-Indic digits", e2e.soon(5, reads_in_arabic_digits, "face", face))
    e2e.check("the tooltip's date writes the same digits", e2e.soon(3, reads_in_arabic_digits, "tooltip", e2e.tooltip))
    e2e.check("the face shows ar_EG's day period", e2e.soon(3, shows_a_day_period))

    # The face, four times its size, to see that the day period is drawn.
    shot = e2e.artifacts / "velmora-ar_EG.png"
    e2e.save(shot.name)
    x, y, w, h = e2e.window_geometry(e2e.clock)
    e2e.ok(["convert", str(shot), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-scale", "400%",
            str(e2e.artifacts / "velmora-ar_EG-face.png")])

    # The calendar draws its days in the same digits (a screen reader hears
    # them as numbers), kept as a picture for the eye.
    e2e.show_from_clock(SHOW_CALENDAR, companion(e2e.window_geometry(e2e.clock), "calendar"))
    e2e.save("velmora-ar_EG-calendar.png")
    e2e.finish()
