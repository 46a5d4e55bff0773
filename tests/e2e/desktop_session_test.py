#!/usr/bin/python3
"""The clock as a person (or a screen reader) meets it.

Runs the real program in a virtual X server (Xvfb, started by tools/xvfb.sh)
with a window manager (openbox) and a D-Bus session, with a fresh settings folder and the data
files of the build, and reads everything through the accessibility tree
(AT-SPI): the seven panels after a first start, the 24-hour option, the About
box, a new place chosen in the Setup dialog, a panel named there with working
hours marked, and the close; a planned moment stepped to by Page Up and the
wheel, told in the window's title and in words in the menu bar, its times
copied and read back from the clipboard, and Escape back to the present. Mouse and keyboard
input goes through the X server (xdotool), at the places the accessibility
tree gives. Screenshots of the three windows are saved to BUILD/screenshots/.

    tools/xvfb.sh desktop_session_test.py BUILD_DIR

On a failure it prints the step it had reached, the program's output and
the window manager's output.
"""
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Generous: on a busy machine the session's services start slowly; every
# wait ends as soon as what it waits for is there.
TOTAL_SECONDS = 200
WAIT_SECONDS = 60
COMPUTER_ZONE = "America/Chicago"
# Panel 0's caption follows from the computer zone's file (local_caption);
# the others name the default places.
DEFAULT_CAPTIONS = [
    "Local Time",
    "Park Ridge - IL",
    "Parsippany - NJ",
    "Cleveland - OH",
    "Dallas - TX",
    "Seattle - WA",
    "London - United Kingdom",
]
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
DATE_RE = re.compile(r"^([1-9]|[12][0-9]|3[01])-(%s)-[0-9]{4}$" % "|".join(MONTHS))
TIME12_RE = re.compile(r"^(1[0-2]|[1-9]):([0-5][0-9]) (AM|PM)$")
TIME24_RE = re.compile(r"^(1[0-9]|2[0-3]|[0-9]):([0-5][0-9])$")
# Roles whose objects a person works with or reads; each needs a name.
NAMED_ROLES = {
    "push button", "menu item", "check menu item", "label", "panel", "page tab",
    "list", "list item", "check box", "radio button", "text", "dialog", "frame",
}


class Failure(Exception):
    pass


def readable_abbreviation(name):
    """A numeric abbreviation ("+0545", "-03") as the program writes it."""
    numeric = re.fullmatch(r"([+-])([0-9]{2})([0-9]{2})?", name)
    if not numeric:
        return name
    sign, hours, minutes = numeric.groups()
    return "UTC%s%d:%s" % (sign, int(hours), minutes or "00")


def local_caption():
    """Panel 0's caption as the program words it for the computer's zone,
    from what the C library reads in the zone's file ($TZDIR too) over the
    coming year: its standard abbreviation, then its daylight-saving one.
    The session runs in that zone (TZ)."""
    time.tzset()
    standard, daylight = [], []
    now = time.time()
    for day in range(366):
        moment = time.localtime(now + day * 86400)
        names = daylight if moment.tm_isdst > 0 else standard
        name = readable_abbreviation(time.strftime("%Z", moment))
        if name not in names:
            names.append(name)
    return "Local Time: " + "/".join(standard[:1] + daylight[:1])


STARTED = time.monotonic()


PROGRAM_PID = None
STEP = "starting"


