#!/usr/bin/env python3
"""Reads the archive over AT-SPI, as a screen reader does, and drives it.

Started inside a private D-Bus session whose AT-SPI bus is up. Starts the
program given as its argument, then checks, one step at a time: the names and
roles at start and the focused object; the view after selecting Belisse; the
poem view of Zephrine; the weapon view of Arvenel with its radio names and a
checked slot; the focused object after Tab, with the focus event on the bus;
the exit question with its text and buttons. Exits non-zero at the first
difference, printing the tree as read.
"""

import os
import subprocess
import sys

import pyatspi

from atspi_client import check, dump, find_all, find_one, fresh, press, program_on_bus, pump, showing, states, \
    wait_until, walk

CAPTION = "《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）"
WINDOW_NAME = "《Vellmoor 五》 角色档案 By Orrinvale （qorvex）"  # the caption as it is said
EXIT_TEXT = "谢谢您的使用！  您确定要退出吗？"

EVENTS = []  # (type, source name, detail1)
ANNOUNCED = []  # the words of every announcement


def detail_panels(frame):
    """The groups directly in the window (the radio buttons' group is inside one)."""
    return [a for a in find_all(frame, pyatspi.ROLE_PANEL) + find_all(frame, pyatspi.ROLE_GROUPING)
            if a.parent == frame]


def on_event(event):
    EVENTS.append((event.type, event.source.name if event.source else "", event.detail1))


def on_announcement(event):
    ANNOUNCED.append(str(event.any_data))


def said(frame, words):
    """Whether the program said WORDS: in an announcement (Qt 6.8 and later)
    or as the words of the window's notification (older Qt)."""
    if words in ANNOUNCED:
        return True
    notices = find_all(frame, pyatspi.ROLE_NOTIFICATION)
    return bool(notices) and bool(find_all(notices[0], pyatspi.ROLE_LABEL, words))


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        run(proc)
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.wait()


