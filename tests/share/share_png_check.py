#!/usr/bin/env python3
"""Checks a shared picture from a window run: the share succeeded, the picture decodes, has the size of the frame
on screen, shows the scene (not blank), and its copy in the pictures folder is the same file with a timestamped name.

usage: share_png_check.py DUMP.json
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))
from png_stats import pixel, read_png  # noqa: E402


def main():
    dump = json.load(open(sys.argv[1]))
    share = dump.get("share")
    if not share or not share["success"]:
        raise SystemExit(f"no successful share in the dump: {share}")
    width, height, channels, rows = read_png(share["file"])
    frame = [w for w in dump["ui"] if w["path"].endswith("/_rawImage")]
    if len(frame) != 1:
        raise SystemExit("expected one shown frame photo in the dump")
    fw, fh = frame[0]["rect"][2], frame[0]["rect"][3]
    print(f"picture {width}x{height}, frame on screen {fw:.1f}x{fh:.1f}")
    if abs(width - fw) > 1 or abs(height - fh) > 1:
        raise SystemExit("the picture is not the frame's size")
    colours, lum = set(), []
    for y in range(0, height, 4):
        for x in range(0, width, 4):
            p = pixel(rows, channels, x, y)
            colours.add(p)
            lum.append(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2])
    mean = sum(lum) / len(lum)
    spread = (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5
    print(f"{len(colours)} colours sampled, luminance {mean:.0f} +- {spread:.0f}")
    if len(colours) < 50 or spread < 8:
        raise SystemExit("the picture looks blank")
    if not re.fullmatch(r"Brickmere World \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png", os.path.basename(share["copy"])):
        raise SystemExit("the copy's name is not timestamped: " + share["copy"])
    if os.path.basename(os.path.dirname(share["copy"])) != "Brickmere World":
        raise SystemExit("the copy is not in the \"Brickmere World\" folder")
    if open(share["copy"], "rb").read() != open(share["file"], "rb").read():
        raise SystemExit("the copy differs from the picture")


if __name__ == "__main__":
    main()
