"""Starts the real program under Xvfb on its own session bus with the accessibility bus (AT-SPI) of
at-spi2-core, listens there as a screen reader does, works the program with real key presses and
checks what a screen reader would speak. Run as: screen_reader_test.py; ROLVANE_HOST comes from the
environment (set by CTest). Exits with 77 (a skip for CTest) when a tool or module is missing."""

import datetime
import os
import shutil
import subprocess
import sys
import time
import unittest

from host_test import SKIP_EXIT_CODE, HostTestCase

try:
    import dbus
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib
except ImportError as error:
    print(f"SKIPPED: the screen reader test needs python3-dbus and python3-gi ({error})")
    sys.exit(SKIP_EXIT_CODE)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT = 60
ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
# Bits of the first word of an AT-SPI state set.
STATE_FOCUSED = 1 << 12
STATE_SHOWING = 1 << 25


class SessionBus:
    """A private session bus; it starts at-spi2-core's bus launcher when the program asks for it."""

    def __init__(self, env):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"], env=env,
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.address = pipe.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Listener:
    """What a screen reader hears: the events of the accessibility bus, kept in order."""

    def __init__(self, session_address):
        session = dbus.bus.BusConnection(session_address)
        address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
        self.bus = dbus.bus.BusConnection(address, mainloop=DBusGMainLoop())
        self.events = []
        self.bus.add_signal_receiver(self._heard, dbus_interface="org.a11y.atspi.Event.Object",
                                     member_keyword="member", path_keyword="path", sender_keyword="sender")
        registry = self.bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", introspect=False)
        for event in ("Object:", "Focus:"):
            registry.RegisterEvent(event, dbus_interface="org.a11y.atspi.Registry", signature="s")

    def _heard(self, detail, detail1, _detail2, *_rest, member, path, sender):
        self.events.append((member, str(detail), int(detail1), str(sender), str(path)))

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.02)

    def get(self, sender, path, name):
        return str(self.bus.get_object(sender, path, introspect=False).Get(
            ACCESSIBLE, name, dbus_interface="org.freedesktop.DBus.Properties"))

    def call(self, sender, path, interface, method, *arguments):
        return getattr(self.bus.get_object(sender, path, introspect=False), method)(
            *arguments, dbus_interface=interface)

    def state(self, sender, path):
        return int(self.call(sender, path, ACCESSIBLE, "GetState")[0])

    def applications(self):
        return [str(name) for name, _ in self.call("org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren")]

    def find(self, sender, role, name):
        """The path of the first showing object with this role and name, or None."""
        pending = [ROOT]
        while pending:
            path = pending.pop(0)
            try:
                if path != ROOT and not self.state(sender, path) & STATE_SHOWING:
                    continue
                if self.call(sender, path, ACCESSIBLE, "GetRoleName") == role and \
                        self.get(sender, path, "Name") == name:
                    return path
                pending += [str(child) for _, child in self.call(sender, path, ACCESSIBLE, "GetChildren")]
            except dbus.exceptions.DBusException:
                continue  # gone while we looked
        return None

    def wait_for(self, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = what()
            if found:
                return found
            self.pump(0.2)
        raise AssertionError(f"not found within {timeout} s")

    def spoken_since(self, start):
        """The texts a screen reader speaks for the events from `start` on: a newly focused object's
        name and description, and a changed name or description of the focused object."""
        texts = []
        for member, detail, detail1, sender, path in self.events[start:]:
            try:
                if member == "StateChanged" and detail == "focused" and detail1 == 1:
                    texts.append(self.get(sender, path, "Name") + " " + self.get(sender, path, "Description"))
                elif member == "PropertyChange" and detail in ("accessible-name", "accessible-description") \
                        and self.state(sender, path) & STATE_FOCUSED:
                    texts.append(self.get(sender, path, "Name" if detail == "accessible-name" else "Description"))
            except dbus.exceptions.DBusException:
                continue
        return texts


class ScreenReader(HostTestCase):

    def setUp(self):
        super().setUp()
        env = {**os.environ, "DISPLAY": self.xvfb.display, "XDG_RUNTIME_DIR": str(self.home / "runtime"),
               "HOME": str(self.home)}
        self.session = SessionBus(env)
        self.addCleanup(self.session.close)
        self.listener = Listener(self.session.address)

    def start_program(self):
        context = self.running(os.environ["ROLVANE_HOST"], extra_env={
            "DBUS_SESSION_BUS_ADDRESS": self.session.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        process = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        window = self.wait_for_window(process)
        self.xvfb.tool("xdotool", "windowfocus", "--sync", str(window))
        program = self.listener.wait_for(lambda: next(
            (name for name in self.listener.applications()
             if self.listener.get(name, ROOT, "Name") == "rolvane"), None))
        return program

    def press(self, key):
        self.xvfb.tool("xdotool", "key", key)

    def test_a_year_change_on_the_plan_screen_is_heard(self):
        program = self.start_program()
        listener = self.listener
        plan = listener.wait_for(lambda: listener.find(program, "page tab", "交換計画"))
        listener.call(program, plan, "org.a11y.atspi.Action", "DoAction", 0)
        previous = listener.wait_for(lambda: listener.find(program, "push button", "前年"))
        listener.call(program, previous, "org.a11y.atspi.Component", "GrabFocus")
        listener.wait_for(lambda: listener.state(program, previous) & STATE_FOCUSED)
        listener.pump(0.5)

        start = len(listener.events)
        self.press("space")
        listener.pump(2)

        year = f"{datetime.date.today().year - 1}年"
        spoken = listener.spoken_since(start)
        self.assertTrue(any(year in text for text in spoken), f"heard {spoken}, not {year}")
        self.assertTrue(listener.state(program, previous) & STATE_FOCUSED, "the focus left 前年")


if __name__ == "__main__":
    missing = [tool for tool in ("Xvfb", "xdotool", "dbus-daemon") if not shutil.which(tool)]
    if not os.path.exists(BUS_LAUNCHER):
        missing.append(BUS_LAUNCHER)
    if missing:
        print(f"SKIPPED: the screen reader test needs {', '.join(missing)} (install them with scripts/install-deps.sh)")
        sys.exit(SKIP_EXIT_CODE)
    unittest.main(verbosity=2)
