#!/usr/bin/python3
"""A StatusNotifierWatcher of its own on the session bus, as a desktop's
panel runs one: items register with it, a host is said to be there, and it
lists the items that are registered until their owners leave the bus.

    status_notifier_watcher.py

Prints "ready" once it owns org.kde.StatusNotifierWatcher, and a line
"registered SERVICE PATH" for every item. Ends on SIGTERM.
"""
import signal
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.kde.StatusNotifierWatcher"
PATH = "/StatusNotifierWatcher"
INTERFACE = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""

items = []  # "SERVICE/PATH", in the order they came
watches = {}


def emit(connection, signal_name, value):
    connection.emit_signal(None, PATH, NAME, signal_name,
                           GLib.Variant("(s)", (value,)) if value is not None else None)


def item_gone(connection, owner):
    for item in [i for i in items if i.split("/", 1)[0] == owner]:
        items.remove(item)
        emit(connection, "StatusNotifierItemUnregistered", item)
    Gio.bus_unwatch_name(watches.pop(owner))


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        (service,) = parameters.unpack()
        # An item names its bus name or, as some do, only its object path.
        if service.startswith("/"):
            owner, item_path = sender, service
        else:
            owner, item_path = service, "/StatusNotifierItem"
        item = owner + item_path
        if item not in items:
            items.append(item)
            print("registered %s %s" % (owner, item_path), flush=True)
            emit(connection, "StatusNotifierItemRegistered", item)
        if owner not in watches:
            watches[owner] = Gio.bus_watch_name_on_connection(
                connection, owner, Gio.BusNameWatcherFlags.NONE, None,
                lambda c, name: item_gone(c, name))
        invocation.return_value(None)
    elif method == "RegisterStatusNotifierHost":
        invocation.return_value(None)
    else:
        invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)


def on_get(connection, sender, path, interface, name):
    if name == "RegisteredStatusNotifierItems":
        return GLib.Variant("as", items)
    if name == "IsStatusNotifierHostRegistered":
        return GLib.Variant("b", True)
    if name == "ProtocolVersion":
        return GLib.Variant("i", 0)
    return None


def main():
    loop = GLib.MainLoop()
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)

    def on_bus(connection, name):
        connection.register_object(PATH, node.interfaces[0], on_call, on_get, None)

    def on_name(connection, name):
        print("ready", flush=True)

    def on_lost(connection, name):
        print("status_notifier_watcher: could not own " + NAME, file=sys.stderr, flush=True)
        loop.quit()

    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name, on_lost)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
