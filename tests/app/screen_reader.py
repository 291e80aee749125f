#!/usr/bin/env python3
"""The game as a blind player's tools meet it: the real tuckery binary in an X server of its own,
on a private D-Bus session with the desktop's accessibility bus (at-spi2-core), read and driven
through pyatspi, the library Linux screen readers are built on. Run as

    screen_reader.py <tuckery> <output dir>

It checks, screen by screen, that every showing control has a name and a control's role, that
the board is an 8 x 8 table whose cells say where they are and what they hold, that the focus
event after a screen change names a control, that pointing at a button finds the button, that
the Guest Book reads its cards in the order they are drawn after a check-in, that the keys stay
in the win overlay after a visit to the Guest Book, and that a status line is heard once per
message while the clock is never heard. What it heard lands in <output dir>/heard.txt, what the
game printed in <output dir>/game.log.

Exits 77, which ctest counts as skipped, when the accessibility bus cannot start here."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from game_process import GameProcess

SKIP = 77
T0 = time.time()
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def outside(tuckery, out_dir):
    """Checks that the tools are here, then runs this script again inside a fresh X server and
    D-Bus session."""
    for tool in ("xvfb-run", "dbus-run-session", "xdotool"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not any(os.access(path, os.X_OK) for path in LAUNCHERS):
        skip("the accessibility bus launcher (at-spi2-core) is not installed")
    try:
        import pyatspi  # noqa: F401  (only whether it can be had)
    except ImportError:
        skip("pyatspi is not installed for " + sys.executable)
    # The bus launcher comes and goes as an X client before the game connects: a server that
    # resets when its last client leaves would turn the starting game away (and drop the bus's
    # address from the root window), as a desktop's server never does.
    command = ["xvfb-run", "-a", "-s", "-noreset -screen 0 1024x1024x24", "dbus-run-session", "--",
               sys.executable, os.path.abspath(__file__), tuckery, out_dir, "--inside"]
    return subprocess.run(command).returncode


def start_bus(env):
    """The accessibility bus on the session bus (its registry starts on the first call to it),
    in a process group of its own so that stop_bus ends its daemon too; skips when it does not
    come up."""
    launcher = next(path for path in LAUNCHERS if os.access(path, os.X_OK))
    bus = subprocess.Popen([launcher, "--launch-immediately"], env=env, start_new_session=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Asked without starting one: a second launcher would race this one for the name.
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
           "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
    deadline = time.time() + 10
    while time.time() < deadline:
        if bus.poll() is not None:
            stop_bus(bus)
            skip("the accessibility bus launcher stopped at once")
        answer = subprocess.run(ask, capture_output=True, text=True)
        if answer.returncode == 0 and "boolean true" in answer.stdout:
            break
        time.sleep(0.1)
    else:
        stop_bus(bus)
        skip("the accessibility bus did not come up on the private session")
    # The launcher leaves the bus's address on the root window, where the game and this reader look
    # first; an X server that reset as the launcher left has lost it.
    while "unix:" not in subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True, text=True).stdout:
        if time.time() > deadline:
            stop_bus(bus)
            raise AssertionError("the accessibility bus's address is not on the root window")
        time.sleep(0.1)
    return bus


def stop_bus(bus):
    try:
        os.killpg(bus.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    bus.wait()


class Reader:
    """What a screen reader sees of the game, and what it hears from it."""

    def __init__(self, pyatspi, glib, log, game):
        self.at = pyatspi
        self.context = glib.MainContext.default()
        self.log = log
        self.game = game
        self.heard = []  # (kind, role, name) of each focus gain and name change, in order
        self.app = None
        pyatspi.Registry.registerEventListener(self._hear, "object:state-changed:focused",
                                               "object:property-change:accessible-name")

    def _hear(self, event):
        try:
            if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
                return
            kind = "focus" if "focused" in event.type else "name"
            self.heard.append((kind, event.source.getRole(), event.source.name or ""))
        except Exception:  # an object gone before it could be asked about: nothing to hear
            pass

    def pump(self, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            while self.context.iteration(False):
                pass
            time.sleep(0.02)

    def settle(self, quiet=0.3, longest=3.0):
        """Listens until nothing new has been heard for quiet seconds."""
        deadline = time.time() + longest
        count, still_since = len(self.heard), time.time()
        while time.time() < deadline and time.time() - still_since < quiet:
            self.pump(0.05)
            if len(self.heard) != count:
                count, still_since = len(self.heard), time.time()

    def wait_for(self, what, predicate, seconds=10):
        def heard():
            self.pump(0.1)
            return predicate()
        return self.game.wait_for(what, heard, seconds, pause=0)

    def status_said(self):
        """What the status line has announced since heard was cleared: waits for its first
        announcement, then listens on until all is quiet."""
        self.wait_for("the status line", lambda: self.names_of(self.at.ROLE_STATUS_BAR))
        self.settle()
        return self.names_of(self.at.ROLE_STATUS_BAR)

    def dialog(self, what):
        """The showing dialog, once there is one."""
        return self.wait_for(what, lambda: next(
            (node for node in self.showing() if node.getRole() == self.at.ROLE_DIALOG), None), 5)

    def find_app(self):
        desktop = self.at.Registry.getDesktop(0)

        def app():
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == "Tuckery":
                    return child
            return None
        self.app = self.wait_for("the game on the accessibility bus", app, 30)

    def showing(self, root=None):
        """Every showing object under root (the game), depth first in reading order."""
        found = []

        def walk(node):
            try:
                states = node.getState()
            except Exception:
                return
            if not states.contains(self.at.STATE_SHOWING):
                return
            found.append(node)
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child)
        walk(root or self.app)
        return found

    def find(self, role, name=None, root=None):
        for node in self.showing(root):
            if node.getRole() == role and (name is None or node.name == name):
                return node
        raise AssertionError(f"no showing {role} named {name!r}")

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        assert "Press" in names, f"{node.name!r} has no Press action, only {names}"
        self.heard.clear()
        action.doAction(names.index("Press"))

    def last_focus(self):
        focus = [entry for entry in self.heard if entry[0] == "focus"]
        return focus[-1] if focus else None

    def names_of(self, role):
        return [entry[2] for entry in self.heard if entry[0] == "name" and entry[1] == role]

    def section(self, screen):
        self.log.write(f"\n== {screen}\n")
        print(f"{time.time() - T0:6.2f} {screen}", flush=True)

    def note(self, text):
        self.log.write("  " + text + "\n")


def inside(tuckery, out_dir):
    # Everything in a folder of its own: the save, and the accessibility bus's socket.
    home = tempfile.mkdtemp(prefix="tuckery-reader-home-")
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime)  # for pyatspi, this script's own reader
    bus = start_bus(env)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    os.makedirs(out_dir, exist_ok=True)
    data_dir = os.path.join(home, ".local", "share", "Tuckery", "Tuckery")
    os.makedirs(data_dir)
    with open(os.path.join(data_dir, "tuckery_save.json"), "w") as save:
        save.write('{"settings": {"music": false, "sfx": false}}')
    log = open(os.path.join(out_dir, "heard.txt"), "w")
    game = GameProcess(tuckery, env, out_dir)
    try:
        reader = Reader(pyatspi, GLib, log, game)
        reader.find_app()
        game.focused_window()
        reader.settle()
        check_all(reader, game, pyatspi)
        game.check_exits_cleanly()
        print("a screen reader met every screen; what it heard is in", os.path.join(out_dir, "heard.txt"))
    finally:
        log.close()
        game.stop()
        stop_bus(bus)
        shutil.rmtree(home, ignore_errors=True)


# --- The checks ------------------------------------------------------------------------------------

CELL = re.compile(r"^Row (\d), column (\d), (orange|green|yellow|lavender|blue|pink|tan|sage) room, "
                  r"(empty|cross|ruled out|rat|clue)(, clash)?$")
CLOCK = re.compile(r"^\d\d:\d\d$")


def control_roles(at):
    return {at.ROLE_PUSH_BUTTON, at.ROLE_CHECK_BOX, at.ROLE_RADIO_BUTTON, at.ROLE_SLIDER, at.ROLE_TABLE,
            at.ROLE_TABLE_CELL, at.ROLE_TEXT, at.ROLE_ENTRY}


def check_controls(reader, at, screen, root=None):
    """Every showing object a player can act on has a name and a control's role."""
    roles = control_roles(at)
    for node in reader.showing(root):
        states = node.getState()
        role = node.getRole()
        acts = states.contains(at.STATE_FOCUSABLE)
        if role == at.ROLE_TABLE_CELL:
            continue  # the board's cells are checked with the board
        if acts or role in roles:
            assert node.name.strip(), f"{screen}: a nameless {node.getRoleName()}"
            assert role in roles, f"{screen}: {node.name!r} acts but is a {node.getRoleName()}"
        if node.name and (acts or role in roles or role in (at.ROLE_LABEL, at.ROLE_STATUS_BAR, at.ROLE_DIALOG)):
            reader.note(f"{node.getRoleName()}: {node.name}")


