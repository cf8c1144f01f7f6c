"""The benchmarks' own desktop: a script that calls run_on_own_desk first
runs on a private desktop (tools/desk.py; openbox unless it names another),
which goes when the script ends."""

import atexit
import os
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
import desk  # noqa: E402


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
