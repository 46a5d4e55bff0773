#!/usr/bin/python3
"""Starts a program and times, from X events, its first window and first paint.

    first_frame.py [--class REGEX] [--cpus LIST] [--log FILE] [--timeout SECONDS] -- COMMAND...

The first window is the first MapNotify of a top-level window whose WM_CLASS
(instance or class) matches REGEX; the first paint is the first damage event
on such a window after which its pixels are not all one colour. Prints one
line, "WINDOW_MS PAINT_MS PID" (milliseconds from just before the fork), or
"fail fail PID" when nothing showed in time; the program is left running for
the caller to measure and stop. --cpus pins the program (not this watcher) to
the given CPUs, as taskset would, without a program of its own in between;
the program's output goes to --log (appended), else nowhere.
"""
import argparse
import os
import re
import select
import subprocess
import sys
import time

from Xlib import X, display, error
from Xlib.ext import damage


def cpu_list(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def wm_class_matches(win, pattern):
    try:
        names = win.get_wm_class()
    except error.XError:
        return False
    return bool(names) and any(pattern.search(name) for name in names if name)


def is_flat(win):
    """Whether the window's pixels are all one colour (or cannot be read)."""
    try:
        geometry = win.get_geometry()
        image = win.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    except error.XError:
        return True
    data = image.data
    if isinstance(data, str):
        data = data.encode("latin-1")
    step = 4 if geometry.depth in (24, 32) else max(1, geometry.depth // 8)
    first = data[:step]
    return data == first * (len(data) // step)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--class", dest="wm_class", default=".")
    parser.add_argument("--cpus")
    parser.add_argument("--log", default=os.devnull)
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")
    pattern = re.compile(args.wm_class)

    dpy = display.Display()
    # Windows that go away while they are looked at are no news.
    dpy.set_error_handler(lambda *_: None)
    if not dpy.has_extension("DAMAGE"):
        sys.exit("first_frame: the X server has no DAMAGE extension")
    dpy.damage_query_version()
    damage_notify = dpy.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
    root = dpy.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    dpy.sync()

    pin = cpu_list(args.cpus) if args.cpus else None
    start = time.monotonic_ns()
    log = open(args.log, "ab")
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                             preexec_fn=(lambda: os.sched_setaffinity(0, pin)) if pin else None)

    tracked = set()      # top-level windows seen created, with a damage object
    mapped = set()       # of those, the mapped ones of the wanted class
    shown_ns = painted_ns = None

    def track(win):
        if win.id in tracked:
            return
        tracked.add(win.id)
        try:
            win.change_attributes(event_mask=X.StructureNotifyMask)
            win.damage_create(damage.DamageReportRawRectangles)
            dpy.flush()
        except error.XError:
            pass

    deadline = time.monotonic() + args.timeout
    while painted_ns is None and time.monotonic() < deadline:
        if not dpy.pending_events():
            ready, _, _ = select.select([dpy.fileno()], [], [], 0.05)
            if not ready:
                if child.poll() is not None:
                    break
                continue
        event = dpy.next_event()
        now = time.monotonic_ns()
        if event.type == X.CreateNotify and event.parent.id == root.id:
            track(event.window)
        elif event.type == X.MapNotify and event.window.id in tracked:
            if wm_class_matches(event.window, pattern):
                mapped.add(event.window.id)
                if shown_ns is None:
                    shown_ns = now
        elif event.type == damage_notify:
            if event.drawable.id in mapped and not is_flat(event.drawable):
                painted_ns = now

    def ms(ns):
        return "fail" if ns is None else "%.1f" % ((ns - start) / 1e6)

    print(ms(shown_ns), ms(painted_ns), child.pid, flush=True)
    # The program runs on for the caller; it is no child of ours to reap.
    os._exit(0)


if __name__ == "__main__":
    main()
