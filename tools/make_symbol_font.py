# Builds the suite's symbol font "vmqxeudc.tte": astrological symbols at private-use code points,
# taken from DejaVu Sans where it has them and drawn or composed from letters where it does not.
# Run with FontForge's interpreter:  fontforge -script make_symbol_font.py <DejaVuSans.ttf> <out.tte>
import os
import sys
import math

import fontforge
import psMat

SOURCE, OUTPUT = sys.argv[1], sys.argv[2]

src = fontforge.open(SOURCE)
EM = src.em            # 2048 in DejaVu Sans
ASCENT = src.ascent
DESCENT = src.descent
ADVANCE = 1800         # every symbol is one fixed cell, so columns of glyphs line up

# One glyph per code point the programs draw. Kinds:
#   ("u", cp)          copy DejaVu's glyph of that Unicode character
#   ("t", "Ab")        compose letters of DejaVu, side by side
#   ("d", name)        drawn outline (see DRAWN below)
#   ("c", [(kind, arg, scale, dx, dy), ...])  a composition of the above
GLYPHS = {
    # chart points by point number, from U+E000
    0xE000: ("u", 0x2609),   # Sun
    0xE001: ("u", 0x263D),   # Moon
    0xE002: ("u", 0x263F),   # Mercury
    0xE003: ("u", 0x2640),   # Venus
    0xE004: ("u", 0x2642),   # Mars
    0xE005: ("u", 0x2643),   # Jupiter
    0xE006: ("u", 0x2644),   # Saturn
    0xE007: ("u", 0x2645),   # Uranus
    0xE008: ("u", 0x2646),   # Neptune
    0xE009: ("u", 0x2647),   # Pluto
    0xE00A: ("t", "As"),     # Ascendant
    0xE00B: ("t", "Mc"),     # Midheaven
    0xE00C: ("t", "Vx"),     # Vertex
    0xE00D: ("t", "Ep"),     # East Point
    0xE00E: ("u", 0x2297),   # Part of Fortune
    0xE00F: ("u", 0x260A),   # lunar node
    0xE010: ("u", 0x26B8),   # lunar apogee (Lilith)
    0xE011: ("u", 0x26B3),   # Ceres
    0xE012: ("u", 0x26B4),   # Pallas
    0xE013: ("u", 0x26B5),   # Juno
    0xE014: ("u", 0x26B6),   # Vesta
    0xE015: ("u", 0x26B7),   # Chiron
    0xE016: ("t", "Ps"),     # Persephone
    0xE017: ("u", 0x2606),   # user point
    0xE01E: ("u", 0x260B),   # opposite of the lunar node
    # aspects
    0xE01F: ("u", 0x260C),   # 0 conjunction
    0xE020: ("d", "sextile"),        # 60
    0xE021: ("u", 0x25A1),   # 90 square
    0xE022: ("u", 0x25B3),   # 120 trine
    0xE023: ("u", 0x260D),   # 180 opposition
    0xE024: ("u", 0x22BB),   # 30 semi-sextile: a V over a bar
    0xE025: ("u", 0x2220),   # 45 semi-square
    0xE026: ("u", 0x22BC),   # 150 quincunx: a bar over an inverted V
    0xE027: ("u", 0x22A5),   # 36 decile
    0xE028: ("t", "S7"),     # 51.43 septile
    0xE029: ("t", "Q"),      # 72 quintile
    0xE02A: ("c", [("u", 0x2220, 0.8, 0, -60), ("u", 0x25A1, 0.45, 700, 800)]),  # 135 sesquiquadrate
    0xE02B: ("t", "bQ"),     # 144 bi-quintile
    0xE02C: ("u", 0x2225),   # parallel of declination
    0xE02D: ("u", 0x22D5),   # contra-parallel of declination
}
# the twelve signs, Aries to Pisces
for s in range(12):
    GLYPHS[0xE02F + s] = ("u", 0x2648 + s)