def check_focus_names_a_control(reader, at, screen):
    """The screen just changed: the last focus event names the control that has the keys."""
    reader.section(screen)
    reader.wait_for(f"a focus event on the {screen}", reader.last_focus)
    reader.settle()
    last = reader.last_focus()
    role, name = last[1], last[2]
    assert name.strip(), f"{screen}: the last focus event names nothing ({role})"
    assert role in control_roles(at), f"{screen}: the last focus event is on a {role}: {name!r}"
    reader.note(f"(the keys start on: {name})")
    return name


def check_pointing(reader, at, screen):
    """Asking for the object at a button's centre, as a reader's touch or mouse review does,
    finds the button."""
    window = reader.app.getChildAtIndex(0).queryComponent()
    buttons = [node for node in reader.showing() if node.getRole() == at.ROLE_PUSH_BUTTON]
    assert buttons, f"{screen}: no buttons"
    for button in buttons:
        box = button.queryComponent().getExtents(at.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        found = window.getAccessibleAtPoint(x, y, at.DESKTOP_COORDS)
        assert found is not None and found.name == button.name and found.getRole() == button.getRole(), \
            f"{screen}: pointing at {button.name!r} finds {found.getRoleName() if found else 'nothing'} " \
            f"{found.name if found else ''!r}"


def board_cells(reader, at):
    board = reader.find(at.ROLE_TABLE, "Board")
    table = board.queryTable()
    assert (table.nRows, table.nColumns) == (8, 8), f"the board is {table.nRows} x {table.nColumns}"
    cells = {}
    for row in range(8):
        for col in range(8):
            cell = table.getAccessibleAt(row, col)
            match = CELL.match(cell.name)
            assert match, f"cell ({row}, {col}) reads {cell.name!r}"
            assert (int(match.group(1)), int(match.group(2))) == (row + 1, col + 1), cell.name
            cells[(row, col)] = cell
    return cells


def act_on_cell(cell, name):
    action = cell.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name))


