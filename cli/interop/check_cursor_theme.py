"""A cursor theme made by `glora cursor-theme` from a Windows cursor set's install.inf is what
the desktop shows: libXcursor finds every role under its names and aliases in the theme, and on
a virtual X display (Xvfb) a window's pointer, asked for by name with XCURSOR_THEME, or through
~/.icons/default inheriting the theme, is the set's own cursor, read back with XFixes.
The gsettings line of the README is checked against the desktop's schema too.

    check_cursor_theme.py GLORA WORKDIR

Exit 0 when everything matches, 1 on a mismatch, 77 when libXcursor, libXfixes or Xvfb is
missing.
"""

import ctypes
import ctypes.util
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_xcursor import XcursorImage, ani, cursor_32, premultiply  # noqa: E402

SKIP = 77

INF = r"""[Version]
signature="$CHICAGO$"

[Scheme.Reg]
HKCU,"Control Panel\Cursors\Schemes","%SCHEME_NAME%",,"%10%\%CUR_DIR%\%pointer%,,,%10%\%CUR_DIR%\%busy%,%10%\%CUR_DIR%\%precission%"

[Strings]
CUR_DIR     = "Cursors\Test Set"
SCHEME_NAME = "Test Set"
pointer     = "Arrow.cur"
busy        = "Busy.ani"
precission  = "Cross.cur"
"""


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def libraries():
    names = [ctypes.util.find_library(n) for n in ("X11", "Xcursor", "Xfixes")]
    if not all(names):
        return None
    return [ctypes.CDLL(n) for n in names]


