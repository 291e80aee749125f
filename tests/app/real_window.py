#!/usr/bin/env python3
"""The game as a player meets it: the real tuckery binary in a real X window, driven by real
clicks and keys. Run under xvfb-run:

    real_window.py <tuckery> <source dir> <output dir> [--measure] [--music-off] [--stall]

Starts beside a lock file left by a copy on another machine, plays room 1 from the lobby (Play, the
solution's rats checked in by right clicks, each seen in its cell), sees the win overlay, goes
back to the lobby with Escape, asks to quit and quits; then checks the save file and that the
game exited 0. Every step waits for the screen it leads to, as screenshots show it, rather than
for a while. Screenshots and what the game printed (game.log) land in the output dir. With
--measure it also reports the CPU time of 10 idle seconds on the game screen and on the lobby,
and the peak resident size after every screen has been visited from the keyboard; --music-off
starts from a save with the music switched off, to tell the stream's decoding from the screens'
own cost; --stall stops the game for a second in every 1.4, as a machine too busy for it would."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from game_process import GameProcess

WALL = (0x6E, 0x50, 0x39)
RED = (0xC6, 0x5B, 0x4E)
ORANGE = (0xE8, 0x9A, 0x3C)
# Under a layer's scrim the cream at the window's edges sums to well below this (about 710 bare).
SCRIMMED_BELOW = 600


class Window:
    def __init__(self, wid, out_dir, game):
        self.wid = wid
        self.out_dir = out_dir
        self.game = game  # whose end ends every wait

    def shot(self, name):
        """The window's pixels, also kept as <name>.png."""
        png = os.path.join(self.out_dir, name + ".png")
        subprocess.run(["import", "-window", self.wid, png], check=True)
        ppm = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        return Picture(ppm)

    def settled(self, name, what, find):
        """Screenshots until two in a row are alike (nothing is moving any more) and find finds what
        it looks for in the second; returns (picture, what find returned), keeping it as <name>.png."""
        last = [None]

        def look():
            picture, before = self.shot(name), last[0]
            last[0] = picture
            found = before is not None and picture.data == before.data and find(picture)
            return found and (picture, found)
        return self.game.wait_for(what, look)

    def changed(self, name, what, box, before):
        """Screenshots until the pixels inside box differ from before's; returns that picture,
        kept as <name>.png."""
        def look():
            picture = self.shot(name)
            return picture.region(*box) != before.region(*box) and picture
        return self.game.wait_for(what, look)

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y), "click", str(button)], check=True)

    def key(self, name):
        self.game.keys(name)


