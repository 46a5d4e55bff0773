#!/usr/bin/python3
"""The "Find a Meeting Time" window as a person (or a screen reader) meets it.

Runs the real program in a virtual X server (Xvfb, started by tools/xvfb.sh)
with a window manager and a D-Bus session, as desktop_session_test.py does
(and with its helpers), and reads everything through the accessibility tree:
Ctrl+M opens the planner, its grid is a table with a row per panel and a
column per hour of panel 0's day, Alt+Right moves it a day on, a click on an
hour the grid shows plans that moment in the main window, and Escape closes the planner
while the plan stays. A screenshot of the planner is saved to
BUILD/screenshots/meet.png.

    tools/xvfb.sh meet_session_test.py BUILD_DIR
"""
import datetime
import os
import re
import subprocess
import sys

# Its helpers, without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_session_test as ds  # noqa: E402

from desktop_session_test import (Failure, check, children, describe, extents, find, need, read_panels,  # noqa: E402
                                  trace, wait_for, walk, window)

TITLE = "Find a Meeting Time"
WEEKDAY_TIME_RE = re.compile(r"^(Sun|Mon|Tue|Wed|Thu|Fri|Sat) ((1[0-2]|[1-9]):[0-5][0-9] (AM|PM))$")


def day_of(date_text):
    day, month, year = date_text.split("-")
    return datetime.date(int(year), ds.MONTHS.index(month) + 1, int(day))


def grid_of(meet):
    table = need(meet, "table", "Hours of the day at each place")
    return table, table.queryTable()


def column_names(table):
    return [table.getColumnHeader(c).name if table.getColumnHeader(c) else "" for c in range(table.nColumns)]


def cell(table, row, column):
    return table.getAccessibleAt(row, column)


