#!/usr/bin/env python3
"""Three headless games meet in one room of a real server on loopback: each prints the same room with
three actors and three characters. The master's process is then killed outright, and the two left
print the same new master and two actors. Every process started here is stopped here, by its id.

usage: netplay_test.py GAME SERVER"""

import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

from room_server import start_server, wait_for

DEADLINE_SECONDS = 60
FRAMES = 60 * 90  # longer than the deadline: the run is ended here, not by its frame count
NAMES = ["Aoi", "Ren", "Mio"]
SEASONED_GAMES = 3  # a player's first games make a room of their own; these join one at random
ROOM_LINE = re.compile(r"^room (\S+): actors (.*); characters (.*)$")


class Room:
    """One printed room line: its name, actors by number with nicknames, the master, characters."""

    def __init__(self, match):
        self.name = match.group(1)
        self.actors = {}
        self.master = None
        for part in match.group(2).split(", "):
            number, nickname = part.strip().split(" ", 1)
            if nickname.endswith(" (master)"):
                nickname = nickname[: -len(" (master)")]
                self.master = int(number)
            self.actors[int(number)] = nickname
        chars = match.group(3).strip()
        self.characters = [] if chars == "none" else [int(c) for c in chars.split(", ")]
        self.line = match.group(0)


class Game:
    """A headless game process whose room lines are read as they come."""

    def __init__(self, game, folder, index, url):
        data = os.path.join(folder, f"device{index}")
        os.makedirs(data)
        values = {"KEY_USER_NAME": {"string": NAMES[index]}, "KEY_NUM_PLAY_GAME2": {"int": SEASONED_GAMES}}
        with open(os.path.join(data, "save.json"), "w") as f:
            json.dump({"format": "arrowfall save", "version": 1, "values": values}, f)
        self.name = NAMES[index]
        self.lines = []
        self.room = None
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            [game, "--headless", "--scene", "lobby", "--frames", str(FRAMES), "--seed", str(index + 1),
             "--data-dir", data, "--server", url],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            line = line.rstrip("\n")
            with self.lock:
                self.lines.append(line)
                if line.startswith("room"):
                    match = ROOM_LINE.match(line)
                    self.room = Room(match) if match else None

    def current(self):
        with self.lock:
            return self.room




def same_room(games, actors):
    rooms = [g.current() for g in games]
    if any(r is None for r in rooms) or len({r.line for r in rooms}) != 1:
        return False
    room = rooms[0]
    return len(room.actors) == actors and sorted(room.characters) == sorted(room.actors)


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def run(game_exe, server_exe):
    deadline = time.monotonic() + DEADLINE_SECONDS
    started = []
    games = []
    with tempfile.TemporaryDirectory() as folder:
        try:
            server, port = start_server([server_exe, "--root", os.path.join(folder, "site"), "--port", "0", "--bind", "127.0.0.1"],
                                         folder, deadline)
            url = f"ws://127.0.0.1:{port}"
            started.append(server)
            for index in range(len(NAMES)):
                # One after another, each once the last is in the room, so that they meet at random
                # rather than each making a room in the same instant.
                games.append(Game(game_exe, folder, index, url))
                started.append(games[-1].process)
                wait_for(f"{NAMES[index]} in a room", lambda g=games[-1]: g.current() is not None, deadline)
            wait_for("three actors and three characters alike", lambda: same_room(games, 3), deadline)
            room = games[0].current()
            print(f"all three: {room.line}")

            master = next(g for g in games if g.name == room.actors[room.master])
            os.kill(master.process.pid, signal.SIGKILL)
            master.process.wait()
            left = [g for g in games if g is not master]
            wait_for("a new master and two actors alike", lambda: same_room(left, 2), deadline)
            after = left[0].current()
            assert after.master != room.master and after.master in after.actors, after.line
            assert after.name == room.name, after.line
            print(f"after the master's kill: {after.line}")
        except AssertionError as failure:
            print(f"FAILED: {failure}")
            for g in games:
                print(f"--- {g.name}:\n" + "\n".join(g.lines))
            return 1
        finally:
            for process in started:
                stop(process)
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2]))