class Picture:
    def __init__(self, ppm):
        # The header ends at exactly one whitespace byte: the pixels may start with such a byte.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        assert header, "not an 8-bit binary PPM"
        self.width, self.height = int(header[1]), int(header[2])
        self.data = ppm[header.end():]
        assert len(self.data) == 3 * self.width * self.height, "a short PPM"

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def region(self, x0, y0, x1, y1):
        """The pixels of the box from (x0, y0) to (x1, y1), both included."""
        return b"".join(self.data[3 * (y * self.width + x0):3 * (y * self.width + x1 + 1)] for y in range(y0, y1 + 1))

    def box_of(self, colour, tolerance=14, min_run=1):
        """The bounding box of horizontal runs of at least min_run pixels near colour."""
        near = -1
        for channel, value in enumerate(colour):  # each channel's bytes as 1 where near, 0 elsewhere
            table = bytes(1 if abs(level - value) <= tolerance else 0 for level in range(256))
            near &= int.from_bytes(b"\x01" + self.data[channel::3].translate(table), "big")
        hits = near.to_bytes(1 + self.width * self.height, "big")[1:]  # a byte a pixel: 1 where all are
        run = re.compile(b"\x01{%d,}" % min_run)
        box = None
        for y in range(self.height):
            for found in run.finditer(hits, y * self.width, (y + 1) * self.width):
                x0, x1 = found.start() - y * self.width, found.end() - 1 - y * self.width
                box = (min(box[0], x0), min(box[1], y), max(box[2], x1), max(box[3], y)) if box else (x0, y, x1, y)
        return box

    def scrimmed(self):
        """Whether a layer's scrim lies over the window: its left and right edges are darkened."""
        return all(sum(self.pixel(x, y)) < SCRIMMED_BELOW
                   for x in (1, self.width - 2) for y in (self.height // 4, self.height // 2, 3 * self.height // 4))

    def board(self):
        """The board's wall, unless a layer covers it."""
        return not self.scrimmed() and self.box_of(WALL, tolerance=10, min_run=200)

    def main_button(self):
        """The lobby's wide orange button (Check in, Continue), unless a layer covers it."""
        return not self.scrimmed() and not self.board() and self.box_of(ORANGE, min_run=40)


def at_lobby(picture, main_button):
    """Whether the lobby shows, found by its main button: where it first was, give or take the
    focus ring the keys draw on it."""
    found = picture.main_button()
    return bool(found) and all(abs(a - b) <= 6 for a, b in zip(found, main_button))


def stall(game):
    """Stops the game for a second in every 1.4 until it ends."""
    while game.process.poll() is None:
        time.sleep(0.4)
        game.process.send_signal(signal.SIGSTOP)
        time.sleep(1.0)
        game.process.send_signal(signal.SIGCONT)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cpu_percent(pid, seconds=10.0):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / seconds * 100


# From the lobby, whose keyboard focus rests on its main button: the keys that open each other
# screen, the tab order running on to the Guest Book, House Rules, then round to the top row
# (avatar, guest count, settings) and on down.
VISITS = [
    ("guest_book", ["Tab"]),
    ("rulebook", ["Tab"] * 2),
    ("profile", ["Tab"] * 3),
    ("streak", ["shift+Tab"] * 2),
    ("settings", ["Tab"] * 5),  # last: closing the sheet gives the keys back to its button
]


def visit_every_screen(window, main_button):
    for name, keys in VISITS:
        for key in keys:
            window.key(key)
        window.key("space")
        window.settled("visit_" + name, "the " + name, lambda picture: not at_lobby(picture, main_button))
        window.key("Escape")
        window.settled("lobby_after_" + name, "the lobby after the " + name,
                       lambda picture: at_lobby(picture, main_button))


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def main():
    tuckery, source_dir, out_dir = sys.argv[1:4]
    measure = "--measure" in sys.argv
    os.makedirs(out_dir, exist_ok=True)
    home = tempfile.mkdtemp(prefix="tuckery-home-")
    data_dir = os.path.join(home, ".local", "share", "Tuckery", "Tuckery")
    os.makedirs(data_dir)
    # A lock left by a copy on another machine sharing this home: no reason not to play.
    with open(os.path.join(data_dir, "tuckery.lock"), "w") as lock:
        lock.write(f"{os.getpid()}\ntuckery\nanother-machine.example\n")
    if "--music-off" in sys.argv:
        with open(os.path.join(data_dir, "tuckery_save.json"), "w") as save:
            json.dump({"settings": {"music": False}}, save)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, QT_QPA_PLATFORM="xcb")
    room = json.load(open(os.path.join(source_dir, "data", "levels.json")))[0]
    game = GameProcess(tuckery, env, out_dir)
    if "--stall" in sys.argv:
        threading.Thread(target=stall, args=(game,), daemon=True).start()
    try:
        window = Window(game.focused_window(), out_dir, game)

        # Each step waits for the screen it leads to, drawn and still, before the next click or key.
        _, play = window.settled("lobby", "the lobby's Play button", Picture.main_button)
        window.click((play[0] + play[2]) // 2, (play[1] + play[3]) // 2)

        picture, board = window.settled("game", "the board", Picture.board)
        left, top, right, bottom = board
        n = room["n"]
        cell = (right - left) / n
        clues = {tuple(c) for c in room["clues"]}
        for row, col in enumerate(room["solution"]):
            if (row, col) not in clues:
                x0, y0 = int(left + col * cell), int(top + row * cell)
                square = (x0 + 4, y0 + 4, int(x0 + cell) - 4, int(y0 + cell) - 4)
                window.click(int(left + (col + 0.5) * cell), int(top + (row + 0.5) * cell), button=3)
                picture = window.changed("game", f"a guest checked in at row {row + 1}, column {col + 1}",
                                         square, picture)
        window.settled("win", "the win overlay", Picture.scrimmed)

        window.key("Escape")  # closes the win overlay
        window.settled("solved", "the solved room without its overlay", Picture.board)
        if measure:
            time.sleep(2.0)
            print(f"idle CPU over 10 s on the game screen: {idle_cpu_percent(game.process.pid):.2f} % of one core")
        window.key("Escape")  # back to the lobby
        window.settled("lobby_again", "the lobby again", lambda picture: at_lobby(picture, play))
        if measure:
            visit_every_screen(window, play)
            time.sleep(2.0)
            print(f"idle CPU over 10 s on the lobby: {idle_cpu_percent(game.process.pid):.2f} % of one core")
            print(f"peak resident size after every screen: {peak_rss_mb(game.process.pid):.1f} MB")
        window.key("Escape")  # asks to quit
        _, quit_button = window.settled("quit_confirm", "the quit confirm's Quit button", lambda picture: (
            picture.scrimmed() and picture.box_of(RED, tolerance=8, min_run=40)))
        window.click((quit_button[0] + quit_button[2]) // 2, (quit_button[1] + quit_button[3]) // 2)
        game.check_exits_cleanly()

        saves = [os.path.join(root, "tuckery_save.json") for root, _, files in os.walk(home) if "tuckery_save.json" in files]
        assert saves, "no save file was written"
        save = json.load(open(saves[0]))
        assert room["id"] in save.get("completed_rooms", []), "room 1 is not recorded as solved"
        assert save.get("last_room") == 1, "last_room is not 1"
        print("played room 1 in a real window; screenshots in", out_dir)
    finally:
        game.stop()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