def pointer_image(name):
    """In a child with DISPLAY and the XCURSOR_* settings given: a window whose pointer is the
    cursor `name` of the theme the settings choose, and what XFixes says the pointer shows."""
    x11, xcursor, xfixes = libraries()
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_ulong]
    for f in ("XMapRaised", "XDefineCursor", "XSync", "XWarpPointer"):
        getattr(x11, f).argtypes = None
    xcursor.XcursorLibraryLoadCursor.restype = ctypes.c_ulong
    xcursor.XcursorLibraryLoadCursor.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

    dpy = x11.XOpenDisplay(None)
    if not dpy:
        return {"error": "cannot open the display"}
    major, minor = ctypes.c_int(5), ctypes.c_int(0)
    xfixes.XFixesQueryVersion(ctypes.c_void_p(dpy), ctypes.byref(major), ctypes.byref(minor))
    root = x11.XDefaultRootWindow(dpy)
    window = x11.XCreateSimpleWindow(dpy, root, 0, 0, 400, 300, 0, 0, 0xFFFFFF)
    cursor = xcursor.XcursorLibraryLoadCursor(dpy, name.encode())
    if not cursor:
        return {"error": "libXcursor found no cursor " + name}
    x11.XDefineCursor(ctypes.c_void_p(dpy), ctypes.c_ulong(window), ctypes.c_ulong(cursor))
    x11.XMapRaised(ctypes.c_void_p(dpy), ctypes.c_ulong(window))
    x11.XSync(ctypes.c_void_p(dpy), 0)
    x11.XWarpPointer(ctypes.c_void_p(dpy), ctypes.c_ulong(0), ctypes.c_ulong(window), 0, 0, 0, 0,
                     200, 150)
    x11.XSync(ctypes.c_void_p(dpy), 0)
    image = xfixes.XFixesGetCursorImage(dpy)
    if not image:
        return {"error": "XFixes gives no cursor image"}
    im = image.contents
    return {"size": [im.width, im.height], "hot": [im.xhot, im.yhot],
            "pixels": [im.pixels[i] & 0xFFFFFFFF for i in range(im.width * im.height)]}


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        piece = os.read(read_end, 16)
        if not piece:
            break
        number += piece
    os.close(read_end)
    return server, ":" + number.decode().strip()


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--pointer":
        print(json.dumps(pointer_image(sys.argv[2])))
        return 0
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if not libraries():
        print("SKIP: libX11, libXcursor or libXfixes is missing")
        return SKIP
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is missing")
        return SKIP
    _, xcursor, _ = libraries()
    xcursor.XcursorLibraryLoadImage.restype = ctypes.POINTER(XcursorImage)
    xcursor.XcursorLibraryLoadImage.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]

    tool, work = sys.argv[1], os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    cursor_set = os.path.join(work, "Test Set")
    home = os.path.join(work, "home")
    icons = os.path.join(home, ".icons")
    os.makedirs(cursor_set)
    os.makedirs(icons)
    problems = []

    # The set: names in other letter cases than install.inf gives, and a misspelled key.
    arrow, arrow_px = cursor_32(32, (5, 7))
    cross, cross_px = cursor_32(32, (16, 16))
    frames = [cursor_32(32, (i, i))[0] for i in range(2)]
    for name, data in (("ARROW.CUR", arrow), ("cross.cur", cross), ("Busy.ani", ani(frames, [6, 6]))):
        with open(os.path.join(cursor_set, name), "wb") as f:
            f.write(data)
    with open(os.path.join(cursor_set, "install.inf"), "w") as f:
        f.write(INF)

    theme = os.path.join(icons, "TestSet")
    run = subprocess.run([tool, "cursor-theme", theme, os.path.join(cursor_set, "install.inf")],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print("glora cursor-theme: " + run.stderr.strip())
        return 1

    # libXcursor finds each role by every name the theme gives it.
    os.environ["XCURSOR_PATH"] = icons
    want_arrow = (32, 5, 7, [premultiply(p) for p in arrow_px])
    for name, want in (("left_ptr", want_arrow), ("default", want_arrow), ("arrow", want_arrow),
                       ("crosshair", (32, 16, 16, [premultiply(p) for p in cross_px])),
                       ("tcross", (32, 16, 16, None)), ("watch", (32, 0, 0, None))):
        image = xcursor.XcursorLibraryLoadImage(name.encode(), b"TestSet", 32)
        if not image:
            problems.append("libXcursor finds no %s in the theme" % name)
            continue
        im = image.contents
        got = (im.size, im.xhot, im.yhot, [im.pixels[k] for k in range(im.width * im.height)])
        if got[:3] != want[:3] or (want[3] is not None and got[3] != want[3]):
            problems.append("%s: libXcursor reads size %d, hot spot %d,%d" % ((name,) + got[:3]))

    # The pointer on a virtual display: by XCURSOR_THEME, then through ~/.icons/default, as the
    # README's third command sets it up.
    server, display = start_xvfb()
    try:
        default = os.path.join(icons, "default")
        os.makedirs(default)
        with open(os.path.join(default, "index.theme"), "w") as f:
            f.write("[Icon Theme]\nInherits=TestSet\n")
        base = dict(os.environ, DISPLAY=display, XCURSOR_SIZE="32", HOME=home)
        base.pop("XCURSOR_PATH", None)
        base.pop("XCURSOR_THEME", None)
        for how, env in (("XCURSOR_THEME", dict(base, XCURSOR_THEME="TestSet",
                                                XCURSOR_PATH=icons)),
                         ("~/.icons/default", base)):
            shown = subprocess.run([sys.executable, __file__, "--pointer", "left_ptr"], env=env,
                                   capture_output=True, text=True, timeout=60)
            try:
                got = json.loads(shown.stdout)
            except ValueError:
                got = {"error": shown.stderr.strip()}
            want = {"size": [32, 32], "hot": [5, 7], "pixels": want_arrow[3]}
            if got != want:
                problems.append("pointer by %s: %s" % (how, got.get("error") or
                                                      "size %s, hot spot %s, other pixels" %
                                                      (got["size"], got["hot"])))
    finally:
        server.terminate()
        server.wait(timeout=10)

    # The desktop setting the README names exists and takes the theme's name.
    if shutil.which("gsettings"):
        env = dict(os.environ, GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=os.path.join(work, "c"))
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "cursor-theme",
                        "TestSet"], env=env, capture_output=True)
        got = subprocess.run(["gsettings", "get", "org.gnome.desktop.interface", "cursor-theme"],
                             env=env, capture_output=True, text=True).stdout.strip()
        if got != "'TestSet'":
            problems.append("gsettings cursor-theme reads back %r" % got)

    for line in problems:
        print("MISMATCH " + line)
    print("cursor theme: %s" % ("FAILED" if problems else
                                "libXcursor and the X pointer show the set's own cursors"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
