#!/usr/bin/python3
"""Opens each file named on the command line with Pillow and prints one line per file:
NAME FORMAT WIDTH HEIGHT DPI R,G,B@0,0 R,G,B@4,2 (DPI is 0 when the file carries none)."""
import sys

from PIL import Image

for path in sys.argv[1:]:
    with Image.open(path) as im:
        im.load()
        dpi = im.info.get("dpi", (0, 0))[0]
        rgb = im.convert("RGB")
        a = rgb.getpixel((0, 0))
        b = rgb.getpixel((4, 2))
        print(path.rsplit("/", 1)[-1], im.format, im.width, im.height, round(float(dpi)),
              "%d,%d,%d" % a, "%d,%d,%d" % b)
