"""Writing and reading catalog rows in the layout text notation (docs/formats/layout-text.md),
shared by the gLabels converter and the generic-layout generator.

A group is a dict: kind, flags (unit flag names), nx, ny, x0, y0 (first unit's top left), w, h,
dx, dy (steps), bleed (left, top, right, bottom) and meas (four values), all in millimetres.
"""
import re

# Unit kinds whose first measurement is a hub-hole diameter (bleed shrinks it).
DISC_KINDS = {"UNIT_CD", "UNIT_CD_CORE", "UNIT_MINICD_RING", "UNIT_MINICD_HOCKEY", "UNIT_MINICD_RECT"}


def fmt(v):
    text = f"{v:.4f}"
    return "0.0000" if text == "-0.0000" else text


def row_text(sort, label, tflags, paper, groups):
    """One row, CR LF line ends, sections beyond the groups written EMPTY_UNIT."""
    head = (f'{{ "{sort}", "{label}", BOTH, a_template_flag_set {{ {", ".join(tflags)} }},  (* paper *) '
            f'{{ {fmt(paper[0])}, {fmt(paper[1])} }}, {len(groups)}, \r\n{{')
    parts = []
    for i in range(6):
        sep = "" if i == 5 else ", "
        if i < len(groups):
            g = groups[i]
            parts.append(
                f'{{ {g["kind"]}, a_unit_flag_set {{ {", ".join(g.get("flags", ()))} }}, {g["nx"]}, {g["ny"]}, '
                f'(* BBOX *) {fmt(g["x0"])}, {fmt(g["y0"])}, {fmt(g["w"])}, {fmt(g["h"])}, '
                f'(* PITCH *) {fmt(g["dx"])}, {fmt(g["dy"])}, (* BLEED *) '
                + ", ".join(fmt(b) for b in g["bleed"]) + ", (* MEAS *) "
                + ", ".join(fmt(m) for m in g["meas"]) + " }" + sep + "\r\n")
        else:
            parts.append("EMPTY_UNIT" + sep)
    return head + "".join(parts) + " }},\r\n"


def write_rows(out, comment, rows):
    """Writes the version line, a comment and the rows (sort, label, tflags, paper, groups)."""
    out.write("(* LAYOUT Version 4.00 *)\r\n")
    out.write("(* " + comment.replace("\n", "\r\n   ") + " *)\r\n")
    for r in rows:
        out.write(row_text(*r))


_ROW = re.compile(r'\{\s*"([^"]*)",\s*"([^"]*)",\s*\w+,\s*a_template_flag_set\s*\{([^}]*)\},\s*'
                  r'\{\s*([-0-9.]+),\s*([-0-9.]+)\s*\},\s*(\d+),\s*\{(.*?)\}\s*\},', re.S)
_SECTION = re.compile(r'\{\s*(\w+),\s*a_unit_flag_set\s*\{([^}]*)\},\s*(\d+),\s*(\d+),([^}]*)\}')


def _names(text):
    return [n.strip() for n in text.split(",") if n.strip()]


def read_rows(text):
    """The rows of a layout text written by row_text, as dicts (sort, label, tflags, paper, groups)."""
    text = re.sub(r"\(\*.*?\*\)", " ", text, flags=re.S)
    rows = []
    for m in _ROW.finditer(text):
        groups = []
        for s in _SECTION.finditer(m.group(7)):
            v = [float(x) for x in s.group(5).split(",") if x.strip()]
            groups.append(dict(kind=s.group(1), flags=_names(s.group(2)), nx=int(s.group(3)),
                               ny=int(s.group(4)), x0=v[0], y0=v[1], w=v[2], h=v[3], dx=v[4], dy=v[5],
                               bleed=tuple(v[6:10]), meas=tuple(v[10:14])))
        rows.append(dict(sort=m.group(1), label=m.group(2), tflags=_names(m.group(3)),
                         paper=(float(m.group(4)), float(m.group(5))), groups=groups))
    return rows


def expand(groups, pitch_between=False):
    """The unit boxes (left, top, right, bottom) of the groups on the sheet as the layout lies,
    in the program's order: column by column; a single column with a horizontal step steps
    diagonally; staggered and short-odd groups as the program lays them out."""
    boxes = []
    for g in groups:
        stepx = g["dx"] + (g["w"] if pitch_between else 0.0)
        stepy = g["dy"] + (g["h"] if pitch_between else 0.0)
        flags = g.get("flags", ())
        if "UNIT_SHORTODD" in flags:
            cells = [(c, r) for r in range(g["ny"]) for c in range(g["nx"] - (r % 2))]
        else:
            cells = [(c, r) for c in range(g["nx"]) for r in range(g["ny"])]
        for col, row in cells:
            if "UNIT_STAGGERED" in flags:
                left = g["x0"] + 2 * col * stepx + (stepx if row % 2 else 0.0)
            elif g["nx"] == 1 and g["dx"] != 0:
                left = g["x0"] + row * stepx
            else:
                left = g["x0"] + col * stepx
            top = g["y0"] + row * stepy
            boxes.append((left, top, left + g["w"], top + g["h"]))
    return boxes


def geometry_problem(boxes, sheet, slack=0.01, overlap=True):
    """Why the boxes cannot stand on the sheet (width, height as it lies), or None; overlapping
    boxes count only with overlap."""
    pw, ph = sheet
    if len(boxes) > 250:
        return "more than 250 units"
    for (l, t, r, b) in boxes:
        if l < -slack or t < -slack or r > pw + slack or b > ph + slack:
            return "a unit lies off the sheet"
    if not overlap:
        return None
    order = sorted(range(len(boxes)), key=lambda i: boxes[i][0])
    for n, i in enumerate(order):
        a = boxes[i]
        for j in order[n + 1:]:
            b = boxes[j]
            if b[0] >= a[2] - slack:
                break
            if min(a[2], b[2]) - max(a[0], b[0]) > slack and min(a[3], b[3]) - max(a[1], b[1]) > slack:
                return "units overlap"
    return None
