#!/usr/bin/python3
"""Runs a screen benchmark as a screen-reader user has the program: Qt's accessibility bridge always
on, connected to at-spi2-core's accessibility bus on a private session bus, and a listener registered
with the registry for every object and focus event, so that the bridge sends all it would to a
screen reader.

    bench/screens_with_screen_reader.py BENCHMARK [BENCHMARK OPTIONS...]

Needs an X server (bench/run.sh starts one with xvfb-run).
"""
import os
import subprocess
import sys
import time

import dbus
import dbus.bus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


def private_session_bus():
    read_end, write_end = os.pipe()
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return daemon, pipe.readline().strip()


def listen(session_address):
    """Registers for every object and focus event; returns the count of events heard so far."""
    session = dbus.bus.BusConnection(session_address)
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address, mainloop=DBusGMainLoop())
    heard = [0]

    def count(*_arguments):
        heard[0] += 1

    bus.add_signal_receiver(count, dbus_interface="org.a11y.atspi.Event.Object")
    bus.add_signal_receiver(count, dbus_interface="org.a11y.atspi.Event.Focus")
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", introspect=False)
    for event in ("Object:", "Focus:"):
        registry.RegisterEvent(event, dbus_interface="org.a11y.atspi.Registry", signature="s")
    return bus, heard


def main():
    daemon, address = private_session_bus()
    try:
        _bus, heard = listen(address)
        environment = {**os.environ, "DBUS_SESSION_BUS_ADDRESS": address, "QT_QPA_PLATFORM": "xcb",
                       "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        benchmark = subprocess.Popen(sys.argv[1:], env=environment)
        context = GLib.MainContext.default()
        # The listener keeps taking the events in, as a screen reader does.
        while benchmark.poll() is None:
            if not context.iteration(False):
                time.sleep(0.002)
        print(f"accessibility events heard: {heard[0]}")
        return benchmark.returncode
    finally:
        daemon.terminate()
        daemon.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
