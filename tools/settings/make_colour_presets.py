#!/usr/bin/env python3
"""Writes the three colour presets of the full horoscope program's settings dialog:
TEV64horoKZColorWhite.ivm, TEV64horoKZColorBlue.ivm and TEV64horoKZColorBlack.ivm.

Each file holds ten keyed lines (CR LF, ASCII), in the form the settings writer gives them:
  CAW CAT  aspect line colours, wide and tight, kinds 0..25
  CLW CLT  aspect line pen styles (0 solid, 2 dot, 3 dash-dot, 4 dash-dot-dot)
  CBA CLI CPL CSI CVA  background, lines, point glyphs, sign glyphs, values
  CPS      point colours on one line: ring 0 points 0..47, ring 1 points 0..47, ring 2 points 0..23
Colours are BBGGRR numbers.

White is the factory defaults' colours, with every point glyph in the glyph colour. Blue (navy
background) and black (black background) draw light glyphs, each ring in its own colour and the
second person a shade apart.

Usage: make_colour_presets.py OUTPUT_FOLDER
"""
import os
import sys

# Hard aspects (45, 90, 135, 150, 180 degrees and their mirrors) by kind 0..25.
HARD = [0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0]
# Kinds drawn in the neutral colour: the conjunction, the parallel and the contra-parallel.
NEUTRAL = {0, 24, 25}


def bgr(r, g, b):
    return (b << 16) | (g << 8) | r


def aspect_colours(neutral, hard, soft):
    return [neutral if k in NEUTRAL else (hard if HARD[k] else soft) for k in range(26)]


def point_colours(ring0, ring0_second, ring1, ring1_second, ring2):
    return [ring0] * 24 + [ring0_second] * 24 + [ring1] * 24 + [ring1_second] * 24 + [ring2] * 24


WIDE_STYLES = [2] * 24 + [3, 4]
TIGHT_STYLES = [0] * 24 + [3, 4]

WHITE_PLAN = bgr(0x00, 0x00, 0x80)  # navy, the factory glyph colour

PRESETS = {
    "White": dict(
        aspects=aspect_colours(bgr(0, 0, 0), bgr(0, 0, 0xFF), bgr(0xFF, 0, 0)),
        back=bgr(0xFF, 0xFF, 0xFF), line=bgr(0, 0, 0), plan=WHITE_PLAN, sign=bgr(0, 0, 0),
        val=bgr(0, 0, 0xFF),
        points=[WHITE_PLAN] * 120,
    ),
    "Blue": dict(
        aspects=aspect_colours(bgr(0xFF, 0xFF, 0xFF), bgr(0x80, 0xC0, 0xFF), bgr(0xFF, 0x80, 0x80)),
        back=bgr(0x00, 0x00, 0x50), line=bgr(0xC0, 0xC0, 0xC0), plan=bgr(0xFF, 0xFF, 0xFF),
        sign=bgr(0xFF, 0xFF, 0x80), val=bgr(0xC0, 0xFF, 0xFF),
        points=point_colours(bgr(0xFF, 0xFF, 0x80), bgr(0xFF, 0xC0, 0x80), bgr(0x80, 0xFF, 0x80),
                             bgr(0xC0, 0xFF, 0xC0), bgr(0x80, 0xFF, 0xFF)),
    ),
    "Black": dict(
        aspects=aspect_colours(bgr(0xFF, 0xFF, 0xFF), bgr(0x40, 0x80, 0xFF), bgr(0xFF, 0x40, 0x40)),
        back=bgr(0, 0, 0), line=bgr(0xA0, 0xA0, 0xA0), plan=bgr(0xFF, 0xFF, 0xFF),
        sign=bgr(0xE0, 0xE0, 0xE0), val=bgr(0xFF, 0xFF, 0x00),
        points=point_colours(bgr(0xFF, 0xFF, 0x40), bgr(0xFF, 0xA0, 0x40), bgr(0x40, 0xFF, 0x40),
                             bgr(0xA0, 0xFF, 0xA0), bgr(0x40, 0xFF, 0xFF)),
    ),
}


def line(key, values):
    return key + ":=" + "".join(" %d" % v for v in values)


def preset_lines(p):
    return [
        line("CAW", p["aspects"]), line("CAT", p["aspects"]),
        line("CLW", WIDE_STYLES), line("CLT", TIGHT_STYLES),
        line("CBA", [p["back"]]), line("CLI", [p["line"]]), line("CPL", [p["plan"]]),
        line("CSI", [p["sign"]]), line("CVA", [p["val"]]),
        line("CPS", p["points"]),
    ]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, p in PRESETS.items():
        assert len(p["aspects"]) == 26 and len(p["points"]) == 120
        data = "".join(l + "\r\n" for l in preset_lines(p)).encode("ascii")
        with open(os.path.join(folder, "TEV64horoKZColor%s.ivm" % name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
