#!/usr/bin/env python3
"""Converts the products of the gLabels template database (Debian package glabels-data) into
catalog rows in our layout text notation, or checks rows converted before.

    import_glabels.py [TEMPLATES] > data/layouts/branded.txt
    import_glabels.py --check data/layouts/branded.txt [TEMPLATES]

TEMPLATES defaults to the first of glabels_source.FOLDERS that exists. Products left out are
listed on standard error with the reason. --check reads the rows back, lays their units out as
the program does and compares them with the labels of every product (position, size, bleed,
hub and corner radius within 0.02 mm); it exits 1 on any difference, 77 when the database is
not installed.
"""
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import glabels_source as src  # noqa: E402
import layout_rows  # noqa: E402

TOLERANCE = 0.02  # mm
SKIP = 77  # the test runner's "skipped" exit code
MAX_UNIT = 400.0  # mm: the largest unit the program lays out

# Rectangles of media stock whose kind has the same shape as the label; tried in order on the
# product's part and description. (pattern, kind, test on (width, height, radius)).
RECT_KINDS = (
    (r"diskette|floppy", "UNIT_FLOPPY", lambda w, h, r: r == 0),
    (r"video (tape )?face|video labels \(face", "UNIT_VHS_FACE", lambda w, h, r: True),
    (r"video tape spine|video labels \(back\)", "UNIT_VHS_SPINE", lambda w, h, r: True),
    (r"spine|case|box", "UNIT_JEWEL_SPINE", lambda w, h, r: r == 0 and min(w, h) <= 8 and 110 <= max(w, h) <= 125),
)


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
    """Brand (blanks as underscores), part and as much of the description as fits in 32
    characters; blanks inside the part go first when brand and part alone are too long."""
    brand = src.ascii_text(brand).replace(" ", "_")
    part = src.ascii_text(part)
    head = brand + " " + part
    if len(head) > 32:
        head = brand + " " + part.replace(" ", "")
    if len(head) > 32:
        return None
    label = head
    for word in src.ascii_text(description).split():
        if len(label) + 1 + len(word) > 32:
            break
        label += " " + word
    return label


def rect_kind(product, w, h, radius):
    if "business-card" in product.categories:
        return "UNIT_VISITING"
    if "media" in product.categories:
        text = (product.part + " " + product.description).lower()
        for pattern, kind, fits in RECT_KINDS:
            if re.search(pattern, text) and fits(w, h, radius):
                return kind
    return "UNIT_RECT"


def unit_of(product):
    """Kind, size, bleeds and measurements of the product's labels, whether the sheet must be
    turned to hold them, or a reason to leave the product out."""
    el = product.labels[0]
    w, h = src.label_size(el)
    bleed = src.wastes(el)
    if el.tag == "Label-cd":
        d = 2 * src.length_mm(el.get("radius"))
        hub = 2 * src.length_mm(el.get("hole"))
        if hub <= 0:
            return dict(kind="UNIT_CIRCLE", w=d, h=d, bleed=bleed, meas=(0, 0, 0, 0)), False, None
        if w < d and h < d:
            return None, False, "a disc clipped on all four sides"
        if w < d or h < d:
            # a business-card disc: straight on two sides, round ends; lies across the sheet
            # when its straight sides are upright
            return dict(kind="UNIT_MINICD_HOCKEY", w=d, h=min(w, h), bleed=bleed,
                        meas=(hub, 0, 0, 0)), w < d, None
        kind = "UNIT_CD" if d >= 100 else "UNIT_MINICD_RING" if d >= 60 else "UNIT_CD_CORE"
        return dict(kind=kind, w=d, h=d, bleed=bleed, meas=(hub, 0, 0, 0)), False, None
    if el.tag == "Label-round":
        return dict(kind="UNIT_CIRCLE", w=w, h=h, bleed=bleed, meas=(0, 0, 0, 0)), False, None
    if el.tag == "Label-ellipse":
        return dict(kind="UNIT_OVAL", w=w, h=h, bleed=bleed, meas=(0, 0, 0, 0)), False, None
    if el.tag == "Label-rectangle":
        radius = src.length_mm(el.get("round"))
        kind = rect_kind(product, w, h, radius)
        meas = (0, 0, 0, 0) if kind in ("UNIT_FLOPPY", "UNIT_JEWEL_SPINE") else (radius, 0, 0, 0)
        return dict(kind=kind, w=w, h=h, bleed=bleed, meas=meas), False, None
    return None, False, f"{el.tag} has no unit kind"


ROUND_KINDS = {"UNIT_CD", "UNIT_MINICD_RING", "UNIT_CD_CORE", "UNIT_CIRCLE"}


def discs_overlap(boxes):
    """Whether two of the circles inscribed in the (square) boxes overlap."""
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            reach = (a[2] - a[0] + b[2] - b[0]) / 2
            if math.hypot((a[0] + a[2] - b[0] - b[2]) / 2, (a[1] + a[3] - b[1] - b[3]) / 2) < reach - 0.01:
                return True
    return False


