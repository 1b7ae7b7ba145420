#!/usr/bin/env python3
"""Tests of the catalog row generators in tools/import_glabels, run by ctest:
    catalog_rows_test.py SOURCE_DIR"""
import io
import os
import re
import sys
import tempfile
import unittest

SOURCE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.join(SOURCE, "tools", "import_glabels"))

import generic_layouts  # noqa: E402
import glabels_source  # noqa: E402
import import_glabels  # noqa: E402
import layout_rows  # noqa: E402

BRANDED = os.path.join(SOURCE, "data", "layouts", "branded.txt")


class Generic_Layouts(unittest.TestCase):
    def test_committed_rows_are_what_the_generator_writes(self):
        # catches: a hand edit or a stale data/layouts/generic_media.txt after a size changed
        out = io.StringIO(newline="")
        generic_layouts.sys.stdout = out
        try:
            generic_layouts.main()
        finally:
            generic_layouts.sys.stdout = sys.__stdout__
        with open(os.path.join(SOURCE, "data", "layouts", "generic_media.txt"), newline="") as f:
            self.assertEqual(out.getvalue(), f.read())

    def test_rows_read_back_as_written(self):
        # catches: the writer and the reader of the notation disagreeing on a field
        group = dict(kind="UNIT_VHS_SLEEVE", flags=["UNIT_CROPMARKS", "UNIT_CLOBBERS"], nx=2, ny=3, x0=1.25,
                     y0=2.5, w=30.0, h=40.125, dx=33.0, dy=44.0, bleed=(0.5, 1.0, 1.5, 2.0), meas=(10.0, 5.0, 10.0, 0.0))
        text = layout_rows.row_text("-AAA_X", "@A Test (A4)", ["IS_LANDSCAPE"], (210.0, 297.0), [group])
        [row] = layout_rows.read_rows(text)
        self.assertEqual((row["sort"], row["label"], row["tflags"], row["paper"]),
                         ("-AAA_X", "@A Test (A4)", ["IS_LANDSCAPE"], (210.0, 297.0)))
        self.assertEqual(row["groups"], [group])


@unittest.skipIf(glabels_source.find_folder() is None, "glabels-data is not installed")
class Glabels_Check(unittest.TestCase):
    def check(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", newline="", delete=False) as f:
            f.write(text)
        try:
            return import_glabels.check(f.name, glabels_source.find_folder())
        finally:
            os.unlink(f.name)

    def test_check_finds_rows_that_differ_from_their_product(self):
        # catches: a geometry check that cannot fail (a moved unit, a wrong hub, a dropped or a
        # foreign row, a turned sheet read the wrong way round)
        with open(BRANDED, newline="") as f:
            text = f.read()
        row = re.compile(r'\{ "NEATOHANDICD".*?\}\},\r\n', re.S)
        cases = [
            ("moved by 0.03 mm", text.replace("(* BBOX *) 5.6000, 58.5000", "(* BBOX *) 5.6300, 58.5000", 1)),
            ("hub 0.5 mm too large", text.replace("(* MEAS *) 22.0000", "(* MEAS *) 22.5000", 1)),
            ("product missing", row.sub("", text)),
            ("foreign row", text + row.search(text).group(0).replace("Neato HandiCD-R", "Neato Unknown")),
            ("turned the other way", row.sub(lambda m: m.group(0).replace("19.0500, 12.8764", "19.0500, 12.5236"), text)),
        ]
        self.assertEqual(self.check(text), 0)
        for name, changed in cases:
            with self.subTest(name):
                self.assertNotEqual(changed, text)
                self.assertGreater(self.check(changed), 0)


if __name__ == "__main__":
    unittest.main()
