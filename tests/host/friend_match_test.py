#!/usr/bin/env python3
"""Three headless games play one friend match on a real room server, bots filling the other seats,
and must agree on how it went: the same winner, the same hits (who hit whom, for how much, at
which second of the match), the same ghosts rising and diving at the same places, and the same
contribution points on every device. Two of the players are shield soldiers. A block is judged
where the shield stops the arrow, on each device from what it shows, so block points may differ
between devices; every other point comes from calls that reach every device and must agree. Where
a ghost steered on another device dives, each device must have shown it near where the dive
begins: copies follow their ghosts.

    plain   the server and the games on loopback
    kill    the room's owner, its master, is killed outright well into play; one of the two left
            takes over, they end the match and agree with each other and with what the owner saw
            before it died
    netem   the server and each game in network namespaces of their own, every game's link to the
            server delayed 80 ms with 30 ms of jitter each way. Where namespaces or netem cannot be
            made (no root, a kernel without netem), a relay in this script on loopback delays every
            game's link the same way instead, and the run says so

Every process and namespace made here is removed here. usage: friend_match_test.py GAME SERVER MODE"""

import json
import os
import queue
import random
import re
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from room_server import start_server, wait_for

DEADLINE_SECONDS = 150
FRAMES = 60 * DEADLINE_SECONDS  # the games stop by themselves should this script not stop them
NAMES = ["Aoi", "Ren", "Mio"]  # the first creates the room, the others join it by name
ROOM = "arrowfall-test"
# Seconds of play before the kill: a match runs 80 s at most, and a side of idle players and bots
# can be wiped out within 15 s of it, since the hit that fells the last of a side ends the match.
KILL_AFTER_SECONDS = 5
DELAY_MS, JITTER_MS = 80, 30
MATCH_SECONDS = 80
LATE_END_SECONDS = 2  # the time messages' way to the guests and back, and a frame or two

STATE = re.compile(r"^\s*([\d.]+) go next = (\w+)$")
HIT = re.compile(r"^hit at (\d+) s: (\d+) -> (\d+), (\d+) damage$")
WINNER = re.compile(r"^winner: (.+)$")
RISE = re.compile(r"^\s*[\d.]+ ghost (\d+) rises$")
DIVE = re.compile(r"^\s*[\d.]+ ghost (\d+) dives at (-?[\d.]+), shown at (-?[\d.]+)$")
POINTS = re.compile(r"^(block points|points):(.*)$")
SHIELDS = {0, 2}  # the players who play as shield soldiers
DIVE_SHOWN_WITHIN = 0.3  # how far from a dive's start a device may have shown the ghost
POINT_ROUNDING = 0.051  # the points are printed to a tenth


class Game:
    """A headless game process whose timeline, hits and winner are read as they are printed."""

    def __init__(self, command, folder, index, url):
        data = os.path.join(folder, f"device{index}")
        os.makedirs(data)
        with open(os.path.join(data, "save.json"), "w") as f:
            json.dump({"format": "arrowfall save", "version": 1,
                       "values": {"KEY_USER_NAME": {"string": NAMES[index]}}}, f)
        scene = f"match:friend:{len(NAMES)}" if index == 0 else "match:join"
        if index in SHIELDS:
            scene += ":shield"
        self.name = NAMES[index]
        self.lines, self.states, self.hits = [], {}, []
        self.rises, self.dives, self.points = [], [], {}
        self.winner = None
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            command + ["--headless", "--scene", scene, "--room", ROOM, "--frames", str(FRAMES),
                       "--seed", str(index + 1), "--data-dir", data, "--server", url],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            line = line.rstrip("\n")
            with self.lock:
                self.lines.append(line)
                if m := STATE.match(line):
                    self.states[m.group(2)] = float(m.group(1))
                elif m := HIT.match(line):
                    self.hits.append(tuple(int(g) for g in m.groups()))
                elif m := WINNER.match(line):
                    self.winner = m.group(1)
                elif m := RISE.match(line):
                    self.rises.append(int(m.group(1)))
                elif m := DIVE.match(line):
                    self.dives.append((int(m.group(1)), float(m.group(2)), float(m.group(3))))
                elif m := POINTS.match(line):
                    self.points[m.group(1)] = {int(k): float(v) for k, v in
                                               (pair.split("=") for pair in m.group(2).split())}

    def seen(self):
        with self.lock:
            return dict(self.states), list(self.hits), self.winner

    def ghosts(self):
        with self.lock:
            return list(self.rises), list(self.dives)

    def shared_points(self):
        """Each character's points less what blocks earned it here; None before the result."""
        with self.lock:
            if "points" not in self.points:
                return None
            blocks = self.points.get("block points", {})
            return {k: v - blocks.get(k, 0.0) for k, v in self.points["points"].items()}



class Loopback:
    """The server and the games on this machine's loopback, as they are."""

    def make(self):
        return None

    def remove(self):
        pass

    def server_command(self):
        return []

    def server_bind(self):
        return "127.0.0.1"

    def game_command(self, index):
        return []

    def server_url(self, index, port):
        return f"ws://127.0.0.1:{port}"


