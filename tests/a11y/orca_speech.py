#!/usr/bin/env python3
"""What the screen reader Orca says while the archive is worked with keys and mouse.

Started inside a private D-Bus session whose AT-SPI bus is up, on a private
virtual display (orca_speech.sh sets all of that up). Starts Orca with its
debug output on a pseudo-terminal, then the program, then plays the steps of
STEPS one by one: each does something (keys through xdotool, so they pass
Orca's key listener as a user's keys do; mouse clicks at the place AT-SPI
gives for a control) and then waits for Orca to say the expected phrases and
to fall silent. Orca's whole speech is printed per step, also when the step
passes, and written to --transcript FILE when given.

Rows marked CURRENT hold what the program does today; FIX rows, what it
does once Return works again after a message box; NEW rows, what it is to
say once it announces its changes of view. --current-only runs all rows but
checks only the CURRENT ones.

Exit status: 0 when every checked step passed, 1 otherwise, 77 when Orca or
the program cannot be brought up on the bus at all.
"""

import argparse
import codecs
import json
import os
import pty
import re
import shlex
import shutil
import subprocess
import sys
import threading
import time
import tty

import pyatspi

CAPTION = "《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）"
WINDOW_NAME = "《Vellmoor 五》 角色档案 By Orrinvale （qorvex）"  # the caption as it is said
EXIT_CAPTION = "退出确认"
EXIT_TEXT = "谢谢您的使用！  您确定要退出吗？"
WEAPON_NOTICE_CAPTION = "抱歉，武器设定图查找不到"
WEAPON_NOTICE_TEXT = "请点击主角头像，官方发布的武器设定图仅限四位主角"
WEAPON_HINT = "请在上方选择武器名称，此处将显示武器设计图"
BOX_TEXTS = [EXIT_TEXT, WEAPON_NOTICE_TEXT]
# What is said when the return button has closed the panel: the view, closed.
POEM_CLOSED = "Belisse 主题诗 已关闭"
WEAPONS_CLOSED = "Belisse 武器 已关闭"

# What each row shows: CURRENT, what the program does today; FIX, what it
# does once Return works again after a message box (today, while Orca listens
# to keys, the Return after the one that opened or closed a box is lost);
# NEW, what it says once it announces its changes of view.
CURRENT, FIX, NEW = "current", "FIX", "NEW"

