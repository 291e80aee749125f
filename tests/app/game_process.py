"""The real tuckery binary as the window tests start it: what it prints is kept in
<output dir>/game.log, and a wait on it ends as soon as the game does, with what it said."""

import os
import subprocess
import time


class GameProcess:
    def __init__(self, tuckery, env, out_dir):
        self.log_name = os.path.join(out_dir, "game.log")
        with open(self.log_name, "w") as log:
            self.process = subprocess.Popen([tuckery], env=env, stdout=log, stderr=subprocess.STDOUT)

    def wait_for(self, what, predicate, seconds=20, pause=0.05):
        """predicate's first true answer, asked every pause seconds."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = predicate()
            if value:
                return value
            if self.process.poll() is not None:
                with open(self.log_name) as log:
                    said = log.read()[-2000:]
                raise AssertionError(f"the game ended ({self.process.returncode}) before {what}; it said:\n{said}")
            time.sleep(pause)
        raise AssertionError("timed out waiting for " + what)

    def focused_window(self):
        """The id of the game's window once it shows, the keyboard handed to it."""
        wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tuckery$"],
                             check=True, capture_output=True, text=True, timeout=30).stdout.split()[0]
        # Without a window manager nothing hands the new window the keyboard: do it as one would.
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
        return wid

    def keys(self, *names):
        """Types the keys into the window that has the keyboard (the game's, once focused_window)."""
        for name in names:
            subprocess.run(["xdotool", "key", name], check=True)

    def check_exits_cleanly(self):
        assert self.process.wait(timeout=30) == 0, "the game did not exit cleanly"

    def stop(self):
        """Ends a game still running (a check failed): nothing outlives the test."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