def trace(what):
    """Goes to the session's log, which a failure shows; the last one is the
    step reached."""
    global STEP
    STEP = what
    cpu = ""
    if PROGRAM_PID:
        try:
            fields = open("/proc/%d/stat" % PROGRAM_PID).read().rsplit(")", 1)[1].split()
            cpu = " (program CPU %.2f s, test CPU %.2f s)" % (
                (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK"), sum(os.times()[:2]))
        except OSError:
            pass
    print("%6.2f s  %s%s" % (time.monotonic() - STARTED, what, cpu), file=sys.stderr, flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=WAIT_SECONDS, interval=0.05):
    """probe() until it returns something true; that value, or Failure."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


# --- Outside: this script again inside a D-Bus session, on the X server
# that tools/xvfb.sh started.

def kill_group(process):
    """Ends a process and everything it started in its session (the leader
    may be gone while services it started still run)."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        process.wait()
        return
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def outside(build_dir):
    build_dir = os.path.abspath(build_dir)
    program = os.path.join(build_dir, "zonaro")
    check(os.access(program, os.X_OK), program + " is not built")
    for data in ("USA.DAT", "WORLD.DAT"):
        check(os.path.exists(os.path.join(build_dir, data)), data + " is not built")
    for tool in ("openbox", "dbus-run-session", "xdotool", "import", "xprop"):
        check(shutil.which(tool), tool + " is missing (run tools/install-deps.sh test)")
    display = os.environ.get("DISPLAY")
    check(display, "no DISPLAY: run this test under tools/xvfb.sh")

    work = tempfile.mkdtemp(prefix="zonaro-e2e-")
    session = None
    try:
        for folder in ("config", "runtime", "home"):
            os.makedirs(os.path.join(work, folder), mode=0o700)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": display,
            "HOME": os.path.join(work, "home"),
            "XDG_CONFIG_HOME": os.path.join(work, "config"),
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "LC_ALL": "C.UTF-8",
            "ZONARO_E2E_WORK": work,
            # Panel 0 is the computer's own zone, which the test names. The
            # whole session runs in it, not only the program: libfaketime
            # reads an absolute FAKETIME ("@2027-03-14 06:30:00") as a wall
            # time of the zone each process starts in, and a test in another
            # zone would be given another moment than the program it checks.
            "TZ": COMPUTER_ZONE,
        }
        # The tz database the build fitted to, and a clock given from
        # outside (libfaketime: LD_PRELOAD and FAKETIME), reach the session
        # as they reach every other test: the check holds at any moment.
        for name in ("TZDIR", "LD_PRELOAD", "FAKETIME"):
            if name in os.environ:
                env[name] = os.environ[name]
        with open(os.path.join(work, "session.log"), "wb") as log:
            session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inside", build_dir],
                env=env, stdout=subprocess.PIPE, stderr=log, start_new_session=True)
            try:
                out, _ = session.communicate(timeout=TOTAL_SECONDS)
            except subprocess.TimeoutExpired:
                kill_group(session)
                out = b""
                print("desktop session: no result after %d s" % TOTAL_SECONDS, file=sys.stderr)
        # Services of the session write to the same output; only our lines.
        for line in out.decode(errors="replace").splitlines():
            if line.startswith("desktop session:"):
                print(line)
        if session.returncode != 0 or os.environ.get("ZONARO_E2E_TRACE"):
            with open(os.path.join(work, "session.log"), errors="replace") as log:
                sys.stderr.write(log.read()[-30000:])
            return 1
        return 0
    finally:
        if session is not None:
            kill_group(session)
        shutil.rmtree(work, ignore_errors=True)


# --- Inside the D-Bus session.

class Desktop:
    def __init__(self, build_dir, work):
        self.build_dir = build_dir
        self.work = work
        self.screenshots = os.path.join(build_dir, "screenshots")
        self.ini = os.path.join(work, "config", "zonaro", "ZONARO.INI")
        self.program = None
        self.wm = None

    def start_window_manager(self):
        self.wm_log = os.path.join(self.work, "openbox.log")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=open(self.wm_log, "wb"))

        # It takes in new windows once it has published its window list; its
        # check window comes before it has loaded its theme's fonts, and a
        # window mapped in between is never managed.
        def managing():
            check(self.wm.poll() is None, "the window manager ended with exit code %s" % self.wm.returncode)
            return subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"],
                                  capture_output=True).stdout.startswith(b"_NET_CLIENT_LIST(WINDOW)")
        wait_for("the window manager", managing)

    def start_accessibility_bus(self):
        """The accessibility bus and its registry, up before the program asks
        for them: a program that finds no bus in time stays off it for good."""
        import pyatspi
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--reply-timeout=%d" % (WAIT_SECONDS * 1000),
             "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True).returncode == 0)
        wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)

    def logs(self):
        """The program's and the window manager's output, for a failure."""
        parts = []
        for name, path in (("program", getattr(self, "program_log", None)), ("openbox", getattr(self, "wm_log", None))):
            text = open(path, errors="replace").read() if path and os.path.exists(path) else ""
            parts.append("--- %s output%s\n%s" % (name, " (none)" if not text else "", text))
        return "\n".join(parts)

    def start_program(self):
        env = dict(os.environ)
        # Qt talks to screen readers only when asked; a screen reader asks
        # through the desktop's settings, this test through Qt's switch.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        self.program_log = os.path.join(self.work, "program.log")
        self.program = subprocess.Popen([os.path.join(self.build_dir, "zonaro")], env=env,
                                        stdout=open(self.program_log, "wb"), stderr=subprocess.STDOUT)

    def stop(self):
        for process in (self.program, self.wm):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()

    # Input through the X server, where the accessibility tree says.
    def click(self, accessible, double=False):
        x, y, w, h = extents(accessible)
        check(w > 0 and h > 0, "%s has no place on the screen" % describe(accessible))
        args = ["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click"]
        if double:
            args += ["--repeat", "2", "--delay", "80"]
        subprocess.run(args + ["1"], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)

    def screenshot(self, title, name):
        """The program's window of this title, with its frame."""
        os.makedirs(self.screenshots, exist_ok=True)
        path = os.path.join(self.screenshots, name)
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.program.pid),
                                "--name", "^%s$" % re.escape(title)], capture_output=True, text=True).stdout.split()
        check(found, "no visible X window %r" % title)
        time.sleep(0.2)  # let the last paint land
        subprocess.run(["import", "-frame", "-window", found[0], path], check=True)
        return path

    def ini_text(self):
        with open(self.ini, encoding="latin-1") as f:
            return f.read()


