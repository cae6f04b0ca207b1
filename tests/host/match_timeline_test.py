"""A headless match against bots plays through to its result and the disconnection in time, says
who won and what the match changed in the player's records, and the same seed gives the same
output twice, byte for byte."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

IN_GAME_BY = 15.0
END_BY = 95.0
RESULT_BY = 97.0
DISCONNECT_BY = 108.0
FRAMES = "7000"  # 116 s: past the disconnection of a match that runs its full time
CLOCK = "2026-12-30T08:00:00"
# The host's own figure of how long the run took on this machine.
WALL_TIME = re.compile(r"^wall time: .*\n", re.M)


def run(exe, seed, data):
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    out = subprocess.run([exe, "--headless", "--scene", "match", "--seed", seed, "--frames", FRAMES, "--date", CLOCK,
                          "--data-dir", data], capture_output=True, text=True, timeout=60, check=True).stdout
    return WALL_TIME.sub("", out)


def at(out, pattern):
    found = re.search(r"^\s*([\d.]+) " + pattern, out, re.M)
    return float(found.group(1)) if found else None


def check(seed, out):
    states = re.findall(r"^\s*[\d.]+ go next = (\w+)$", out, re.M)
    wanted = ["WAITING_PLAYERS", "WAITING_CHARA_INFO", "PRE_IN_GAME", "IN_GAME", "RESULT"]
    if states != wanted:
        sys.exit(f"seed {seed}: states {states}, wanted {wanted}")
    for what, pattern, by in (("play", "go next = IN_GAME", IN_GAME_BY), ("the end", "go next = RESULT", END_BY),
                              ("the result screen", "result shown", RESULT_BY),
                              ("the disconnection", "disconnected", DISCONNECT_BY)):
        t = at(out, pattern)
        if t is None or t > by:
            sys.exit(f"seed {seed}: {what} at {t} s, wanted by {by} s:\n{out}")
    if not re.search(r"^winner: (team [01]|draw)$", out, re.M) or not re.search(r"result shown: (won|lost|a draw)$", out, re.M):
        sys.exit(f"seed {seed}: no winner named:\n{out}")
    records = re.search(r"records: rating ([+-]\d+), gold ([+-]\d+), games ([+-]\d+), losses ([+-]\d+), "
                        r"abnormal end (set|clear)$", out, re.M)
    if not records:
        sys.exit(f"seed {seed}: no records printed:\n{out}")
    rating, gold, games, losses, abnormal = records.groups()
    # One match played and counted once; its end clears the flag its start set.
    if games != "+1" or losses not in ("+0", "+1") or abnormal != "clear" or int(gold) < 0:
        sys.exit(f"seed {seed}: records {records.group(0)}")


def main(exe):
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        for seed in ("3", "7"):
            first, second = run(exe, seed, data), run(exe, seed, data)
            if first != second:
                sys.exit(f"seed {seed}: two runs differ:\n{first}\n{second}")
            check(seed, first)
    print("timeline ok")


if __name__ == "__main__":
    main(sys.argv[1])
