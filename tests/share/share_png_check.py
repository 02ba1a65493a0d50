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
from png_stats import looks_blank, read_png, sample  # noqa: E402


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
    colours, mean, spread = sample(width, height, channels, rows)
    print(f"{colours} colours sampled, luminance {mean:.0f} +- {spread:.0f}")
    if looks_blank(colours, spread):
        raise SystemExit("the picture looks blank")
    if not re.fullmatch(r"Brickmere World \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png", os.path.basename(share["copy"])):
        raise SystemExit("the copy's name is not timestamped: " + share["copy"])
    if os.path.basename(os.path.dirname(share["copy"])) != "Brickmere World":
        raise SystemExit("the copy is not in the \"Brickmere World\" folder")
    if open(share["copy"], "rb").read() != open(share["file"], "rb").read():
        raise SystemExit("the copy differs from the picture")


if __name__ == "__main__":
    main()
