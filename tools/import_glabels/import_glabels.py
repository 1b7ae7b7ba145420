#!/usr/bin/env python3
"""Converts the disc-label and business-card products of the glabels-data template database
into catalog rows in our layout text notation.

Run once by hand; its output is committed as data/layouts/branded.txt:

    tools/import_glabels/import_glabels.py /usr/share/libglabels-3.0/templates > data/layouts/branded.txt

Disc labels become UNIT_CD (UNIT_MINICD_RING below 100 mm) with the hub-hole diameter as the
first measurement and the printable waste as bleed; business cards become UNIT_VISITING with
the corner radius as the first measurement. Brands and part numbers become sort keys and labels.
Products that cannot be expressed faithfully (clipped discs, units off the sheet or overlapping,
more than six grids) are left out and listed on standard error.
"""
import glob
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

UNIT_TO_MM = {"pt": 25.4 / 72.0, "in": 25.4, "mm": 1.0, "cm": 10.0, "pc": 25.4 / 6.0}
TOLERANCE = 0.01  # mm; rounding slack for the sheet and overlap checks


def length_mm(text):
    m = re.fullmatch(r"\s*([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*([a-z]*)\s*", text or "0")
    if not m:
        raise ValueError(f"bad length {text!r}")
    return float(m.group(1)) * UNIT_TO_MM[m.group(2) or "pt"]


def ascii_text(text):
    text = unicodedata.normalize("NFKD", text)
    text = "".join(c for c in text if 32 <= ord(c) < 127)
    return text.replace('"', "").replace("@", "at").replace("_", "-")


def paper_sizes(folder):
    sizes = {}
    for p in ET.parse(os.path.join(folder, "paper-sizes.xml")).getroot().iter("Paper-size"):
        sizes[p.get("id")] = (length_mm(p.get("width")), length_mm(p.get("height")))
    return sizes


def brand_code(brand):
    letters = re.sub(r"[^A-Z]", "", brand.upper())
    return (letters[:5] + "_____")[:5]


def model_code(part):
    norm = re.sub(r"[^A-Z0-9]", "", part.upper())
    m = re.match(r"([0-9]+)(.*)", norm)
    if m:
        norm = m.group(1).zfill(5) + m.group(2)
    return (norm + "_______")[:7]


def make_label(brand, part, description):
    head = brand.replace(" ", "_") + " " + ascii_text(part)
    if len(head) > 32:
        return None
    label = head
    for word in ascii_text(description).split():
        if len(label) + 1 + len(word) > 32:
            break
        label += " " + word
    return label


def unit_of(label_el, categories):
    """Kind, size, bleeds and measurements of a label element, or a reason to leave it out."""
    if label_el.tag == "Label-cd":
        if label_el.get("width") or label_el.get("height"):
            return None, "clipped disc"
        d = 2 * length_mm(label_el.get("radius"))
        hub = 2 * length_mm(label_el.get("hole"))
        waste = length_mm(label_el.get("waste"))
        kind = "UNIT_CD" if d >= 100 else "UNIT_MINICD_RING"
        return dict(kind=kind, w=d, h=d, bleed=(waste,) * 4, meas=(hub, 0, 0, 0)), None
    if label_el.tag == "Label-rectangle" and "business-card" in categories:
        w, h = length_mm(label_el.get("width")), length_mm(label_el.get("height"))
        xw = length_mm(label_el.get("x_waste") or label_el.get("waste"))
        yw = length_mm(label_el.get("y_waste") or label_el.get("waste"))
        return dict(kind="UNIT_VISITING", w=w, h=h, bleed=(xw, yw, xw, yw),
                    meas=(length_mm(label_el.get("round")), 0, 0, 0)), None
    return None, "not a disc label or business card"


def expand(groups):
    """The unit boxes of the groups, numbered as the program expands them (column by column)."""
    boxes = []
    for g in groups:
        for col in range(g["nx"]):
            for row in range(g["ny"]):
                left = g["x0"] + col * g["dx"]
                top = g["y0"] + row * g["dy"]
                boxes.append((left, top, left + g["w"], top + g["h"]))
    return boxes


def geometry_problem(boxes, paper):
    pw, ph = paper
    for (l, t, r, b) in boxes:
        if l < -TOLERANCE or t < -TOLERANCE or r > pw + TOLERANCE or b > ph + TOLERANCE:
            return "a unit lies off the sheet"
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if min(a[2], b[2]) - max(a[0], b[0]) > TOLERANCE and min(a[3], b[3]) - max(a[1], b[1]) > TOLERANCE:
                return "units overlap"
    if len(boxes) > 250:
        return "more than 250 units"
    return None


def fmt(v):
    return f"{v:.4f}"


