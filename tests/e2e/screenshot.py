#!/usr/bin/python3
"""Saves the whole screen of a Wayland compositor as a PNG, through its D-Bus
screenshot service on the session bus (Xwayland's root window holds no picture).

usage: screenshot.py gnome|kwin FILE.png
"""
import os
import struct
import sys
import zlib

import dbus


def gnome(bus, path):
    # GNOME Shell serves only callers that own the screenshot tool's bus name.
    bus.request_name("org.gnome.Screenshot")
    shell = bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
    success, _ = shell.Screenshot(False, False, os.path.abspath(path),
                                  dbus_interface="org.gnome.Shell.Screenshot")
    if not success:
        sys.exit("GNOME Shell took no screenshot")


# QImage formats that KWin sends, all 32 bits a pixel in the host's byte order
# (blue, green, red, alpha on a little-endian machine).
QIMAGE_RGB32, QIMAGE_ARGB32, QIMAGE_ARGB32_PREMULTIPLIED = 4, 5, 6


def kwin(bus, path):
    screenshots = bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2")
    readable, writable = os.pipe()
    result = screenshots.CaptureActiveScreen({}, dbus.types.UnixFd(writable),
                                             dbus_interface="org.kde.KWin.ScreenShot2")
    os.close(writable)
    with os.fdopen(readable, "rb") as pipe:
        data = pipe.read()
    width, height, stride = int(result["width"]), int(result["height"]), int(result["stride"])
    if int(result["format"]) not in (QIMAGE_RGB32, QIMAGE_ARGB32, QIMAGE_ARGB32_PREMULTIPLIED):
        sys.exit(f"KWin sent image format {int(result['format'])}, not 32-bit ARGB")
    if sys.byteorder != "little" or len(data) < stride * height:
        sys.exit("KWin sent a picture this helper cannot read")
    rows = []
    for y in range(height):
        bgra = data[y * stride:y * stride + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgra[2::4], bgra[1::4], bgra[0::4]
        rows.append(b"\0" + bytes(rgb))  # each PNG row starts with its filter type, none
    write_png(path, width, height, b"".join(rows))


def write_png(path, width, height, filtered_rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(filtered_rows, 1)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("gnome", "kwin"):
        sys.exit(__doc__.strip())
    {"gnome": gnome, "kwin": kwin}[sys.argv[1]](dbus.SessionBus(), sys.argv[2])
