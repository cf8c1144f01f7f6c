"""The program in the user's language, as the locale names it: under German
its menus, windows, tooltip and countdown speak German, under Japanese every
text reads as the layouts write it, and under Arabic the windows speak Arabic.
Read as a screen reader reads them, and from the notification the countdown's
end posts; the screenshots of each language's menu, windows and tooltip are
kept for a person to look at."""

import os
import re
import time

SHOW_ALL, VERSION = 4, 7  # the clock's menu items, counted from the top

# Kana, CJK ideographs and the full-width forms: Japanese in a text.
JAPANESE = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")

GERMAN_MENU = ["Kalender anzeigen", "Timer anzeigen", "Stoppuhr anzeigen", "Alle anzeigen", "Durchscheinend",
               "Fenster gemeinsam verschieben", "Über Velmora", "Beenden"]
JAPANESE_MENU = ["カレンダー表示", "タイマー表示", "ストップウォッチ表示", "全て表示", "透明化", "フォーム同時移動",
                 "バージョン", "終了"]
ARABIC_MENU = ["إظهار التقويم", "إظهار المؤقت", "إظهار ساعة الإيقاف", "إظهار الكل", "شبه شفاف", "تحريك النوافذ معًا",
               "عن Velmora", "إنهاء"]


def under(e2e, monkeypatch, lang):
    """The desktop and the program under LANG=lang alone: the program's
    language is the locale's, not the one the other tests pin."""
    monkeypatch.setitem(os.environ, "LANG", lang)
    monkeypatch.setitem(os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME"):
        monkeypatch.delitem(os.environ, name, raising=False)
    e2e.ui_language = None


def clock_menu(e2e):
    """The clock's menu items as a screen reader hears them, walked with the keyboard."""
    if not (e2e.activate(e2e.clock) and e2e.keyboard_menu("Menu")):
        return []
    lines = e2e.atspi("atspi_focus.py", "velmora", *["Down"] * 8).splitlines()
    e2e.keys("Escape")
    e2e.wait_until(3, e2e.popup_count_is, 0)
    time.sleep(0.5)
    return [line.split("\t")[0] for line in lines]


def reads(what, actual, expected, e2e):
    if actual != expected:
        e2e.note(f"{what}: {actual}")
        return False
    return True


def window_names(e2e):
    return sorted(line.split("\t")[0] for line in e2e.atspi("atspi_description.py", "velmora").splitlines())


def show_everything(e2e, language):
    """Shows the three companions and the about window; saves the menu, the
    windows and the tooltip as screenshots."""
    places = e2e.places()
    cx, cy, cw, ch = e2e.window_geometry(e2e.clock)
    if not e2e.open_menu_at(cx + cw // 2, cy + ch // 2):
        e2e.bail("the clock's menu opens")
    e2e.save(f"language-{language}-menu.png")
    e2e.menu_keys(0, *["Down"] * SHOW_ALL, "Return")
    for place in (places.calendar, places.timer, places.stopwatch):
        if not e2e.wait_until(3, e2e.window_with_geometry, e2e.app, place):
            e2e.bail(f"show all shows a window at {place}")
    e2e.show_from_clock(VERSION, places.about)
    e2e.save(f"language-{language}-windows.png")
    # The tooltip shows while one of the program's windows is active, once
    # the pointer rests on the clock.
    e2e.activate(e2e.clock)
    time.sleep(0.5)
    e2e.move_pointer(cx + 20, cy + 10)
    time.sleep(0.2)
    e2e.move_pointer(cx + cw // 2, cy + ch // 2)
    time.sleep(1.2)
    e2e.save(f"language-{language}-tooltip.png")
    return places


def test_german(e2e, monkeypatch):
    under(e2e, monkeypatch, "de_DE.UTF-8")
    e2e.require_tools("gdbus", "/usr/bin/python3")
    e2e.start_desktop()
    if e2e.desktop == "gnome":
        e2e.watch_notification_calls()
    else:
        e2e.start_stand_in_server()
    e2e.start_clock()

    e2e.check("the clock's menu items are German", e2e.soon(5, lambda: reads(
        "menu", clock_menu(e2e), GERMAN_MENU, e2e)))
    places = show_everything(e2e, "de")
    e2e.check("the windows' accessible names are German", e2e.soon(5, lambda: reads(
        "windows", window_names(e2e), sorted(["Velmora", "Kalender", "Timer", "Stoppuhr", "Über Velmora"]), e2e)))

    def tooltip_german():
        text = e2e.tooltip()
        if not re.fullmatch(r"Heute \S+ \((So|Mo|Di|Mi|Do|Fr|Sa)\)", text) or JAPANESE.search(text):
            e2e.note(f"tooltip: '{text}'")
            return False
        return True

    e2e.check("the tooltip is German, with no Japanese in it", e2e.soon(5, tooltip_german))
    e2e.check("so is the stopwatch's face", e2e.soon(5, lambda: reads(
        "stopwatch", e2e.labels("Stoppuhr"), ["Stoppuhr"], e2e)))
    help_text = e2e.out([str(e2e.program), "--help"], env=e2e.xcb_env()) or ""
    e2e.check("and the command line's help", lambda: help_text.startswith("Aufruf: velmora"))

    timer = e2e.window_with_geometry(e2e.app, places.timer)
    e2e.check("one minute can be started from the strip's menu", e2e.start_one_minute, timer)
    e2e.check("the countdown ends with German words", e2e.waits(75, lambda: "Zeit ist um!!" in e2e.labels("Timer")))
    if e2e.desktop == "gnome":
        e2e.check("the Shell takes its notification, in German", e2e.waits(5, e2e.shell_notified, "Zeit ist um!!"))
    else:
        e2e.check("the end posts a notification", e2e.waits(5, e2e.call_count_is, "Notify", 1))
        call = e2e.calls_of("Notify")
        e2e.note(f"Notify call: {call}")
        e2e.check("its summary and body are German", lambda: "<'Zeit ist um!!'>, <'1 Min.'>," in call)
        e2e.check("and so is its action", lambda: "<['default', 'Timer anzeigen']>" in call)
    e2e.save("language-de-end.png")
    e2e.finish()


def test_japanese(e2e, monkeypatch):
    under(e2e, monkeypatch, "ja_JP.UTF-8")
    e2e.setup()
    e2e.check("the clock's menu items read as written", e2e.soon(5, lambda: reads(
        "menu", clock_menu(e2e), JAPANESE_MENU, e2e)))
    show_everything(e2e, "ja")
    e2e.check("the windows' names read as written", e2e.soon(5, lambda: reads(
        "windows", window_names(e2e), sorted(["Velmora", "カレンダー", "タイマー", "ストップウォッチ", "バージョン"]), e2e)))
    e2e.check("the tooltip reads as written", e2e.soon(5, lambda: re.fullmatch(
        r"Today \S+\([日月火水木金土]\)", e2e.tooltip()) is not None))
    e2e.check("the timer's strip too", e2e.soon(5, lambda: reads("timer", e2e.labels("タイマー"), ["00:00", "Timer"], e2e)))
    e2e.check("and the stopwatch's", e2e.soon(5, lambda: reads(
        "stopwatch", e2e.labels("ストップウォッチ"), ["stopwatch"], e2e)))
    e2e.finish()


def test_arabic(e2e, monkeypatch):
    under(e2e, monkeypatch, "ar_EG.UTF-8")
    e2e.setup()
    e2e.check("the clock's menu items are Arabic", e2e.soon(5, lambda: reads(
        "menu", clock_menu(e2e), ARABIC_MENU, e2e)))
    show_everything(e2e, "ar")
    e2e.check("the windows' accessible names are Arabic", e2e.soon(5, lambda: reads(
        "windows", window_names(e2e), sorted(["Velmora", "التقويم", "المؤقت", "ساعة الإيقاف", "عن Velmora"]), e2e)))
    e2e.finish()
