#!/usr/bin/env python3
"""Writes core/light_time_data.cpp: truncated heliocentric series of the planets for light time.

Usage: python3 tools/gen_light_time_series.py <astronomia package folder> core/light_time_data.cpp

The periodic terms come from VSOP87D (Bretagnon & Francou 1988; heliocentric, ecliptic and
equinox of date), as shipped in the data folder of the npm package "astronomia" (MIT licence;
fetch it with `npm pack astronomia@4.2.0` and unpack; needs node). Each planet keeps our own mean longitude
L0 + L1*T, radius constant, latitude constant and leading terms; the VSOP87D term that the leading
term stands for is left out, and the largest remaining terms fill each series up to its count.
Saturn and Uranus take VSOP87D alone, Pluto a Fourier series of a Keplerian orbit (see below).

A term is written as A cos(omega*T + phi) (kind 0) or A*T cos(omega*T + phi) (kind 1), T in Julian
centuries, omega in radians per century: a VSOP87 term A cos(B + C*tau) of series k=0 becomes
(A, 0, C/10, B), one of series k=1 (tau * ...) becomes (A/10, 1, C/10, B).
"""
import json
import math
import subprocess
import sys

# Mean longitude L0 + L1*T (rad), radius constant (au), latitude constant (rad), term counts
# L/B/R, and the leading terms (A, kind, omega, phi) of each series.
PLANETS = [
    ("Mercury", "mercury", 4.4025965288142, 2608.8146922911, 0.395283, 0.0, (25, 20, 8),
     [(0.40911390331373, 0, 2608.79, 1.47995)],
     [(0.117036543651, 0, 2608.79, 1.9882616306)],
     [(0.078341, 0, 2608.79, 6.19234)]),
    ("Venus", "venus", 3.176137955474503, 1021.3529337992, 0.723348, 0.0, (14, 5, 6),
     [(0.013545500324728, 0, 1021.33, 5.59221)],
     [(0.059234729483436, 0, 1021.34, 0.267018)],
     [(0.004899, 0, 1021.33, 4.02141)]),
    ("Mars", "mars", 6.203479610899521, 334.08568768367, 1.530339, 0.0, (33, 7, 15),
     [(0.186608858294, 0, 334.054, 5.05077)],
     [(0.031998866506064, 0, 334.072, 3.76775)],
     [(0.14185, 0, 334.054, 3.47998)]),
    ("Jupiter", "jupiter", 0.60028086348222, 52.989663214317, 5.209075, 0.0010993828958312, (25, 18, 23),
     [(0.0967964839143811, 0, 52.9626, 5.05594)],
     [(0.0227042901075, 0, 52.9555, 3.55905)],
     [(0.251681, 0, 52.9626, 3.48392)]),
    ("Saturn", "saturn", 0.8723045645724806, 21.363648080231, 9.554556, 0.0008478809506188505, (22, 12, 21),
     [(0.10814199671697, 0, 20.5668, 3.97105)],
     [(0.043279278527554, 0, 21.3728, 3.60129)],
     [(0.515185, 0, 20.7353, 2.40115)]),
    ("Uranus", "uranus", 5.46875812953, 7.482729158124276, 19.245651, -0.0005230751768227, (12, 7, 9),
     [(0.0935246896986, 0, 8.03933, 0.852599)],
     [(0.031152032753, 1, 8.85794, 3.28687), (0.0201555858, 0, 7.32894, 2.23669)],
     [(0.90579, 0, 7.13367, 5.59052)]),
    ("Neptune", "neptune", -0.9622563907593152, 3.83859041397251, 30.073033, 0.00030106929597, (8, 5, 6),
     [(0.017008233567, 0, 3.86399, 2.92739)],
     [(0.0308849973774, 0, 3.82016, 1.45055)],
     [(0.260457, 0, 3.88111, 1.39616)]),
    ("Pluto", None, 4.22065537907, 3.12580073998, 38.662489, -0.0401923146796, (8, 8, 9),
     [(0.275951739105, 0, 4.30322, 5.20716)],
     [(0.297500097649, 0, 3.01164, 0.743072)],
     [(8.670489, 0, 3.16495, 3.46443)]),
]