class Namespaces(Loopback):
    """A namespace for the server and one for each game, each game's linked to the server's by a
    veth pair whose two ends both delay what they send."""

    def __init__(self):
        self.prefix = f"af{os.getpid() % 100000}"
        self.spaces = []

    def hub(self):
        return f"{self.prefix}s"

    def make(self):
        """None when ready, else why the links cannot be made here."""
        if os.geteuid() != 0:
            return "network namespaces need root"
        delay = ("netem", "delay", f"{DELAY_MS}ms", f"{JITTER_MS}ms")
        steps = [("ip", "netns", "add", self.hub()), ("ip", "-n", self.hub(), "link", "set", "lo", "up")]
        for i in range(len(NAMES)):
            space, near, far = f"{self.prefix}d{i}", f"{self.prefix}a{i}", f"{self.prefix}b{i}"
            steps += [
                ("ip", "netns", "add", space),
                ("ip", "link", "add", near, "netns", self.hub(), "type", "veth", "peer", "name", far, "netns", space),
                ("ip", "-n", self.hub(), "addr", "add", f"10.201.{i}.1/24", "dev", near),
                ("ip", "-n", space, "addr", "add", f"10.201.{i}.2/24", "dev", far),
                ("ip", "-n", self.hub(), "link", "set", near, "up"),
                ("ip", "-n", space, "link", "set", far, "up"),
                ("ip", "netns", "exec", self.hub(), "tc", "qdisc", "add", "dev", near, "root") + delay,
                ("ip", "netns", "exec", space, "tc", "qdisc", "add", "dev", far, "root") + delay,
            ]
        for step in steps:
            if step[:3] == ("ip", "netns", "add"):
                self.spaces.append(step[3])
            done = subprocess.run(step, capture_output=True, text=True)
            if done.returncode != 0:
                return f"'{' '.join(step)}' failed: {done.stderr.strip()}"
        return None

    def remove(self):
        for space in reversed(self.spaces):
            subprocess.run(["ip", "netns", "del", space], capture_output=True)
        self.spaces = []

    def server_command(self):
        return ["ip", "netns", "exec", self.hub()]

    def server_bind(self):
        return "0.0.0.0"

    def game_command(self, index):
        return ["ip", "netns", "exec", f"{self.prefix}d{index}"]

    def server_url(self, index, port):
        return f"ws://10.201.{index}.1:{port}"


class SlowLink:
    """A relay on loopback between one game and the server: every chunk either way is passed on
    in order, each between DELAY_MS - JITTER_MS and DELAY_MS + JITTER_MS late, as a delayed link's
    packets of one connection would arrive. Closing either end closes the other, late as well."""

    def __init__(self, server_port):
        self.server_port = server_port
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.sockets = []
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                near, _ = self.listener.accept()
                far = socket.create_connection(("127.0.0.1", self.server_port))
            except OSError:
                return
            for end in (near, far):
                end.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                self.sockets.append(end)
            self.pipe(near, far)
            self.pipe(far, near)

    @staticmethod
    def pipe(source, sink):
        chunks = queue.Queue()

        def read():
            due = 0.0
            while True:
                try:
                    data = source.recv(65536)
                except OSError:
                    data = b""
                late = (DELAY_MS + random.uniform(-JITTER_MS, JITTER_MS)) / 1000.0
                due = max(due, time.monotonic() + late)
                chunks.put((due, data))
                if not data:
                    return

        def write():
            while True:
                due, data = chunks.get()
                time.sleep(max(0.0, due - time.monotonic()))
                try:
                    if not data:
                        sink.shutdown(socket.SHUT_WR)
                        return
                    sink.sendall(data)
                except OSError:
                    return

        threading.Thread(target=read, daemon=True).start()
        threading.Thread(target=write, daemon=True).start()

    def close(self):
        for end in [self.listener] + self.sockets:
            end.close()


class Relays(Loopback):
    """Loopback with a SlowLink in front of the server for each game."""

    def __init__(self):
        self.links = []

    def remove(self):
        for link in self.links:
            link.close()

    def server_url(self, index, port):
        self.links.append(SlowLink(port))
        return f"ws://127.0.0.1:{self.links[-1].port}"


def delayed_network():
    """Namespaces where netem works, else relays; and what was chosen, to print."""
    spaces = Namespaces()
    why_not = spaces.make()
    if why_not is None:
        return spaces, f"namespaces with netem delay {DELAY_MS} ms, jitter {JITTER_MS} ms"
    spaces.remove()
    return Relays(), f"no netem links here ({why_not}); relays on loopback delay {DELAY_MS} ms, jitter {JITTER_MS} ms"



