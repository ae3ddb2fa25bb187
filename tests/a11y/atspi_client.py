"""Reading and driving a program over AT-SPI, as a screen reader does.

Shared by the scripts that run inside a private D-Bus session whose AT-SPI
bus is up (tests/a11y/lib/accessibility_bus.bash sets that up): waiting on
the bus, walking the tree without the client library's cache, finding
objects by role and name, and pressing a control through its Action
interface.
"""

import sys
import time

import pyatspi
from gi.repository import GLib


def pump(seconds):
    """Lets the bus deliver what it has for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def fail(message, root=None):
    print("FAIL: " + message, file=sys.stderr)
    if root is not None:
        print(dump(root), file=sys.stderr)
    sys.exit(1)


def wait_until(what, test, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        pump(0.1)
    fail("timed out waiting for " + what)


def states(acc):
    s = acc.getState()
    names = []
    for state, word in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_FOCUSED, "focused"),
                        (pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSABLE, "focusable")):
        if s.contains(state):
            names.append(word)
    return names


def walk(acc, depth=0):
    yield depth, acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def dump(root):
    lines = []
    for depth, acc in walk(root):
        line = "  " * depth + f"[{acc.getRoleName()}] {acc.name!r}"
        if acc.description:
            line += f" ({acc.description!r})"
        line += " " + ",".join(states(acc))
        lines.append(line)
    return "\n".join(lines)


def fresh(root):
    """Forgets what the client library cached, so the next read asks the program."""
    root.clear_cache()
    return root


def find_all(root, role=None, name=None):
    return [acc for _, acc in walk(fresh(root))
            if (role is None or acc.getRole() == role) and (name is None or acc.name == name)]


def find_one(root, role, name):
    found = find_all(root, role, name)
    if len(found) != 1:
        fail(f"{len(found)} objects of role {role} named {name!r}", root)
    return found[0]


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "toggle", "Press", "Toggle"):
            action.doAction(i)
            pump(1.0)  # the click runs once the request is answered; a busy machine is slow
            return
    fail(f"{acc.name!r} has no press action")


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def check(condition, message, root=None):
    if not condition:
        fail(message, root)


def program_on_bus(pid):
    """The application object of process PID, once it is on the bus."""
    desktop = pyatspi.Registry.getDesktop(0)

    def the_app():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    return wait_until("the program on the AT-SPI bus", the_app)
