"""The whole way in, run by the game itself from an input script: the boot gauge, the title, the
archer, the ten-player start, a cap worn from the avatar screen's grid, the start battle, the
waiting room and the match's display. Afterwards the save holds the cap worn. The desktop game
takes the same script in a window (offscreen, on its own room service) and saves the same cap."""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# A player past the lesson, owning two caps and wearing none.
SAVE = {"format": "arrowfall save", "version": 1, "values": {
    "KEY_IS_AGREE_PRIVACY": {"bool": True},
    "KEY_FIRST_FLAGS_LIST2": {"bool list": [False, False, True]},
    "KEY_HAVE_ITEM_LIST_CAP": {"int list": [3, 7]},
    "KEY_AVATAR": {"int list": [0, 0, -1, -1]},
}}
WORN_CAP = 7
CAP_SLOT = 3
# Past the match display's opening, and before a hit in play can knock the cap off.
FRAMES = "1500"
SCREENS = ["OPENING", "AVATAR", "PLAYER_WAITING", "INGAME"]
BOOT_WAIT = 0.1  # the boot gauge stands at least this long before the title


def run_way(exe, data, *host, env=None):
    with open(os.path.join(data, "save.json"), "w") as f:
        json.dump(SAVE, f)
    run = subprocess.run([exe, *host, "--frames", FRAMES, "--date", "2026-12-30T08:00:00", "--data-dir", data,
                          "--input", os.path.join(HERE, "way_in.txt")], capture_output=True, text=True, timeout=60,
                         env=dict(os.environ, **(env or {})))
    return run, run.stdout + run.stderr


def check_cap(data, where):
    with open(os.path.join(data, "save.json")) as f:
        values = json.load(f)["values"]
    avatar = values["KEY_AVATAR"]["int list"]
    caps = values["KEY_HAVE_ITEM_LIST_CAP"]["int list"]
    if avatar[CAP_SLOT] != WORN_CAP or sorted(caps) != [3, 7]:
        sys.exit(f"{where}: the save wears cap {avatar[CAP_SLOT]} and owns {caps}, wanted cap {WORN_CAP} worn of [3, 7]")


def main(exe):
    with tempfile.TemporaryDirectory() as data:
        run, said = run_way(exe, data, "--headless")
        if run.returncode != 0 or "nothing shown matches" in said:
            sys.exit(f"the run failed (exit {run.returncode}):\n{said}")
        # Each screen of the way opens after the one before it; others (announcements, quick
        # messages) may open beside them.
        lines = [(float(t), names.split(", ")) for t, names in re.findall(r"^\s*([\d.]+) screens: (.+)$", run.stdout, re.M)]
        seen, rest = [], iter(lines)
        for screen in SCREENS:
            found = next(((t, names) for t, names in rest if screen in names), None)
            if not found:
                sys.exit(f"screens {[names for _, names in lines]}, wanted {SCREENS} one after another:\n{said}")
            seen.append(found)
        if seen[0][0] < BOOT_WAIT:
            sys.exit(f"the title at {seen[0][0]} s: the game did not start on the boot gauge")
        check_cap(data, "headless")
    with tempfile.TemporaryDirectory() as data:
        # The window's GL driver keeps what it allocated at exit: a sanitizer build counts that as
        # leaks of the program, so leaks are looked for in the headless run alone.
        window = {"SDL_VIDEODRIVER": "offscreen", "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
        run, said = run_way(exe, data, "--size", "844x390", env=window)
        if run.returncode != 0 or "nothing shown matches" in said:
            sys.exit(f"the desktop run failed (exit {run.returncode}):\n{said}")
        check_cap(data, "desktop")
    print("the way in: " + ", ".join(SCREENS) + f"; cap {WORN_CAP} worn and saved, headless and on the desktop")


if __name__ == "__main__":
    main(sys.argv[1])
