#!/usr/bin/env python3
"""The game as a player meets it: the real tuckery binary in a real X window, driven by real
clicks and keys. Run under xvfb-run:

    real_window.py <tuckery> <source dir> <output dir> [--measure] [--music-off]

Starts beside a lock file left by a copy on another machine, plays room 1 from the lobby (Play, the
solution's rats checked in by right clicks), sees the win overlay, goes back to the lobby with
Escape, asks to quit and quits; then checks the save file and that the game exited 0. Screenshots land in the output dir. With --measure it also reports the CPU
time of 10 idle seconds on the game screen and on the lobby, and the peak resident size after
every screen has been visited from the keyboard; --music-off starts from a save with the music
switched off, to tell the stream's decoding from the screens' own cost."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

WALL = (0x6E, 0x50, 0x39)
RED = (0xC6, 0x5B, 0x4E)
ORANGE = (0xE8, 0x9A, 0x3C)


class Window:
    def __init__(self, wid, out_dir):
        self.wid = wid
        self.out_dir = out_dir

    def shot(self, name):
        """The window's pixels, also kept as <name>.png."""
        png = os.path.join(self.out_dir, name + ".png")
        subprocess.run(["import", "-window", self.wid, png], check=True)
        ppm = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        return Picture(ppm)

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y), "click", str(button)], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)


class Picture:
    def __init__(self, ppm):
        parts = ppm.split(maxsplit=4)
        assert parts[0] == b"P6", "not a binary PPM"
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = parts[4]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def box_of(self, colour, tolerance=14, min_run=1):
        """The bounding box of horizontal runs of at least min_run pixels near colour."""
        box = None
        for y in range(self.height):
            run = 0
            for x in range(self.width):
                if all(abs(a - b) <= tolerance for a, b in zip(self.pixel(x, y), colour)):
                    run += 1
                    if run >= min_run:
                        x0 = x - run + 1
                        box = (min(box[0], x0), min(box[1], y), max(box[2], x), max(box[3], y)) if box else (x0, y, x, y)
                else:
                    run = 0
        return box


def wait_for(predicate, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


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


def visit_every_screen(window):
    for name, keys in VISITS:
        for key in keys:
            window.key(key)
        window.key("space")
        time.sleep(0.8)
        window.shot("visit_" + name)
        window.key("Escape")
        time.sleep(0.5)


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
    game = subprocess.Popen([tuckery], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tuckery$"],
                             check=True, capture_output=True, text=True, timeout=30).stdout.split()[0]
        window = Window(wid, out_dir)
        # Without a window manager nothing hands the new window the keyboard: do it as one would.
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
        time.sleep(1.0)

        lobby = window.shot("lobby")
        play = lobby.box_of(ORANGE, min_run=40)
        assert play, "no Play button on the lobby"
        window.click((play[0] + play[2]) // 2, (play[1] + play[3]) // 2)

        board = wait_for(lambda: window.shot("game").box_of(WALL, tolerance=10, min_run=200), 10, "the board")
        left, top, right, bottom = board
        n = room["n"]
        cell = (right - left) / n
        clues = {tuple(c) for c in room["clues"]}
        for row, col in enumerate(room["solution"]):
            if (row, col) not in clues:
                window.click(int(left + (col + 0.5) * cell), int(top + (row + 0.5) * cell), button=3)
                time.sleep(0.15)
        time.sleep(1.0)  # the win overlay's pause
        window.shot("win")

        window.key("Escape")  # closes the win overlay
        time.sleep(0.3)
        if measure:
            time.sleep(2.0)
            print(f"idle CPU over 10 s on the game screen: {idle_cpu_percent(game.pid):.2f} % of one core")
        window.key("Escape")  # back to the lobby
        time.sleep(0.3)
        if measure:
            visit_every_screen(window)
            time.sleep(2.0)
            print(f"idle CPU over 10 s on the lobby: {idle_cpu_percent(game.pid):.2f} % of one core")
            print(f"peak resident size after every screen: {peak_rss_mb(game.pid):.1f} MB")
        window.key("Escape")  # asks to quit
        time.sleep(0.5)
        confirm = window.shot("quit_confirm")
        quit_button = confirm.box_of(RED, tolerance=8, min_run=40)
        assert quit_button, "no Quit button in the quit confirm"
        window.click((quit_button[0] + quit_button[2]) // 2, (quit_button[1] + quit_button[3]) // 2)
        assert game.wait(timeout=10) == 0, "the game did not exit cleanly"

        saves = [os.path.join(root, "tuckery_save.json") for root, _, files in os.walk(home) if "tuckery_save.json" in files]
        assert saves, "no save file was written"
        save = json.load(open(saves[0]))
        assert room["id"] in save.get("completed_rooms", []), "room 1 is not recorded as solved"
        assert save.get("last_room") == 1, "last_room is not 1"
        print("played room 1 in a real window; screenshots in", out_dir)
    finally:
        if game.poll() is None:
            game.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