def inside(build_dir):
    import pyatspi

    desk = ds.Desktop(build_dir, os.environ["ZONARO_E2E_WORK"])
    try:
        trace("starting the window manager")
        desk.start_window_manager()
        trace("starting the accessibility bus")
        desk.start_accessibility_bus()
        trace("starting the program")
        desk.start_program()
        ds.PROGRAM_PID = desk.program.pid

        def program_app():
            check(desk.program.poll() is None, "the program ended at start-up:\n" + open(desk.program_log).read())
            for app in children(pyatspi.Registry.getDesktop(0)):
                try:
                    if app.get_process_id() == desk.program.pid:
                        return app
                except Exception:
                    pass
            return None

        app = wait_for("the program on the accessibility bus", program_app)
        main = wait_for("the main window", lambda: window(app, "Zonaro"))

        def settled_panels():
            first, second = read_panels(main), read_panels(main)
            complete = all(d and t and c not in (d, t) for c, d, t in second[1])
            return second if complete and first[1] == second[1] else None

        panels, shown = wait_for("dates and times in every panel", settled_panels)
        trace("main window read")

        # Ctrl+M in the main window opens the planner on panel 0's today.
        main_window = ds.main_window_id(desk)
        subprocess.run(["xdotool", "windowactivate", str(main_window)], check=True)
        wait_for("the main window to have the focus", lambda: ds.active_window() == main_window)
        desk.key("ctrl+m")
        meet = wait_for("the planner", lambda: (lambda w: w if w and find(w, "table") else None)(window(app, TITLE)))
        trace("planner shown")
        # The corner where the two headers meet is a part of Qt's table with
        # nothing to say, not a control.
        unnamed = [c for c in ds.unnamed_controls(meet) if not c.startswith("[panel ''] in [table ")]
        check(unnamed == [], "planner: controls without a name: %r" % unnamed)
        accessible, table = grid_of(meet)
        check(table.nRows == 7, "rows: %d" % table.nRows)
        hours = table.nColumns - 1
        check(23 <= hours <= 25, "hour columns: %d" % hours)
        rows = [table.getRowHeader(r).name for r in range(table.nRows)]
        check(rows == [caption for caption, _, _ in shown], "row headers %r, panels %r" % (rows, shown))
        best = meet.description
        check(re.match(r"^(Everyone at work: |No hour has everyone at work; most: |No hour has anyone at work\.$)",
                       best), "best hours: %r" % best)
        if best == "No hour has anyone at work.":
            # A day off everywhere (a Saturday for the default places): then
            # no cell may say otherwise.
            at_work = [(r, c) for r in range(table.nRows) for c in range(1, table.nColumns)
                       if "working hours" in cell(table, r, c).description]
            check(at_work == [], "no one at work, yet cells say so: %r" % at_work)
        check(accessible.description == best, "the grid says %r, the window %r" % (accessible.description, best))

        # The day field says panel 0's today, in the panels' words.
        today = day_of(shown[0][1])
        field = need(meet, "spin button", "Day:")
        day_text = lambda: field.queryText().getText(0, -1)
        check(day_text() == shown[0][1], "day field %r, panel 0 %r" % (day_text(), shown[0][1]))

        # The weekdays that the places' cells show where their dates are not
        # panel 0's: panel 0's own row has none.
        def weekdays():
            found = set()
            for row in range(table.nRows):
                for column in range(1, table.nColumns):
                    match = WEEKDAY_TIME_RE.match(cell(table, row, column).name)
                    if match:
                        check(row != 0, "panel 0's own cell names a weekday: %r" % match.group(0))
                        found.add(match.group(1))
            return found
        before = weekdays()

        # Alt+Right: the next day, and every weekday shown a day on.
        desk.key("alt+Right")
        tomorrow = today + datetime.timedelta(days=1)
        expected_date = "%d-%s-%d" % (tomorrow.day, ds.MONTHS[tomorrow.month - 1], tomorrow.year)
        wait_for("the next day in the day field", lambda: day_text() == expected_date, timeout=10)
        accessible, table = grid_of(meet)
        names = "Sun Mon Tue Wed Thu Fri Sat".split()
        after = weekdays()
        check(after == {names[(names.index(w) + 1) % 7] for w in before},
              "weekdays shown %r, the day before %r" % (sorted(after), sorted(before)))
        trace("next day shown")

        # A click on an hour plans that moment in the main window: the last
        # hour that the grid shows whole, as a person would pick one.
        tx, _, tw, _ = extents(accessible)
        visible = [c for c in range(1, table.nColumns)
                   if extents(cell(table, 0, c))[0] >= tx
                   and extents(cell(table, 0, c))[0] + extents(cell(table, 0, c))[2] <= tx + tw]
        check(visible, "no hour shown whole in the grid")
        column = visible[-1]
        hour = table.getColumnHeader(column).name.replace("\u2605 ", "")
        check(ds.TIME12_RE.match(hour), "column heading %r" % hour)
        target = cell(table, 0, column)
        desk.click(target)

        def planned():
            first, second = read_panels(main)[1], read_panels(main)[1]
            return second if first == second and second[0][1:] == (expected_date, hour) else None
        at = wait_for("the main window planned at %s on %s" % (hour, expected_date), planned, timeout=10)
        time_labels = [max(children(panel)[:2], key=lambda label: extents(label)[0]) for panel in panels]
        check(all("lanned" in label.description for label in time_labels),
              "time labels do not say they are planned: %r" % [label.description for label in time_labels])
        check(target.name == hour, "panel 0's cell: %s under %r" % (describe(target), hour))
        desk.screenshot(TITLE, "meet.png")
        trace("hour chosen")

        # Escape closes the planner; the main window keeps the plan.
        desk.key("Escape")
        wait_for("the planner to close", lambda: window(app, TITLE) is None, timeout=10)
        check(read_panels(main)[1][0][1:] == (expected_date, hour), "plan lost: %r" % (read_panels(main)[1],))
        trace("planner closed")

        subprocess.run(["xdotool", "windowactivate", str(main_window)], check=True)
        wait_for("the main window to have the focus", lambda: ds.active_window() == main_window)
        ds.send_delete_window(main_window)
        try:
            code = desk.program.wait(timeout=ds.WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")
        check(code == 0, "exit code %d after the close" % code)
        noise = open(desk.program_log, errors="replace").read()
        check(noise == "", "the program wrote to the console:\n" + noise)
        print("desktop session: planner opened with Ctrl+M (%d hours, %r), a day on with Alt+Right, "
              "%s %s planned by a click, closed with Escape; screenshot in %s"
              % (hours, best, at[0][1], at[0][2], desk.screenshots))
        return 0
    except Failure as failure:
        print("desktop session: %s (step reached: %s)" % (failure, ds.STEP), file=sys.stderr)
        print(desk.logs(), file=sys.stderr)
        return 1
    except Exception as error:
        print("desktop session: %s: %s (step reached: %s)" % (type(error).__name__, error, ds.STEP), file=sys.stderr)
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
    # The session runs this script again inside it.
    ds.__file__ = os.path.abspath(__file__)
    try:
        sys.exit(ds.outside(sys.argv[1]))
    except Failure as failure:
        print("desktop session: " + str(failure), file=sys.stderr)
        sys.exit(1)