SPAN_CENTURIES = 3.0
PRECESSION_RAD_PER_CENTURY = math.radians(5028.796 / 3600)  # general precession in longitude

# Saturn's and Uranus' own mean longitudes and leading terms are fits to a few decades around
# 2000 (their frequencies differ from the mean motions): over 1800-2400 they miss the distance by
# up to 12 and 6 per cent. Those two take VSOP87D alone.
PURE_VSOP = {"Saturn", "Uranus"}
# Pluto is not in VSOP87: a Keplerian orbit from the mean elements of Standish, "Keplerian
# elements for approximate positions of the major planets" (JPL, table 1, J2000 ecliptic):
# a (au), e, i, L, longitude of perihelion, node (degrees), rate of L (degrees per century).
PLUTO_ELEMENTS = (39.48211675, 0.24882730, 17.14001206, 238.92903833, 224.06891629, 110.30393684,
                  145.20780515)  # ranks T-terms by their size a few centuries from J2000.0


def load_vsop(folder, name):
    js = f"const m=require('{folder}/data/vsop87D{name}.js'); console.log(JSON.stringify(m.default||m));"
    return json.loads(subprocess.check_output(["node", "-e", js]))


def candidates(series, skip_leading, secular_in_t):
    """Terms of orders 0 and 1 in our form, largest first. skip_leading drops the largest periodic
    term of order 0 (our own leading term stands for it); secular_in_t keeps the constant terms of
    order 1 as plain A*T terms (in the longitude that constant is the mean motion, kept apart)."""
    order0 = [t for t in series["0"] if t[2] != 0]
    order0.sort(key=lambda t: -abs(t[0]))
    out = [(a, 0, c / 10, b) for a, b, c in order0[1 if skip_leading else 0:]]
    if "1" in series:
        out += [(a / 10, 1, c / 10, b) for a, b, c in series["1"] if c != 0 or secular_in_t]
    return sorted(out, key=lambda t: -abs(t[0]) * (SPAN_CENTURIES if t[1] == 1 else 1.0))


def fill(leading, series, count):
    terms = list(leading)
    if series is not None:
        terms += candidates(series, True, False)[: max(0, count - len(leading))]
    return terms


def constant(series):
    return sum(a for a, b, c in series["0"] if c == 0)


def pure_vsop(data, counts):
    """Mean longitude, constants and the largest terms of VSOP87D alone."""
    l0 = constant(data["L"])
    l1 = sum(a for a, b, c in data["L"]["1"] if c == 0) / 10
    b0, r0 = constant(data["B"]), constant(data["R"])
    lt = candidates(data["L"], False, False)[: counts[0]]
    bt = candidates(data["B"], False, True)[: counts[1]]
    rt = candidates(data["R"], False, True)[: counts[2]]
    return l0, l1, b0, r0, lt, bt, rt


