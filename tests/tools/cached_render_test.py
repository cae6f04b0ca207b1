#!/usr/bin/env python3
"""The shared render cache must hand back a render only for the same asset from the same inputs,
and must never keep what a failed render left behind."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "assets" / "cached-render"

# Stands in for a renderer: counts its runs and writes its source's text to the output.
RENDER = "import sys; open(sys.argv[2], 'a').write('x'); open(sys.argv[3], 'w').write(open(sys.argv[1]).read())"


class CachedRenderTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        self.cache = self.root / "cache"
        self.source = self.root / "clip.recipe"
        self.source.write_text("first")
        self.runs = self.root / "runs"
        self.runs.write_text("")

    def tearDown(self):
        self.dir.cleanup()

    def render(self, out, name="Sound/SE/clip.ogg", cache=None, command=None):
        command = command or [sys.executable, "-c", RENDER, str(self.source), str(self.runs), "{out}"]
        cache = str(self.cache) if cache is None else cache
        return subprocess.run([sys.executable, str(TOOL), cache, name, str(out), str(self.source), "key=font",
                               "--", *command], capture_output=True, text=True)

    def test_a_second_build_folder_copies_what_the_first_rendered(self):
        for build in ("native", "web"):
            out = self.root / build / "clip.ogg"
            self.assertEqual(self.render(out).returncode, 0)
            self.assertEqual(out.read_text(), "first")
        self.assertEqual(self.runs.read_text(), "x", "rendered once between the two")

    def test_a_changed_input_or_another_asset_renders_afresh(self):
        self.render(self.root / "a.ogg")
        self.source.write_text("second")
        self.render(self.root / "b.ogg")
        self.assertEqual((self.root / "b.ogg").read_text(), "second")
        self.render(self.root / "c.png", name="Images/clip.png")
        self.assertEqual(self.runs.read_text(), "xxx")

    def test_a_failed_render_fails_the_step_and_leaves_nothing(self):
        out = self.root / "clip.ogg"
        failing = [sys.executable, "-c", "import sys; open(sys.argv[1], 'w').write('half'); sys.exit(3)", "{out}"]
        self.assertEqual(self.render(out, command=failing).returncode, 3)
        self.assertFalse(out.exists())
        self.assertEqual(list(self.cache.iterdir()), [], "no entry and no partial file")
        self.assertEqual(self.render(out).returncode, 0, "the next build renders it properly")
        self.assertEqual(out.read_text(), "first")

    def test_without_a_cache_it_renders_straight_to_the_output(self):
        out = self.root / "clip.ogg"
        self.assertEqual(self.render(out, cache="").returncode, 0)
        self.assertEqual(out.read_text(), "first")
        self.assertFalse(self.cache.exists())

    def test_a_missing_input_is_named(self):
        self.source.unlink()
        result = self.render(self.root / "clip.ogg")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("clip.recipe", result.stderr)


if __name__ == "__main__":
    unittest.main()
