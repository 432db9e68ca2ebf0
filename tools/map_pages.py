#!/usr/bin/env python3
"""Renders the 70 world map pages with GMT and writes their georeference files.

Usage: map_pages.py OUTPUT_FOLDER

Writes OUTPUT_FOLDER/VMSM000.BMP ... VMSM069.BMP (24-bit Windows bitmaps) and VMSM000.g2 ...
VMSM069.g2. Each page is an equirectangular (plate carree) map of the region that its page name
says (common texts 326-395, tools/language/make_common_jpn.py), coastlines and national borders
from GSHHG (Debian gmt with its coastline files, gmt-gshhg-low, ghostscript for the raster), with a
graticule. A page fits the 645 x 400 map area of the map dialog; its longitude scale is its
latitude scale times the cosine of its middle latitude (at least one half), so shapes look right
around that latitude.

The georeference is exact for the raster: the picture is W x H pixels over the region
[west, east] x [south, north], so pixel column X covers longitudes west + X/ox to west + (X+1)/ox
with ox = W / (east - west), and the centre of column X lies at longitude (X - mapPX) / mapOX when
mapPX = -west * ox - 0.5 and mapOX = ox; rows likewise with mapPY = north * oy - 0.5, mapOY = oy.
"""
import concurrent.futures
import math
import os
import shutil
import subprocess
import sys
import tempfile

AREA_W, AREA_H = 645, 400
DPI = 100

# Page n: (name as in the common texts, west, east, south, north), degrees, east and north positive.
# A region may run past 180 degrees east (the Pacific page); the dialog wraps longitudes back.
PAGES = [
    ("世界全図", -180, 180, -90, 90),
    ("日本全図", 122, 150, 24, 46),
    ("東アジア", 95, 150, 15, 55),
    ("東南アジア", 90, 145, -12, 28),
    ("南アジア・中東", 30, 100, 0, 45),
    ("ヨーロッパ", -25, 45, 34, 72),
    ("アフリカ", -20, 55, -36, 38),
    ("北アメリカ", -170, -50, 10, 75),
    ("南アメリカ", -85, -33, -57, 14),
    ("オセアニア", 110, 180, -50, 0),
    ("北海道", 139, 146, 41.3, 45.6),
    ("東北", 138.5, 142.5, 36.8, 41.6),
    ("関東", 138.3, 141, 34.8, 37.2),
    ("中部", 135.5, 139.5, 34.5, 38.6),
    ("近畿", 134, 137, 33.4, 36),
    ("中国", 130.8, 134.5, 33.5, 36),
    ("四国", 132, 134.9, 32.6, 34.5),
    ("九州", 128.5, 132.2, 30.8, 34),
    ("沖縄", 122.8, 131.5, 24, 28.5),
    ("東京周辺", 139, 140.5, 35, 36.2),
    ("中国東北部", 118, 135, 38, 54),
    ("華北", 108, 124, 33, 43),
    ("華中", 105, 123, 26, 35),
    ("華南", 104, 120, 18, 27),
    ("中国西部", 73, 105, 26, 49),
    ("朝鮮半島", 124, 131, 33, 43.5),
    ("台湾", 119, 122.5, 21.5, 25.5),
    ("モンゴル", 87, 120, 41, 52.5),
    ("極東ロシア", 125, 180, 42, 72),
    ("シベリア", 60, 140, 48, 78),
    ("インドシナ", 97, 110, 8, 24),
    ("マレー半島", 98, 106, 0, 10),
    ("インドネシア", 94, 142, -11, 7),
    ("フィリピン", 116, 127, 4, 21),
    ("インド", 67, 98, 6, 36),
    ("中東", 34, 63, 12, 40),
    ("中央アジア", 46, 88, 35, 56),
    ("トルコ・コーカサス", 25, 50, 35, 45),
    ("北アフリカ", -18, 35, 10, 38),
    ("南部アフリカ", 10, 41, -35, -10),
    ("イギリス・アイルランド", -11, 2, 49.5, 61),
    ("西ヨーロッパ", -10, 12, 41, 55),
    ("中央ヨーロッパ", 5, 25, 44, 56),
    ("北ヨーロッパ", 0, 32, 54, 71.5),
    ("南ヨーロッパ", -10, 28, 35, 47),
    ("東ヨーロッパ", 18, 42, 42, 60),
    ("ロシア西部", 28, 62, 44, 68),
    ("地中海", -7, 37, 30, 46),
    ("西アフリカ", -18, 16, 3, 25),
    ("東アフリカ", 28, 52, -12, 16),
    ("カナダ", -142, -52, 41, 72),
    ("アメリカ西部", -126, -102, 30, 50),
    ("アメリカ中部", -106, -86, 28, 50),
    ("アメリカ東部", -92, -66, 24, 48),
    ("アラスカ", -170, -130, 52, 72),
    ("ハワイ", -161, -154, 18.5, 22.5),
    ("メキシコ・中米", -118, -77, 7, 33),
    ("カリブ海", -88, -59, 9, 28),
    ("南アメリカ北部", -82, -34, -18, 13),
    ("南アメリカ南部", -76, -50, -56, -18),
    ("オーストラリア東部", 135, 155, -44, -10),
    ("オーストラリア西部", 112, 138, -36, -12),
    ("ニュージーランド", 165, 179, -48, -34),
    ("太平洋諸島", 140, 240, -30, 25),
    ("大西洋", -80, 20, -60, 65),
    ("インド洋", 20, 120, -50, 25),
    ("北極圏", -180, 180, 60, 90),
    ("南極", -180, 180, -90, -60),
    ("北半球", -180, 180, 0, 90),
    ("南半球", -180, 180, -90, 0),
]