def groups_of(el, unit, turned, sheet_height):
    """The element's layouts as unit groups. A single column or row gets no step (the program
    would step a single column diagonally). Turned: each layout as it lies on the sheet turned a
    quarter counter-clockwise (landscape), its columns becoming rows."""
    groups = []
    for lay in el.findall("Layout"):
        nx, ny = int(lay.get("nx")), int(lay.get("ny"))
        x0, y0 = src.length_mm(lay.get("x0")), src.length_mm(lay.get("y0"))
        dx = src.length_mm(lay.get("dx")) if nx > 1 else 0.0
        dy = src.length_mm(lay.get("dy")) if ny > 1 else 0.0
        if turned:
            # the unit box is already across; its height is the label's width on the sheet
            nx, ny, x0, y0, dx, dy = ny, nx, sheet_height - (y0 + (ny - 1) * dy) - unit["w"], x0, dy, dx
        groups.append(dict(unit, nx=nx, ny=ny, x0=x0, y0=y0, dx=dx, dy=dy))
    return groups


def convert_product(product, sizes):
    """(sort, label, tflags, paper as fed, groups) of one product, or a reason to leave it out."""
    try:
        return _convert_product(product, sizes)
    except ValueError as e:  # a length the database writes wrongly
        return None, str(e)


def _convert_product(product, sizes):
    if len(product.labels) != 1:
        return None, f"{len(product.labels)} label shapes"
    paper = src.paper_of(product, sizes)
    if paper is None:
        return None, "unknown paper"
    unit, turned, why = unit_of(product)
    if unit is None:
        return None, why
    if max(unit["w"], unit["h"]) > MAX_UNIT:
        return None, f"a label larger than {MAX_UNIT:.0f} mm"
    el = product.labels[0]
    groups = groups_of(el, unit, turned, paper[1])
    if not 1 <= len(groups) <= 6:
        return None, f"{len(groups)} grids"
    wide = paper[0] > paper[1]
    if wide and turned:
        return None, "upright business-card discs on a sheet wider than tall"
    sheet = (paper[1], paper[0]) if turned else paper
    boxes = layout_rows.expand(groups)
    problem = layout_rows.geometry_problem(boxes, sheet)
    if problem == "units overlap" and unit["kind"] in ROUND_KINDS and not discs_overlap(boxes):
        # discs set closer than their boxes allow: each is clipped to its own circle
        for g in groups:
            g["flags"] = ["UNIT_CLOBBERS"]
        problem = layout_rows.geometry_problem(boxes, sheet, overlap=False)
    if problem:
        return None, problem
    fed = (paper[1], paper[0]) if wide else paper
    if not (50 <= min(fed) and max(fed) <= 1000):
        return None, "paper outside 50..1000 mm"
    label = make_label(product.brand, product.part, product.description)
    if label is None:
        return None, "name too long"
    tflags = []
    if re.search(r"\btray\b", product.part, re.I) and unit["kind"] == "UNIT_CD":
        tflags.append("IS_CDPRINTER")  # a printer's tray: the disc is printed directly
    if wide or turned:
        tflags.append("IS_LANDSCAPE")
    return (brand_code(product.brand) + model_code(product.part), label, tflags, fed, groups), None


def convert(folder):
    sizes = src.paper_sizes(folder)
    rows, skipped, codes, labels = [], [], {}, set()
    for product in src.products(folder):
        row, why = convert_product(product, sizes)
        if row is not None and row[1] in labels:
            row, why = None, "its name is taken by another product"
        if row is None:
            skipped.append((product, why))
            continue
        code = row[0][:5]
        if codes.setdefault(code, product.brand) != product.brand:
            raise SystemExit(f"brand code {code} is shared by {product.brand} and {codes[code]}")
        labels.add(row[1])
        rows.append(row)
    rows.sort(key=lambda r: (r[0], r[1]))
    return rows, skipped


ROUND_CORNERED = {"UNIT_RECT", "UNIT_VISITING", "UNIT_VHS_FACE", "UNIT_VHS_SPINE"}
SQUARE_CORNERED = {"UNIT_FLOPPY", "UNIT_JEWEL_SPINE"}


def near(a, b):
    return abs(a - b) <= TOLERANCE


def source_kinds(el):
    """The kinds that can stand for the element's labels."""
    if el.tag == "Label-cd":
        if src.length_mm(el.get("hole")) <= 0:
            return {"UNIT_CIRCLE"}
        clipped = el.get("width") or el.get("height")
        return {"UNIT_MINICD_HOCKEY"} if clipped else {"UNIT_CD", "UNIT_MINICD_RING", "UNIT_CD_CORE"}
    if el.tag == "Label-round":
        return {"UNIT_CIRCLE"}
    if el.tag == "Label-ellipse":
        return {"UNIT_OVAL"}
    return ROUND_CORNERED | SQUARE_CORNERED


