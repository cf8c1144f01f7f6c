"""An LC_ALL set by the user outranks the desktop's regional settings, as it
does for every POSIX program: with LC_ALL=en_US, GNOME's region and time
format and KDE's formats file, set to German and 24 hours, change nothing.
Read as a screen reader reads them: the face's text and the date in the
clock's description."""

import os
import re
import time
from pathlib import Path

TWELVE_HOUR = r"^[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)$"
US_DATE = r"[0-9]{1,2}/[0-9]{1,2}/[0-9]{2}"


def test_lc_all(e2e, monkeypatch):
    monkeypatch.setitem(os.environ, "LC_ALL", "en_US.UTF-8")
    monkeypatch.setitem(os.environ, "LANG", "de_DE.UTF-8")
    monkeypatch.setitem(os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    monkeypatch.delitem(os.environ, "LC_TIME", raising=False)
    e2e.setup()
    e2e.require_tools("gsettings")

    def face_reads(pattern):
        face = "\n".join(e2e.labels("Velmora"))
        if not re.search(pattern, face, re.MULTILINE):
            e2e.note(f"face: '{face}'")
            return False
        return True

    def date_reads(pattern):
        tip = e2e.tooltip()
        if not re.fullmatch(f"\\S+ {pattern}\\(.+\\)", tip):
            e2e.note(f"tooltip: '{tip}'")
            return False
        return True

    e2e.check("the face shows LC_ALL's 12-hour time", e2e.soon(5, face_reads, TWELVE_HOUR))
    # Every desktop's settings at once: only the session's own would count.
    e2e.run(["gsettings", "set", "org.gnome.desktop.interface", "clock-format", "24h"])
    e2e.run(["gsettings", "set", "org.gnome.system.locale", "region", "de_DE.UTF-8"])
    config = Path(e2e.env["XDG_CONFIG_HOME"])
    (config / "plasma-localerc.new").write_text("[Formats]\nLC_TIME=de_DE.UTF-8\n")
    os.replace(config / "plasma-localerc.new", config / "plasma-localerc")
    time.sleep(2)
    e2e.check("the desktop's 24 hours and German formats change nothing", face_reads, TWELVE_HOUR)
    e2e.check("the date is still LC_ALL's", date_reads, US_DATE)
    e2e.finish()
