#!/usr/bin/env python3
"""Checks the screenshots of scripts/smoke_landscape.

usage: landscape_check.py OUT_DIR
play.png/json: the play scene at 16:9, with the scene at both side edges, no sky in its corners and the HUD in the
  portrait column.
cards.json: the difficulty screen at 16:9: the chosen card's neighbour whole in the window and in the strip's shown
  area, the card beyond it outside that area.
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
# The clear colour's gradient by day at one quality step, from the top of the frame to the bottom: what shows
# where no ground or water is drawn. Its colours lie within 3 levels of the segment between these two.
SKY = ((119, 163, 206), (202, 219, 233))
SKY_DISTANCE = 8  # levels; the far sea in its haze is 17 or more away, the sand and the grass far more
CORNER = 48  # pixels: the square checked at each corner
MAX_SKY_SHARE = 0.02
CARDS = "DifficultySelectUI/bgImage/Popup/SwipeArea/_difficultyUIAnchor/"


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


def sky_distance(p):
    """Levels from p to the sky's gradient."""
    a, b = SKY
    d = [b[i] - a[i] for i in range(3)]
    t = sum((p[i] - a[i]) * d[i] for i in range(3)) / sum(v * v for v in d)
    t = min(max(t, 0.0), 1.0)
    return sum((p[i] - a[i] - t * d[i]) ** 2 for i in range(3)) ** 0.5


def sky_in_corners(width, height, channels, rows):
    """The share of sky-coloured pixels in each corner square, by name."""
    shares = {}
    for name, x0, y0 in (("top left", 0, 0), ("top right", width - CORNER, 0), ("bottom left", 0, height - CORNER),
                         ("bottom right", width - CORNER, height - CORNER)):
        sky = sum(1 for y in range(y0, y0 + CORNER) for x in range(x0, x0 + CORNER)
                  if sky_distance(pixel(rows, channels, x, y)) < SKY_DISTANCE)
        shares[name] = sky / (CORNER * CORNER)
    return shares


def check_cards(dump, width, failures):
    """The neighbour card lies whole in the window and in the strip's shown area; the next one lies outside it."""
    rects = {w["path"]: w["rect"] for w in dump["ui"]}
    area = rects.get("DifficultySelectUI/bgImage/Popup/SwipeArea")
    if area is None:
        failures.append("no difficulty strip in the cards dump")
        return
    left, right = area[0], area[0] + area[2]
    for card, shown in (("Expert", True), ("Master", False)):
        parts = [r for path, r in rects.items() if path.startswith(CARDS + card + "/")]
        if not parts:
            failures.append(f"no {card} card in the cards dump")
            continue
        x0, x1 = min(r[0] for r in parts), max(r[0] + r[2] for r in parts)
        print(f"{card} card at x {x0:.0f}..{x1:.0f}, the strip shows {left:.0f}..{right:.0f}")
        if shown and not (left - 1 <= x0 and x1 <= min(right, width) + 1):
            failures.append(f"the {card} card at x {x0:.0f}..{x1:.0f} is cut (shown {left:.0f}..{right:.0f})")
        if not shown and x0 < right - 1:
            failures.append(f"the {card} card at x {x0:.0f}.. shows in part at the strip's edge {right:.0f}")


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
    for corner, share in sky_in_corners(width, height, channels, rows).items():
        print(f"{corner} corner: {share:.0%} sky")
        if share > MAX_SKY_SHARE:
            failures.append(f"the {corner} corner shows the sky ({share:.0%}) where the scene should be")
    check_cards(json.load(open(f"{out}/cards.json")), width, failures)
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
