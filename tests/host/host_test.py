"""Starts the real rolvane host under Xvfb, as a user would, and checks its window, its exit codes and
its install layout. Run as: host_test.py <TestClass>; the paths come from the environment (set by CTest):
ROLVANE_HOST, ROLVANE_PROBE_MODULE, ROLVANE_MODULE_WITHOUT_ENTRY, ROLVANE_BUILD_DIR, CMAKE_COMMAND.
Exits with 77 (a skip for CTest) when Xvfb or the X tools are missing."""

import contextlib
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SKIP_EXIT_CODE = 77
WINDOW_TIMEOUT = 60
EXIT_TIMEOUT = 20
ICON_SIZES = (16, 32, 48, 64, 128, 256)
NO_DIALOG = {"ROLVANE_NO_ERROR_DIALOG": "1"}


class Xvfb:
    """A virtual X server on a display number it picks itself."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2200x1300x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.display = ":" + pipe.readline().strip()
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=10)

    def tool(self, *command):
        result = subprocess.run(command, env={**os.environ, "DISPLAY": self.display},
                                capture_output=True, text=True, timeout=30)
        return result.stdout

    def visible_windows(self, title):
        return [int(w) for w in self.tool("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split()]

    def geometry(self, window):
        info = self.tool("xwininfo", "-id", str(window))
        value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))

    def title(self, window):
        """The title the window manager shows: _NET_WM_NAME as the program set it."""
        match = re.search(r'= "(.*)"', self.tool("xprop", "-id", str(window), "_NET_WM_NAME"))
        return match.group(1) if match else None

    def has_icon(self, window):
        return "Icon (" in self.tool("xprop", "-id", str(window), "_NET_WM_ICON")

    def request_close(self, window):
        """What a window manager sends when the user closes a window: WM_DELETE_WINDOW."""
        send_delete_window(self.display, window)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_delete_window(display_name, window):
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    assert display, f"cannot open display {display_name}"
    event = _XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def stop(process):
    if process.poll() is None:
        process.kill()
    process.communicate()


class HostTestCase(unittest.TestCase):
    """Each test gets a virtual display and a temporary home with its own XDG folders."""

    def setUp(self):
        self.xvfb = Xvfb().__enter__()
        self.addCleanup(self.xvfb.__exit__)
        self.home = Path(tempfile.mkdtemp(prefix="rolvane-host-"))
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.data_home = self.home / "data"
        (self.home / "runtime").mkdir(mode=0o700)

    @contextlib.contextmanager
    def running(self, executable, arguments=(), extra_env=None):
        """The program started with the test's display and folders; killed at the end if still running."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "ROLVANE_"))}
        env.update({"DISPLAY": self.xvfb.display, "QT_QPA_PLATFORM": "xcb", "HOME": str(self.home),
                    "XDG_DATA_HOME": str(self.data_home), "XDG_CONFIG_HOME": str(self.home / "config"),
                    "XDG_CACHE_HOME": str(self.home / "cache"), "XDG_RUNTIME_DIR": str(self.home / "runtime")})
        env.update(extra_env or {})
        process = subprocess.Popen([str(executable), *arguments], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            yield process
        finally:
            stop(process)

    def wait_for_window(self, process, title="rolvane"):
        deadline = time.monotonic() + WINDOW_TIMEOUT
        while time.monotonic() < deadline:
            windows = self.xvfb.visible_windows(title)
            if windows:
                return windows[0]
            if process.poll() is not None:
                self.fail(f"exited with {process.returncode} before showing a window: {process.stderr.read()}")
            time.sleep(0.2)
        self.fail(f"no visible window titled {title!r} within {WINDOW_TIMEOUT} s")

    def close_and_wait(self, process, window):
        self.xvfb.request_close(window)
        try:
            process.communicate(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.fail(f"still running {EXIT_TIMEOUT} s after its window was closed")
        return process.returncode

    def assert_database_version_4(self):
        path = self.data_home / "rolvane" / "Rolvane" / "rolvane.db"
        self.assertTrue(path.is_file(), f"{path} was not created")
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as connection:
            self.assertEqual(connection.execute("PRAGMA user_version").fetchone()[0], 4)

    def host_copy(self, module=None):
        """The host executable alone in a folder, with `module` (a file) as its data/app.so if given."""
        folder = self.home / "program"
        folder.mkdir()
        shutil.copy2(os.environ["ROLVANE_HOST"], folder / "rolvane")
        if module is not None:
            (folder / "data").mkdir()
            shutil.copy2(module, folder / "data" / "app.so")
        return folder / "rolvane"


class Window(HostTestCase):
    """The real program module in the build tree."""

    def test_window_database_and_clean_exit(self):
        # Logical pixels: at a 1.5 scale factor the window covers 1.5 times the device pixels.
        cases = [({}, (10, 10, 1280, 720)), ({"QT_SCALE_FACTOR": "1.5"}, (15, 15, 1920, 1080))]
        for env, geometry in cases:
            with self.subTest(env=env):
                shutil.rmtree(self.data_home, ignore_errors=True)
                with self.running(os.environ["ROLVANE_HOST"], extra_env=env) as process:
                    window = self.wait_for_window(process)
                    self.assertEqual(self.xvfb.geometry(window), geometry)
                    self.assertEqual(self.xvfb.title(window), "rolvane")
                    self.assertTrue(self.xvfb.has_icon(window))
                    self.assert_database_version_4()
                    self.assertEqual(self.close_and_wait(process, window), 0)

    def test_start_up_prepares_the_file_services(self):
        """What a killed backup or restore left beside the database is gone once the window shows, and a
        file growing past the size limit is a failed write, not the end of the program (SIGXFSZ)."""
        folder = self.data_home / "rolvane" / "Rolvane"
        folder.mkdir(parents=True)
        leftovers = [folder / "rolvane.db.restore_check", folder / "rolvane.db.restore_check-journal",
                     folder / "Rolvane_backup_2024-05-15T13-45-30.db.partial"]
        kept = folder / "Rolvane_backup_2024-05-14T09-00-00.db"
        for path in leftovers + [kept]:
            path.write_bytes(b"x")
        with self.running(os.environ["ROLVANE_HOST"]) as process:
            window = self.wait_for_window(process)
            ignored = int(re.search(r"^SigIgn:\s*([0-9a-f]+)$", Path(f"/proc/{process.pid}/status").read_text(),
                                    re.MULTILINE).group(1), 16)
            self.assertTrue(ignored & (1 << (signal.SIGXFSZ - 1)), "SIGXFSZ is not ignored")
            self.assertEqual([path.name for path in leftovers if path.exists()], [])
            self.assertTrue(kept.exists())
            self.assertEqual(self.close_and_wait(process, window), 0)


class ProbeModule(HostTestCase):
    """A stand-in module that reports what the host gave it and when it was first painted."""

    def test_arguments_and_first_frame(self):
        host = self.host_copy(os.environ["ROLVANE_PROBE_MODULE"])
        arguments = ["--first", "二番目 の 引数", "", "Zürich", "last"]
        with self.running(host, arguments, {"ROLVANE_PROBE_DIR": str(self.home)}) as process:
            window = self.wait_for_window(process)
            self.assertEqual(self.close_and_wait(process, window), 0)

        received = (self.home / "arguments").read_bytes().split(b"\0")[:-1]
        self.assertEqual(received, [argument.encode("utf-8") for argument in arguments])
        self.assertEqual((self.home / "first_paint").read_text(), "window hidden")


class Failures(HostTestCase):
    """A module that cannot be loaded or does not start ends the process quickly with code 1."""

    def run_to_exit(self, host, extra_env):
        started = time.monotonic()
        with self.running(host, extra_env=extra_env) as process:
            try:
                _, stderr = process.communicate(timeout=EXIT_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.fail(f"still running after {EXIT_TIMEOUT} s")
        return process.returncode, stderr.decode("utf-8"), time.monotonic() - started

    def test_module_that_does_not_start(self):
        not_a_library = self.home / "not_a_library"
        not_a_library.write_text("not a shared object\n")
        not_a_folder = self.home / "not_a_folder"
        not_a_folder.write_text("")
        probe_failure = {"ROLVANE_PROBE_FAILURE": "データベースを開けません", "ROLVANE_PROBE_DIR": str(self.home)}
        real_program = lambda: os.environ["ROLVANE_HOST"]
        # (case, the program to start, environment, expected reason)
        cases = [
            ("no data folder", self.host_copy, {}, "app.so"),
            ("not a library", lambda: self.host_copy(not_a_library), {}, "app.so"),
            ("no entry", lambda: self.host_copy(os.environ["ROLVANE_MODULE_WITHOUT_ENTRY"]), {}, "rolvane_main"),
            ("entry fails", lambda: self.host_copy(os.environ["ROLVANE_PROBE_MODULE"]), probe_failure,
             "データベースを開けません"),
            ("database folder cannot be made", real_program, {"XDG_DATA_HOME": str(not_a_folder)},
             str(not_a_folder)),
        ]
        for name, program, env, reason in cases:
            with self.subTest(name):
                shutil.rmtree(self.home / "program", ignore_errors=True)
                code, stderr, seconds = self.run_to_exit(program(), {**NO_DIALOG, **env})
                self.assertEqual(code, 1)
                self.assertIn("Failed to create view controller.", stderr)
                self.assertIn(reason, stderr)
                self.assertLess(seconds, 10)

    def test_message_box_until_dismissed(self):
        with self.running(self.host_copy()) as process:
            box = self.wait_for_window(process)
            self.assertLess(self.xvfb.geometry(box)[2], 1280)
            self.assertIsNone(process.poll())
            self.assertEqual(self.close_and_wait(process, box), 1)


class Installed(HostTestCase):
    """`cmake --install` into a temporary prefix, then the installed program started through bin/."""

    def test_layout_and_start(self):
        prefix = self.home / "prefix"
        subprocess.run([os.environ["CMAKE_COMMAND"], "--install", os.environ["ROLVANE_BUILD_DIR"],
                        "--prefix", str(prefix)], check=True, capture_output=True, timeout=300)
        expected = ["bin/rolvane", "lib/rolvane/rolvane", "lib/rolvane/data/app.so",
                    "share/applications/rolvane.desktop", "share/icons/hicolor/scalable/apps/rolvane.svg"]
        expected += [f"share/icons/hicolor/{size}x{size}/apps/rolvane.png" for size in ICON_SIZES]
        for path in expected:
            self.assertTrue((prefix / path).is_file(), path)
        self.assertTrue((prefix / "bin" / "rolvane").is_symlink())
        if shutil.which("desktop-file-validate"):
            subprocess.run(["desktop-file-validate", str(prefix / "share/applications/rolvane.desktop")],
                           check=True)

        with self.running(prefix / "bin" / "rolvane") as process:
            window = self.wait_for_window(process)
            self.assert_database_version_4()
            self.assertEqual(self.close_and_wait(process, window), 0)


if __name__ == "__main__":
    missing = [tool for tool in ("Xvfb", "xdotool", "xwininfo", "xprop") if not shutil.which(tool)]
    if missing:
        print(f"SKIPPED: the host tests need {', '.join(missing)} (install them with scripts/install-deps.sh)")
        sys.exit(SKIP_EXIT_CODE)
    unittest.main(verbosity=2)
