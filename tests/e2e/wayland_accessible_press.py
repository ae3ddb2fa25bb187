#!/usr/bin/env python3
"""Drives the archive on a Wayland compositor through the accessibility bus.

    wayland_accessible_press.py PROGRAM OUT-DIR [weston|grim [THEN]]

Started inside a private D-Bus session whose AT-SPI bus is up, with
WAYLAND_DISPLAY naming a compositor whose output can be read back: by
weston-screenshooter (weston, the default) or by grim (a compositor with the
screencopy protocol, such as sway). There is no pointer to click with: every
action is a press through AT-SPI's Action interface. Leaves in OUT-DIR the
output as screenshots once the screen has settled: empty.png before the
program starts, start.png at start, belisse.png after pressing Belisse's
button, about.png with the about box open, and, given THEN, a shell command
run once the box has closed (a change of the output's scale, say),
then.png after it; the program's errors and its Wayland requests go to
OUT-DIR/app.err. Checks on the bus that Belisse's
portrait shows and the about box opens; the pictures themselves are
checked by the caller.
"""

import os
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from atspi_client import check, find_all, find_one, fresh, press, program_on_bus, pump, showing, walk, \
    wait_until  # noqa: E402

WINDOW_NAME = "《Vellmoor 五》 角色档案 By Orrinvale （qorvex）"  # the caption as it is said
ABOUT_CAPTION = "作者记"


SHOOTER = ["weston-screenshooter"]


def screenshot(into):
    """The whole output as the compositor's screenshot tool writes it, as PNG bytes."""
    with tempfile.TemporaryDirectory(dir=into) as scratch:
        subprocess.run(SHOOTER, cwd=scratch, check=True, timeout=30, stdout=subprocess.DEVNULL)
        shots = os.listdir(scratch)
        check(len(shots) == 1, f"weston-screenshooter wrote {shots}")
        with open(os.path.join(scratch, shots[0]), "rb") as f:
            return f.read()


def settled_shot(out_dir, name):
    """Saves OUT-DIR/NAME once two shots in a row agree (the repaint has landed)."""
    previous = screenshot(out_dir)
    for _ in range(25):
        pump(0.2)
        current = screenshot(out_dir)
        if current == previous:
            with open(os.path.join(out_dir, name), "wb") as f:
                f.write(current)
            return
        previous = current
    check(False, f"the screen kept changing before {name}")


def main():
    global SHOOTER
    program, out_dir = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 3 and sys.argv[3] == "grim":
        SHOOTER = ["grim", "screen.png"]
    then = sys.argv[4] if len(sys.argv) > 4 else None
    settled_shot(out_dir, "empty.png")
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               WAYLAND_DEBUG="client")
    # Qt draws its own title bar on a compositor without server-side
    # decorations; without it the window's surface is the window alone.
    env["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1"
    with open(os.path.join(out_dir, "app.err"), "wb") as errors:
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        try:
            run(proc, out_dir, then)
        finally:
            if proc.poll() is None:
                proc.kill()
            proc.wait()


def run(proc, out_dir, then):
    app = program_on_bus(proc.pid)
    frame = wait_until("the main window", lambda: next(
        (a for a in find_all(app, pyatspi.ROLE_FRAME, WINDOW_NAME) if showing(a)), None))
    settled_shot(out_dir, "start.png")

    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Belisse"))
    wait_until("Belisse's portrait showing",
               lambda: showing(find_one(frame, pyatspi.ROLE_IMAGE, "Belisse，流云仙子")))
    settled_shot(out_dir, "belisse.png")

    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, ABOUT_CAPTION))
    box = wait_until("the about box", lambda: next(
        (a for _, a in walk(fresh(app)) if a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
         and a.name == ABOUT_CAPTION and showing(a)), None))
    settled_shot(out_dir, "about.png")
    buttons = find_all(box, pyatspi.ROLE_PUSH_BUTTON)
    check(len(buttons) == 1, f"the about box has buttons {[b.name for b in buttons]}")
    press(buttons[0])
    check(proc.poll() is None, "the program ended after the about box")
    print("driven through AT-SPI: Belisse selected, the about box opened and closed")
    if then:
        wait_until("the about box closed", lambda: not any(
            a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and showing(a) for _, a in walk(fresh(app))))
        subprocess.run(then, shell=True, check=True, timeout=30)
        settled_shot(out_dir, "then.png")
        check(proc.poll() is None, "the program ended after: " + then)


if __name__ == "__main__":
    main()
