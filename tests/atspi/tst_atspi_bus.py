#!/usr/bin/python3
"""Listens to the real program as a screen reader does: over AT-SPI, on a
private D-Bus session with its own accessibility bus and registry, under a
virtual X display. Keys are real X key presses (XTest); what the test checks
is what arrives on the bus and what the text, state and attribute calls
answer there, never what the program meant to send.

    tst_atspi_bus.py PROGRAM

Outside the session it starts Xvfb and runs itself again under
dbus-run-session. A wait fails only when nothing came after a long limit.
"""
import ctypes
import os
import re
import subprocess
import sys
import time

LIMIT = 60.0  # seconds before a wait gives up: a hang guard, never a judgement of speed


def outer(program):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    env = dict(os.environ, DISPLAY=":" + number.decode().strip(), TESSIVAL_ATSPI_INNER="1")
    try:
        code = subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()
    sys.exit(code)


if not os.environ.get("TESSIVAL_ATSPI_INNER"):
    outer(sys.argv[1])

import warnings  # noqa: E402

import gi  # noqa: E402

# The line call a screen reader makes of Qt 6.4 is the older one.
warnings.simplefilter("ignore", DeprecationWarning)

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

S = Atspi.StateType
faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text, flush=True)


def pump(until, limit=LIMIT):
    """Runs the event loop until `until()` holds; False if it never did."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + limit
    while True:
        while ctx.iteration(False):
            pass
        if until():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.02)


# ---- keys, pressed on the X server as a keyboard would ----------------------
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
NAMED = {".": "period", "*": "KP_Multiply", " ": "space"}


def press(key, *mods):
    """One key with its modifiers held ("Down", "Home", "Control_L"), or one character."""
    if len(key) == 1 and key.isupper():
        mods += ("Shift_L",)
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(NAMED.get(k, k).encode())) for k in mods + (key,)]
    for c in codes:
        xtst.XTestFakeKeyEvent(display, c, 1, 0)
    for c in reversed(codes):
        xtst.XTestFakeKeyEvent(display, c, 0, 0)
    x11.XFlush(display)


# ---- what is heard ----------------------------------------------------------
class Heard:
    """An event as a screen reader takes it: its kind and the object it names,
    read when it arrives."""

    def __init__(self, event):
        self.type = event.type
        self.detail = event.detail1
        self.source = event.source
        try:
            self.name = self.source.get_name() or ""
            self.role = self.source.get_role_name()
            self.states = set(self.source.get_state_set().get_states())
        except GLib.Error:
            self.name, self.role, self.states = "", "", set()

    def __repr__(self):
        return "%s %s %r" % (self.type, self.role, self.name)


heard = []


def hear(event):
    heard.append(Heard(event))
    if os.environ.get("TESSIVAL_ATSPI_VERBOSE"):
        print("heard", heard[-1], sorted(s.value_nick for s in heard[-1].states), flush=True)


listener = Atspi.EventListener.new(hear)
for kind in ("focus:", "object:state-changed:focused", "object:text-caret-moved"):
    listener.register(kind)


def focuses(since):
    return [h for h in heard[since:] if h.type.startswith("focus") or
            (h.type == "object:state-changed:focused" and h.detail == 1)]


def barrier():
    """Takes in every event of the keys already handled: the program sends
    them before it answers a call made after they were handled."""
    app = application()
    if app is not None:
        app.clear_cache()
        app.get_state_set()
    pump(lambda: True)


def after(keys, want, what, limit=LIMIT):
    """Presses the keys, then waits for a focus event `want` accepts; returns it."""
    barrier()
    mark = len(heard)
    for k in keys:
        press(*k) if isinstance(k, tuple) else press(k)
    found = []
    pump(lambda: found.extend(h for h in focuses(mark) if want(h) and h not in found) or found, limit)
    if not found:
        got = ", ".join(repr(h) for h in focuses(mark)) or "nothing"
        fault("%s: not heard (heard %s)" % (what, got))
        return None
    return found[0]


def named(name, *states):
    return lambda h: h.name == name and all(s in h.states for s in states)


def fresh_states(obj):
    """The states the program reports now, past libatspi's cache."""
    obj.clear_cache()
    return set(obj.get_state_set().get_states())


def walk(obj, role=None, name=None, depth=0):
    """The descendants of obj (the whole window) with that role and name."""
    out = []
    try:
        count = obj.get_child_count()
    except GLib.Error:
        return out
    for i in range(count):
        c = obj.get_child_at_index(i)
        if c is None:
            continue
        if (role is None or c.get_role_name() == role) and (name is None or c.get_name() == name):
            out.append(c)
        if depth < 8 and c.get_role_name() not in ("list", "tree", "table"):
            out += walk(c, role, name, depth + 1)
    return out


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Tessival":
            return app
    return None


def window(title):
    app = application()
    for i in range(app.get_child_count() if app else 0):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == title and S.SHOWING in fresh_states(w):
            return w
    return None


