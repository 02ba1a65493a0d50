#!/usr/bin/env python3
"""Compares two screenshots of one frame, pixel by pixel, within a small tolerance.

usage: png_compare.py A.png B.png [MAX_FAR_SHARE MAX_MEAN]
Passes when at most 0.02 % of the pixels differ by more than 8 levels in a channel and the mean difference
stays under a hundredth of a level: a picture drawn another way (the static layer against a full redraw) may
round a few edge pixels differently, but a missing shadow, mesh or colour change fails. Pictures whose light
may differ by the static layer's own step (a frame taken from the frame before against one drawn anew) pass
looser bounds, still far below a block or a shadow moved.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_stats import read_png  # noqa: E402

FAR = 8            # levels in one channel
MAX_FAR = 0.0002   # share of the pixels (about a hundred at 540 x 960)
MAX_MEAN = 0.01    # levels, over all pixels and channels


def main():
    a_path, b_path = sys.argv[1], sys.argv[2]
    max_far = float(sys.argv[3]) if len(sys.argv) > 3 else MAX_FAR
    max_mean = float(sys.argv[4]) if len(sys.argv) > 4 else MAX_MEAN
    aw, ah, ac, a = read_png(a_path)
    bw, bh, bc, b = read_png(b_path)
    if (aw, ah) != (bw, bh):
        raise SystemExit(f"sizes differ: {aw}x{ah} against {bw}x{bh}")
    far = total = worst = 0
    for y in range(ah):
        ra, rb = a[y], b[y]
        for x in range(aw):
            d = [abs(ra[x * ac + k] - rb[x * bc + k]) for k in range(3)]
            total += sum(d)
            worst = max(worst, max(d))
            far += max(d) > FAR
    pixels = aw * ah
    mean = total / (pixels * 3)
    print(f"{a_path} against {b_path}: {far} of {pixels} pixels differ by more than {FAR} levels, "
          f"mean difference {mean:.3f}, largest {worst}")
    if far > pixels * max_far or mean > max_mean:
        raise SystemExit("the pictures differ")


if __name__ == "__main__":
    main()
