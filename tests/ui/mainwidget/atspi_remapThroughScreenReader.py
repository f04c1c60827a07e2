#!/usr/bin/env python3
"""A key remapped through the accessibility bus alone.

Starts a private session bus and accessibility bus, a private X server and the
program against an emulated KBD70, then does what a screen reader user does,
through AT-SPI only: opens the device page by its page tab, picks key A on the
on-screen keyboard, chooses "Remap key", presses B on the soft keyboard and
OK. The emulated keyboard's A then comes back from the program as B. Every
control shown on the pages walked must have a name; each one without is listed.

    atspi_remapThroughScreenReader.py BUILD_DIR

Exit code 77 (skipped) only when the buses or the X server cannot be started.
With ATSPI_DEBUG_STACK=1, a program that never shows on the bus has its
threads' stacks printed (gdb).
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WAIT = 120  # seconds for any one condition; generous for a loaded machine


def log(text):
    print(text, flush=True)


def wait_for(what, condition, timeout=WAIT):
    """Polls condition until it returns something true; fails the test after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)


# ---- outside the private session bus -------------------------------------------------------

def outer(build):
    missing = [t for t in ("dbus-run-session", "dbus-send", "Xvfb", "xprop") if not shutil.which(t)]
    if missing or not os.access(LAUNCHER, os.X_OK):
        log("skipped: cannot start the buses or the X server, missing: " + " ".join(missing + [LAUNCHER]))
        return SKIP
    import importlib.util
    if importlib.util.find_spec("pyatspi") is None:
        log("FAIL: python3-pyatspi is not installed (scripts/install-deps.sh installs it)")
        return 1
    with tempfile.TemporaryDirectory(prefix="zelvik-atspi.") as sandbox:
        marker = os.path.join(sandbox, "bus-started")
        rc = subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                              "--inner", build, sandbox])
        if rc != 0 and not os.path.exists(marker):
            log("skipped: dbus-run-session could not start a session bus (exit code %d)" % rc)
            return SKIP
        return rc


# ---- inside: buses, X server, program ---------------------------------------------------

