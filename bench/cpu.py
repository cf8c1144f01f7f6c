#!/usr/bin/python3
"""What a displayed second costs: xclock (-digital -update 1), the bare Qt
label (bench/barelabel.cpp) and velmora, each alone and idle in turn, in one
run on a private openbox desktop (tools/desk): CPU time a second of all the
program's threads, its context switches a second, and the X server's CPU
time a second meanwhile; then velmora again with its clock, countdown and
stopwatch all ticking. Each is measured in rounds, taken in turns with the
order flipped every round, and the median round is reported. The targets:
velmora's clock at most 1.5 times xclock's CPU a second, and all three
faces at most three times that.

usage: bench/cpu.py [--strict] [--rounds N] [--idle S] [--settle S]
                    [--velmora PATH] [--baseline PATH] [BUILD_DIR]

Exits with 0, with 1 under --strict when a target is missed, with 2 when a
program fails or the input to start the countdown and stopwatch goes astray,
and with 125 when the desktop does not come up.
"""

import argparse
import importlib
import os
import subprocess
import sys
import time
from pathlib import Path

from Xlib import X, XK, error as xerror
from Xlib.ext import xtest

from ondesk import Failure, add_program_options, desk, find_programs, open_display, run_on_own_desk

# The windows' places on the desk's screen, as the end-to-end tests work them out.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
places = importlib.import_module("places")

# velmora's CPU per idle second, at most, as a multiple of xclock's in the
# same run; with all three faces ticking, three times the clock's allowance.
CLOCK_TARGET = 1.5
ALL_THREE_TARGET = 3 * CLOCK_TARGET

PLACES = places.Places((0, 0, *(int(n) for n in desk.DEFAULT_SCREEN.split("x")[:2])))


def options(argv):
    parser = argparse.ArgumentParser(prog="bench/cpu.py", description=__doc__.split("\n\n")[0])
    add_program_options(parser)
    parser.add_argument("--rounds", type=int, default=3, help="rounds of measurements (default: 3)")
    parser.add_argument("--idle", type=float, default=20,
                        help="seconds each program is measured in a round (default: 20)")
    parser.add_argument("--settle", type=float, default=5,
                        help="seconds from a program's window to its measurement (default: 5)")
    parser.add_argument("--baseline", help="another build of velmora to measure alongside, such as the one "
                        "before a change")
    args = parser.parse_args(argv)
    if args.rounds < 1 or args.idle <= 0 or args.settle < 0:
        parser.error("--rounds must be at least 1, --idle above 0, --settle not below 0")
    if args.baseline:
        args.baseline = Path(args.baseline).resolve()
        if not os.access(args.baseline, os.X_OK):
            parser.error(f"{args.baseline} is not a program")
    find_programs(parser, args)
    return args


def counters(pid):
    """All threads of a process together: time on a CPU (ns), voluntary and
    involuntary context switches. A thread gone meanwhile takes its counts
    with it, which idle programs do not do."""
    cpu = voluntary = involuntary = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            on_cpu = int(task.joinpath("schedstat").read_text().split()[0])
            status = task.joinpath("status").read_text().splitlines()
        except (OSError, ValueError):
            continue
        cpu += on_cpu
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                voluntary += int(line.split()[1])
            elif line.startswith("nonvoluntary_ctxt_switches:"):
                involuntary += int(line.split()[1])
    return cpu, voluntary, involuntary


class Screen:
    """The desk's X server as python-xlib sees it: its top-level windows,
    input through XTEST, and what a part of the screen shows."""

    def __init__(self):
        self.display = open_display()
        self.root = self.display.screen().root
        if not self.display.query_extension("XTEST"):
            raise Failure("the X server has no XTEST")

    def viewable(self):
        return {w.id for w in self.root.query_tree().children if w.get_attributes().map_state == X.IsViewable}

    def click(self, place, button):
        x, y = place
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, button)
        xtest.fake_input(self.display, X.ButtonRelease, button)
        self.display.sync()

    def keys(self, *names):
        for name in names:
            code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.display, X.KeyPress, code)
            xtest.fake_input(self.display, X.KeyRelease, code)
            self.display.sync()
            time.sleep(0.05)

    def pixels(self, geometry):
        x, y, w, h = geometry
        return self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def middle(geometry):
    x, y, w, h = geometry
    return x + w // 2, y + h // 2