def new_layer():
    # DejaVu's TrueType outlines are quadratic; layers are only joined when their order matches
    layer = fontforge.layer()
    layer.is_quadratic = True
    return layer


def layer_of(cp):
    g = src[cp]
    if not g.isWorthOutputting():
        raise SystemExit("DejaVu Sans has no glyph for U+%04X" % cp)
    return g.foreground, g.width


def bar(x0, y0, x1, y1, half):
    """A closed stroke of half-width `half` from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    px, py = -dy / n * half, dx / n * half
    c = fontforge.contour()
    c.is_quadratic = True
    c.moveTo(x0 + px, y0 + py)
    c.lineTo(x1 + px, y1 + py)
    c.lineTo(x1 - px, y1 - py)
    c.lineTo(x0 - px, y0 - py)
    c.closed = True
    return c


def drawn(name):
    layer = new_layer()
    if name == "sextile":
        # six-rayed star: three bars through the centre at 90, 30 and 150 degrees
        cx, cy, r = ADVANCE / 2, 620, 700
        for deg in (90, 30, 150):
            a = math.radians(deg)
            layer += bar(cx - r * math.cos(a), cy - r * math.sin(a),
                         cx + r * math.cos(a), cy + r * math.sin(a), 70)
        return layer, ADVANCE
    raise SystemExit("unknown drawn glyph " + name)


def text_layer(text):
    layer = new_layer()
    x = 0
    scale = 0.85 if len(text) > 1 else 1.0
    for ch in text:
        lg, w = layer_of(ord(ch))
        lg.transform(psMat.compose(psMat.scale(scale), psMat.translate(x, 0)))
        layer += lg
        x += w * scale
    return layer, x


def build(recipe):
    kind = recipe[0]
    if kind == "u":
        return layer_of(recipe[1])
    if kind == "t":
        return text_layer(recipe[1])
    if kind == "d":
        return drawn(recipe[1])
    if kind == "c":
        layer = new_layer()
        for sub_kind, arg, scale, dx, dy in recipe[1]:
            part, _ = build((sub_kind, arg))
            part.transform(psMat.compose(psMat.scale(scale), psMat.translate(dx, dy)))
            layer += part
        return layer, ADVANCE
    raise SystemExit("unknown glyph kind " + kind)


font = fontforge.font()
font.encoding = "UnicodeFull"
font.em = EM
font.ascent = ASCENT
font.descent = DESCENT
font.familyname = "vmqxeudc"
font.fontname = "vmqxeudc"
font.fullname = "vmqxeudc"
font.copyright = "Glyph outlines from DejaVu Sans (Bitstream Vera licence); composition for the TEV64 suite."
font.version = "1.0"

notdef = font.createChar(-1, ".notdef")
notdef.width = ADVANCE
space = font.createChar(0x20, "space")
space.width = ADVANCE // 2

# Room left free at each side of the fixed cell, so that neighbouring glyphs never touch.
SIDE = 80

for cp in sorted(GLYPHS):
    layer, width = build(GLYPHS[cp])
    # An outline wider than the cell (the two-letter glyphs, a few wide aspect symbols) is
    # narrowed to it, keeping its height, so that its ink stays within its own advance.
    xmin, _, xmax, _ = layer.boundingBox()
    room = ADVANCE - 2 * SIDE
    if xmax - xmin > room:
        layer.transform(psMat.scale(room / (xmax - xmin), 1.0))
    # centre the outline in the fixed cell
    xmin, _, xmax, _ = layer.boundingBox()
    layer.transform(psMat.translate((ADVANCE - (xmax - xmin)) / 2 - xmin, 0))
    g = font.createChar(cp, "uni%04X" % cp)
    g.foreground = layer
    g.width = ADVANCE
    g.removeOverlap()
    g.correctDirection()

tmp = OUTPUT + ".tmp.ttf"
font.generate(tmp)
os.replace(tmp, OUTPUT)
