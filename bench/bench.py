#!/usr/bin/python3
"""Velmora next to a bare Qt label, side by side in one run on a private
desktop (tools/desk; openbox unless --desktop names another): start-up time
to the first mapped window, idle wake-ups and CPU, and resident memory once
settled.

usage: bench/bench.py [--strict] [--desktop NAME] [--runs N] [--idle S] [--settle S] [BUILD_DIR]

BUILD_DIR (default: build) holds velmora and bench/velmora_barelabel.
Exits with 0, with 1 under --strict when a target is missed, with 2 when a
program fails, and with 125 when the desktop does not come up.
"""

import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from Xlib import X, error as xerror

from ondesk import Failure, add_program_options, answer_within, desk, find_programs, open_display, run_on_own_desk


# velmora / bare label, at most.
STARTUP_TARGET = 1.15
MEMORY_TARGET = 1.15
PSS_TARGET = 1.20


def options(argv):
    parser = argparse.ArgumentParser(
        prog="bench/bench.py",
        description="Measures velmora next to a bare Qt label (bench/barelabel.cpp) "
        "on a private desktop, and compares them with the targets: "
        f"start-up <= {STARTUP_TARGET}x, resident memory <= {MEMORY_TARGET}x and PSS <= {PSS_TARGET}x the label's.")
    add_program_options(parser)
    parser.add_argument("--desktop", default="openbox", choices=desk.DESKTOPS,
                        help="the private desktop both run on (default: openbox)")
    parser.add_argument("--runs", type=int, default=15, help="timed start-ups of each program (default: 15)")
    parser.add_argument("--idle", type=float, default=20, help="seconds of the idle window (default: 20)")
    parser.add_argument("--settle", type=float, default=3,
                        help="seconds from the first window to the idle window (default: 3)")
    parser.add_argument("--bare", help="the program measured as the bare label "
                        "(default: BUILD_DIR/bench/velmora_barelabel); both the same checks the bench itself")
    args = parser.parse_args(argv)
    if args.runs < 1 or args.idle <= 0 or args.settle < 0:
        parser.error("--runs must be at least 1, --idle above 0, --settle not below 0")
    find_programs(parser, args, args.bare)
    return args


# --- Watching the X server ----------------------------------------------------
# A connection of its own to the X server: it hears of every window mapped on
# the screen as the server reports it, with no polling and no other program
# in between, and asks a window's map state and _NET_WM_PID.

class XWatch:
    def __init__(self):
        self.display = open_display()
        # Errors of requests not waited for: windows already gone.
        self.display.set_error_handler(lambda *_: None)
        self.root = self.display.screen().root
        self.events = []  # (event, when it arrived in monotonic ns), oldest first
        self.pid_atom = self.ask(self.display.intern_atom, "_NET_WM_PID")
        self.listen(self.root, X.SubstructureNotifyMask)

    def take_in(self):
        """Takes in what the server has sent, each event stamped with the time
        the read that brought it returned."""
        while count := self.display.pending_events():
            arrived = time.monotonic_ns()
            self.events.extend((self.display.next_event(), arrived) for _ in range(count))

    def ask(self, request, *args):
        """A request's reply, or None for an error (a window gone meanwhile);
        the events read with it are taken in."""
        try:
            with answer_within(10, "a request"):
                reply = request(*args)
        except xerror.XError:
            reply = None
        self.take_in()
        return reply

    def listen(self, window, mask):
        window.change_attributes(event_mask=mask)
        self.display.flush()

    def viewable(self, window):
        attributes = self.ask(window.get_attributes)
        return attributes is not None and attributes.map_state == X.IsViewable

    def pid(self, window):
        reply = self.ask(window.get_property, self.pid_atom, X.AnyPropertyType, 0, 1)
        if reply is None or reply.format != 32 or len(reply.value) < 1:
            return None
        return reply.value[0]

    def event(self, deadline):
        """The next event and when it arrived, or None once the deadline (monotonic ns) passes."""
        while not self.events:
            self.take_in()
            if not self.events and not select.select([self.display], [], [],
                                                     max(deadline - time.monotonic_ns(), 0) / 1e9)[0]:
                return None
        return self.events.pop(0)

    def drain(self):
        while self.event(time.monotonic_ns()) is not None:
            pass

    def first_window(self, process, deadline):
        """When a window of the process first became viewable (monotonic ns).

        Every top-level window gets watched as it is created, and so do the
        window manager's frames: a window becomes viewable with a MapNotify
        of its own or of the frame around it."""
        windows = set()
        while True:
            item = self.event(min(deadline, time.monotonic_ns() + 50_000_000))
            if process.poll() is not None:
                raise Failure(f"it exited with status {process.returncode} before showing a window")
            if item is None:
                if time.monotonic_ns() >= deadline:
                    raise Failure("it showed no window in time")
                continue
            event, arrived = item
            if event.type == X.CreateNotify and event.parent == self.root:
                self.listen(event.window, X.StructureNotifyMask | X.SubstructureNotifyMask)
                windows.add(event.window)
                # Mapped before the watch began? Then no MapNotify is coming for it.
                if self.viewable(event.window) and self.pid(event.window) == process.pid:
                    return time.monotonic_ns()
            elif event.type == X.DestroyNotify:
                windows.discard(event.window)
            elif event.type == X.MapNotify:
                for candidate in list(windows):
                    if self.viewable(candidate) and self.pid(candidate) == process.pid:
                        return arrived


