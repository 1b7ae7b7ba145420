#!/usr/bin/env python3
"""Writes plain-paper layouts for the unit kinds that data/layouts/generic.txt does not cover:
one row on A4 and one on US Letter for each medium below (A3 and 11 x 17 inch where the unit
does not fit), the units in a centred grid, the sheet turned when that holds more of them.

    tools/import_glabels/generic_layouts.py > data/layouts/generic_media.txt

The sizes and where they come from are listed in data/layouts/README.md.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layout_rows  # noqa: E402

# (code, name, kind, width, height, meas, cut): sizes in mm; meas as the kind's shape reads them
# (corner radius, hub, folds or panel widths). Cut pieces (inserts, booklets, wraps) get crop
# marks and more room between them than labels.
MEDIA = (
    ("CI", "Round Labels", "UNIT_CIRCLE", 63.5, 63.5, (0, 0, 0, 0), False),
    ("OV", "Oval Labels", "UNIT_OVAL", 76.2, 50.8, (0, 0, 0, 0), False),
    ("BF", "Folding Card", "UNIT_VISITING2", 170.0, 55.0, (0, 0, 0, 0), True),
    ("CC", "Disc Hub Labels", "UNIT_CD_CORE", 40.0, 40.0, (15.0, 0, 0, 0), False),
    ("CW", "CD Wallet", "UNIT_CD_WALLET", 250.0, 125.0, (0, 0, 0, 0), True),
    ("ML", "Mini-CD Case Lid", "UNIT_MINICD_LID1", 80.0, 80.0, (0, 0, 0, 0), True),
    ("MB", "Mini-CD Booklet", "UNIT_MINICD_LID2", 160.0, 80.0, (0, 0, 0, 0), True),
    ("JP", "Jewel Case Spines", "UNIT_JEWEL_SPINE", 118.0, 6.5, (0, 0, 0, 0), True),
    ("SB", "Super Jewel Back", "UNIT_SUPER_BASE", 138.0, 118.0, (0, 0, 0, 0), True),
    ("SD", "Super Jewel DVD Back", "UNIT_SUPER_DVD_BASE", 138.0, 118.0, (0, 0, 0, 0), True),
    ("SK", "Super Jewel Booklet", "UNIT_SUPER_INSERT2", 240.0, 120.0, (0, 0, 0, 0), True),
    ("DB", "DVD Booklet", "UNIT_DVDBOX_INSERT2", 240.0, 180.0, (0, 0, 0, 0), True),
    ("AS", "Cassette Spines", "UNIT_AUDIO_SPINE", 101.6, 12.7, (0, 0, 0, 0), False),
    ("AB", "Cassette Box", "UNIT_AUDIO_BOX", 101.6, 63.5, (2.0, 0, 0, 0), False),
    ("TF", "DAT Face", "UNIT_DAT_FACE", 50.0, 35.0, (2.0, 0, 0, 0), False),
    ("TS", "DAT Spine", "UNIT_DAT_SPINE", 66.0, 8.0, (1.0, 0, 0, 0), False),
    ("TJ", "DAT J-Card", "UNIT_DAT_JCARD", 89.0, 74.0, (57.0, 14.0, 0, 0), True),
    ("VW", "VHS Case Wrap", "UNIT_VHS_WRAP", 281.0, 190.0, (27.0, 0, 0, 0), True),
    ("VT", "VHS Wrap 1/3", "UNIT_VHS_THIRD", 117.0, 190.0, (45.0, 27.0, 0, 0), True),
    ("VL", "VHS Sleeve", "UNIT_VHS_SLEEVE", 248.0, 190.0, (105.0, 26.0, 105.0, 0), True),
    ("BA", "Betacam Face", "UNIT_BETACAM_FACE", 100.0, 60.0, (2.0, 0, 0, 0), False),
    ("BS", "Betacam Spine", "UNIT_BETACAM_SPINE", 140.0, 17.0, (1.0, 0, 0, 0), False),
    ("BI", "Betacam Insert", "UNIT_BETACAM_INSERT", 153.0, 158.0, (100.0, 28.0, 0, 0), True),
    ("UF", "U-Matic Face", "UNIT_UMATIC_FACE", 140.0, 80.0, (2.0, 0, 0, 0), False),
    ("US", "U-Matic Spine", "UNIT_UMATIC_SPINE", 175.0, 22.0, (1.0, 0, 0, 0), False),
    ("UI", "U-Matic Insert", "UNIT_UMATIC_INSERT", 188.0, 190.0, (125.0, 33.0, 0, 0), True),
    ("NF", "MiniDV Face", "UNIT_MINIDV_FACE", 44.0, 22.0, (1.0, 0, 0, 0), False),
    ("NS", "MiniDV Spine", "UNIT_MINIDV_SPINE", 53.0, 9.0, (1.0, 0, 0, 0), False),
    ("NI", "MiniDV Insert", "UNIT_MINIDV_INSERT", 86.0, 67.0, (50.0, 16.0, 0, 0), True),
    ("KF", "DVCAM Face", "UNIT_DVCAM_FACE", 110.0, 60.0, (2.0, 0, 0, 0), False),
    ("KS", "DVCAM Spine", "UNIT_DVCAM_SPINE", 160.0, 17.0, (1.0, 0, 0, 0), False),
    ("KI", "DVCAM Insert", "UNIT_DVCAM_INSERT", 179.0, 190.0, (125.0, 24.0, 0, 0), True),
    ("PF", "DVCPro Face", "UNIT_DVCPRO_FACE", 75.0, 40.0, (2.0, 0, 0, 0), False),
    ("PS", "DVCPro Spine", "UNIT_DVCPRO_SPINE", 110.0, 11.0, (1.0, 0, 0, 0), False),
    ("PI", "DVCPro Insert", "UNIT_DVCPRO_INSERT", 129.0, 125.0, (84.0, 20.0, 0, 0), True),
    ("ST", "Status Labels", "UNIT_STATUS", 45.0, 15.0, (1.0, 0, 0, 0), False),
    ("HF", "Hi8 Face", "UNIT_HI8_FACE", 60.0, 28.0, (1.0, 0, 0, 0), False),
    ("HJ", "Hi8 J-Card", "UNIT_HI8_JCARD", 108.0, 93.0, (64.0, 19.0, 0, 0), True),
    ("MF", "MiniDisc Large Face", "UNIT_MD_FACEL", 52.0, 55.0, (1.0, 0, 0, 0), False),
    ("MS", "MiniDisc Spine", "UNIT_MD_SPINE", 64.0, 4.0, (0, 0, 0, 0), False),
    ("EF", "8mm Face", "UNIT_8MM_FACE", 60.0, 28.0, (1.0, 0, 0, 0), False),
    ("ES", "8mm Spine", "UNIT_8MM_SPINE", 80.0, 12.0, (1.0, 0, 0, 0), False),
    ("LC", "Laminated Cards", "UNIT_LAMINATED", 85.6, 53.98, (3.18, 0, 0, 0), True),
    ("VI", "Video Titles", "UNIT_VIDEOTITLE", 100.0, 50.0, (2.0, 0, 0, 0), False),
    ("XF", "XDCAM Face", "UNIT_XDCAM_FACE", 100.0, 40.0, (0, 0, 0, 0), False),
    ("XI", "XDCAM Insert", "UNIT_XDCAM_INSERT", 142.0, 136.0, (128.0, 0, 0, 0), True),
    ("VC", "VCD Wrap", "UNIT_VCD_WRAP", 270.0, 125.0, (14.0, 0, 0, 0), True),
)

# (sort key suffix, name in the label, width, height as fed); each family tries its first
# sheet, then the larger one when the unit does not fit.
PAPERS = {
    "iso": (("A4_", "A4", 210.0, 297.0), ("A3_", "A3", 297.0, 420.0)),
    "us": (("LT_", "Letter", 215.9, 279.4), ("11_", "11x17", 279.4, 431.8)),
}
MARGIN = 5.0  # mm kept free at every edge of the sheet
GAP = {False: 3.0, True: 10.0}  # mm between labels, between cut pieces (room for crop marks)


def grid(w, h, sheet_w, sheet_h, gap):
    """Columns and rows of w x h units that fit, and the first unit's position centring them."""
    cols = int((sheet_w - 2 * MARGIN + gap) // (w + gap))
    rows = int((sheet_h - 2 * MARGIN + gap) // (h + gap))
    while cols * rows > 250:
        rows -= 1
    if cols < 1 or rows < 1:
        return None
    return cols, rows, (sheet_w - cols * w - (cols - 1) * gap) / 2, (sheet_h - rows * h - (rows - 1) * gap) / 2


def layout(medium, family):
    """The row of one medium on the first sheet of the family that holds it."""
    code, name, kind, w, h, meas, cut = medium
    gap = GAP[cut]
    for suffix, paper_name, pw, ph in PAPERS[family]:
        upright, across = grid(w, h, pw, ph, gap), grid(w, h, ph, pw, gap)
        count = lambda g: g[0] * g[1] if g else 0  # noqa: E731
        if not count(upright) and not count(across):
            continue
        landscape = count(across) > count(upright)
        cols, rows, x0, y0 = across if landscape else upright
        group = dict(kind=kind, flags=["UNIT_CROPMARKS"] if cut else [], nx=cols, ny=rows, x0=x0, y0=y0,
                     w=w, h=h, dx=w + gap if cols > 1 else 0.0, dy=h + gap if rows > 1 else 0.0,
                     bleed=(0, 0, 0, 0), meas=meas)
        label = f"@A {name} ({paper_name})"
        return ("-AAA_" + code + "00" + suffix, label, ["IS_LANDSCAPE"] if landscape else [], (pw, ph), [group])
    raise SystemExit(f"{name} fits on no sheet")


def main():
    rows = sorted((layout(m, family) for m in MEDIA for family in PAPERS), key=lambda r: (r[0], r[1]))
    layout_rows.write_rows(sys.stdout, "Plain-paper layouts, one per medium and sheet, written by\n"
                           "tools/import_glabels/generic_layouts.py; sizes in data/layouts/README.md.", rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
