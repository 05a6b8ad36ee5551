#!/usr/bin/python3
"""Asks the visible windows of one process to close, as a window manager does
when the user clicks a window's close button: a WM_DELETE_WINDOW message.

Usage: close_window.py PID   (on the display of $DISPLAY)
Exit status 0 when at least one window was asked, 1 when the process has none.
"""
import sys

from Xlib import X, display
from Xlib.protocol import event


def main() -> int:
    pid = int(sys.argv[1])
    screen = display.Display()
    wm_pid = screen.intern_atom("_NET_WM_PID")
    wm_protocols = screen.intern_atom("WM_PROTOCOLS")
    wm_delete = screen.intern_atom("WM_DELETE_WINDOW")
    asked = 0
    for window in screen.screen().root.query_tree().children:
        owner = window.get_full_property(wm_pid, X.AnyPropertyType)
        if owner is None or owner.value[0] != pid:
            continue
        if window.get_attributes().map_state != X.IsViewable:
            continue
        if wm_delete not in (window.get_wm_protocols() or ()):
            continue
        message = event.ClientMessage(
            window=window, client_type=wm_protocols, data=(32, [wm_delete, X.CurrentTime, 0, 0, 0])
        )
        window.send_event(message, event_mask=X.NoEventMask)
        asked += 1
    screen.sync()
    return 0 if asked else 1


if __name__ == "__main__":
    sys.exit(main())