def check_game(reader, at):
    cells = board_cells(reader, at)
    words = {pos: cell.name for pos, cell in cells.items()}
    clues = [pos for pos, name in words.items() if name.endswith("clue")]
    assert clues, "room 1 reads no clue"
    assert any(name.endswith("ruled out") for name in words.values()), "no cell reads ruled out beside the clues"
    reader.note(f"table: Board, 8 x 8; e.g. {words[(0, 0)]!r}, {words[clues[0]]!r}")

    status = reader.find(at.ROLE_STATUS_BAR)
    clock = next((node for node in reader.showing() if CLOCK.match(node.name or "")), None)
    assert clock is not None, "no clock on the game screen"

    # A rat beside a clue: a mistake. Both clash, and the status line says so once.
    row, col = clues[0]
    beside = (row, col + 1 if col < 7 else col - 1)
    reader.heard.clear()
    act_on_cell(cells[beside], "Toggle")
    said = reader.status_said()
    assert cells[beside].name.endswith("rat, clash"), cells[beside].name
    assert cells[clues[0]].name.endswith("clue, clash"), cells[clues[0]].name
    assert said == ["That room's taken — undo or try again."], f"the status line said {said} for one mistake"
    reader.note(f"after a rat beside a clue: {cells[beside].name!r}; status bar: {said[0]!r}")

    reader.heard.clear()
    act_on_cell(cells[beside], "Toggle")
    said = reader.status_said()
    assert said == [status.name], f"the status line said {said} for one move"

    # A hint resets the line and then has its say: one announcement, its own.
    reader.press(reader.find(at.ROLE_PUSH_BUTTON, "Hint"))
    reader.status_said()
    reader.pump(1.2)  # the clock has a second to speak in, too
    said = reader.names_of(at.ROLE_STATUS_BAR)
    assert said == ["Crumb found a guest."], f"the status line said {said} for one hint"
    clock_said = [entry for entry in reader.heard if entry[0] == "name" and CLOCK.match(entry[2])]
    assert not clock_said, f"the clock spoke: {clock_said}"
    assert CLOCK.match(clock.name), clock.name  # and is still read when asked
    reader.note(f"after Hint, status bar: {said[0]!r}; the clock reads {clock.name!r} and says nothing")
    check_pointing(reader, at, "game")


def solve(reader, at):
    """Hints until the room is solved, then the win overlay, a dialog, shows; returns it."""
    status = reader.find(at.ROLE_STATUS_BAR)
    for _ in range(9):
        if status.name == "Everyone checked in.":
            break
        reader.press(reader.find(at.ROLE_PUSH_BUTTON, "Hint"))
        reader.settle(0.2)
    return reader.dialog("the win overlay")


