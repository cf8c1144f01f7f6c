"""The benchmarks' own desktop: a script that calls run_on_own_desk first
runs on a private desktop (tools/desk.py; openbox unless it names another),
which goes when the script ends; open_display connects to its X server."""

import atexit
import contextlib
import importlib
import os
import signal
import socket
import sys
from pathlib import Path

from Xlib import display as xdisplay, error as xerror
from Xlib.support import unix_connect

# tools/ is no package: its desk.py is found on the path.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
desk = importlib.import_module("desk")


class Failure(Exception):
    pass


def add_program_options(parser):
    """The options every benchmark that measures velmora next to the bare label takes."""
    parser.add_argument("build_dir", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--strict", action="store_true", help="exit with status 1 when a target is missed")
    parser.add_argument("--velmora", help="the program measured as velmora (default: BUILD_DIR/velmora)")


def find_programs(parser, args, bare=None):
    """Sets args.velmora and args.bare to the programs measured, from the
    build folder unless named; stops with a usage error where one is missing."""
    build = Path(args.build_dir)
    args.velmora = Path(args.velmora or build / "velmora").resolve()
    args.bare = Path(bare or build / "bench" / "velmora_barelabel").resolve()
    for program in (args.velmora, args.bare):
        if not os.access(program, os.X_OK):
            parser.error(f"{program} is missing: build it first (cmake --build {build})")


def run_on_own_desk(name="openbox"):
    """Brings up the desk and puts its environment in os.environ for the
    programs the script starts; SIGTERM then ends the run with status 2. Exits
    with 125 when the desktop does not come up. Returns the desk."""
    own = desk.Desk(name)
    atexit.register(own.stop)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    try:
        own.start()
    except desk.DeskError as error:
        for line in error.log.splitlines():
            print(f"#   {line}", file=sys.stderr)
        print(f"desk: failed: {error.what}", file=sys.stderr)
        own.stop()
        sys.exit(125)
    os.environ.clear()
    os.environ.update(own.env)
    return own


@contextlib.contextmanager
def answer_within(seconds, what):
    """Fails when the block has not ended after `seconds`: an X server that
    takes the connection but never answers (a stopped one, say) would hold
    the run for ever, as python-xlib waits without end. The connection is of
    no further use then."""

    def expire(*_):
        raise Failure(f"the X server did not answer {what} within {seconds:g} s")

    previous = signal.signal(signal.SIGALRM, expire)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    try:
        yield
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)


def _socket_as_libxcb(name, protocol, host, number):
    """A local display's socket as libxcb, and so every program measured,
    reaches it: the abstract socket first, for a socket file left by a server
    gone, or by another desk's, may stand at the path, which python-xlib
    would try first."""
    if protocol not in (None, "unix") or host not in ("", "unix"):
        return _socket_of_python_xlib(name, protocol, host, number)
    path = f"/tmp/.X11-unix/X{number}"
    for address in ("\0" + path, path):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(address)
            return sock
        except OSError as error:
            sock.close()
            failure = error
    raise xerror.DisplayConnectionError(name, str(failure))


_socket_of_python_xlib = unix_connect.get_socket


def open_display():
    """python-xlib's connection to the desk's X server (DISPLAY), with the
    cookie XAUTHORITY holds for it where the server asks for one (a
    compositor's Xwayland); fails when the server does not answer within
    10 s."""
    unix_connect.get_socket = _socket_as_libxcb
    try:
        with answer_within(10, "the connection"):
            return xdisplay.Display()
    except (xerror.DisplayError, xerror.ConnectionClosedError) as error:
        raise Failure(str(error)) from None
    finally:
        unix_connect.get_socket = _socket_of_python_xlib
