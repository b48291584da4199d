#!/usr/bin/env python3
"""Usage: close-window.py WINDOW_ID. Asks an X window to close, as a window manager's close button does."""

import os
import sys
from ctypes import CDLL, Structure, byref, c_char_p, c_int, c_long, c_ulong, c_void_p

CLIENT_MESSAGE = 33


class ClientMessage(Structure):
    # The data is padded to the size of the largest X event.
    _fields_ = [("type", c_int), ("serial", c_ulong), ("sent", c_int), ("display", c_void_p), ("window", c_ulong),
                ("message_type", c_ulong), ("format", c_int), ("data", c_long * 17)]


if len(sys.argv) != 2 or not sys.argv[1].isdigit():
    sys.exit(__doc__.splitlines()[0])
x11 = CDLL("libX11.so.6")
x11.XOpenDisplay.restype = c_void_p
x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x11.XInternAtom.restype = c_ulong
x11.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, c_void_p]
x11.XCloseDisplay.argtypes = [c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(f"close-window.py: cannot open the display {os.environ.get('DISPLAY', '')!r}")

event = ClientMessage(type=CLIENT_MESSAGE, window=int(sys.argv[1]), format=32)
event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
x11.XSendEvent(display, event.window, False, 0, byref(event))
x11.XCloseDisplay(display)
