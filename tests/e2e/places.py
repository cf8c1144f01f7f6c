"""Where the program puts its windows, by its placement rules written out as
numbers: the clock at its monitor's top-right corner, the companions at fixed
offsets below it, the about window centred on the monitor, each window as
large as its layout makes it. The end-to-end tests and the benchmarks use it.
Nothing here is read from the program: a wrong offset there fails a test."""

from collections import namedtuple

# The clock's left edge lies this far left of its monitor's right edge, so
# that its right edge sits 15 px in from it; its top this far below the monitor's.
CLOCK_LEFT_FROM_MONITOR_RIGHT = 140
CLOCK_TOP_BELOW_MONITOR_TOP = 37

# Each window's client area, as its layout (resources/Unit1.dfm ...) makes it.
SIZES = {"clock": (125, 28), "calendar": (134, 157), "timer": (125, 25), "stopwatch": (125, 25),
         "about": (307, 242)}
# The calendar's grid fills its window below the picture across its top.
CALENDAR_GRID_HEIGHT = 143
# The about window's close button: left, top, width and height within it.
ABOUT_CLOSE_BUTTON = (112, 216, 81, 21)

Offset = namedtuple("Offset", "down right")

# A companion's top and left from the clock's, when the clock's menu shows it ...
SHOWN_AT = {"calendar": Offset(down=77, right=-3), "timer": Offset(down=29, right=0),
            "stopwatch": Offset(down=50, right=0)}
# ... and when it follows the clock after a drag, with the windows moving together
# (the calendar 2 px and the timer 4 px higher than shown).
FOLLOWING_AT = {"calendar": Offset(down=75, right=-3), "timer": Offset(down=25, right=0),
                "stopwatch": Offset(down=50, right=0)}


class Places:
    """Where the windows stand, as (x, y, width, height), for a monitor at
    (x, y, width, height): the clock at its top-right corner, the companions
    shown from the clock's menu below it, the about window centred."""

    def __init__(self, monitor):
        mx, my, mw, mh = monitor
        self.clock = (mx + mw - CLOCK_LEFT_FROM_MONITOR_RIGHT, my + CLOCK_TOP_BELOW_MONITOR_TOP, *SIZES["clock"])
        for name in ("calendar", "timer", "stopwatch"):
            setattr(self, name, companion(self.clock, name, SHOWN_AT))
        aw, ah = SIZES["about"]
        self.about = (mx + (mw - aw) // 2, my + (mh - ah) // 2, aw, ah)


def companion(clock, name, offsets=None):
    """The place of a companion for a clock at clock's x and y, SHOWN_AT or FOLLOWING_AT."""
    offset = (offsets or SHOWN_AT)[name]
    return (clock[0] + offset.right, clock[1] + offset.down, *SIZES[name])