def check_guest_book(reader, at):
    """The cards are buttons with a Press action, read in the order they are drawn."""
    cards = [node for node in reader.showing()
             if node.getRole() == at.ROLE_PUSH_BUTTON and ("Locked guest" in node.name or ", " in node.name)]
    assert len(cards) >= 20, f"the Guest Book reads {len(cards)} cards"
    for card in cards:
        action = card.queryAction()
        assert "Press" in [action.getName(i) for i in range(action.nActions)], f"{card.name!r} has no Press"
    def place(card):
        box = card.queryComponent().getExtents(at.DESKTOP_COORDS)
        return (box.y, box.x)
    read = [card.name for card in cards]
    drawn = [card.name for card in sorted(cards, key=place)]
    assert read == drawn, f"the Guest Book reads {read}, drawn {drawn}"
    reader.note(f"{len(cards)} cards, read in the order drawn: {read[0]!r} … {read[-1]!r}")


def check_all(reader, game, at):
    # The lobby.
    reader.section("lobby")
    check_controls(reader, at, "lobby")
    check_pointing(reader, at, "lobby")

    # The game screen, from the main button.
    reader.press(reader.find(at.ROLE_PUSH_BUTTON, "Check in"))
    name = check_focus_names_a_control(reader, at, "game")
    assert CELL.match(name), f"the game screen starts the keys on {name!r}, not a cell"
    check_controls(reader, at, "game")
    check_game(reader, at)

    # A solved room: the win overlay is a dialog titled with the result.
    overlay = solve(reader, at)
    assert overlay.name == "Everyone checked in!", f"the win overlay is named {overlay.name!r}"
    assert overlay.getState().contains(at.STATE_MODAL), "the win overlay is not modal"
    check_focus_names_a_control(reader, at, "win overlay")
    check_controls(reader, at, "win overlay", overlay)
    cells_before = [cell.name for cell in board_cells(reader, at).values()]

    # The Guest Book from the overlay, with room 1's guest just checked in.
    reader.press(reader.find(at.ROLE_PUSH_BUTTON, "Guest Book", overlay))
    check_focus_names_a_control(reader, at, "guest_book")
    check_controls(reader, at, "guest_book")
    check_guest_book(reader, at)

    # Back to the game: the overlay again, and the keys inside it.
    reader.heard.clear()
    game.keys("Escape")
    overlay = reader.dialog("the win overlay again")
    focus = check_focus_names_a_control(reader, at, "win overlay again")
    assert focus in [node.name for node in reader.showing(overlay)], f"the keys went to {focus!r}, under the veil"
    game.keys("Right", "Down", "Delete", "BackSpace", "ctrl+z", "Tab", "Tab", "Tab")
    reader.settle()
    focus = reader.last_focus()
    assert focus and focus[2] in [node.name for node in reader.showing(overlay)], f"Tab left the overlay for {focus}"
    assert [cell.name for cell in board_cells(reader, at).values()] == cells_before, "a key changed the board under the veil"

    # Back to the lobby, then every other screen from it and back.
    game.keys("Escape")  # closes the overlay
    reader.settle()
    reader.heard.clear()
    game.keys("Escape")  # the lobby
    check_focus_names_a_control(reader, at, "lobby again")
    for button, screen in (("Profile", "profile"), ("House Rules", "rules"), ("Streak ›", "streak"),
                           ("Settings", "settings sheet")):
        reader.press(reader.find(at.ROLE_PUSH_BUTTON, button))
        check_focus_names_a_control(reader, at, screen)
        check_controls(reader, at, screen)
        reader.heard.clear()
        game.keys("Escape")
        check_focus_names_a_control(reader, at, "lobby after " + screen)

    # The quit confirm, a dialog, and its Quit.
    reader.heard.clear()
    game.keys("Escape")
    check_focus_names_a_control(reader, at, "quit confirm")
    confirm = reader.dialog("the quit confirm")
    assert confirm.name == "Leave Tuckery?", confirm.name
    check_controls(reader, at, "quit confirm", confirm)
    assert reader.last_focus()[2] in [node.name for node in reader.showing(confirm)], "the keys are not in the confirm"
    reader.press(reader.find(at.ROLE_PUSH_BUTTON, "Quit", confirm))


def main():
    tuckery, out_dir = sys.argv[1:3]
    if "--inside" in sys.argv:
        inside(tuckery, out_dir)
        return 0
    return outside(tuckery, out_dir)


if __name__ == "__main__":
    sys.exit(main())
