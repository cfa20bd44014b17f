#!/usr/bin/python3
"""Runs a screen benchmark as a screen-reader user has the program: Qt's accessibility bridge always
on, connected to at-spi2-core's accessibility bus on a private session bus, and a listener registered
with the registry for every object and focus event, so that the bridge sends all it would to a
screen reader. The bus and the listener are the screen-reader test's.

    bench/screens_with_screen_reader.py BENCHMARK [BENCHMARK OPTIONS...]

Needs an X server (bench/run.sh starts one with xvfb-run).
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "host"))
from screen_reader_test import Listener, SessionBus  # noqa: E402


def main():
    session = SessionBus(os.environ)
    try:
        listener = Listener(session.address)
        environment = {**os.environ, "DBUS_SESSION_BUS_ADDRESS": session.address, "QT_QPA_PLATFORM": "xcb",
                       "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        benchmark = subprocess.Popen(sys.argv[1:], env=environment)
        # The listener keeps taking the events in, as a screen reader does.
        while benchmark.poll() is None:
            listener.pump(0.1)
        print(f"accessibility object events heard: {len(listener.events)}")
        return benchmark.returncode
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
