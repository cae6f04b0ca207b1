"""Stamps played through the screen as a finger gives them: a headless match against bots with taps
on the first stamp button's place from before the start's message window to past the result. The
start and the result each send the player's stamp once (the send guard and the fold swallow the
other taps, and in play the spot is the control half's), and the stamp shows over the player's own
character, as the bots' stamps show over theirs."""
import os
import re
import subprocess
import sys
import tempfile

SIZE = "1334x750"
# The first stamp's centre on that screen: the buttons fan out of the lower right corner.
STAMP = (1044, 506)
FRAMES = "6400"  # 106 s: the result and its stamps of a match that runs its full time
TAPS = (8.0, 104.0)  # the start's message window comes at about 9 s, the result by 97 s
TAP_EVERY = 0.25
START_STAMP = 25  # the start group's first
RESULT_STAMPS = {0, 11}  # the winners' first and the losers' first


def script(begin, end):
    lines = []
    t = begin
    while t < end:
        lines.append(f"at {t:.2f} touch 1 down {STAMP[0]} {STAMP[1]}")
        lines.append(f"at {t + 0.1:.2f} touch 1 up {STAMP[0]} {STAMP[1]}")
        t += TAP_EVERY
    return "\n".join(lines) + "\n"


def main(exe):
    with tempfile.TemporaryDirectory() as folder:
        taps = os.path.join(folder, "taps.txt")
        with open(taps, "w") as f:
            f.write(script(*TAPS))
        out = subprocess.run([exe, "--headless", "--scene", "match", "--seed", "3", "--frames", FRAMES, "--size", SIZE,
                              "--input", taps, "--data-dir", os.path.join(folder, "data")],
                             capture_output=True, text=True, timeout=60, check=True).stdout
    own = [(float(t), int(m)) for t, m in re.findall(r"^\s*([\d.]+) message: \d+ \(own\) says (\d+)$", out, re.M)]
    play = re.search(r"^\s*([\d.]+) go next = IN_GAME", out, re.M)
    result = re.search(r"^\s*([\d.]+) result shown", out, re.M)
    if not play or not result:
        sys.exit(f"no play or no result:\n{out}")
    if not re.search(r"message: \d{4} says \d+$", out, re.M):
        sys.exit(f"no bot's stamp shown:\n{out}")
    at_start = [m for t, m in own if t < float(play.group(1))]
    at_result = [m for t, m in own if t >= float(result.group(1))]
    if len(own) != len(at_start) + len(at_result):
        sys.exit(f"a stamp sent in play:\n{out}")
    if at_start != [START_STAMP]:
        sys.exit(f"the start's window sent {at_start}, wanted [{START_STAMP}]:\n{out}")
    if len(at_result) != 1 or at_result[0] not in RESULT_STAMPS:
        sys.exit(f"the result sent {at_result}, wanted one of {sorted(RESULT_STAMPS)}:\n{out}")
    print("stamps ok")


if __name__ == "__main__":
    main(sys.argv[1])