def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def agree(games):
    """Every game's winner and hits, checked to be one and the same."""
    seen = {g.name: g.seen() for g in games}
    winners = {name: winner for name, (_, _, winner) in seen.items()}
    assert len(set(winners.values())) == 1, f"the winners differ: {winners}"
    first_name, (_, first, winner) = next(iter(seen.items()))
    for name, (_, hits, _) in seen.items():
        assert hits == first, f"the hits differ between {first_name} and {name}:\n{first}\n{hits}"
    return winner, first


def ghosts_agree(games):
    """The same ghosts rise and dive at the same places on every device, and each device showed a
    diving ghost near where its dive began; the number of dives."""
    rises = {g.name: sorted(g.ghosts()[0]) for g in games}
    dives = {g.name: g.ghosts()[1] for g in games}
    first = games[0].name
    for name in rises:
        assert rises[name] == rises[first], f"the ghosts that rose differ: {rises}"
        assert [d[:2] for d in dives[name]] == [d[:2] for d in dives[first]], f"the dives differ: {dives}"
        for ghost, at, shown in dives[name]:
            assert abs(at - shown) <= DIVE_SHOWN_WITHIN, f"{name} showed ghost {ghost} at {shown}, its dive starts at {at}"
    return len(dives[first])


def points_agree(games):
    """The points that calls carry, alike on every device; each device's totals, to print."""
    deadline = time.monotonic() + LATE_END_SECONDS * 5
    wait_for("the points on every device", lambda: all(g.shared_points() is not None for g in games), deadline)
    shared = {g.name: g.shared_points() for g in games}
    first = games[0].name
    charas = set().union(*(points.keys() for points in shared.values()))
    for name, points in shared.items():
        for chara in charas:  # a character only one device saw block has no entry elsewhere
            value, there = points.get(chara, 0.0), shared[first].get(chara, 0.0)
            assert abs(value - there) <= POINT_ROUNDING, \
                f"character {chara} has {value} points on {name}, {there} on {first} (blocks aside)"
    return {g.name: g.points for g in games}


def play(mode, game_exe, server_exe, folder, started, games, network):
    deadline = time.monotonic() + DEADLINE_SECONDS
    server, port = start_server(network.server_command() + [server_exe, "--root", os.path.join(folder, "site"),
                                                            "--port", "0", "--bind", network.server_bind()],
                                folder, deadline)
    started.append(server)
    for index in range(len(NAMES)):
        games.append(Game(network.game_command(index) + [game_exe], folder, index, network.server_url(index, port)))
        started.append(games[-1].process)
    owner = games[0]
    wait_for("play on every device", lambda: all("IN_GAME" in g.seen()[0] for g in games), deadline)
    left = games
    if mode == "kill":
        play_started = time.monotonic()
        wait_for("the time to kill", lambda: time.monotonic() - play_started > KILL_AFTER_SECONDS or owner.seen()[2],
                 deadline)
        assert owner.seen()[2] is None, f"the match ended within {KILL_AFTER_SECONDS} s of play: nothing to kill"
        os.kill(owner.process.pid, signal.SIGKILL)
        owner.process.wait()
        left = games[1:]
    wait_for("the winner on every device", lambda: all(g.seen()[2] is not None for g in left), deadline)
    winner, hits = agree(left)
    dives = ghosts_agree(left)
    points = points_agree(left)
    if mode == "kill":
        before = owner.seen()[1]
        assert hits[:len(before)] == before, f"the owner saw other hits before its end:\n{before}\n{hits}"
    ended = [g.seen()[0] for g in left if "RESULT" in g.seen()[0]]
    assert ended, "no master reached the result"
    # A master that took over goes on from the second it was shown, never from the top again.
    played = ended[0]["RESULT"] - ended[0]["IN_GAME"]
    assert played <= MATCH_SECONDS + LATE_END_SECONDS, f"the match was played for {played:.1f} s"
    return winner, hits, dives, points


def main(game_exe, server_exe, mode):
    network = Loopback()
    started, games = [], []
    begun = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        try:
            if mode == "netem":
                network, how = delayed_network()
                print(how)
            winner, hits, dives, points = play(mode, game_exe, server_exe, folder, started, games, network)
            for g in games:
                print(f"--- {g.name}:\n" + "\n".join(l for l in g.lines if STATE.match(l) or WINNER.match(l)
                                                     or POINTS.match(l)))
            print("--- the hits on every device:\n" + "\n".join(l for l in games[-1].lines if HIT.match(l)))
            print("--- the ghosts on every device:\n" + "\n".join(l for l in games[-1].lines
                                                                  if RISE.match(l) or DIVE.match(l)))
            totals = {name: round(sum(p.get("points", {}).values()), 1) for name, p in points.items()}
            print(f"{mode}: winner {winner}, {len(hits)} hits and {dives} ghost dives alike on every device, "
                  f"points in all by device {totals}, {time.monotonic() - begun:.1f} s")
        except AssertionError as failure:
            print(f"FAILED: {failure}")
            for g in games:
                print(f"--- {g.name}:\n" + "\n".join(g.lines))
            return 1
        finally:
            for process in started:
                stop(process)
            network.remove()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