def active_window():
    """The window the window manager says has the focus, or None."""
    out = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else None


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def send_delete_window(window):
    """Asks the window to close, as a window manager's close button does:
    WM_PROTOCOLS / WM_DELETE_WINDOW sent to the window itself."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    check(display, "cannot open the display to close the window")
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        check(xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)) != 0, "the close request was not sent")
        xlib.XSync(display, 0)
    finally:
        xlib.XCloseDisplay(display)


def extents(accessible):
    import pyatspi
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def describe(accessible):
    try:
        return "[%s %r]" % (accessible.getRoleName(), accessible.name)
    except Exception:
        return "[gone]"


def children(accessible):
    result = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def walk(accessible):
    """The accessible and everything below it, except the items of lists:
    thousands of places, each one a round trip on the bus."""
    yield accessible
    if accessible.getRoleName() == "list":
        return
    for child in children(accessible):
        yield from walk(child)


def showing(accessible):
    import pyatspi
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None):
    for accessible in walk(root):
        if accessible.getRoleName() == role and (name is None or accessible.name == name):
            return accessible
    return None


def need(root, role, name):
    found = find(root, role, name)
    if found is None:
        outline = "\n".join("%s (%d children)" % (describe(a), a.childCount) for a in walk(root))
        raise Failure("no %s %r in:\n%s" % (role, name, outline))
    return found


def window(app, name):
    for top in children(app):
        if top.name == name and showing(top):
            return top
    return None


def unnamed_controls(root):
    def needs_name(a):
        role = a.getRoleName()
        # A frame inside a window is a bevel around other controls, not a window.
        if role == "frame" and a.parent.getRoleName() != "application":
            return False
        return role in NAMED_ROLES
    return [describe(a) + " in " + describe(a.parent) for a in walk(root) if needs_name(a) and not a.name.strip()]


def read_panels(main):
    """(caption, date, time) of each panel, top to bottom."""
    panels = [a for a in walk(main) if a.getRoleName() == "panel"
              and [c.getRoleName() for c in children(a)] == ["label", "label", "push button"]]
    check(len(panels) == 7, "expected 7 panels, found %d" % len(panels))
    panels.sort(key=lambda p: extents(p)[1])
    result = []
    for panel in panels:
        date, clock, _ = children(panel)
        if extents(date)[0] > extents(clock)[0]:
            date, clock = clock, date
        result.append((panel.name, date.name, clock.name))
    return panels, result


def to_minutes(text):
    match = TIME12_RE.match(text)
    if match:
        hour = int(match.group(1)) % 12 + (12 if match.group(3) == "PM" else 0)
        return hour * 60 + int(match.group(2))
    match = TIME24_RE.match(text)
    check(match, "not a time: %r" % text)
    return int(match.group(1)) * 60 + int(match.group(2))


def is_computer_clock(date, clock):
    """Whether a panel shows what the computer's clock shows now or showed a
    minute ago (the tick may not have come yet)."""
    now = time.time()
    return any((date, to_minutes(clock)) == ("%d-%s-%d" % (t.tm_mday, MONTHS[t.tm_mon - 1], t.tm_year),
                                             t.tm_hour * 60 + t.tm_min)
               for t in (time.localtime(now), time.localtime(now - 60)))


# The longest the shown minute may trail the computer's clock: the tick
# comes once a second, and the switch below is given two.
TICK_LAG_SECONDS = 3


def switch_to_24_hours(desk, main, panels):
    """The 24-hour clock from the Options menu: the seven time labels turn to
    the same moment in 24-hour form within two seconds. A minute that may
    have changed meanwhile leaves nothing to compare with (a clock change
    can make it a jump of an hour): then back to 12 hours, and again.
    The 24-hour times and how long they took."""
    # Only the seven time labels are polled: a few round trips on the bus
    # each, so that a slow bus does not eat the two seconds.
    time_labels = [max(children(panel)[:2], key=lambda label: extents(label)[0]) for panel in panels]

    def toggle(pattern, what):
        desk.click(need(main, "menu item", "Options"))
        item = wait_for("the Options menu", lambda: (lambda i: i if i and showing(i) else None)(
            find(main, "menu item", "24-hour clock") or find(main, "check menu item", "24-hour clock")))
        desk.click(item)
        started = time.monotonic()
        texts = wait_for(what, lambda: (lambda texts: texts if all(pattern.match(t) for t in texts) else None)(
            [label.name for label in time_labels]), timeout=2.0)
        return texts, time.monotonic() - started

    for _ in range(3):
        # Late in a minute a slow bus would carry the switch into the next
        # one: start at the panels' next minute instead.
        if time.time() % 60 > 30:
            shown = [label.name for label in time_labels]
            wait_for("the panels' next minute", lambda: [label.name for label in time_labels] != shown, timeout=60)
        read_at = time.time()
        before = [label.name for label in time_labels]
        check(all(TIME12_RE.match(t) for t in before), "not 12-hour times: %r" % before)
        after, elapsed = toggle(TIME24_RE, "24-hour times")
        if (read_at - TICK_LAG_SECONDS) // 60 == time.time() // 60:
            for caption, was, now in zip(DEFAULT_CAPTIONS, before, after):
                check(to_minutes(now) == to_minutes(was), "%s: %r then %r" % (caption, was, now))
            return after, elapsed
        toggle(TIME12_RE, "12-hour times again")
    raise Failure("every switch to 24 hours fell on a change of minute")


FIND_TYPED = "zurich"
FIND_CAPTION = "Z\u00fcrich - Switzerland"
FIND_KEY = "Loc5=WORLD|Switzerland|Z\u00fcrich"


def find_place_by_name(desk, app, main, panels):
    """Setup for panel 5: Alt+F, a city name typed without its accent, and
    Enter. The dialog turns to the page that has the place; the panel's
    caption and the stored key change."""
    import pyatspi
    desk.click(children(panels[5])[2])
    setup = wait_for("the Setup dialog", lambda: (lambda w: w if w and find(w, "push button", "OK") else None)(
        window(app, "Setup")))
    field = next((a for a in walk(setup) if a.getRoleName() in ("text", "entry") and a.name.startswith("Find")), None)
    check(field is not None, "no find field in the Setup dialog")
    desk.key("alt+f")
    wait_for("the focus in the find field", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "30", FIND_TYPED], check=True)
    # The screen reader's word for how many places show.
    wait_for("one place found", lambda: field.description == "1 place", timeout=10)
    check(unnamed_controls(setup) == [], "Setup: controls without a name: %r" % unnamed_controls(setup))
    desk.screenshot("Setup", "setup-find.png")
    desk.key("Return")
    wait_for("the Setup dialog to close", lambda: window(app, "Setup") is None)
    wait_for("the new caption %r" % FIND_CAPTION, lambda: read_panels(main)[1][5][0] == FIND_CAPTION, timeout=10)
    check(FIND_KEY in desk.ini_text().splitlines(), "%s not stored: %s" % (FIND_KEY, desk.ini_text()))
    return FIND_CAPTION


NAME = "Mum"
NAME_KEY = "Loc2=Mum"
WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]


def amount(minutes):
    hours, rest = divmod(abs(minutes), 60)
    hours_text = "%d hour%s" % (hours, "" if hours == 1 else "s")
    minutes_text = "%d minute%s" % (rest, "" if rest == 1 else "s")
    if rest == 0:
        return hours_text
    return minutes_text if hours == 0 else hours_text + " " + minutes_text


def wall_minutes(date, clock):
    """Minutes since an origin of a panel's date and time, and its weekday
    (0 Monday)."""
    day, month, year = date.split("-")
    import datetime
    d = datetime.date(int(year), MONTHS.index(month) + 1, int(day))
    return d.toordinal() * 1440 + to_minutes(clock), d.weekday()


# Places whose country's working week is Monday to Friday: the U.S. ones
# ("City - ST") and the countries the session chooses from.
MONDAY_TO_FRIDAY = re.compile(r" - ([A-Z]{2}|United Kingdom|Switzerland)$")


def day_parts(caption, minutes, weekday):
    """What a time label may say of its place's part of the day. Every
    country's working week holds Monday to Wednesday; from Thursday to
    Sunday the weeks of the world differ (a place in Afghanistan works on
    Saturday, one in Israel on Sunday), so on those days a daytime hour
    may be either, but where the week is known to be Monday to Friday."""
    hour = minutes % 1440 // 60
    if hour >= 22 or hour < 7:
        return {"night"}
    if not 9 <= hour < 18:
        return {""}
    if MONDAY_TO_FRIDAY.search(caption):
        return {"working hours"} if weekday < 5 else {""}
    return {"working hours"} if weekday < 3 else {"working hours", ""}


def name_a_panel(desk, app, main, panels):
    """Working hours marked from the Options menu; then Setup for panel 2:
    its own place found again, Alt+N, a name typed, and Enter. The panel shows the name; its tooltip,
    read as its accessible description, starts with the place's caption and
    says how far it is from local time; each time label says whether it is
    working hours or night there."""
    desk.click(need(main, "menu item", "Options"))
    item = wait_for("the Options menu", lambda: (lambda i: i if i and showing(i) else None)(
        find(main, "menu item", "Mark Working Hours") or find(main, "check menu item", "Mark Working Hours")))
    desk.click(item)
    wait_for("WorkHours=Y stored", lambda: re.search(r"^WorkHours=Y$", desk.ini_text(), re.M), timeout=10)

    desk.click(children(panels[2])[2])
    setup = wait_for("the Setup dialog", lambda: (lambda w: w if w and find(w, "push button", "OK") else None)(
        window(app, "Setup")))
    import pyatspi
    find_field = next((a for a in walk(setup) if a.getRoleName() in ("text", "entry") and a.name.startswith("Find")))
    desk.key("alt+f")
    wait_for("the focus in the find field", lambda: find_field.getState().contains(pyatspi.STATE_FOCUSED))
    desk.key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "30", "parsippany"], check=True)
    wait_for("one place found", lambda: find_field.description == "1 place", timeout=10)
    field = next((a for a in walk(setup) if a.getRoleName() in ("text", "entry") and a.name.startswith("Name")), None)
    check(field is not None, "no name field in the Setup dialog")
    desk.key("alt+n")
    wait_for("the focus in the name field", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "30", NAME], check=True)
    wait_for("the name typed", lambda: field.queryText().getText(0, -1) == NAME, timeout=10)
    desk.screenshot("Setup", "setup-name.png")
    desk.key("Return")
    wait_for("the Setup dialog to close", lambda: window(app, "Setup") is None)
    wait_for("the caption %r" % NAME, lambda: read_panels(main)[1][2][0] == NAME, timeout=10)
    check(NAME_KEY in desk.ini_text().splitlines(), "%s not stored: %s" % (NAME_KEY, desk.ini_text()))

    def consistent():
        # Times and descriptions from one minute: read twice alike.
        def read():
            _, shown = read_panels(main)
            labels = [max(children(p)[:2], key=lambda label: extents(label)[0]) for p in panels]
            return shown, [label.description for label in labels], panels[2].description
        first, second = read(), read()
        return second if first == second else None

    shown, parts, tooltip = wait_for("a settled minute", consistent)
    lines = tooltip.split("\n")
    check(lines[0] == "Parsippany - NJ", "the tooltip's first line is not the place's caption: %r" % tooltip)
    local, _ = wall_minutes(shown[0][1], shown[0][2])
    there, _ = wall_minutes(shown[2][1], shown[2][2])
    difference = there - local
    if difference == 0:
        expected = "the same time as local time"
    else:
        expected = amount(difference) + (" ahead of local time" if difference > 0 else " behind local time")
    days = there // 1440 - local // 1440
    expected += {0: "", 1: ", tomorrow", -1: ", yesterday"}.get(days, "")
    check(any(line == expected or line.startswith(expected + "; ") for line in lines[1:]),
          "the tooltip does not say %r: %r" % (expected, tooltip))
    for (panel_caption, date, clock), said in zip(shown, parts):
        minutes, weekday = wall_minutes(date, clock)
        check(said in day_parts(panel_caption, minutes, weekday), "%s at %s %s: %r" % (panel_caption, date, clock, said))
    desk.screenshot("Zonaro", "main-named.png")
    return expected


def main_window_id(desk):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(desk.program.pid),
                            "--name", "^Zonaro$"], capture_output=True, text=True).stdout.split()
    check(len(found) == 1, "expected one visible main window, found %r" % found)
    return int(found[0])


def window_title(window_id):
    """The title the window gives the window manager (_NET_WM_NAME)."""
    out = subprocess.run(["xprop", "-id", str(window_id), "_NET_WM_NAME"], capture_output=True).stdout
    match = re.search(rb'= "(.*)"$', out.strip())
    return match.group(1).decode("utf-8", errors="replace") if match else None


PLANNED_NOTICE = "Planned \u2014 Esc: now"


def clipboard_text():
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=WAIT_SECONDS)
    return out.stdout.decode("utf-8", errors="replace") if out.returncode == 0 else None


def copied_lines(shown):
    """The copied text as the panels show it: CAPTION: WEEKDAY DATE TIME; a
    caption with a colon of its own ("Local Time: CET/CEST") takes a dash
    instead of a second colon."""
    import datetime
    lines = []
    for caption, date, clock in shown:
        day, month, year = date.split("-")
        weekday = datetime.date(int(year), MONTHS.index(month) + 1, int(day)).strftime("%a")
        separator = " \u2013" if ":" in caption else ":"
        lines.append("%s%s %s %s %s" % (caption, separator, weekday, date, clock))
    return "\n".join(lines)


def plan_and_copy(desk, main, panels, present):
    """Page Up and the wheel show a planned moment, the panels say so; the
    times are copied; Escape brings the present back."""
    window_id = main_window_id(desk)
    subprocess.run(["xdotool", "windowactivate", str(window_id)], check=True)
    wait_for("the main window to have the focus", lambda: active_window() == window_id)
    time_labels = [max(children(panel)[:2], key=lambda label: extents(label)[0]) for panel in panels]

    def panels_differ_from(before):
        def probe():
            first, second = read_panels(main)[1], read_panels(main)[1]
            return second if first == second and second != before else None
        return probe

    before = read_panels(main)[1]
    desk.key("Page_Up")
    stepped = wait_for("a planned hour after Page Up", panels_differ_from(before), timeout=10)
    # On the next whole hour of the computer's clock (more than an hour on
    # if the clock skips one there).
    ahead = (to_minutes(stepped[0][2]) - to_minutes(before[0][2])) % 1440
    check(to_minutes(stepped[0][2]) % 60 == 0 and 0 < ahead <= 121, "Page Up: %r then %r" % (before[0], stepped[0]))
    check([c for c, _, _ in stepped] == [c for c, _, _ in before], "captions changed: %r" % stepped)
    descriptions = [label.description for label in time_labels]
    check(all("lanned" in d for d in descriptions), "time labels do not say they are planned: %r" % descriptions)
    # Told without colour: in the window's title and in words in the menu
    # bar, which say how to get back.
    planned_title = "Planned: %s  %s" % (stepped[0][1], stepped[0][2])
    wait_for("the title %r" % planned_title, lambda: window_title(window_id) == planned_title, timeout=10)
    notice = wait_for("the words that say the times are planned", lambda: (lambda n: n if n and showing(n) else None)(
        find(main, "label", PLANNED_NOTICE)))

    # A notch of the wheel over the window: exactly 15 minutes more.
    x, y, w, h = extents(children(panels[3])[0])
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "4"], check=True)
    wheeled = wait_for("15 minutes more after a wheel notch", panels_differ_from(stepped), timeout=10)
    for (caption, _, was), (_, _, now) in zip(stepped, wheeled):
        check((to_minutes(now) - to_minutes(was)) % 1440 == 15, "%s: %r then %r" % (caption, was, now))
    planned_title = "Planned: %s  %s" % (wheeled[0][1], wheeled[0][2])
    wait_for("the title %r" % planned_title, lambda: window_title(window_id) == planned_title, timeout=10)
    desk.screenshot(planned_title, "main-planned.png")

    # Copy: the clipboard holds the panels as they show.
    desk.key("ctrl+c")
    expected = copied_lines(wheeled)
    got = wait_for("the copied times on the clipboard", lambda: (lambda t: t if t == expected else None)(
        clipboard_text()), timeout=10)
    check(got.count("\n") == 6, "copied: %r" % got)

    # Escape: the present again, at once.
    desk.key("Escape")
    back = wait_for("the present after Escape", panels_differ_from(wheeled), timeout=10)
    # The computer's clock, not a distance from the present read before
    # planning: a clock change may lie between the two.
    check(is_computer_clock(back[0][1], back[0][2]), "Escape: %r, before planning %r" % (back[0], present[0]))
    check(all(label.description == "" for label in time_labels), "still planned: %r"
          % [label.description for label in time_labels])
    wait_for("the title 'Zonaro' again", lambda: window_title(window_id) == "Zonaro", timeout=10)
    wait_for("the planned words to go", lambda: not showing(notice), timeout=10)
    return wheeled


def inside(build_dir):
    import pyatspi

    desk = Desktop(build_dir, os.environ["ZONARO_E2E_WORK"])
    try:
        trace("starting the window manager")
        desk.start_window_manager()
        trace("starting the accessibility bus")
        desk.start_accessibility_bus()
        trace("starting the program")
        desk.start_program()
        global PROGRAM_PID
        PROGRAM_PID = desk.program.pid

        def program_app():
            check(desk.program.poll() is None, "the program ended at start-up:\n" + open(desk.program_log).read())
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                try:
                    if app.get_process_id() == desk.program.pid:
                        return app
                except Exception:
                    pass
            return None

        app = wait_for("the program on the accessibility bus", program_app)
        trace("program on the accessibility bus")
        main = wait_for("the main window", lambda: window(app, "Zonaro"))

        trace("main window shown")
        # A first start: the six default places under the fixed local caption,
        # dates and 12-hour times that agree with each other.
        def settled_panels():
            # Two reads alike, so that no change of minute falls between panels.
            # An empty label takes its panel's caption as its accessible
            # name: until the first tick fills them, both read as the caption.
            first, second = read_panels(main), read_panels(main)
            complete = all(d and t and c not in (d, t) for c, d, t in second[1])
            return second if complete and first[1] == second[1] else None

        panels, shown = wait_for("dates and times in every panel", settled_panels)
        expected = [local_caption()] + DEFAULT_CAPTIONS[1:]
        check([caption for caption, _, _ in shown] == expected, "captions: %r" % shown)
        for caption, date, clock in shown:
            check(DATE_RE.match(date), "%s: date %r" % (caption, date))
            check(TIME12_RE.match(clock), "%s: 12-hour time %r" % (caption, clock))
        minutes = [to_minutes(clock) for _, _, clock in shown]
        # Every default place has a whole-hour offset: their minutes agree,
        # and the two in Chicago's zone show the same time. (Panel 0 is the
        # computer's clock, read from the zone's file; the places' records
        # come from the fit the build made, which the checks of the shipped
        # places hold against the tz database.)
        check(len({m % 60 for m in minutes[1:]}) == 1, "minutes differ: %r" % shown)
        check(minutes[1] == minutes[4], "Park Ridge and Dallas differ: %r" % shown)
        check(is_computer_clock(shown[0][1], shown[0][2]), "panel 0 is not the computer's clock: %r" % (shown[0],))
        check(unnamed_controls(main) == [], "controls without a name: %r" % unnamed_controls(main))
        ini = desk.ini_text()
        check("Loc1=USA|IL|Park Ridge" in ini and "Loc6=WORLD|United Kingdom|London" in ini,
              "defaults not written: " + ini)
        desk.screenshot("Zonaro", "main.png")

        trace("first start read")
        planned = plan_and_copy(desk, main, panels, shown)
        # The 24-hour option, and the choice stored.
        _, elapsed = switch_to_24_hours(desk, main, panels)
        check(re.search(r"^24Hour=Y$", desk.ini_text(), re.M), "24Hour=Y not stored: " + desk.ini_text())

        trace("24-hour times read")
        # The About box.
        desk.click(need(main, "menu item", "About"))
        about = wait_for("the About box", lambda: (lambda w: w if w and find(w, "push button", "OK") else None)(
            window(app, "About")))
        texts = [a.name for a in walk(about) if a.getRoleName() == "label"]
        check("Zonaro, version 2.1a" in texts, "About texts: %r" % texts)
        check("Freeware.  All suggestions welcome." in texts, "About texts: %r" % texts)
        check(unnamed_controls(about) == [], "About: controls without a name: %r" % unnamed_controls(about))
        desk.screenshot("About", "about.png")
        desk.click(need(about, "push button", "OK"))
        wait_for("the About box to close", lambda: window(app, "About") is None)

        trace("About box closed")
        # Setup for the last panel: a place from the world list.
        desk.click(children(panels[6])[2])
        setup = wait_for("the Setup dialog", lambda: (lambda w: w if w and find(w, "push button", "OK") else None)(
            window(app, "Setup")))
        check(unnamed_controls(setup) == [], "Setup: controls without a name: %r" % unnamed_controls(setup))
        trace("Setup dialog shown")
        desk.click(need(setup, "page tab", "Non-U.S. Locs"))

        world = wait_for("the world list", lambda: next(
            (a for a in walk(setup) if a.getRoleName() == "list" and showing(a) and a.childCount > 4), None))
        trace("world list filled")
        # The fourth line, found where a person sees it.
        x, y, w, _ = extents(world)
        first = world.queryComponent().getAccessibleAtPoint(x + w // 3, y + 4, pyatspi.DESKTOP_COORDS)
        row = extents(first)[3]
        choice = world.queryComponent().getAccessibleAtPoint(x + w // 3, y + 4 + 3 * row, pyatspi.DESKTOP_COORDS)
        check(choice is not None and choice.getRoleName() == "list item" and choice.name.strip(),
              "no named fourth line in the world list: %s" % describe(choice))
        region, city = choice.name.split("\t") if "\t" in choice.name else re.split(r"\s{2,}", choice.name, 1)
        trace("place found")
        desk.click(choice)
        desk.screenshot("Setup", "setup.png")
        trace("screenshot taken")
        desk.click(need(setup, "push button", "OK"))
        trace("OK clicked")
        wait_for("the Setup dialog to close", lambda: window(app, "Setup") is None)
        trace("dialog closed")
        caption = "%s - %s" % (city, region)
        wait_for("the new caption %r" % caption, lambda: read_panels(main)[1][6][0] == caption, timeout=10)
        key = "Loc6=WORLD|%s|%s" % (region, city)
        check(key in desk.ini_text().splitlines(), "%s not stored: %s" % (key, desk.ini_text()))
        check(unnamed_controls(main) == [], "controls without a name: %r" % unnamed_controls(main))

        trace("new place read")
        found = find_place_by_name(desk, app, main, panels)
        trace("place found by name")
        difference = name_a_panel(desk, app, main, panels)
        trace("panel named")
        # Closing the window, as the window manager's close does, ends the
        # program normally: once the main window is mapped and focused, the
        # close request goes straight to it (WM_DELETE_WINDOW).
        main_window = main_window_id(desk)
        subprocess.run(["xdotool", "windowactivate", str(main_window)], check=True)
        wait_for("the main window to have the focus", lambda: active_window() == main_window)
        trace("main window focused")
        send_delete_window(main_window)
        trace("close sent")
        try:
            # A sanitizer build checks for leaks on the way out.
            code = desk.program.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")
        check(code == 0, "exit code %d after the close" % code)
        noise = open(desk.program_log, errors="replace").read()
        check(noise == "", "the program wrote to the console:\n" + noise)
        print("desktop session: 7 panels read, planned to %s %s by Page Up and the wheel, copied and back "
              "with Escape, 24-hour times after %.1f s, About shown, panel 6 set to %r, panel 5 to %r by name, "
              "panel 2 named %r (%s), closed with exit code 0; screenshots in %s"
              % (planned[0][1], planned[0][2], elapsed, caption, found, NAME, difference, desk.screenshots))
        return 0
    except Failure as failure:
        print("desktop session: %s (step reached: %s)" % (failure, STEP), file=sys.stderr)
        print(desk.logs(), file=sys.stderr)
        return 1
    except Exception as error:
        print("desktop session: %s: %s (step reached: %s)" % (type(error).__name__, error, STEP), file=sys.stderr)
        print(desk.logs(), file=sys.stderr)
        raise
    finally:
        desk.stop()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    try:
        sys.exit(outside(sys.argv[1]))
    except Failure as failure:
        print("desktop session: " + str(failure), file=sys.stderr)
        sys.exit(1)