# The steps, played in order; each starts where the one before left off.
# action: "launch" | "key KEY..." (xdotool key names; KEY*N repeats) |
#         "click NAME" (the showing button or radio button of that accessible name)
# expect: phrases that must all be in what Orca says after the action
#         (whitespace is compared loosely); "@running" checks that the program
#         still runs once Orca is silent, "@exit CODE" that it ended with CODE.
STEPS = [
    # -- start: the window and the button with the focus
    ("start: the window and its focused button", "launch", [WINDOW_NAME, "Arvenel"], CURRENT),
    # -- nothing selected: the weapon notice by Return, closed by Return, again by Return
    ("Shift+Tab: the about button, named without its layout spaces", "key shift+Tab", ["作者记"], NEW),
    ("Shift+Tab: the focus on 武器", "key shift+Tab", ["武器"], CURRENT),
    ("Return on 武器: the weapon notice opens", "key Return", [WEAPON_NOTICE_CAPTION, WEAPON_NOTICE_TEXT], CURRENT),
    ("Return: the notice closes, the focus back on 武器", "key Return", [WINDOW_NAME, "武器"], FIX),
    ("Return on 武器 again: the notice opens again", "key Return", [WEAPON_NOTICE_CAPTION, WEAPON_NOTICE_TEXT], FIX),
    # Today the lost Return is the one that should close the box or the one
    # that should open it again, depending on timing; Escape closes whichever
    # box is still open, so the steps below start from the main window.
    ("Escape: the notice closes (if one is open)", "key Escape", [], CURRENT),
    # -- a selection by key and one by mouse
    ("Tab twice: the focus on Arvenel", "key Tab*2", ["Arvenel"], CURRENT),
    ("Return on Arvenel: Arvenel selected", "key Return", ["Arvenel，霜剑游侠"], NEW),
    ("click on Belisse: Belisse selected", "click Belisse", ["Belisse，流云仙子"], NEW),
    # -- the poem view by key, closed by key; the weapon view by mouse
    ("Shift+Tab five times: the focus on 主题诗", "key shift+Tab*5", ["主题诗"], CURRENT),
    ("Space on 主题诗: Belisse's poem opens", "key space", ["Belisse 主题诗", "流云轻扇月华明", "愿借春风渡众生"], NEW),
    ("Shift+Tab three times: the focus on 返回", "key shift+Tab*3", ["Belisse 主题诗", "返回"], CURRENT),
    ("Return on 返回: the panel closes", "key Return", [POEM_CLOSED], NEW),
    ("click on 武器: Belisse's weapons open", "click 武器", ["Belisse 武器", WEAPON_HINT], NEW),
    # -- a weapon slot by key and one by mouse; the panel closed by mouse
    ("Shift+Tab three times, Down: the focus on a slot", "key shift+Tab*3 Down", ["Belisse 武器", "返回"], CURRENT),
    # The radio buttons are one group, top to bottom (tab order runs bottom up).
    ("Down: the next slot in tab order (slot 3), with its place in the group", "key Down", ["月华杖", "3 of 4"],
     NEW),
    ("Space: the slot chosen, its sheet's words said", "key space", ["兵器图谱", "细部"], NEW),
    ("click on 青鸾笛: slot 2 chosen", "click 青鸾笛", ["青鸾笛", "2 of 4", "兵器图谱 其二", "笛长 二尺", "笛孔", "青鸾坠"],
     NEW),
    ("click on 返回: the panel closes", "click 返回", [WEAPONS_CLOSED], NEW),
    # -- the exit question: No keeps the program, Return asks again, Yes ends it
    ("Shift+Tab three times: the focus on 退出", "key shift+Tab*3", ["退出"], CURRENT),
    # By key: after a click Orca may take the new box for the window it already
    # knows (when it handles the click after the box is up) and read only the button.
    ("Space on 退出: the exit question", "key space", [EXIT_CAPTION, EXIT_TEXT, "是"], CURRENT),
    ("Tab: the focus on 否", "key Tab", ["否"], CURRENT),
    ("Return on 否: the program goes on, the focus back on 退出", "key Return", [WINDOW_NAME, "退出", "@running"],
     CURRENT),
    ("Return on 退出: the exit question again", "key Return", [EXIT_CAPTION, EXIT_TEXT, "是"], FIX),
    ("Escape: the question closes (if it opened) as 否 does", "key Escape", ["@running"], CURRENT),
    ("Space on 退出: the exit question again", "key space", [EXIT_CAPTION, EXIT_TEXT, "是"], CURRENT),
    ("Return on 是: the program ends with 0", "key Return", ["@exit 0"], CURRENT),
]

WAIT = float(os.environ.get("ORCA_SPEECH_WAIT", "20"))  # longest wait for an expected phrase
QUIET = 1.5  # Orca counts as silent after this long without speech
SETTLE_MAX = 8.0  # longest wait for that silence once the phrases are in

TIMESTAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
# "SPEECH OUTPUT: 'text'" then an optional voice name and the voice's settings.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(\{.*\})?\s*$", re.S)
# The same once the voice's settings, always written last, are in.
SPOKEN_WHOLE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*\{.*\}\s*$", re.S)


class OrcaLog:
    """Orca's debug output, read from a pseudo-terminal as Orca writes it.

    Orca writes its debug file through Python's buffered files, which flush
    line by line only on a terminal; the pseudo-terminal makes each line
    arrive as soon as it is written, so the test can wait for speech.
    """

    def __init__(self, raw_path):
        self.lock = threading.Lock()
        self.done = []  # complete records (text after the timestamp)
        self.open = None  # the record still being written
        self.spoken = []  # what Orca said, from the complete records
        self.last_speech = time.monotonic()
        self.raw = open(raw_path, "w", encoding="utf-8", errors="replace")
        try:
            self.master, self.slave = pty.openpty()
        except OSError as error:  # a tree or container without pseudo-terminals
            skip(f"no pseudo-terminal for Orca's debug output ({error})")
        tty.setraw(self.slave)  # no \r\n translation
        self.partial = ""

    def start_reader(self):
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # Orca has ended and closed the terminal
                break
            if not chunk:
                break
            text = decoder.decode(chunk)
            self.raw.write(text)
            self.raw.flush()
            self._feed(text)

    def _feed(self, text):
        with self.lock:
            self.partial += text
            *lines, self.partial = self.partial.split("\n")
            for line in lines:
                if TIMESTAMP.match(line):
                    self._close_record()
                    self.open = line[TIMESTAMP.match(line).end():]
                elif self.open is not None:
                    self.open += "\n" + line
            # A finished speech record is counted as soon as its last line is
            # in, without waiting for the next record to start.
            if self.open is not None and not self.partial and SPOKEN_WHOLE.match(self.open):
                self._close_record()

    def _close_record(self):
        if self.open is None:
            return
        self.done.append(self.open)
        m = SPOKEN.match(self.open)
        if m:
            self.spoken.append(m.group(1))
            self.last_speech = time.monotonic()
        self.open = None

    def count(self):
        with self.lock:
            return len(self.spoken)

    def since(self, mark):
        with self.lock:
            return list(self.spoken[mark:])

    def seen(self, needle):
        with self.lock:
            return any(needle in r for r in self.done) or (self.open is not None and needle in self.open)

    def quiet_for(self):
        with self.lock:
            return time.monotonic() - self.last_speech