LAND = "240/232/200"
SEA = "200/225/245"


def page_size(west, east, south, north):
    """Picture size in pixels, fitting the map area, and the exact scales in pixels per degree."""
    mid = math.radians((south + north) / 2)
    shrink = max(math.cos(mid), 0.5)
    scale = min(AREA_W / ((east - west) * shrink), AREA_H / (north - south))
    width = min(AREA_W, round((east - west) * shrink * scale))
    height = min(AREA_H, round((north - south) * scale))
    return width, height, width / (east - west), height / (north - south)


def resolution(span):
    """GSHHG resolution: low for continents, intermediate for countries, high for regions."""
    return "l" if span >= 60 else "i" if span >= 15 else "h"


def grid_step(span):
    for limit, step in ((180, 30), (60, 10), (20, 5), (8, 2), (3, 1)):
        if span >= limit:
            return step
    return 0.5


def render(n, out):
    name, west, east, south, north = PAGES[n]
    width, height, ox, oy = page_size(west, east, south, north)
    base = os.path.join(out, f"VMSM{n:03d}")
    with tempfile.TemporaryDirectory() as work:
        ps = os.path.join(work, "page.ps")
        w_in, h_in = width / DPI, height / DPI
        borders = "-N1/0.25p,150/110/110 -N2/0.2p,170/150/150" if n in (7, 50, 51, 52, 53, 54, 56) else "-N1/0.25p,150/110/110"
        cmd = (f"gmt pscoast -R{west}/{east}/{south}/{north} -JX{w_in}i/{h_in}i -X0 -Y0 -D{resolution(east - west)} "
               f"-G{LAND} -S{SEA} -W0.25p,80/80/80 {borders} -Bg{grid_step(east - west)} "
               f"--MAP_FRAME_PEN=0.5p,black --MAP_GRID_PEN_PRIMARY=0.25p,175/185/205 "
               f"--PS_MEDIA={w_in}ix{h_in}i --PS_PAGE_ORIENTATION=portrait -Ve")
        with open(ps, "wb") as f:
            subprocess.run(cmd.split(), cwd=work, stdout=f, check=True)
        subprocess.run(["gmt", "psconvert", ps, "-Tb", f"-E{DPI}", "-Fpage", "-Ve"], cwd=work, check=True)
        bmp = os.path.join(work, "page.bmp")
        with open(bmp, "rb") as f:
            head = f.read(26)
        got = (int.from_bytes(head[18:22], "little", signed=True), abs(int.from_bytes(head[22:26], "little", signed=True)))
        if got != (width, height):
            raise RuntimeError(f"page {n}: raster is {got}, expected {(width, height)}")
        shutil.move(bmp, base + ".BMP")
    with open(base + ".g2", "wb") as f:
        values = (-west * ox - 0.5, north * oy - 0.5, ox, oy)
        f.write((" ".join(f"{v:.9f}" for v in values) + "\r\n").encode("ascii"))
    return n


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "language"))
    from make_common_jpn import MAP_PAGES
    assert [p[0] for p in PAGES] == MAP_PAGES, "the pages must follow the page names of the common texts"
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for n in pool.map(lambda n: render(n, out), range(len(PAGES))):
            pass


if __name__ == "__main__":
    main()