class Sandbox:
    def __init__(self, build, root):
        self.build = build
        self.root = root
        self.processes = []
        for d in ("home", "run", "tmp"):
            os.makedirs(os.path.join(root, d), mode=0o700, exist_ok=True)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith("XDG_") and k not in ("WAYLAND_DISPLAY", "LD_PRELOAD", "DISPLAY")}
        self.env.update(HOME=os.path.join(root, "home"), XDG_RUNTIME_DIR=os.path.join(root, "run"),
                        TMPDIR=os.path.join(root, "tmp"), LC_ALL="C.UTF-8", LANGUAGE="")

    def start(self, argv, **kwargs):
        p = subprocess.Popen(argv, **kwargs)
        self.processes.append(p)
        return p

    def stop_all(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def start_accessibility_bus(self):
        """Starts the bus launcher; true once the bus's address is on the X root window."""
        self.start([LAUNCHER, "--launch-immediately"], env=self.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ask = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
               "org.a11y.Bus.GetAddress"]
        address = None
        deadline = time.monotonic() + 15
        while address is None and time.monotonic() < deadline:
            out = subprocess.run(ask, capture_output=True, text=True)
            if out.returncode == 0 and '"' in out.stdout:
                address = out.stdout.split('"')[1]
            else:
                time.sleep(0.1)
        if not address:
            return False
        # The launcher writes the property itself, but not always before the
        # program reads it: written here too, the program finds it at once.
        xprop = ["xprop", "-display", self.env["DISPLAY"], "-root"]
        subprocess.call(xprop + ["-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shown = subprocess.run(xprop + ["AT_SPI_BUS"], capture_output=True, text=True).stdout
        return address in shown

    def start_x_server(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1400x1000x24",
                    "-nocursor", "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 1)
            if ready:
                c = os.read(read_end, 1)
                if not c:
                    break
                number += c
        os.close(read_end)
        if not number.strip().isdigit():
            return False
        self.env["DISPLAY"] = ":" + number.strip().decode()
        return True

    def start_program(self):
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LD_PRELOAD=os.path.join(self.build, "lib", "libzelvik-hidemu.so"),
                   ZELVIK_HIDEMU_PLUG="KBD70")
        self.program_log = open(os.path.join(self.root, "program.log"), "w")
        return self.start([os.path.join(self.build, "bin", "zelvik")], env=env,
                          stdout=self.program_log, stderr=subprocess.STDOUT)

    def control(self, *words):
        out = subprocess.run([os.path.join(self.build, "bin", "zelvik-hidemu-ctl")] + list(words),
                             env=self.env, capture_output=True, text=True, timeout=30)
        if out.returncode != 0:
            raise AssertionError("zelvik-hidemu-ctl %s: %s" % (" ".join(words), out.stderr.strip()))
        return out.stdout


# ---- the accessibility tree ------------------------------------------------------------------

CONTROL_ROLES = None  # filled once pyatspi is imported


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node):
    """Every showing node below node, depth first."""
    for child in children(node):
        if child is not None and showing(child):
            yield child
            yield from walk(child)


def path_of(node):
    parts = []
    while node is not None:
        try:
            parts.append("%s \"%s\" #%d" % (node.getRoleName(), node.name, node.getIndexInParent()))
            node = node.parent
        except Exception:
            break
    return " / ".join(reversed(parts))


def find(root, role, name, what):
    """The showing node below root with that role and name."""
    def look():
        for n in walk(root):
            if n.getRole() == role and n.name == name:
                return n
        return None
    return wait_for(what, look)


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        raise AssertionError("%s has no press action, only %s" % (path_of(node), names))
    action.doAction(names.index("press"))


def unnamed_controls(root, where):
    found = []
    for n in walk(root):
        try:
            role = n.getRole()
            focusable = n.getState().contains(pyatspi.STATE_FOCUSABLE)
            if role in CONTROL_ROLES or (focusable and role not in (pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_FILLER,
                                                                    pyatspi.ROLE_PANEL, pyatspi.ROLE_FRAME)):
                if not n.name.strip():
                    found.append("%s: %s" % (where, path_of(n)))
        except Exception:
            continue
    return found


# ---- the test -----------------------------------------------------------------------------

def other_windows(app, main):
    """The program's showing windows other than the main one (dialogs, opened lists)."""
    return [w for w in children(app) if w is not None and showing(w) and w != main]


def settings_unnamed(app, window):
    """Opens the settings from the gear, and in it each drop-down list in turn and
    the About page; the unnamed controls found, and closes it with its close button."""
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Settings", "the settings button"))
    dialog = wait_for("the settings dialog",
                      lambda: next((w for w in other_windows(app, window)
                                    if any(n.name == "About" for n in walk(w))), None))
    found = unnamed_controls(dialog, "settings")
    choices = [n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    if len(choices) < 2:
        raise AssertionError("the settings show %d drop-down choices, not the language's and the theme's"
                             % len(choices))
    for choice in choices:
        # The opened list is the drop-down's child.
        def opened_list():
            return next((n for n in children(choice) if n is not None and showing(n)), None)
        press(choice)
        opened = wait_for("the list of %s opened" % path_of(choice), opened_list)
        found += unnamed_controls(choice, "settings, list of %s opened" % choice.name)
        if not opened.name.strip():
            found.append("settings: the opened list %s" % path_of(opened))
        press(choice)   # closes it again
    press(find(dialog, pyatspi.ROLE_PAGE_TAB, "About", "the About page tab"))
    found += unnamed_controls(dialog, "settings, About")
    press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Close", "the settings' close button"))
    wait_for("the settings closed", lambda: not other_windows(app, window))
    return found


def key_reports_after(box, usage):
    """The first 0x04 key report the program sends after key usage goes down."""
    box.control("clear")
    box.control("press", str(usage))

    def first():
        for line in box.control("dump").splitlines():
            fields = line.split()
            data = [int(b, 16) for b in fields[2:]] if len(fields) > 2 else []
            if len(data) > 13 and data[1] == 0x04:
                return data[6:14]
        return None
    try:
        return wait_for("the program's key report for usage %d" % usage, first)
    finally:
        box.control("release", str(usage))


def run(box):
    global pyatspi, CONTROL_ROLES
    import pyatspi
    CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                     pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_COMBO_BOX,
                     pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON}

    # The registry running before the program registers with it.
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)
    pyatspi.Registry.getDesktop(0).childCount
    program = box.start_program()

    def application():
        if program.poll() is not None:
            raise AssertionError("the program ended with exit code %d" % program.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == "zelvik" and app.childCount > 0:
                return app
        return None
    try:
        app = wait_for("the program on the accessibility bus", application)
    except AssertionError:
        names = [a.name for a in children(pyatspi.Registry.getDesktop(0)) if a is not None]
        if os.environ.get("ATSPI_DEBUG_STACK") and program.poll() is None:
            subprocess.call(["gdb", "-batch", "-ex", "thread apply all bt 25", "-p", str(program.pid)])
        raise AssertionError("the program never showed on the accessibility bus (applications there: %s)" % names)
    window = wait_for("the main window", lambda: next((w for w in children(app) if showing(w)), None))
    unnamed = unnamed_controls(window, "home")

    device_tab = find(window, pyatspi.ROLE_PAGE_TAB, "DEVICE", "the DEVICE page tab")
    press(device_tab)
    keyboard = find(window, pyatspi.ROLE_FILLER, "Keyboard", "the on-screen keyboard")
    key_a = find(keyboard, pyatspi.ROLE_PUSH_BUTTON, "A", "key A")
    unnamed += unnamed_controls(window, "device")

    press(key_a)
    remap = find(window, pyatspi.ROLE_PAGE_TAB, "Remap key", "the Remap key choice")
    press(remap)
    soft = find(window, pyatspi.ROLE_FILLER, "Soft keyboard", "the soft keyboard")
    press(find(soft, pyatspi.ROLE_PUSH_BUTTON, "B", "B on the soft keyboard"))
    unnamed += unnamed_controls(window, "remap")
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "OK", "the OK button"))
    # What a screen reader then reads on the key.
    find(keyboard, pyatspi.ROLE_PUSH_BUTTON, "A, remapped to B", "key A read as remapped to B")

    keys = key_reports_after(box, 4)
    if keys != [0, 0, 5, 0, 0, 0, 0, 0]:
        raise AssertionError("key A pressed on the keyboard came back as %s, not as B (usage 5)" % keys)
    log("key A comes back from the program as B")

    unnamed += settings_unnamed(app, window)

    for line in unnamed:
        log("unnamed control: " + line)
    if unnamed:
        raise AssertionError("%d controls without a name, listed above" % len(unnamed))


def inner(build, root):
    open(os.path.join(root, "bus-started"), "w").close()
    box = Sandbox(build, root)
    try:
        # The X server first: the bus launcher puts the bus's address on its
        # root window, where the program's toolkit reads it at once (asked on
        # the session bus instead, the answer comes too late for it to
        # register). -noreset keeps that property when the launcher's own
        # connection closes.
        if not box.start_x_server():
            log("skipped: Xvfb does not start")
            return SKIP
        if not box.start_accessibility_bus():
            log("skipped: the accessibility bus does not start")
            return SKIP
        try:
            run(box)
        except AssertionError as e:
            log("FAIL: %s" % e)
            program_log = os.path.join(root, "program.log")
            if os.path.exists(program_log):
                with open(program_log, errors="replace") as f:
                    log("the program's last output:\n" + "".join(f.readlines()[-20:]))
            return 1
        log("PASS")
        return 0
    finally:
        box.stop_all()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *a: sys.exit(1))
    if len(sys.argv) > 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(os.path.abspath(sys.argv[1])))
