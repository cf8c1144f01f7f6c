#!/usr/bin/python3
"""Velmora's resident memory over a day's worth of use, on a private openbox
desktop (tools/desk): each round opens the clock's menu and closes it with
Escape, shows the three companions and closes each from its own menu, and
turns translucency on and off, all through real input (xdotool). Resident
memory is read every 100 rounds.

usage: bench/memory.py [--rounds N] [--pause S] [BUILD_DIR]

Exits with 0, with 2 when the program fails or the rounds go astray, and
with 125 when the desktop does not come up.
"""

import argparse
import importlib
import os
import subprocess
import sys
import time
from pathlib import Path

from ondesk import Failure, desk, run_on_own_desk

EVERY = 100

# The windows' middles where the program places them on the desk's screen:
# the clock, the timer and stopwatch strips, the calendar's month grid.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
places = importlib.import_module("places")


def middle(geometry, top=0):
    """The middle of a window, or of its part below `top` pixels."""
    x, y, w, h = geometry
    return x + w // 2, y + top + (h - top) // 2


PLACES = places.Places((0, 0, *(int(n) for n in desk.DEFAULT_SCREEN.split("x")[:2])))
CLOCK = middle(PLACES.clock)
TIMER = middle(PLACES.timer)
STOPWATCH = middle(PLACES.stopwatch)
CALENDAR = middle(PLACES.calendar, PLACES.calendar[3] - places.CALENDAR_GRID_HEIGHT)


def options(argv):
    parser = argparse.ArgumentParser(prog="bench/memory.py", description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--rounds", type=int, default=2000, help="rounds of use (default: 2000)")
    parser.add_argument("--pause", type=float, default=0.05,
                        help="seconds a menu is given to come up before keys are typed (default: 0.05)")
    args = parser.parse_args(argv)
    if args.rounds < 3 * EVERY or args.pause <= 0:
        parser.error(f"--rounds must be at least {3 * EVERY}, --pause above 0")
    args.velmora = (Path(args.build_dir) / "velmora").resolve()
    if not os.access(args.velmora, os.X_OK):
        parser.error(f"{args.velmora} is missing: build it first (cmake --build {args.build_dir})")
    return args


def menu_on(place, pause, *keys):
    """xdotool's steps: a right-click at `place`, a pause for the menu, keys."""
    return ["mousemove", str(place[0]), str(place[1]), "click", "3", "sleep", str(pause), "key", "--delay", "10",
            *keys, "sleep", str(pause)]


def round_steps(pause):
    return ["xdotool",
            *menu_on(CLOCK, pause, "Escape"),
            *menu_on(CLOCK, pause, *["Down"] * 4, "Return"),  # show all
            *menu_on(CLOCK, pause, *["Down"] * 5, "Return"),  # translucent
            *menu_on(CLOCK, pause, *["Down"] * 5, "Return"),  # opaque again
            *menu_on(CALENDAR, pause, "Down", "Return"),  # its one item closes it
            *menu_on(TIMER, pause, "Up", "Return"),  # the last item closes a strip
            *menu_on(STOPWATCH, pause, "Up", "Return")]


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise Failure("no VmRSS")


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, check=False)
    return len(found.stdout.split())


def measure(args):
    program = subprocess.Popen([str(args.velmora)], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 10
        while visible_windows(program.pid) != 1:
            if time.monotonic() > deadline or program.poll() is not None:
                raise Failure("the clock did not come up")
            time.sleep(0.1)
        time.sleep(1)
        readings = [(0, resident_kib(program.pid))]
        print(f"{'rounds':>7} {'RSS KiB':>9} {'KiB / 100 rounds':>17}", flush=True)
        print(f"{0:>7} {readings[0][1]:>9}", flush=True)
        steps = round_steps(args.pause)
        for done in range(1, args.rounds + 1):
            subprocess.run(steps, check=True)
            if done % EVERY:
                continue
            if program.poll() is not None:
                raise Failure(f"the program ended after {done} rounds")
            if visible_windows(program.pid) != 1:
                raise Failure(f"round {done} left more than the clock on screen: the input went astray")
            readings.append((done, resident_kib(program.pid)))
            print(f"{done:>7} {readings[-1][1]:>9} {readings[-1][1] - readings[-2][1]:>17}", flush=True)
        return readings
    finally:
        program.terminate()
        program.wait()


def report(readings):
    # The first hundred rounds make the calendar's month and load the fonts
    # of every window: growth is counted from there.
    settled = readings[1:]
    first_half = settled[: len(settled) // 2 + 1]
    second_half = settled[len(settled) // 2:]

    def per_hundred(part):
        (r0, k0), (r1, k1) = part[0], part[-1]
        return (k1 - k0) * EVERY / (r1 - r0) if r1 > r0 else 0.0

    print(f"growth: {per_hundred(first_half):.1f} KiB / 100 rounds in the first half, "
          f"{per_hundred(second_half):.1f} in the second; "
          f"{readings[-1][1] - readings[1][1]} KiB in all from round {EVERY} to {readings[-1][0]}")


def main(argv):
    args = options(argv)
    run_on_own_desk()
    try:
        report(measure(args))
    except (Failure, subprocess.CalledProcessError) as failure:
        print(f"memory: {failure}", file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        return 130
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
