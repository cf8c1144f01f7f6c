"""The program in the user's language, as the locale names it: under German
its menus, windows, tooltip and help speak German (the end of a German
countdown is seen in test_ending.py), under Japanese every text reads as the
layouts write it, and under Arabic the windows speak Arabic. Read as a screen
reader reads them; the screenshots of each language's menu, windows and
tooltip are kept for a person to look at."""

import re
import time

from conftest import Own, step

SHOW_ALL, VERSION = 4, 7  # the clock's menu items, counted from the top

# Kana, CJK ideographs and the full-width forms: Japanese in a text.
JAPANESE = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")

GERMAN_MENU = ["Kalender anzeigen", "Timer anzeigen", "Stoppuhr anzeigen", "Alle anzeigen", "Durchscheinend",
               "Fenster gemeinsam verschieben", "Über Velmora", "Beenden"]
JAPANESE_MENU = ["カレンダー表示", "タイマー表示", "ストップウォッチ表示", "全て表示", "透明化", "フォーム同時移動",
                 "バージョン", "終了"]
ARABIC_MENU = ["إظهار التقويم", "إظهار المؤقت", "إظهار ساعة الإيقاف", "إظهار الكل", "شبه شفاف", "تحريك النوافذ معًا",
               "عن Velmora", "إنهاء"]


def under(e2e, environ, lang):
    """The desktop and the program under LANG=lang alone: the program's
    language is the locale's, not the one the other tests pin."""
    environ.setenv("LANG", lang)
    environ.setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME"):
        environ.delenv(name, raising=False)
    e2e.ui_language = None
    e2e.setup()


def clock_menu(e2e):
    """The clock's menu items as a screen reader hears them, walked with the keyboard."""
    if not (e2e.activate(e2e.clock) and e2e.keyboard_menu("Menu")):
        return []
    lines = e2e.atspi("atspi_focus.py", "velmora", *["Down"] * 8).splitlines()
    e2e.keys("Escape")
    e2e.wait_until(3, e2e.popup_count_is, 0)
    time.sleep(0.5)
    return [line.split("\t")[0] for line in lines]


def show_everything(e2e, language):
    """Shows the three companions and the about window; saves the menu, the
    windows and the tooltip as screenshots."""
    places = e2e.places()
    cx, cy, cw, ch = e2e.window_geometry(e2e.clock)
    assert e2e.open_menu_at(cx + cw // 2, cy + ch // 2), "the clock's menu opens"
    e2e.save(f"language-{language}-menu.png")
    e2e.menu_keys(0, *["Down"] * SHOW_ALL, "Return")
    for place in (places.calendar, places.timer, places.stopwatch):
        assert e2e.wait_until(3, e2e.window_with_geometry, e2e.app, place), f"show all shows a window at {place}"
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


class InALanguage(Own):
    """The program under LANG=locale: a desktop of its own; the clock's menu
    items, the windows' accessible names and the clock's tooltip as they read
    in its language.
    A class for each language names them; pytest runs these tests of each
    class before its own (it orders them by line)."""

    locale = ""
    menu: list = []
    names: list = []
    tooltip = ""  # the clock's tooltip, a regular expression
    foreign = None  # what the tooltip must not hold

    @step
    def started(self, e2e, environ):
        e2e.require_tools("/usr/bin/python3")
        under(e2e, environ, self.locale)

    @step
    def everything_shown(self, e2e, started):
        show_everything(e2e, self.locale[:2])

    def test_the_clocks_menu_items_read_in_the_language(self, e2e, started):
        assert e2e.value_within(5, self.menu, clock_menu, e2e) == self.menu

    def test_the_windows_accessible_names_read_in_the_language(self, e2e, everything_shown):
        expected = sorted(self.names)
        assert e2e.value_within(5, expected, e2e.window_names) == expected

    def test_the_tooltip_reads_in_the_language(self, e2e, everything_shown):
        def in_the_language(text):
            return re.fullmatch(self.tooltip, text) and not (self.foreign and self.foreign.search(text))

        assert in_the_language(e2e.read_until(5, in_the_language, e2e.tooltip))


class TestGerman(InALanguage):
    locale = "de_DE.UTF-8"
    menu = GERMAN_MENU
    names = ["Velmora", "Kalender", "Timer", "Stoppuhr", "Über Velmora"]
    tooltip = r"Heute \S+ \((So|Mo|Di|Mi|Do|Fr|Sa)\)"
    foreign = JAPANESE

    def test_so_is_the_stopwatchs_face(self, e2e, everything_shown):
        assert e2e.value_within(5, ["Stoppuhr"], e2e.labels, "Stoppuhr") == ["Stoppuhr"]

    def test_and_the_command_lines_help(self, e2e, started):
        assert (e2e.out([str(e2e.program), "--help"], env=e2e.xcb_env()) or "").startswith("Aufruf: velmora")


class TestJapanese(InALanguage):
    """Every text reads as the layouts write it."""

    locale = "ja_JP.UTF-8"
    menu = JAPANESE_MENU
    names = ["Velmora", "カレンダー", "タイマー", "ストップウォッチ", "バージョン"]
    tooltip = r"Today \S+\([日月火水木金土]\)"

    def test_the_timers_strip_too(self, e2e, everything_shown):
        assert e2e.value_within(5, ["00:00", "Timer"], e2e.labels, "タイマー") == ["00:00", "Timer"]

    def test_and_the_stopwatchs(self, e2e, everything_shown):
        assert e2e.value_within(5, ["stopwatch"], e2e.labels, "ストップウォッチ") == ["stopwatch"]


class TestArabic(InALanguage):
    locale = "ar_EG.UTF-8"
    menu = ARABIC_MENU
    names = ["Velmora", "التقويم", "المؤقت", "ساعة الإيقاف", "عن Velmora"]
    tooltip = r"اليوم \S+ \((الأحد|الاثنين|الثلاثاء|الأربعاء|الخميس|الجمعة|السبت)\)"
