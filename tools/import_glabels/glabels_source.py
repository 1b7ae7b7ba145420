"""Reading the gLabels template database (Debian package glabels-data): products, their paper
and the geometry of their labels, in millimetres on the sheet as the database gives it."""
import glob
import os
import re
import unicodedata
import xml.etree.ElementTree as ET

FOLDERS = ("/usr/share/libglabels-3.0/templates", "/usr/share/glabels-qt/templates",
           "/usr/share/glabels-3.0/templates")

UNIT_TO_MM = {"pt": 25.4 / 72.0, "in": 25.4, "mm": 1.0, "cm": 10.0, "pc": 25.4 / 6.0}


def find_folder():
    for folder in FOLDERS:
        if os.path.exists(os.path.join(folder, "paper-sizes.xml")):
            return folder
    return None


def length_mm(text):
    m = re.fullmatch(r"\s*([-+]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][-+]?[0-9]+)?)\s*([a-z]*)\s*", text or "0")
    if not m or (m.group(2) or "pt") not in UNIT_TO_MM:
        raise ValueError(f"bad length {text!r}")
    return float(m.group(1)) * UNIT_TO_MM[m.group(2) or "pt"]


def ascii_text(text):
    text = unicodedata.normalize("NFKD", text or "")
    text = "".join(c for c in text if 32 <= ord(c) < 127)
    return text.replace('"', "").replace("@", "at").replace("_", "-")


class Product:
    """One product: its own brand and part, and the template that holds its geometry (itself or
    the product it is equivalent to)."""

    def __init__(self, brand, part, base):
        self.brand, self.part, self.base = brand, part, base
        self.description = base.get("_description") or base.get("description") or ""
        self.categories = {m.get("category") for m in base.findall("Meta") if m.get("category")}
        self.labels = [c for c in base if c.tag.startswith("Label-")]


def products(folder):
    """Every product of the database in file and document order, equivalents resolved; a product
    whose equivalent is missing is left out."""
    templates, order = {}, []
    for f in sorted(glob.glob(os.path.join(folder, "*-templates.xml"))):
        for t in ET.parse(f).getroot().iter("Template"):
            key = (t.get("brand"), t.get("part"))
            if key not in templates:
                order.append(key)
            templates[key] = t
    result = []
    for brand, part in order:
        t = templates[(brand, part)]
        base = templates.get((brand, t.get("equiv"))) if t.get("equiv") else t
        if base is not None and not base.get("equiv"):
            result.append(Product(brand, part, base))
    return result


def paper_sizes(folder):
    sizes = {}
    for p in ET.parse(os.path.join(folder, "paper-sizes.xml")).getroot().iter("Paper-size"):
        sizes[p.get("id")] = (length_mm(p.get("width")), length_mm(p.get("height")))
    return sizes


def paper_of(product, sizes):
    """Width and height of the sheet as the database gives it, or None when unknown."""
    size = product.base.get("size")
    if size == "Other" or size is None:
        if product.base.get("width") is None:
            return None
        return (length_mm(product.base.get("width")), length_mm(product.base.get("height")))
    return sizes.get(size)


def label_size(el):
    """Width and height of one label of the element (the box of a disc or circle)."""
    if el.tag == "Label-rectangle" or el.tag == "Label-ellipse":
        return length_mm(el.get("width")), length_mm(el.get("height"))
    d = 2 * length_mm(el.get("radius"))
    if el.tag == "Label-cd":
        return (length_mm(el.get("width")) if el.get("width") else d,
                length_mm(el.get("height")) if el.get("height") else d)
    return d, d


def label_boxes(el):
    """The labels of the element as (left, top, right, bottom) on the sheet, layouts in order,
    each layout column by column. A layout of one column or one row ignores its step there."""
    w, h = label_size(el)
    boxes = []
    for lay in el.findall("Layout"):
        nx, ny = int(lay.get("nx")), int(lay.get("ny"))
        x0, y0 = length_mm(lay.get("x0")), length_mm(lay.get("y0"))
        dx, dy = length_mm(lay.get("dx")), length_mm(lay.get("dy"))
        for i in range(nx):
            for j in range(ny):
                boxes.append((x0 + i * dx, y0 + j * dy, x0 + i * dx + w, y0 + j * dy + h))
    return boxes


def wastes(el):
    """Printable waste around a label: left, top, right, bottom."""
    if el.tag == "Label-rectangle":
        xw = length_mm(el.get("x_waste") or el.get("waste"))
        yw = length_mm(el.get("y_waste") or el.get("waste"))
        return (xw, yw, xw, yw)
    return (length_mm(el.get("waste")),) * 4
