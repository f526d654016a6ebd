#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The translations of po/: each one complete and checked by msgfmt, each
one holding every text of po/vardimo.pot, and vardimo.pot holding every
text the sources mark (make pot was run after the last Tr() was added).

    catalogues_test.py SOURCE_DIR CMAKE
"""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv[1])
CMAKE = sys.argv[2]
PO = SOURCE / "po"
LANGUAGES = ("de", "fr", "es")


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, env={"LC_ALL": "C"})


class Catalogues(unittest.TestCase):
    def test_every_translation_is_complete_and_passes_the_check(self):
        for lang in LANGUAGES:
            with self.subTest(lang=lang):
                result = run("msgfmt", "--check", "--statistics", "-o", "/dev/null",
                             str(PO / f"{lang}.po"))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stderr, r"^\d+ translated messages?\.\n$",
                                 f"{lang}.po has fuzzy or untranslated texts")

    def test_every_translation_holds_every_text_of_the_template(self):
        for lang in LANGUAGES:
            with self.subTest(lang=lang):
                result = run("msgcmp", str(PO / f"{lang}.po"), str(PO / "vardimo.pot"))
                self.assertEqual(result.returncode, 0, "run make pot and translate:\n" + result.stderr)

    def test_the_template_is_made_from_the_sources_as_they_are(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = Path(folder) / "vardimo.pot"
            result = run(CMAKE, f"-DSOURCE_DIR={SOURCE}", "-DXGETTEXT=xgettext",
                         "-DMSGMERGE=msgmerge", "-DLANGUAGES=", f"-DPOT={fresh}", "-P",
                         str(PO / "update-pot.cmake"))
            self.assertEqual(result.returncode, 0, result.stderr)
            for a, b in ((fresh, PO / "vardimo.pot"), (PO / "vardimo.pot", fresh)):
                result = run("msgcmp", "--use-untranslated", str(a), str(b))
                self.assertEqual(result.returncode, 0, "run make pot:\n" + result.stderr)

    def test_a_placeholder_left_out_fails_the_check(self):
        # The check the build relies on: msgfmt refuses a translation that
        # drops a numbered placeholder.
        with tempfile.TemporaryDirectory() as folder:
            po = Path(folder) / "bad.po"
            po.write_text('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
                          '#, qt-format\nmsgid "Unknown unit \'%1\'"\nmsgstr "Unbekannte Einheit"\n')
            result = run("msgfmt", "--check", "-o", "/dev/null", str(po))
            self.assertNotEqual(result.returncode, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
