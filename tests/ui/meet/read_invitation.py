#!/usr/bin/env python3
"""Reads a calendar file with python3-icalendar and prints what a calendar
program takes from it: the number of events, and the first one's start and
end (UTC, ISO 8601), summary, description, UID and stamp, one per line
(the description's line ends as \\n)."""
import sys

from icalendar import Calendar

with open(sys.argv[1], 'rb') as f:
    calendar = Calendar.from_ical(f.read())
events = [c for c in calendar.walk() if c.name == 'VEVENT']
print(len(events))
event = events[0]
print(calendar.get('VERSION'))
print(event.decoded('DTSTART').isoformat())
print(event.decoded('DTEND').isoformat())
print(str(event.get('SUMMARY')))
print(str(event.get('DESCRIPTION')).replace('\n', '\\n'))
print(str(event.get('UID')))
print(event.decoded('DTSTAMP').isoformat())
