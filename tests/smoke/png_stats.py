#!/usr/bin/env python3
"""Checks a screenshot of the play scene: it is not blank and the board area shows blocks.

usage: png_stats.py SHOT.png DUMP.json
The dump gives the board's blocks (through the number labels' rectangles) so the check looks where they are.
"""
import json
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG: " + path)
    pos, idat, width, height, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise SystemExit("unexpected PNG format")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if ctype == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def pixel(rows, channels, x, y):
    row = rows[y]
    return tuple(row[x * channels:x * channels + 3])


def sample(width, height, channels, rows):
    """Every fourth pixel each way: how many colours, and the luminance's mean and spread."""
    colours, lum = set(), []
    for y in range(0, height, 4):
        for x in range(0, width, 4):
            p = pixel(rows, channels, x, y)
            colours.add(p)
            lum.append(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2])
    mean = sum(lum) / len(lum)
    spread = (sum((v - mean) ** 2 for v in lum) / len(lum)) ** 0.5
    return len(colours), mean, spread


def looks_blank(colours, spread):
    """A picture of the game has many colours and light and shade; a blank or flat one has neither."""
    return colours < 50 or spread < 8


def main():
    shot, dump_path = sys.argv[1], sys.argv[2]
    width, height, channels, rows = read_png(shot)
    dump = json.load(open(dump_path))
    colours, mean, spread = sample(width, height, channels, rows)
    print(f"screenshot {width}x{height}: {colours} colours sampled, luminance {mean:.0f} +- {spread:.0f}")
    if looks_blank(colours, spread):
        raise SystemExit("the screenshot looks blank")

    blocks = [w for w in dump["ui"] if w["path"].endswith("/MultipleText") and w.get("text")]
    tiers = [t for t in dump["board"] if t > 0]
    if len(blocks) != len(tiers) or not tiers:
        raise SystemExit(f"expected a label for each of the {len(tiers)} blocks, found {len(blocks)}")
    # Above each block's label stands the block: its pixels differ from the empty board around it.
    shown = 0
    for w in blocks:
        x, y, wd, ht = w["rect"]
        cx, cy = int(x + wd / 2), int(y + ht / 2)
        patch = set()
        for dy in range(-40, 10, 3):
            for dx in range(-20, 21, 3):
                px, py = min(max(cx + dx, 0), width - 1), min(max(cy + dy, 0), height - 1)
                patch.add(tuple(v // 16 for v in pixel(rows, channels, px, py)))
        shown += len(patch) >= 4
    print(f"{shown} of {len(blocks)} blocks visible")
    if shown < len(blocks):
        raise SystemExit("some blocks of the board are not visible")


if __name__ == "__main__":
    main()
