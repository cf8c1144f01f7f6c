#!/usr/bin/python3
"""Asks the window manager to close the X window whose id is given, as a pager
does: a _NET_CLOSE_WINDOW message to the root window, which every window
manager of the desks answers with WM_DELETE_WINDOW to the window's client.
(xdotool's windowclose destroys the window instead, behind its client's back.)
The connection is the benchmarks' one, which reaches the desk's X server as
the program does and gives up when it does not answer."""
import sys
from pathlib import Path

from Xlib import X
from Xlib.protocol import event

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "bench"))
import ondesk  # noqa: E402  bench/ joins the path first

PAGER = 2  # the request's source: a pager, whose requests window managers follow at once

try:
    connection = ondesk.open_display()
    with ondesk.answer_within(5, "the close request"):
        window = connection.create_resource_object("window", int(sys.argv[1]))
        message = event.ClientMessage(window=window, client_type=connection.intern_atom("_NET_CLOSE_WINDOW"),
                                      data=(32, [X.CurrentTime, PAGER, 0, 0, 0]))
        connection.screen().root.send_event(message,
                                            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        connection.sync()
except ondesk.Failure as failure:
    sys.exit(f"wm_close: {failure}")