def open_from_menu(menu, item, title):
    """Chooses a menu item of the main window through its Press action, as a
    reader's command does, and waits for the window to show."""
    main = window("Orwent Software - Tessival")
    entries = [e for bar in walk(main, "menu bar") for e in walk(bar, None, menu)] if main else []
    targets = [t for e in entries for t in walk(e, "menu item", item)]
    if not targets:
        fault("the main window has no menu item %s > %s" % (menu, item))
        return None
    mark = len(heard)
    targets[0].do_action(0)
    shown = []
    pump(lambda: shown.append(window(title)) or shown[-1] is not None)
    if shown[-1] is None:
        fault("%s > %s opens no window %r" % (menu, item, title))
        return None
    if not pump(lambda: focuses(mark)):
        fault("%s > %s: the window opens and nothing is heard" % (menu, item))
    return shown[-1]


def press_button(title):
    main = window("Orwent Software - Tessival")
    buttons = walk(main, "push button", title) if main else []
    if not buttons:
        fault("the main window has no button %r" % title)
        return False
    buttons[0].do_action(0)
    return True


# ---- the walks ---------------------------------------------------------------
def help_tree():
    """Moves, sections opening and closing, "*", Enter."""
    if not after(["F1"], lambda h: h.role == "table cell" and h.name == "Tessival", "F1 on the main window"):
        return False
    steps = [
        ("Right", "Tessival", S.EXPANDED, "Right opens the root"),
        ("Down", "Introduction", None, "Down"),
        ("Down", "Using", None, "Down"),
        ("Down", "General Problems", S.COLLAPSED, "Down to a closed section"),
        ("Right", "General Problems", S.EXPANDED, "Right opens General Problems"),
        ("Down", "Significant Figures", None, "Down into the section"),
        ("Left", "General Problems", S.EXPANDED, "Left on a topic goes to its section"),
        ("Left", "General Problems", S.COLLAPSED, "Left closes General Problems"),
        ("*", "General Problems", S.EXPANDED, '"*" opens General Problems'),
        ("Down", "Significant Figures", None, 'Down after "*"'),
        ("Left", "General Problems", S.EXPANDED, 'the first Left after "*" goes to the section'),
        ("Left", "General Problems", S.COLLAPSED, 'Left closes the section "*" opened'),
        ("Up", "Using", None, "Up"),
    ]
    for key, name, state, what in steps:
        want = (lambda n, s: lambda h: h.name == n and (s is None or s in h.states))(name, state)
        got = after([key], want, "%s (%s heard%s)" % (what, name, "" if state is None else ", " + state.value_nick))
        if got is None and key in ("Down", "Up"):
            return False
    # Enter opens the topic the events named: the pane reads as Using does.
    pane = [p for p in walk(window("Tessival Help"), "text", "Topic text")]
    if not pane:
        fault("the Help window has no pane named Topic text")
        return False
    press("Return")
    text = pane[0]
    if not pump(lambda: Atspi.Text.get_text(text, 0, 40).startswith("Using the calculators")):
        fault("Enter on Using: the pane reads %r" % Atspi.Text.get_text(text, 0, 40))
        return False
    return True


def pane_lines():
    """The pane line by line: each Down's caret line is the screen line below the last."""
    got = after(["Tab"], named("Topic text"), "Tab to the pane")
    if got is None:
        return
    pane = got.source
    press("Home", "Control_L")
    if not pump(lambda: Atspi.Text.get_caret_offset(pane) == 0):
        fault("Ctrl+Home in the pane: the caret stays at %d" % Atspi.Text.get_caret_offset(pane))
        return
    previous = None
    for step in range(1, 9):
        mark = len(heard)
        press("Down")
        moves = []
        if not pump(lambda: moves.extend(h for h in heard[mark:] if h.type == "object:text-caret-moved") or moves):
            fault("Down %d in the pane: no caret move heard" % step)
            return
        caret = Atspi.Text.get_caret_offset(pane)
        # The call a reader makes for the line at the caret (GetTextAtOffset).
        r = Atspi.Text.get_text_at_offset(pane, caret, Atspi.TextBoundaryType.LINE_START)
        start, end, content = r.start_offset, r.end_offset, r.content
        if not start <= caret <= end:
            fault("Down %d: the line [%d, %d) heard does not hold the caret %d" % (step, start, end, caret))
        if previous is not None and start != previous:
            fault("Down %d: the line heard starts at %d, not where the line before ended (%d): %d characters %r"
                  % (step, start, previous, len(content), content[:60]))
        # Every character heard stands on one screen line.
        shown = content.rstrip()
        if shown:
            top = Atspi.Text.get_character_extents(pane, start, Atspi.CoordType.WINDOW).y
            last = Atspi.Text.get_character_extents(pane, start + len(shown) - 1, Atspi.CoordType.WINDOW).y
            if top != last:
                fault("Down %d: the line heard spans more than one screen line (%d characters)" % (step, len(content)))
        previous = end


