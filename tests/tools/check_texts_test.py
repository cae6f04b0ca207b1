#!/usr/bin/env python3
"""Each fault the text check exists for, in a table that is otherwise clean, must fail it with a message
that names the fault; the clean tables must pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-texts"

UI = "id,subId,ja,en\n7,0,ランクアップ！,Rank up!\n8,0,{0}をたおした！,You took down {0}!\n"
TALK = "id,subId,speaker,face,ja,en\n1,0,0,8,ようこそ！,Welcome!\n2,0,1,0,特訓<H>日目,Training day <H>\n"

BAD = [
    # (what is wrong, table bytes, words the message must hold)
    ("comma inside a text", UI + "9,0,応援,Cheer, go!\n", "4 commas"),
    ("missing English column", UI + "9,0,応援\n", "2 commas"),
    ("empty English text", UI + "9,0,応援,\n", "English text is missing"),
    ("hash inside a text", UI + "9,0,応援#,Cheer\n", "'#'"),
    ("double quote inside a text", UI + '9,0,応援,"Cheer"\n', "'\"'"),
    ("blank line between rows", UI + "\n9,0,応援,Cheer\n", "blank"),
    ("CRLF line endings", UI.replace("\n", "\r\n"), "carriage return"),
    ("byte-order mark", "\ufeff" + UI, "byte-order mark"),
    ("no final line break", UI.rstrip("\n"), "no line break"),
    ("duplicate id", UI + "8,0,応援,Cheer\n", "already used"),
    ("id out of order", UI + "5,0,応援,Cheer\n", "out of order"),
    ("leading zero in an id", UI + "09,0,応援,Cheer\n", "plain decimal"),
    ("empty sub id", UI + "9,,応援,Cheer\n", "sub id ''"),
    ("placeholder lost in translation", UI + "9,0,{0}に命中！,Hit!\n", "differ"),
    ("unknown tag", UI + "9,0,応援<br>だ,Cheer\n", "unknown tag <br>"),
    ("trailing space", UI + "9,0,応援,Cheer \n", "space"),
    ("unknown header", "id,ja,en\n7,ランク,Rank\n", "header"),
    ("speaker out of range", TALK + "3,0,2,0,やあ,Hi\n", "speaker"),
    ("princess face on the retainer", TALK + "3,0,1,6,やあ,Hi\n", "retainer"),
    ("talk tag lost in translation", TALK + "3,0,0,5,<P>回,Battles\n", "differ"),
]


def run_check(content):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "table.csv"
        path.write_bytes(content.encode("utf-8"))
        return subprocess.run([sys.executable, str(CHECK), str(path)], capture_output=True, text=True)


class CheckTextsTest(unittest.TestCase):
    def test_clean_tables_pass(self):
        for name, content in (("ui", UI), ("talk", TALK)):
            with self.subTest(name):
                result = run_check(content)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_fault_fails_with_its_message(self):
        for what, content, words in BAD:
            with self.subTest(what):
                result = run_check(content)
                self.assertEqual(result.returncode, 1, f"passed: {what}")
                self.assertIn(words, result.stderr)


if __name__ == "__main__":
    unittest.main()