def unturn(box, sheet_height):
    """A unit box of a sheet turned a quarter counter-clockwise, back on the upright sheet."""
    l, t, r, b = box
    return (t, sheet_height - r, b, sheet_height - l)


def row_problems(product, row, sizes):
    """How the row differs from the product's labels (an empty list when it does not)."""
    el = product.labels[0]
    paper = src.paper_of(product, sizes)
    fed = row["paper"]
    landscape = "IS_LANDSCAPE" in row["tflags"]
    turned = landscape and paper[0] <= paper[1]
    lying = (fed[1], fed[0]) if landscape and not turned else fed
    problems = []
    if not (near(lying[0], paper[0]) and near(lying[1], paper[1])):
        problems.append(f"paper {lying} is not {paper}")
    boxes = layout_rows.expand(row["groups"])
    if turned:
        boxes = [unturn(b, fed[1]) for b in boxes]
    want = sorted(src.label_boxes(el))
    boxes.sort()
    if len(boxes) != len(want):
        problems.append(f"{len(boxes)} units, the product has {len(want)}")
    elif not all(near(a, b) for box, w in zip(boxes, want) for a, b in zip(box, w)):
        bad = next((box, w) for box, w in zip(boxes, want) if not all(map(near, box, w)))
        problems.append(f"unit {bad[0]} is at {bad[1]} on the product")
    waste = src.wastes(el)
    for g in row["groups"]:
        bleed = g["bleed"]
        if turned:  # left, top, right, bottom of the upright label
            bleed = (bleed[1], bleed[2], bleed[3], bleed[0])
        if not all(map(near, bleed, waste)):
            problems.append(f"bleed {bleed} is not the waste {waste}")
        if g["kind"] not in source_kinds(el):
            problems.append(f"{g['kind']} cannot stand for {el.tag}")
        if g["kind"] in layout_rows.DISC_KINDS and not near(g["meas"][0], 2 * src.length_mm(el.get("hole"))):
            problems.append(f"hub {g['meas'][0]} is not the hole of the product")
        radius = src.length_mm(el.get("round"))
        if g["kind"] in ROUND_CORNERED and not near(g["meas"][0], radius):
            problems.append(f"corner radius {g['meas'][0]} is not {radius}")
        if g["kind"] in SQUARE_CORNERED and radius > 0:
            problems.append(f"{g['kind']} has square corners, the product's have a radius of {radius}")
    tray = bool(re.search(r"\btray\b", product.part, re.I))
    if tray != ("IS_CDPRINTER" in row["tflags"]):
        problems.append("a printer's tray must be a disc-printer row, and only a tray")
    return problems


def check(rows_path, folder):
    """Compares every converted row with its product; returns the number of problems."""
    with open(rows_path, encoding="ascii") as f:
        by_label = {r["label"]: r for r in layout_rows.read_rows(f.read())}
    sizes = src.paper_sizes(folder)
    nproblems, seen = 0, set()
    for product in src.products(folder):
        converted, _ = convert_product(product, sizes)
        if converted is None or converted[1] in seen:
            continue
        seen.add(converted[1])
        row = by_label.get(converted[1])
        problems = ["missing from the rows"] if row is None else row_problems(product, row, sizes)
        for p in problems:
            print(f"{rows_path}: {product.brand} {product.part}: {p}", file=sys.stderr)
        nproblems += len(problems)
    for label in sorted(set(by_label) - seen):
        print(f"{rows_path}: {label}: no product of the database", file=sys.stderr)
        nproblems += 1
    print(f"{len(seen)} products checked, {nproblems} problems", file=sys.stderr)
    return nproblems


def main(argv):
    checking = argv[:1] == ["--check"]
    args = argv[2:] if checking else argv
    if checking and len(argv) < 2:
        raise SystemExit("usage: import_glabels.py --check ROWS.txt [TEMPLATES]")
    folder = args[0] if args else src.find_folder()
    if folder is None or not os.path.exists(os.path.join(folder, "paper-sizes.xml")):
        print("the gLabels template database (glabels-data) is not installed", file=sys.stderr)
        return SKIP if checking else 1
    if checking:
        return 1 if check(argv[1], folder) else 0
    rows, skipped = convert(folder)
    layout_rows.write_rows(
        sys.stdout, "Label stock converted from the gLabels template database (GPL-2.0-or-later)\n"
        "by tools/import_glabels; see NOTICE. Regenerate rather than edit.", rows)
    for product, why in skipped:
        print(f"left out {product.brand} {product.part}: {why}", file=sys.stderr)
    trays = sum("IS_CDPRINTER" in r[2] for r in rows)
    print(f"{len(rows)} rows written ({trays} disc-printer trays), {len(skipped)} left out", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
