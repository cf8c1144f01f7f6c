"""The benchmarks' own desktop: a script that calls run_on_own_desk first is
started again on a private openbox desktop (tools/desk), which goes when the
run ends."""

import os
import signal
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
ON_DESK = "VELMORA_BENCH_ON_DESK"


def run_on_own_desk(script, argv):
    """Returns only once on the desk, where SIGTERM ends the run with status 2."""
    if os.environ.get(ON_DESK) != "1":
        os.environ[ON_DESK] = "1"
        desk = SOURCE / "tools" / "desk"
        os.execv(desk, [str(desk), "openbox", "--", sys.executable, str(Path(script).resolve()), *argv])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