def loose(text):
    return re.sub(r"\s+", " ", text).strip()


class Run:
    def __init__(self, program, tmp):
        self.program = program
        self.tmp = tmp
        self.proc = None
        self.exit_code = None
        self.log = OrcaLog(os.path.join(tmp, "orca-debug.log"))
        self.orca = None

    # -- the reader and the program ------------------------------------------
    def start_orca(self):
        home = os.environ["HOME"]
        prefs = os.path.join(home, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # Orca's defaults, but for the place of an item in its group ("2 of
        # 4"), which Orca says only when asked to.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": {"enablePositionSpeaking": True},
                       "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                                "keybindings": {}, "enablePositionSpeaking": True}},
                       "pronunciations": {}, "keybindings": {}}, f)
        # Orca names its process "orca", refuses to start while another
        # process of that name runs for the user, and "orca --replace" kills
        # every such process. Started by the interpreter, with a stand-in for
        # the module it renames itself with, this one keeps the interpreter's
        # name: it starts next to the user's own Orca and is not stopped by it.
        shim = os.path.join(self.tmp, "orca-shim")
        os.makedirs(shim, exist_ok=True)
        with open(os.path.join(shim, "setproctitle.py"), "w") as f:
            f.write("def setproctitle(title):\n    pass\n")
        env = dict(os.environ, PYTHONPATH=shim)
        with open(os.path.join(self.tmp, "orca.err"), "w") as err:
            self.orca = subprocess.Popen(
                [sys.executable, shutil.which("orca"), "--user-prefs", prefs, "--disable", "braille",
                 "--debug-file", "/dev/stdout"],
                stdin=subprocess.DEVNULL, stdout=self.log.slave, stderr=err, env=env, start_new_session=True)
        os.close(self.log.slave)
        self.log.start_reader()
        end = time.monotonic() + 60
        # Orca 43 says it starts its registry, Orca 48 its event loop.
        while not (self.log.seen("ORCA: Starting ATSPI registry.") or
                   self.log.seen("ORCA: Starting Atspi main event loop")):
            if self.orca.poll() is not None:
                skip(f"Orca ended at start with {self.orca.returncode}; see {self.tmp}/orca.err:\n"
                     + open(os.path.join(self.tmp, "orca.err")).read()[-2000:])
            if time.monotonic() > end:
                skip("Orca did not come up within 60 s")
            time.sleep(0.1)

    def launch(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.proc = subprocess.Popen([self.program], env=env, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(self.tmp, "app.err"), "w"))
        if not wait_until(lambda: self.frame() is not None, 30):
            skip("the program's window did not appear on the AT-SPI bus")

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and a.get_process_id() == self.proc.pid:
                    return a
            except Exception:
                pass
        return None

    def frame(self):
        a = self.app()
        if a is None:
            return None
        a.clear_cache()
        for i in range(a.childCount):
            w = a.getChildAtIndex(i)
            if w is not None and w.name in (CAPTION, WINDOW_NAME) and showing(w):
                return w
        return None

    def find_showing(self, name):
        a = self.app()
        if a is None:
            return None
        a.clear_cache()
        for acc in walk(a):
            if (acc.name == name and showing(acc)
                    and acc.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON)):
                return acc
        return None

    # -- actions ------------------------------------------------------------------
    def act(self, action):
        verb, *args = shlex.split(action)
        if verb == "launch":
            self.launch()
        elif verb == "key":
            keys = []
            for k in args:
                name, _, times = k.partition("*")
                keys += [name] * int(times or 1)
            # A pause between keys lets Orca and the program take each in turn.
            subprocess.run(["xdotool", "key", "--delay", "250", *keys], check=True)
        elif verb == "click":
            name = " ".join(args)
            target = wait_until(lambda: self.find_showing(name), 10)
            if target is None:
                return f"no showing control named {name!r} to click"
            x, y, w, h = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2)], check=True)
            subprocess.run(["xdotool", "click", "1"], check=True)
        else:
            raise ValueError(f"unknown action {action!r}")
        return None

    def state(self):
        """The program as AT-SPI shows it: its showing windows and the focused control."""
        if self.proc is None or self.proc.poll() is not None:
            return "the program has ended"
        a = self.app()
        if a is None:
            return "the program is not on the bus"
        a.clear_cache()
        windows, focused = [], []
        for i in range(a.childCount):
            w = a.getChildAtIndex(i)
            if w is None or not showing(w):
                continue
            windows.append(f"{w.getRoleName()} {w.name!r}")
            focused += [f"{f.getRoleName()} {f.name!r}" for f in walk(w)
                        if f.getState().contains(pyatspi.STATE_FOCUSED)]
        return f"windows: {', '.join(windows) or 'none'}; focus: {', '.join(focused) or 'none'}"

    def program_check(self, item):
        verb, *args = item.split()
        if verb == "@running":
            return None if self.proc.poll() is None else f"the program ended with {self.proc.returncode}"
        if verb == "@exit":
            try:
                code = self.proc.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                return "the program is still running"
            return None if code == int(args[0]) else f"the program ended with {code}"
        raise ValueError(f"unknown check {item!r}")

    def step(self, number, title, action, expect, kind, check):
        mark = self.log.count()
        started = time.monotonic()
        problem = self.act(action)
        phrases = [p for p in expect if not p.startswith("@")]

        def heard():
            said = loose("\n".join(self.log.since(mark)))
            return all(loose(p) in said for p in phrases)

        if problem is None:
            awaited = check and phrases
            if awaited:  # an unchecked row only waits for Orca to fall silent
                wait_until(heard, WAIT)
            # Then let Orca finish what it is saying, so that it lands in this
            # step; with nothing awaited, give it time to begin first.
            least = QUIET if awaited else 2 * QUIET
            wait_until(lambda: time.monotonic() - started >= least and self.log.quiet_for() >= QUIET, SETTLE_MAX)
        said = self.log.since(mark)
        joined = loose("\n".join(said))
        missing = [p for p in phrases if loose(p) not in joined]
        problems = ([problem] if problem else []) + [f"not said: {p!r}" for p in missing]
        # A box's text is heard once when the box opens, whichever Orca.
        problems += [f"said {joined.count(loose(t))} times: {t!r}" for t in BOX_TEXTS
                     if joined.count(loose(t)) > 1]
        if problem is None:
            problems += [p for p in (self.program_check(i) for i in expect if i.startswith("@")) if p]
        if not check:
            verdict = "not checked" if problems else "PASS (not checked)"
        else:
            verdict = "FAIL" if problems else "PASS"
        lines = [f"== {number:2}. {title}  [{kind}]", f"   action: {action}"]
        lines += [f"   expect: {p!r}" for p in expect]
        lines += [f"   orca:   {s!r}" for s in said] or ["   orca:   (nothing)"]
        lines.append(f"   after:  {self.state()}")
        lines += [f"   - {p}" for p in problems]
        lines.append(f"   -> {verdict}")
        return "\n".join(lines), (check and bool(problems))

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.orca is not None and self.orca.poll() is None:
            self.orca.terminate()
            try:
                self.orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def wait_until(test, seconds):
    end = time.monotonic() + seconds
    while True:
        result = test()
        if result or time.monotonic() > end:
            return result
        time.sleep(0.1)