# --- The programs -------------------------------------------------------------

class Program:
    def __init__(self, name, path, logs):
        self.name, self.path = name, path
        self.log = logs / f"{name.replace(' ', '-')}.log"
        self.process = None
        self.environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.environment.pop("WAYLAND_DISPLAY", None)

    def start(self):
        with open(self.log, "ab") as log:
            self.process = subprocess.Popen([str(self.path)], env=self.environment, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    def fail(self, why):
        output = self.log.read_text(errors="replace").splitlines()[-10:]
        return Failure(f"{self.name} ({self.path}): {why}" + "".join(f"\n    {line}" for line in output))

    def start_until_window(self, watch):
        """Starts the program; the milliseconds until its first window was mapped."""
        time.sleep(0.2)  # the last program's windows gone from the window manager and the server
        watch.drain()
        started = time.monotonic_ns()
        self.start()
        try:
            mapped = watch.first_window(self.process, started + 30_000_000_000)
        except Failure as failure:
            self.stop()
            raise self.fail(failure) from None
        return (mapped - started) / 1e6


def threads(pid):
    """Per thread: voluntary switches (a sleep each, so a wake-up), and time on a CPU (ns)."""
    counts = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            status = task.joinpath("status").read_text()
            on_cpu = int(task.joinpath("schedstat").read_text().split()[0])
        except (OSError, ValueError):
            continue  # ended meanwhile
        switches = next(int(line.split()[1]) for line in status.splitlines()
                        if line.startswith("voluntary_ctxt_switches:"))
        counts[int(task.name)] = (switches, on_cpu)
    return counts


def memory_kib(pid, field, file):
    for line in Path(f"/proc/{pid}/{file}").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return None


def idle(program, watch, settle, seconds):
    """Wake-ups a second (all threads, main thread), CPU %, threads."""
    program.start_until_window(watch)
    try:
        pid = program.process.pid
        time.sleep(settle)
        before, began = threads(pid), time.monotonic_ns()
        time.sleep(seconds)
        after, ended = threads(pid), time.monotonic_ns()
        if program.process.poll() is not None:
            raise program.fail("it exited while idle")
    finally:
        program.stop()
    span = (ended - began) / 1e9
    # A thread that began within the window counts from zero.
    delta = {tid: [a - b for a, b in zip(now, before.get(tid, (0, 0)))] for tid, now in after.items()}
    return {
        "wakeups": sum(d[0] for d in delta.values()) / span,
        "main_wakeups": delta.get(pid, (0, 0))[0] / span,
        "cpu": 100 * sum(d[1] for d in delta.values()) / 1e9 / span,
        "threads": len(after),
    }


def memory(programs, watch, settle):
    """RSS, PSS and private memory (KiB) of each, read at one moment with all
    of them running: a page shared with any other process counts to each
    only in part (PSS), and the other processes on the machine, which come
    and go, then weigh on all alike."""
    try:
        for program in programs:
            program.start_until_window(watch)
        time.sleep(settle)
        found = {}
        for program in programs:
            pid = program.process.pid
            found[program.name] = {
                "rss": memory_kib(pid, "VmRSS", "status"),
                "pss": memory_kib(pid, "Pss", "smaps_rollup"),
                "private": memory_kib(pid, "Private_Clean", "smaps_rollup")
                + memory_kib(pid, "Private_Dirty", "smaps_rollup"),
            }
        return found
    finally:
        for program in programs:
            program.stop()


# --- The run ------------------------------------------------------------------

def measure(args):
    watch = XWatch()
    with tempfile.TemporaryDirectory(prefix="velmora-bench.") as logs:
        programs = [Program("velmora", args.velmora, Path(logs)), Program("bare label", args.bare, Path(logs))]
        try:
            # One untimed start each warms the page cache and the font caches.
            for program in programs:
                program.start_until_window(watch)
                program.stop()
            starts = {program.name: [] for program in programs}
            # Taken in turns, the order flipped every round, so that load and
            # drift weigh on both alike.
            for run in range(args.runs):
                for program in programs if run % 2 == 0 else reversed(programs):
                    starts[program.name].append(program.start_until_window(watch))
                    program.stop()
            idles = {program.name: idle(program, watch, args.settle, args.idle) for program in programs}
            for name, found in memory(programs, watch, args.settle).items():
                idles[name].update(found)
        finally:
            for program in programs:
                program.stop()
    return starts, idles


def ratio(a, b):
    return a / b if b else None


def report(args, starts, idles):
    v, b = idles["velmora"], idles["bare label"]
    v_start, b_start = statistics.median(starts["velmora"]), statistics.median(starts["bare label"])
    start_ratio, memory_ratio = ratio(v_start, b_start), ratio(v["rss"], b["rss"])
    rows = [
        ("start-up, median (ms)", f"{v_start:.1f}", f"{b_start:.1f}", start_ratio, STARTUP_TARGET),
        ("memory, RSS (MiB)", f"{v['rss'] / 1024:.1f}", f"{b['rss'] / 1024:.1f}", memory_ratio, MEMORY_TARGET),
        ("memory, PSS (MiB)", f"{v['pss'] / 1024:.1f}", f"{b['pss'] / 1024:.1f}", ratio(v["pss"], b["pss"]),
         PSS_TARGET),
        ("  private (MiB)", f"{v['private'] / 1024:.1f}", f"{b['private'] / 1024:.1f}",
         ratio(v["private"], b["private"]), None),
        ("wake-ups a second", f"{v['wakeups']:.2f}", f"{b['wakeups']:.2f}", ratio(v["wakeups"], b["wakeups"]), None),
        ("  of the main thread", f"{v['main_wakeups']:.2f}", f"{b['main_wakeups']:.2f}",
         ratio(v["main_wakeups"], b["main_wakeups"]), None),
        ("CPU (%)", f"{v['cpu']:.3f}", f"{b['cpu']:.3f}", ratio(v["cpu"], b["cpu"]), None),
        ("threads", str(v["threads"]), str(b["threads"]), ratio(v["threads"], b["threads"]), None),
    ]
    print(f"velmora:    {args.velmora}")
    print(f"bare label: {args.bare}")
    print(f"{args.desktop} on {os.environ['DISPLAY']}; {args.runs} start-ups each, in turns; "
          f"idle for {args.idle:g} s, {args.settle:g} s after the first window; "
          f"memory with both running, {args.settle:g} s after the second's first window")
    print()
    print(f"{'':22} {'velmora':>9} {'bare label':>11} {'ratio':>6}  target")
    missed = False
    for name, velmora, bare, value, target in rows:
        shown = "-" if value is None else f"{value:.2f}"
        line = f"{name:22} {velmora:>9} {bare:>11} {shown:>6}"
        if target is not None:
            met = value is not None and value <= target
            missed |= not met
            line += f"  <= {target:.2f}  {'met' if met else 'MISSED'}"
        print(line)
    print()
    for name, times in starts.items():
        print(f"start-ups of {name} (ms): " + " ".join(f"{t:.1f}" for t in times))
    return missed


def main(argv):
    args = options(argv)
    run_on_own_desk(args.desktop)
    try:
        starts, idles = measure(args)
    except Failure as failure:
        print(f"bench: {failure}", file=sys.stderr)
        return 2
    except xerror.ConnectionClosedError:
        print("bench: the X server closed the connection", file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        return 130
    missed = report(args, starts, idles)
    return 1 if missed and args.strict else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
