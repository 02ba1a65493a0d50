#!/usr/bin/env python3
"""Checks the screenshots of scripts/smoke_landscape.

usage: landscape_check.py OUT_DIR
play.png/json: the play scene at 16:9, with the scene at both side edges and the HUD in the portrait column.
first1, first3, first120: the first screen after 1, 3 and 120 frames: never dark, and coming up to the scene.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_stats import pixel, read_png  # noqa: E402

BAR = (14, 15, 22)  # the bars' colour: a window's empty sides
MIN_LUMINANCE = 60  # a day scene's sky and ground are far brighter; a dark or black frame is far below
COLUMN = (437, 842)  # the interface's column in a 1280 x 720 window


def luminance(p):
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]


def stats(width, height, channels, rows, x0=0, x1=None):
    """Mean and spread of the luminance over every fourth pixel of the columns x0..x1, and the colours seen."""
    x1 = width if x1 is None else x1
    lum, colours = [], set()
    for y in range(0, height, 4):
        for x in range(x0, x1, 4):
            p = pixel(rows, channels, x, y)
            colours.add(p)
            lum.append(luminance(p))
    mean = sum(lum) / len(lum)
    return mean, (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5, colours


def main():
    out = sys.argv[1]
    failures = []
    width, height, channels, rows = read_png(f"{out}/play.png")
    if (width, height) != (1280, 720):
        failures.append(f"play screenshot {width}x{height}, wanted the whole 1280x720 window")
    for side, (x0, x1) in (("left", (0, 24)), ("right", (width - 24, width))):
        mean, spread, colours = stats(width, height, channels, rows, x0, x1)
        print(f"{side} edge: luminance {mean:.0f} +- {spread:.0f}, {len(colours)} colours")
        if BAR in colours and len(colours) < 20:
            failures.append(f"the {side} edge shows the bars' colour")
        if mean < MIN_LUMINANCE or len(colours) < 20:
            failures.append(f"the {side} edge shows no scene")
    dump = json.load(open(f"{out}/play.json"))
    hud = [w for w in dump["ui"] if w["path"].startswith("PlaySceneUI/") and w.get("interactable") is not None]
    if not hud:
        failures.append("no HUD buttons in the dump")
    for w in hud:
        x, y, wd, ht = w["rect"]
        if x < COLUMN[0] - 1 or x + wd > COLUMN[1] + 1:
            failures.append(f"{w['path']} at x {x:.0f}..{x + wd:.0f}, outside the column")
    print(f"{len(hud)} HUD buttons checked against the column")

    spreads = {}
    for frames in (1, 3, 120):
        w, h, c, r = read_png(f"{out}/first{frames}.png")
        mean, spread, _ = stats(w, h, c, r)
        spreads[frames] = spread
        print(f"first screen after {frames} frames: luminance {mean:.0f} +- {spread:.0f}")
        if mean < MIN_LUMINANCE:
            failures.append(f"the frame after {frames} frames is dark (luminance {mean:.0f})")
    # Out of a flat backdrop colour into the scene's light and shade.
    if not spreads[1] < spreads[3] <= spreads[120] + 2:
        failures.append(f"the first frames do not come up to the scene: spreads {spreads}")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