class Program:
    def __init__(self, name, argv):
        self.name, self.argv = name, argv
        self.process = None

    def start(self, screen, settle):
        """Starts it and waits until a new top-level window of the desk is
        viewable, then `settle` seconds more."""
        before = screen.viewable()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(self.argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not screen.viewable() - before:
            if self.process.poll() is not None:
                raise Failure(f"{self.name} exited with status {self.process.returncode} before showing a window")
            if time.monotonic() > deadline:
                raise Failure(f"{self.name} showed no window in time")
            time.sleep(0.05)
        time.sleep(settle)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


def measure(program, server_pid, seconds):
    """Per second of the window: the program's CPU (µs), voluntary and all
    context switches, the X server's CPU (µs)."""
    pid = program.process.pid
    before, server_before, began = counters(pid), counters(server_pid), time.monotonic_ns()
    time.sleep(seconds)
    after, server_after, ended = counters(pid), counters(server_pid), time.monotonic_ns()
    if program.process.poll() is not None:
        raise Failure(f"{program.name} exited while measured")
    span = (ended - began) / 1e9
    return {
        "cpu": (after[0] - before[0]) / 1e3 / span,
        "voluntary": (after[1] - before[1]) / span,
        "switches": (after[1] + after[2] - before[1] - before[2]) / span,
        "server": (server_after[0] - server_before[0]) / 1e3 / span,
    }


def start_all_three(screen):
    """Through the menus, as a user would: shows the timer and the stopwatch,
    picks a thirty-minute countdown and starts the stopwatch; then checks
    that both strips change from one second to the next."""
    clock, timer, stopwatch = middle(PLACES.clock), middle(PLACES.timer), middle(PLACES.stopwatch)
    for downs in (2, 3):  # "タイマー表示", "ストップウォッチ表示"
        screen.click(clock, 3)
        time.sleep(0.3)
        screen.keys(*["Down"] * downs, "Return")
        time.sleep(0.5)
    # "タイマースタート", its third submenu ("21～30分"), its last item ("30分").
    screen.click(timer, 3)
    time.sleep(0.3)
    screen.keys("Down", "Right", "Down", "Down", "Right", *["Down"] * 9, "Return")
    screen.click(stopwatch, 3)  # "スタート"
    time.sleep(0.3)
    screen.keys("Down", "Return")
    time.sleep(0.5)
    shown = [screen.pixels(PLACES.timer), screen.pixels(PLACES.stopwatch)]
    time.sleep(1.2)
    if screen.pixels(PLACES.timer) == shown[0] or screen.pixels(PLACES.stopwatch) == shown[1]:
        raise Failure("the countdown or the stopwatch is not ticking: the input went astray")


def run(args, server_pid):
    """Per row of the table, the measurements of every round."""
    screen = Screen()
    programs = [("xclock", ["xclock", "-digital", "-update", "1"]), ("bare label", [str(args.bare)]),
                ("velmora", [str(args.velmora)])]
    if args.baseline:
        programs.append(("baseline", [str(args.baseline)]))
    rounds = {}
    for turn in range(args.rounds):
        # In turns, the order flipped every round, so that load and drift
        # weigh on all alike.
        for name, argv in programs if turn % 2 == 0 else reversed(programs):
            program = Program(name, argv)
            try:
                program.start(screen, args.settle)
                rounds.setdefault(name, []).append(measure(program, server_pid, args.idle))
                if name in ("velmora", "baseline"):
                    start_all_three(screen)
                    time.sleep(args.settle)
                    rounds.setdefault(f"{name}, all three", []).append(measure(program, server_pid, args.idle))
            finally:
                program.stop()
            time.sleep(1)  # its windows gone from the window manager and the server
    order = ["xclock", "bare label", "velmora", "velmora, all three", "baseline", "baseline, all three"]
    return {name: rounds[name] for name in order if name in rounds}


def median_round(measured):
    """The round whose CPU is the median one."""
    return sorted(measured, key=lambda row: row["cpu"])[len(measured) // 2]


def report(args, rounds):
    results = {name: median_round(measured) for name, measured in rounds.items()}
    xclock = results["xclock"]["cpu"]
    print(f"velmora: {args.velmora}")
    if args.baseline:
        print(f"baseline: {args.baseline}")
    print(f"openbox on Xvfb {os.environ['DISPLAY']}; {args.rounds} rounds of {args.idle:g} s each, "
          f"{args.settle:g} s after the window; the median round")
    print()
    print(f"{'':20} {'CPU µs/s':>9} {'x xclock':>9} {'wake-ups/s':>11} {'switches/s':>11} "
          f"{'X server µs/s':>14}  target")
    targets = {"velmora": CLOCK_TARGET, "velmora, all three": ALL_THREE_TARGET}
    missed = False
    for name, row in results.items():
        times = row["cpu"] / xclock
        line = (f"{name:20} {row['cpu']:>9.0f} {times:>9.2f} {row['voluntary']:>11.2f} {row['switches']:>11.2f} "
                f"{row['server']:>14.0f}")
        if name in targets:
            met = times <= targets[name]
            missed |= not met
            line += f"  <= {targets[name]:.2f}  {'met' if met else 'MISSED'}"
        print(line)
    print()
    print("wake-ups: voluntary context switches of all threads; switches: voluntary and involuntary")
    print("CPU µs/s of every round:")
    for name, measured in rounds.items():
        print(f"  {name:20} " + " ".join(f"{row['cpu']:.0f}" for row in measured))
    return missed


def main(argv):
    args = options(argv)
    own = run_on_own_desk()
    server = next(process for process in own.processes if process.args[0] == "Xvfb")
    try:
        rounds = run(args, server.pid)
    except (Failure, xerror.ConnectionClosedError) as failure:
        print(f"cpu: {failure}", file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        return 130
    missed = report(args, rounds)
    return 1 if missed and args.strict else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
