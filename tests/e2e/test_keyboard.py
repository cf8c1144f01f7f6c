"""The program from the keyboard and through a screen reader's eyes, on a real
X11 desktop: the Menu key and Shift+F10 open a window's menu at its corner
whatever the pointer does, the menus are walked with the arrow keys, and
AT-SPI reads the windows' names and the check marks of the menus."""

import os

from e2e import CALENDAR_GRID_HEIGHT, SIZES


def test_keyboard(e2e, monkeypatch):
    monkeypatch.setitem(os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    e2e.require_tools("/usr/bin/python3")
    e2e.setup()
    clock, places = e2e.clock, e2e.places()

    def menu_at_corner_of(window, drop=0):
        """The open menu's top edge is the window's (plus drop), its left edge
        the window's or, where the menu would leave the screen, pushed left until it fits."""
        x, y, w, h = e2e.window_geometry(window)
        mx, my, mw, mh = e2e.window_geometry(e2e.popup_windows()[0])
        sw = e2e.screen_size()[0]
        want_x = sw - mw if x + mw > sw else x
        if (mx, my) != (want_x, y + drop):
            e2e.note(f"menu at {mx},{my} {mw}x{mh}; window at {x},{y} {w}x{h}; "
                     f"expected the menu at {want_x},{y + drop}")
            return False
        return True

    # --- The clock's menu from the Menu key ------------------------------------

    e2e.check("the clock can be made the active window", e2e.activate, clock)
    e2e.move_pointer(100, 600)
    e2e.check("the Menu key on the active clock opens a menu, the pointer far away", e2e.keyboard_menu, "Menu")
    e2e.check("that menu opens at the clock's top-left corner, kept on the screen", menu_at_corner_of, clock)
    e2e.save("velmora-keyboard-clock-menu.png")

    # Up from no item takes the last, "終了"; six more reach "タイマー表示".
    e2e.menu_keys(0, *["Up"] * 7, "Return")
    e2e.check("walking it from the bottom with Up and Enter shows the timer strip",
              e2e.soon(3, e2e.window_with_geometry, e2e.app, places.timer))
    timer = e2e.window_with_geometry(e2e.app, places.timer)

    # --- The timer's menu from Shift+F10 ---------------------------------------

    e2e.check("the timer strip can be made the active window", e2e.activate, timer)
    e2e.check("Shift+F10 on the active timer strip opens a menu", e2e.keyboard_menu, "shift+F10")
    e2e.check("that menu opens at the strip's top-left corner, kept on the screen", menu_at_corner_of, timer)
    e2e.save("velmora-keyboard-timer-menu.png")
    e2e.menu_keys(0, "Up", "Return")  # the last item ends the timer
    e2e.check("its last item closes the strip", e2e.soon(3, e2e.hidden, timer))
    e2e.check("the program runs on", e2e.app.running)

    # --- What a screen reader reads --------------------------------------------

    e2e.activate(clock)
    if e2e.keyboard_menu("Menu"):
        e2e.menu_keys(0, *["Down"] * 4, "Return")  # show all
    if not e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.calendar):
        e2e.note("show all did not show the calendar")
    calendar = e2e.window_with_geometry(e2e.app, places.calendar)
    e2e.activate(clock)
    if e2e.keyboard_menu("Menu"):
        e2e.menu_keys(0, "Up", "Up", "Return")  # the version
    if not e2e.wait_until(3, e2e.window_with_geometry, e2e.app, places.about):
        e2e.note("the version command showed no window")

    def names_read(expected):
        lines = e2e.atspi("atspi_description.py", "velmora").splitlines()
        names = " ".join(sorted(line.split("\t")[0] for line in lines)) + " "
        if names != expected:
            e2e.note(f"windows over AT-SPI: '{names}'")
            return False
        return True

    e2e.check("AT-SPI reads each window's name, not its title",
              e2e.soon(5, names_read, "Velmora カレンダー ストップウォッチ タイマー バージョン "))

    def translucency_read():
        """Opens the clock's menu, walks down to "透明化" and says what AT-SPI
        said of it when it took the focus."""
        if not (e2e.activate(clock) and e2e.keyboard_menu("Menu")):
            return ""
        lines = e2e.atspi("atspi_focus.py", "velmora", *["Down"] * 5).splitlines()
        return "\n".join(line for line in lines if line.startswith("透明化\t"))

    checked_before = translucency_read()
    e2e.menu_keys(0, "Return")  # chooses it
    checked_after = translucency_read()
    e2e.keys("Escape")

    def reads(actual, expected):
        if actual != expected:
            e2e.note(f"AT-SPI read '{actual}'")
            return False
        return True

    e2e.check("AT-SPI reads '透明化' as an unchecked menu item at first", reads, checked_before, "透明化\tmenu item\t")
    e2e.check("AT-SPI reads '透明化' as checked once it is chosen", reads, checked_after, "透明化\tmenu item\tchecked")
    e2e.check("Escape closes the menu", e2e.waits(3, e2e.popup_count_is, 0))

    # --- The calendar's one menu ------------------------------------------------

    # The grid lies below the calendar's strip, the layout's picture across its top.
    grid_top = SIZES["calendar"][1] - CALENDAR_GRID_HEIGHT
    e2e.check("the calendar can be made the active window", e2e.activate, calendar)
    e2e.check("the Menu key on the calendar opens its menu", e2e.keyboard_menu, "Menu")
    e2e.check("that menu opens at the grid's top-left corner, below the strip", menu_at_corner_of, calendar, grid_top)
    e2e.save("velmora-keyboard-calendar-menu.png")
    e2e.menu_keys(0, "Down", "Return")  # "閉じる"
    e2e.check("its one item closes the calendar", e2e.soon(3, e2e.hidden, calendar))
    e2e.finish()
