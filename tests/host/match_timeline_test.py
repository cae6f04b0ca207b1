"""A headless match against bots reaches play within 15 s of its start, and the same seed gives
the same timeline of states twice."""
import re
import subprocess
import sys
import tempfile

IN_GAME_BY = 15.0
FRAMES = "1200"


def timeline(exe, seed):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([exe, "--headless", "--scene", "match", "--seed", seed, "--frames", FRAMES,
                              "--data-dir", data], capture_output=True, text=True, timeout=60, check=True).stdout
    return [(float(t), state) for t, state in re.findall(r"^\s*([\d.]+) go next = (\w+)$", out, re.M)]


def main(exe):
    for seed in ("3", "7"):
        first, second = timeline(exe, seed), timeline(exe, seed)
        if first != second:
            sys.exit(f"seed {seed}: two runs differ:\n{first}\n{second}")
        states = [state for _, state in first]
        wanted = ["WAITING_PLAYERS", "WAITING_CHARA_INFO", "PRE_IN_GAME", "IN_GAME"]
        if states[:4] != wanted:
            sys.exit(f"seed {seed}: states {states}, wanted {wanted} first")
        at = dict((state, t) for t, state in first)["IN_GAME"]
        if at > IN_GAME_BY:
            sys.exit(f"seed {seed}: in play only at {at} s")
    print("timeline ok")


if __name__ == "__main__":
    main(sys.argv[1])