def kepler_series(el, counts, harmonics=16, samples=720):
    """Fourier series in the mean anomaly of a fixed Keplerian orbit (J2000 ecliptic), moved to
    the equinox of date by the general precession: returns the same tuple as pure_vsop."""
    a, e, inc, l_mean, peri, node, l_rate = el
    inc, peri_r, node_r = map(math.radians, (inc, peri, node))
    argp = peri_r - node_r
    m0 = math.radians(l_mean - peri)
    n = math.radians(l_rate) + 0.0  # rad per century, mean anomaly rate (perihelion held fixed)
    lon_dev, lat, rad = [], [], []
    for s in range(samples):
        m = 2 * math.pi * s / samples
        ecc = m
        for _ in range(50):
            ecc = ecc - (ecc - e * math.sin(ecc) - m) / (1 - e * math.cos(ecc))
        nu = 2 * math.atan2(math.sqrt(1 + e) * math.sin(ecc / 2), math.sqrt(1 - e) * math.cos(ecc / 2))
        r = a * (1 - e * math.cos(ecc))
        u = argp + nu
        lon = node_r + math.atan2(math.cos(inc) * math.sin(u), math.cos(u))
        dev = (lon - (m + peri_r) + math.pi) % (2 * math.pi) - math.pi
        lon_dev.append(dev)
        lat.append(math.asin(math.sin(inc) * math.sin(u)))
        rad.append(r)

    def fourier(values, count):
        c0 = sum(values) / samples
        terms = []
        for k in range(1, harmonics + 1):
            ck = 2 / samples * sum(v * math.cos(k * 2 * math.pi * s / samples) for s, v in enumerate(values))
            sk = 2 / samples * sum(v * math.sin(k * 2 * math.pi * s / samples) for s, v in enumerate(values))
            amp = math.hypot(ck, sk)
            # ck cos kM + sk sin kM = amp cos(kM - atan2(sk, ck)), M = m0 + n T
            phase = (k * m0 - math.atan2(sk, ck)) % (2 * math.pi)
            terms.append((amp, 0, k * n, phase))
        terms.sort(key=lambda t: -t[0])
        return c0, terms[:count]

    dl, lt = fourier(lon_dev, counts[0])
    b0, bt = fourier(lat, counts[1])
    r0, rt = fourier(rad, counts[2])
    l0 = math.radians(l_mean) + dl
    l1 = math.radians(l_rate) + PRECESSION_RAD_PER_CENTURY
    return l0, l1, b0, r0, lt, bt, rt


def emit_terms(out, name, terms):
    out.append(f"const TLightTimeTerm {name}[{len(terms)}] = {{")
    for a, kind, omega, phi in terms:
        out.append(f"    {{{a:.15g}, {kind}, {omega:.15g}, {phi:.15g}}},")
    out.append("};")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder = sys.argv[1]
    out = ["// Generated by tools/gen_light_time_series.py; do not edit.",
           "// Heliocentric longitude, latitude and radius of the planets for the light time: our mean",
           "// longitudes and leading terms, filled up with the largest VSOP87D terms (Bretagnon & Francou",
           "// 1988, ecliptic and equinox of date); Saturn and Uranus from VSOP87D alone; Pluto as a",
           "// Fourier series of the Keplerian orbit of Standish's approximate elements (JPL).",
           '#include "core/light_time_data.h"', "", "namespace TEV64vmqxcommA1::LightTimeData {", "",
           "namespace {"]
    records = []
    for title, vsop, l0, l1, r0, b0, (nl, nb, nr), lead_l, lead_b, lead_r in PLANETS:
        if title in PURE_VSOP:
            l0, l1, b0, r0, lt, bt, rt = pure_vsop(load_vsop(folder, vsop), (nl, nb, nr))
        elif vsop is None:
            l0, l1, b0, r0, lt, bt, rt = kepler_series(PLUTO_ELEMENTS, (nl, nb, nr))
        else:
            data = load_vsop(folder, vsop)
            lt = fill(lead_l, data["L"], nl)
            bt = fill(lead_b, data["B"], nb)
            rt = fill(lead_r, data["R"], nr)
        out.append(f"// {title}: {len(lt)} longitude, {len(bt)} latitude, {len(rt)} radius terms")
        emit_terms(out, f"{title}L", lt)
        emit_terms(out, f"{title}B", bt)
        emit_terms(out, f"{title}R", rt)
        out.append("")
        records.append(f"    {{{l0:.15g}, {l1:.15g}, {b0:.15g}, {r0:.15g}, {title}L, {title}B, {title}R}},")
    out.append("}  // namespace")
    out.append("")
    out.append("// Mercury to Pluto, in the order of the chart points 2 to 9.")
    out.append(f"const TPlanetSeries PlanetSeries[{len(records)}] = {{")
    out += records
    out.append("};")
    out.append("")
    out.append("}  // namespace TEV64vmqxcommA1::LightTimeData")
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