def run(proc):
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                           "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_announcement, "object:announcement")
    app = program_on_bus(proc.pid)
    frame = wait_until("the main window", lambda: next(
        (a for a in find_all(app, pyatspi.ROLE_FRAME, WINDOW_NAME) if showing(a)), None))

    # --- At start ---------------------------------------------------------
    buttons = find_all(frame, pyatspi.ROLE_PUSH_BUTTON)
    names = sorted(b.name for b in buttons)
    expected = sorted(["Arvenel", "Nymbra", "Grimmard", "Liselle", "Salvek", "Mirel", "Tessaly", "Quenna",
                       "Roderan", "Halcombe", "Zephrine", "Belisse", "Ashvane", "Brennic", "Odrec",
                       "Fennick", "Carissel", "Morlane", "Vorcath", "Pellin", "Evrard", "Drusk",
                       "主题诗", "武器", "人物小传", "退出", "返回", "作者记"])
    check(names == expected, f"push buttons named {names}", frame)
    arvenel = find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Arvenel")
    check(arvenel.description == "主角，霜剑游侠", f"Arvenel's button described {arvenel.description!r}")
    check(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Nymbra").description == "配角，蛊影幽兰",
          "Nymbra's button description")
    radios = find_all(frame, pyatspi.ROLE_RADIO_BUTTON)
    check(len(radios) == 4 and not any(showing(r) for r in radios), "four radio buttons, none showing", frame)
    check(not find_all(frame, pyatspi.ROLE_CHECK_BOX), "no check boxes", frame)
    panel = detail_panels(frame)
    check(len(panel) == 1 and not showing(panel[0]), "the detail panel, a closed group", frame)
    images = find_all(frame, pyatspi.ROLE_IMAGE)
    on_screen = [i.name for i in images if showing(i)]
    check(on_screen == ["请点击左侧角色头像，此处将显示角色设计图"], f"pictures on screen at start: {on_screen}", frame)
    check(len(images) == 22 + 4 + 16 + 2, f"{len(images)} image objects", frame)
    wait_until("the focus on Arvenel's button",
               lambda: "focused" in states(fresh(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Arvenel"))))
    print("start:\n" + "\n".join(dump(frame).splitlines()[:12]))

    # --- Belisse ------------------------------------------------------------
    EVENTS.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Belisse"))
    portrait = find_one(frame, pyatspi.ROLE_IMAGE, "Belisse，流云仙子")
    check(showing(portrait), "Belisse's portrait is not showing", frame)
    on_screen = sorted(i.name for i in find_all(frame, pyatspi.ROLE_IMAGE) if showing(i))
    # The portrait hides the hint beneath it whole.
    check(on_screen == ["Belisse，流云仙子"], f"pictures on screen with Belisse: {on_screen}", frame)
    check(not showing(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Belisse")), "Belisse's button still showing")
    wait_until("the portrait's show event", lambda: ("object:state-changed:showing", "Belisse，流云仙子", 1) in EVENTS)
    # What the press did is said.
    wait_until("the selection said", lambda: said(frame, "Belisse，流云仙子"))

    # --- Zephrine's poem ----------------------------------------------------
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Zephrine"))
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "主题诗"))
    panel = detail_panels(frame)[0]
    check(showing(panel) and panel.name == "Zephrine 主题诗", f"panel {panel.name!r}", frame)
    poem = find_one(frame, pyatspi.ROLE_IMAGE, "Zephrine 主题诗")
    check(showing(poem), "the poem is not showing", frame)
    check(poem.description == "夜岚无声过重楼\n影随孤月冷如秋\n寒刃不问前尘事\n一点星灯照旧愁",
          f"the poem's verse: {poem.description!r}")
    print("poem view:\n" + "\n".join(l for l in dump(panel).splitlines() if "showing" in l))
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "返回"))

    # --- Arvenel's weapons ----------------------------------------------------
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Arvenel"))
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "武器"))
    panel = detail_panels(frame)[0]
    check(showing(panel) and panel.name == "Arvenel 武器", f"panel {panel.name!r}", frame)
    radios = find_all(frame, pyatspi.ROLE_RADIO_BUTTON)
    # One group of four, top to bottom: slots 1 to 4.
    weapons = ["凌霜剑", "逐月刀", "惊鸿弓", "玄铁重剑"]
    check([r.name for r in radios] == weapons, f"radio names {[r.name for r in radios]}", frame)
    check(all(showing(r) and "checked" not in states(r) for r in radios), "radios shown unchecked", frame)
    hint = find_one(frame, pyatspi.ROLE_IMAGE, "请在上方选择武器名称，此处将显示武器设计图")
    check(showing(hint), "the weapon hint is not showing", frame)
    press(find_one(frame, pyatspi.ROLE_RADIO_BUTTON, weapons[1]))
    radios = find_all(frame, pyatspi.ROLE_RADIO_BUTTON)
    check([("checked" in states(r)) for r in radios] == [False, True, False, False],
          f"checked slot: {[states(r) for r in radios]}", frame)
    picture = find_one(frame, pyatspi.ROLE_IMAGE, weapons[1])
    check(showing(picture) and not showing(hint), "the weapon picture replaces the hint", frame)
    print("weapon view:\n" + "\n".join(l for l in dump(panel).splitlines() if "showing" in l))

    # --- Tab ------------------------------------------------------------------
    EVENTS.clear()
    subprocess.run(["xdotool", "search", "--name", "^" + CAPTION + "$", "windowactivate", "--sync"],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pump(0.3)
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    focused = wait_until("a focused object after Tab", lambda: [
        a for a in find_all(frame) if "focused" in states(a)])
    # Arvenel's button hid itself when pressed, leaving no control focused;
    # Tab then goes to the first tab stop that can take the focus: Nymbra's
    # button, covered by the panel but reachable from the keyboard.
    check(len(focused) == 1 and focused[0].name == "Nymbra" and focused[0].getRole() == pyatspi.ROLE_PUSH_BUTTON,
          f"focused after Tab: {[(f.getRoleName(), f.name) for f in focused]}", frame)
    wait_until("the focus event", lambda: ("object:state-changed:focused", "Nymbra", 1) in EVENTS)

    # --- The exit question ----------------------------------------------------
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "退出"))
    dialog = wait_until("the exit question", lambda: next(
        (a for _, a in walk(fresh(app)) if a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
         and a.name == "退出确认" and showing(a)), None))
    labels = [a.name for a in find_all(dialog, pyatspi.ROLE_LABEL)]
    check(EXIT_TEXT in labels, f"the question's text: {labels}", dialog)
    yes = find_one(dialog, pyatspi.ROLE_PUSH_BUTTON, "是")
    no = find_one(dialog, pyatspi.ROLE_PUSH_BUTTON, "否")
    wait_until("the focus in the question", lambda: "focused" in states(fresh(yes)))
    print("exit question:\n" + dump(dialog))
    press(no)
    pump(0.5)
    check(proc.poll() is None, "the program ended on No")
    print("PASS")


if __name__ == "__main__":
    main()