def row_text(sort, label, landscape, paper, groups):
    flags = "IS_LANDSCAPE" if landscape else ""
    out = (f'{{ "{sort}", "{label}", BOTH, a_template_flag_set {{ {flags} }},  (* paper *) '
           f'{{ {fmt(paper[0])}, {fmt(paper[1])} }}, {len(groups)}, \r\n{{')
    sections = []
    for g in groups:
        u = g["unit"]
        nums = [u["w"], u["h"]]
        sections.append(
            f'{{ {u["kind"]}, a_unit_flag_set {{  }}, {g["nx"]}, {g["ny"]}, (* BBOX *) '
            f'{fmt(g["x0"])}, {fmt(g["y0"])}, {fmt(nums[0])}, {fmt(nums[1])}, (* PITCH *) '
            f'{fmt(g["dx"])}, {fmt(g["dy"])}, (* BLEED *) ' + ", ".join(fmt(b) for b in u["bleed"]) +
            ", (* MEAS *) " + ", ".join(fmt(m) for m in u["meas"]) + " }")
    parts = []
    for i in range(6):
        last = i == 5
        if i < len(sections):
            parts.append(sections[i] + ("" if last else ", ") + "\r\n")
        else:
            parts.append("EMPTY_UNIT" + ("" if last else ", "))
    return out + "".join(parts) + " }},\r\n"


def convert(folder):
    sizes = paper_sizes(folder)
    templates = {}
    order = []
    for f in sorted(glob.glob(os.path.join(folder, "*-templates.xml"))):
        for t in ET.parse(f).getroot().iter("Template"):
            key = (t.get("brand"), t.get("part"))
            templates[key] = t
            order.append(key)
    rows, skipped, codes = [], [], {}
    for key in order:
        brand, part = key
        t = templates[key]
        base = t
        if t.get("equiv"):
            base = templates.get((brand, t.get("equiv")))
            if base is None:
                continue
        categories = {m.get("category") for m in base.findall("Meta")}
        labels = [c for c in base if c.tag.startswith("Label-")]
        if len(labels) != 1:
            continue
        unit, why = unit_of(labels[0], categories)
        if unit is None:
            if why != "not a disc label or business card":
                skipped.append((key, why))
            continue
        size = base.get("size")
        if size == "Other":
            paper = (length_mm(base.get("width")), length_mm(base.get("height")))
        elif size in sizes:
            paper = sizes[size]
        else:
            skipped.append((key, f"unknown paper {size}"))
            continue
        groups = []
        for lay in labels[0].findall("Layout"):
            nx, ny = int(lay.get("nx")), int(lay.get("ny"))
            groups.append(dict(unit=unit, nx=nx, ny=ny, w=unit["w"], h=unit["h"],
                               x0=length_mm(lay.get("x0")), y0=length_mm(lay.get("y0")),
                               # a single column or row has no step; the program would move a
                               # single column diagonally by a non-zero horizontal step
                               dx=length_mm(lay.get("dx")) if nx > 1 else 0.0,
                               dy=length_mm(lay.get("dy")) if ny > 1 else 0.0))
        if not 1 <= len(groups) <= 6:
            skipped.append((key, f"{len(groups)} grids"))
            continue
        # The sheet is given as it lies; a sheet wider than tall is fed portrait and used landscape.
        landscape = paper[0] > paper[1]
        fed = (paper[1], paper[0]) if landscape else paper
        problem = geometry_problem(expand(groups), paper)
        if problem:
            skipped.append((key, problem))
            continue
        if not 50 <= min(fed) and max(fed) <= 1000:
            skipped.append((key, "paper outside 50..1000 mm"))
            continue
        label = make_label(brand, part, base.get("_description") or "")
        if label is None:
            skipped.append((key, "name too long"))
            continue
        code = brand_code(brand)
        if codes.setdefault(code, brand) != brand:
            raise SystemExit(f"brand code {code} is shared by {brand} and {codes[code]}")
        rows.append((code + model_code(part), label, landscape, fed, groups))
    return rows, skipped


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/libglabels-3.0/templates"
    rows, skipped = convert(folder)
    rows.sort(key=lambda r: (r[0], r[1]))
    out = sys.stdout
    out.write("(* LAYOUT Version 4.00 *)\r\n")
    out.write("(* Disc-label and business-card stock converted from the glabels-data template\r\n"
              "   database (GPL-2.0-or-later) by tools/import_glabels; see NOTICE. *)\r\n")
    for r in rows:
        out.write(row_text(*r))
    for key, why in skipped:
        print(f"left out {key[0]} {key[1]}: {why}", file=sys.stderr)
    print(f"{len(rows)} rows written", file=sys.stderr)


if __name__ == "__main__":
    main()