def skip(message):
    print("SKIP: " + message)
    sys.exit(77)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("tmp")
    parser.add_argument("--current-only", action="store_true",
                        help="run every row but check only those marked current")
    parser.add_argument("--transcript", help="also write the per-step speech to this file")
    parser.add_argument("--orca-log", help="keep Orca's whole debug output in this file")
    args = parser.parse_args()

    run = Run(os.path.abspath(args.program), args.tmp)
    report, failed = [], []
    try:
        run.start_orca()
        for number, (title, action, expect, kind) in enumerate(STEPS, 1):
            text, bad = run.step(number, title, action, expect, kind,
                                 check=not args.current_only or kind == CURRENT)
            print(text, flush=True)
            report.append(text)
            if bad:
                failed.append(f"{number}. {title}")
    finally:
        run.stop()
        if args.orca_log:
            shutil.copyfile(os.path.join(args.tmp, "orca-debug.log"), args.orca_log)
    summary = (f"{len(STEPS) - len(failed)} of {len(STEPS)} steps as expected"
               + ("" if not failed else "; failed:\n  " + "\n  ".join(failed)))
    report.append(summary)
    print(summary)
    if args.transcript:
        with open(args.transcript, "w", encoding="utf-8") as f:
            f.write(f"Orca's speech per step, program {args.program}\n\n" + "\n\n".join(report) + "\n")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
