"""Shared steps of the sound pipeline: scores to audio through abc2midi and fluidsynth, and the
finishing that every clip gets (trim, level, encode). Only the standard library and the command
line tools named in tools/setup/packages.txt."""
import math
import os
import re
import subprocess
import sys
import tempfile

RATE = 44100
# Loops render at 48 kHz: the synthesiser starts notes on 64-frame blocks, and at this rate a pass
# of whole seconds is a whole number of blocks, so every pass is rendered exactly alike.
LOOP_RATE = 48000
SYNTH_BLOCK = 64
PEAK_DB = -3.0          # every clip is normalised to this peak: the encoder overshoots a little, under -1 dBFS
SILENCE_DB = -50        # below this the start of a clip counts as silence
RMS_CEILING_DB = -12.0  # a buzzy clip at full peak sounds far louder than a bell: hold it down
TAIL_DB = -62           # a ringing tail is kept down to here before its fade
# Silence either side of a one-shot, seconds: the encoder rings a few milliseconds around a sharp
# edge, and without room for it the first and last samples decode as a click.
EDGE_PAD = (0.003, 0.01)
DC_CUT_HZ = 10
SYNTH_GAIN = 0.5        # fluidsynth's master gain: low enough that a full mix never clips


def fail(message):
    sys.stderr.write(f"{os.path.basename(sys.argv[0])}: {message}\n")
    sys.exit(1)


def run(args, **kw):
    args = [str(a) for a in args]
    # sox's noise and dither draw from a fresh seed each run unless told to repeat: -R makes every
    # build of a clip the same, so its measured figures are the same on every machine.
    if args[0] == "sox" and args[1:2] != ["--i"]:
        args.insert(1, "-R")
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)
    if result.returncode != 0:
        fail(f"{args[0]} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result


def soundfont():
    path = os.environ.get("ARROWFALL_SOUNDFONT")
    if not path or not os.path.isfile(path):
        fail("ARROWFALL_SOUNDFONT must name the General MIDI soundfont")
    return path


def render_score(abc_path, wav_path, workdir, rate=RATE, chorus=True):
    """ABC -> MIDI -> stereo WAV. fluidsynth writes a file and opens no sound device."""
    midi = os.path.join(workdir, "score.mid")
    out = run(["abc2midi", abc_path, "-o", midi])
    if "Error" in out.stdout:
        fail(f"{abc_path}: abc2midi reports\n{out.stdout}")
    run(["fluidsynth", "-ni", "-q", "-g", SYNTH_GAIN, "-r", rate, "-C", "1" if chorus else "0",
         "-F", wav_path, soundfont(), midi])


def score_loop_seconds(abc_text):
    """Length of one pass from the header: '% loop-bars: N', 'M:' and 'Q:'. None for a one-shot."""
    bars = re.search(r"^%\s*loop-bars:\s*(\d+)", abc_text, re.M)
    if not bars:
        return None
    meter = re.search(r"^M:\s*(\d+)/(\d+)", abc_text, re.M)
    tempo = re.search(r"^Q:\s*(\d+)/(\d+)\s*=\s*(\d+)", abc_text, re.M)
    if not meter or not tempo:
        fail("a looped score needs M: and Q: (as Q:1/4=120) in its header")
    bar_whole_notes = int(meter[1]) / int(meter[2])
    beats_per_second = int(tempo[3]) / 60.0
    beat_whole_notes = int(tempo[1]) / int(tempo[2])
    return int(bars[1]) * bar_whole_notes / beat_whole_notes / beats_per_second


def finish_one_shot(wav_in, ogg_out, workdir, tail_fade=0.05, channels=None, peak=PEAK_DB):
    """Leading silence off, trailing silence off, a short fade so the end is clean, levelled to
    `peak` dBFS (held lower by the RMS ceiling), a breath of silence at either edge for the encoder.
    One sox pass each: sox normalises wrongly when gain -n shares a chain with silence."""
    # Peak first, so that the silence thresholds are relative to the clip's own level.
    levelled = os.path.join(workdir, "levelled.wav")
    trimmed = os.path.join(workdir, "trimmed.wav")
    wav = os.path.join(workdir, "finished.wav")
    remix = ["remix", "-"] if channels == 1 else []
    # A highpass far below hearing takes out any DC offset, which would thump at both ends.
    run(["sox", wav_in, "-b", "16", levelled, *remix, "rate", RATE, "highpass", DC_CUT_HZ, "gain", "-n", PEAK_DB])
    run(["sox", levelled, trimmed, "silence", "1", "1s", f"{SILENCE_DB}d",
         "reverse", "silence", "1", "1s", f"{TAIL_DB}d", "reverse"])
    rms_db = 20 * math.log10(max(float(stat(trimmed)["RMS     amplitude"]), 1e-9))
    peak_db = min(peak, PEAK_DB + RMS_CEILING_DB - rms_db)
    run(["sox", trimmed, wav, "fade", "q", "0.002", "-0", tail_fade, "gain", "-n", peak_db, "pad", *EDGE_PAD])
    encode(wav, ogg_out)


def finish_loop(wav_in, ogg_out, seconds, workdir):
    """Keeps exactly one pass, starting where the second begins: the first pass's tail rings
    into the cut just as the end of the second rings into the third, so the seam is seamless."""
    frames = round(seconds * LOOP_RATE)
    if frames % SYNTH_BLOCK:
        fail(f"a pass of {seconds} s is not a whole number of {SYNTH_BLOCK}-frame blocks at {LOOP_RATE} Hz")
    wav = os.path.join(workdir, "loop.wav")
    run(["sox", wav_in, "-b", "16", wav, "trim", f"{frames}s", f"{frames}s", "gain", "-n", PEAK_DB])
    got = int(run(["sox", "--i", "-s", wav]).stdout.strip())
    if got != frames:
        fail(f"the render is shorter than two passes ({got} of {frames} frames in the second)")
    encode(wav, ogg_out)


def stat(path):
    """sox's figures for a file: 'RMS     amplitude', 'Maximum amplitude', 'Length (seconds)', ..."""
    figures = {}
    for line in run(["sox", path, "-n", "stat"]).stderr.splitlines():
        name, _, value = line.partition(":")
        figures[name.strip()] = value.strip()
    return figures


def encode(wav, ogg_out):
    os.makedirs(os.path.dirname(os.path.abspath(ogg_out)), exist_ok=True)
    run(["oggenc", "-Q", "-q", "5", "-s", "1", "-o", ogg_out, wav])  # a fixed stream serial: the same bytes every build


def workdir():
    return tempfile.TemporaryDirectory(prefix="arrowfall-sound-")
