"""Where the program puts its windows, worked out as it works it out: the
clock from its monitor's top-right corner (clock/Unit1.cpp), the companions
from the clock (the offsets in clock/Unit1.h), each window's size from its
layout (resources/Unit*.dfm). The end-to-end tests and bench/memory.py use it."""

import re
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent.parent


def _layout_size(unit):
    # A layout that carries the version is configured by CMake from its .in.
    text = next((SOURCE / "resources").glob(f"{unit}.dfm*")).read_text()
    width = re.search(r"^  ClientWidth = (\d+)", text, re.M)
    height = re.search(r"^  ClientHeight = (\d+)", text, re.M)
    return int(width.group(1)), int(height.group(1))


def _clock_constants():
    cpp = (SOURCE / "clock" / "Unit1.cpp").read_text()
    header = (SOURCE / "clock" / "Unit1.h").read_text()
    top = int(re.search(r"clockTop = (-?\d+)", cpp).group(1))
    inset = int(re.search(r"clockRightInset = (-?\d+)", cpp).group(1))

    def offsets(name):
        pairs = re.search(name + r"\{\{(-?\d+), (-?\d+)\}, \{(-?\d+), (-?\d+)\}, \{(-?\d+), (-?\d+)\}\}", header)
        numbers = [int(n) for n in pairs.groups()]
        # {top, left} each, in the order calendar, timer, stopwatch.
        return {"calendar": numbers[0:2], "timer": numbers[2:4], "stopwatch": numbers[4:6]}

    return top, inset, offsets("shownAt"), offsets("followingAt")


def _calendar_grid_height():
    text = (SOURCE / "resources" / "Unit2.dfm").read_text()
    return int(re.search(r"object MonthCalendar1: TMonthCalendar\n(?:    .*\n)*?    Height = (\d+)", text).group(1))


SIZES = {"clock": _layout_size("Unit1"), "calendar": _layout_size("Unit2"), "timer": _layout_size("Unit3"),
         "stopwatch": _layout_size("Unit4"), "about": _layout_size("Unit5")}
CLOCK_TOP, CLOCK_RIGHT_INSET, SHOWN_AT, FOLLOWING_AT = _clock_constants()
CALENDAR_GRID_HEIGHT = _calendar_grid_height()


class Places:
    """Where the windows stand, as (x, y, width, height), for a monitor at
    (x, y, width, height): the clock at its top-right corner, the companions
    shown from the clock's menu below it, the about window centred."""

    def __init__(self, monitor):
        mx, my, mw, mh = monitor
        self.clock = (mx + mw - CLOCK_RIGHT_INSET, my + CLOCK_TOP, *SIZES["clock"])
        for name in ("calendar", "timer", "stopwatch"):
            setattr(self, name, companion(self.clock, name, SHOWN_AT))
        aw, ah = SIZES["about"]
        self.about = (mx + (mw - aw) // 2, my + (mh - ah) // 2, aw, ah)


def companion(clock, name, offsets=None):
    """The place of a companion for a clock at clock's x and y, SHOWN_AT or FOLLOWING_AT."""
    top, left = (offsets or SHOWN_AT)[name]
    return (clock[0] + left, clock[1] + top, *SIZES[name])
