#!/usr/bin/env python3
"""Checks the play scene's readability on screenshots, with the state dumps taken with them.

usage: readability_check.py contrast SHOT.png DUMP.json
         every block number stands out from what is around it by at least MIN_CONTRAST (WCAG's ratio)
       readability_check.py building SHOT.png DUMP.json
         the HUD's best building found stands out from the night around it (it must not read as the black
         silhouette of the next one): its brightest pixels by MIN_BUILDING_CONTRAST against its slot's median
       readability_check.py toast CLEAR.png CLEAR.json SHOT.png DUMP.json [SHOT.png DUMP.json ...]
         on the shots where the mission toast is on screen, neither the toast nor any change it brings lies
         on the board's top row; CLEAR is the same board with no toast
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_stats import read_png  # noqa: E402

MIN_CONTRAST = 3.0
TEXT_SHARE = 0.06  # of a label's pixels, those furthest from its surround: the glyphs' cores
CHANGED = 24  # a channel differing by more is a changed pixel
MAX_CHANGED_SHARE = 0.005  # of the top row's pixels, for noise
MIN_BUILDING_CONTRAST = 2.0
BUILDING_SHARE = 0.03  # of the best building's slot, its brightest pixels: the lit faces of the model


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def load(shot, dump):
    width, height, channels, rows = read_png(shot)
    with open(dump, encoding="utf-8") as f:
        return (width, height, channels, rows), json.load(f)


def pixel(image, x, y):
    width, height, channels, rows = image
    row = rows[y]
    return tuple(row[x * channels:x * channels + 3])


def number_labels(state):
    return [w for w in state["ui"] if w["path"].endswith("/MultipleText") and w.get("text")]


def label_contrast(image, rect):
    """The text's luminance against its surround's (the rectangle's median): the ratio between them."""
    width, height = image[0], image[1]
    x0, y0 = max(0, int(rect[0])), max(0, int(rect[1]))
    x1, y1 = min(width, int(rect[0] + rect[2])), min(height, int(rect[1] + rect[3]))
    values = [luminance(pixel(image, x, y)) for y in range(y0, y1) for x in range(x0, x1)]
    if len(values) < 20:
        return None
    surround = sorted(values)[len(values) // 2]
    furthest = sorted(values, key=lambda v: abs(v - surround), reverse=True)
    glyphs = furthest[:max(1, int(len(values) * TEXT_SHARE))]
    text = sorted(glyphs)[len(glyphs) // 2]
    return ratio(text, surround)


def check_contrast(shot, dump):
    image, state = load(shot, dump)
    labels = number_labels(state)
    if len(labels) < 8:
        raise SystemExit("%s: only %d block numbers on screen" % (dump, len(labels)))
    worst = None
    for label in labels:
        c = label_contrast(image, label["rect"])
        if c is None:
            raise SystemExit("%s: the number %s is too small to measure" % (dump, label["text"]))
        if c < MIN_CONTRAST:
            raise SystemExit("%s: the number %s stands out only %.2f:1 (needs %.1f:1)"
                             % (shot, label["text"], c, MIN_CONTRAST))
        worst = c if worst is None else min(worst, c)
    print("%s: %d numbers, the faintest at %.1f:1" % (os.path.basename(shot), len(labels), worst))


def widget_rect(state, suffix):
    for w in state["ui"]:
        if w["path"].endswith(suffix):
            return w["rect"]
    raise SystemExit("the dump has no widget ending in " + suffix)


def check_building(shot, dump):
    """The best building stands above its "Best" pill, inside the building info button."""
    image, state = load(shot, dump)
    caption = widget_rect(state, "/_newBuildingInfoButton/BestCaption")
    button = widget_rect(state, "/_newBuildingInfoButton")
    values = sorted(luminance(pixel(image, x, y))
                    for y in range(max(0, int(button[1])), int(caption[1]))
                    for x in range(max(0, int(caption[0])), int(caption[0] + caption[2])))
    if len(values) < 500:
        raise SystemExit("%s: the best building's slot covers only %d pixels" % (dump, len(values)))
    lit = values[int(len(values) * (1.0 - BUILDING_SHARE))]
    c = ratio(lit, values[len(values) // 2])
    if c < MIN_BUILDING_CONTRAST:
        raise SystemExit("%s: the best building stands out only %.2f:1 from the night (needs %.1f:1)"
                         % (shot, c, MIN_BUILDING_CONTRAST))
    print("%s: the best building stands out %.1f:1" % (os.path.basename(shot), c))


def inside(polygon, x, y):
    hit = False
    for i in range(len(polygon)):
        (ax, ay), (bx, by) = polygon[i], polygon[(i + 1) % len(polygon)]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def top_row(state):
    """The board's far row as the camera shows it: the topmost tile and the two beside it, half a tile lower."""
    faces = state["draw"]["tileCorners"]
    if len(faces) != 16:
        raise SystemExit("the dump has %d tiles" % len(faces))
    tops = [min(p[1] for p in face) for face in faces]
    highest = min(tops)
    tile_height = max(p[1] for p in faces[tops.index(highest)]) - highest
    return [face for face, top in zip(faces, tops) if top < highest + 0.6 * tile_height]


def row_pixels(row, width, height):
    points = []
    for face in row:
        xs, ys = [p[0] for p in face], [p[1] for p in face]
        for y in range(max(0, int(min(ys))), min(height, int(max(ys)) + 1)):
            for x in range(max(0, int(min(xs))), min(width, int(max(xs)) + 1)):
                if inside(face, x + 0.5, y + 0.5):
                    points.append((x, y))
    return points


def toast_on_screen(state, width):
    for w in state["ui"]:
        if w["path"].endswith("/Toast/Frame/Face"):
            x, _, w_, _ = w["rect"]
            return x >= 0 and x + w_ <= width
    return False


def check_toast(clear_shot, clear_dump, pairs):
    clear, clear_state = load(clear_shot, clear_dump)
    width, height = clear[0], clear[1]
    if toast_on_screen(clear_state, width):
        raise SystemExit("%s: the toast is still on screen" % clear_dump)
    row = top_row(clear_state)
    points = row_pixels(row, width, height)
    if len(points) < 500:
        raise SystemExit("the top row covers only %d pixels" % len(points))
    shown = 0
    for shot, dump in pairs:
        image, state = load(shot, dump)
        if not toast_on_screen(state, width):
            continue
        shown += 1
        for w in state["ui"]:
            if "MissionToastUI/" not in w["path"]:
                continue
            x, y, w_, h = w["rect"]
            if any(x <= px + 0.5 <= x + w_ and y <= py + 0.5 <= y + h for px, py in points):
                raise SystemExit("%s: %s lies on the board's top row" % (dump, w["path"]))
        changed = sum(1 for x, y in points
                      if max(abs(a - b) for a, b in zip(pixel(image, x, y), pixel(clear, x, y))) > CHANGED)
        if changed > MAX_CHANGED_SHARE * len(points):
            raise SystemExit("%s: %d of the top row's %d pixels change while the toast shows"
                             % (shot, changed, len(points)))
    if shown == 0:
        raise SystemExit("the toast was on screen in none of the shots")
    print("toast on %d shots, the board's top row (%d pixels) untouched" % (shown, len(points)))


def main(args):
    if len(args) == 3 and args[0] == "contrast":
        check_contrast(args[1], args[2])
    elif len(args) == 3 and args[0] == "building":
        check_building(args[1], args[2])
    elif len(args) >= 5 and len(args) % 2 == 1 and args[0] == "toast":
        rest = args[3:]
        check_toast(args[1], args[2], list(zip(rest[0::2], rest[1::2])))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