def column_list(list_name, titles, what):
    """Down in a list whose rows are columns: the row is heard with its column
    titles; Tab away: the row no longer reports focused."""
    row = after(["Down"], lambda h: h.role == "list item" and S.SELECTED in h.states,
                "%s: Down in %s" % (what, list_name))
    if row is None:
        return
    pattern = r"^[^:]+: " + ", ".join(re.escape(t) + r" \S.*?" for t in titles[1:]) + "$"
    if not re.match(pattern, row.name):
        fault("%s: the row is heard as %r, without its column titles %s" % (what, row.name, ", ".join(titles)))
    lists = [h.source for h in heard if h.name == list_name and h.role == "list"]
    description = lists[-1].get_description() if lists else row.source.get_parent().get_description()
    if description != "Columns: " + ", ".join(titles):
        fault("%s: the list %s describes itself as %r" % (what, list_name, description))
    left = after(["Tab"], lambda h: h.role != "list item" and h.name != list_name, "%s: Tab out of the list" % what)
    if left is not None and S.FOCUSED in fresh_states(row.source):
        fault("%s: after Tab to %r the row %r still reports focused" % (what, left.name, row.name))


def viewer(button, title, list_name, titles):
    mark = len(heard)
    if not press_button(button):
        return
    if not pump(lambda: any(h.name == list_name or h.role == "list item" for h in focuses(mark))):
        fault("%s: the list is not heard when the viewer opens" % title)
        return
    column_list(list_name, titles, title)


def calculator_tabs():
    """FP/BP Changes: Tab once round the window; each box reached is heard by
    its prompt; the solvent list by its rows with their titles."""
    w = open_from_menu("Solutions", "FP/BP Change", "Freezing Point / Boiling Point Changes")
    if w is None:
        return
    prompts = {l.get_name().strip() for l in walk(w, "label") if l.get_name().strip()}
    seen = []
    for _ in range(30):
        got = after(["Tab"], lambda h: h.role != "", "FP/BP: Tab")
        if got is None:
            return
        if got.role in ("text", "entry") and got.name.strip() not in prompts:
            fault("FP/BP: Tab to a box heard as %r, not by its prompt" % got.name)
        if not got.name.strip():
            fault("FP/BP: Tab to a %s heard without a name" % got.role)
        if got.name == "Solvents" or got.role == "list item":
            column_list("Solvents", ["Substance", "F.P.", "Depression", "B.P.", "Elevation"], "FP/BP Changes")
        key = (got.role, got.name)
        if key in seen:
            break
        seen.append(key)
    if not any(name == "Solvents" or role == "list item" for role, name in seen):
        fault("FP/BP: Tab never reaches the solvent list")


def weigher():
    """The formula box tells which digits are lowered and which dot is raised."""
    w = open_from_menu("Weights", "Molecule Weight", "Molecular Weights")
    if w is None:
        return
    boxes = [b for b in walk(w, "text") if S.EDITABLE in fresh_states(b)]
    focused = [b for b in boxes if S.FOCUSED in fresh_states(b)]
    if not focused:
        fault("the weigher opens without the keys in a box")
        return
    box = focused[0]
    for c in "CuSO4.5H2O":
        press(c)
    if not pump(lambda: Atspi.Text.get_character_count(box) == 10):
        fault("weigher: the formula typed is heard as %r" % Atspi.Text.get_text(box, 0, -1))
        return
    shown = Atspi.Text.get_text(box, 0, -1)
    want = {"4": "sub", ".": "super", "2": "sub", "C": None, "5": None}
    for offset, c in enumerate(shown):
        if c not in want:
            continue
        attrs = Atspi.Text.get_text_attributes(box, offset)[0]
        got = attrs.get("vertical-align")
        if want[c] is None and got not in (None, "baseline"):
            fault("weigher: %r of %s is heard as vertical-align %r" % (c, shown, got))
        if want[c] is not None and got != want[c]:
            fault("weigher: %r of %s is heard as vertical-align %r, not %r" % (c, shown, got, want[c]))


def main(program):
    Atspi.init()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
               LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
    proc = subprocess.Popen([program], env=env, cwd=os.path.dirname(os.path.abspath(program)))
    try:
        if not pump(lambda: application() is not None and focuses(0)):
            fault("the program never appears on the accessibility bus")
            return
        # The splash, in front of the main window, goes at a key.
        splash = []
        if not pump(lambda: splash.append(window("")) or (splash[-1] is not None and
                                                          S.ACTIVE in fresh_states(splash[-1]))):
            fault("the splash never shows")
        press("space")
        if not pump(lambda: window("") is None):
            fault("the splash stays after a key")
        if help_tree():
            pane_lines()
        calculator_tabs()
        viewer("Thermodynamic Data", "Thermodynamic Data", "Thermodynamic Data", ["Substance", "Hf", "Gf", "S"])
        viewer("Solubility Constants", "Solubility Constants", "Solubility Constants", ["Substance", "Ksp"])
        weigher()
        if proc.poll() is not None:
            fault("the program ended during the walk (exit status %d)" % proc.returncode)
    finally:
        proc.terminate()
        proc.wait()


main(sys.argv[1])
print("%d faults" % len(faults), flush=True)
sys.exit(1 if faults else 0)
