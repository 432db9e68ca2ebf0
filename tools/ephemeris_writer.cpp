// Writes the suite's ephemeris file from Swiss Ephemeris.
//
//   ephemeris_writer OUTPUT FIRST_YEAR LAST_YEAR [EPHE_FOLDER]
//
// The file is a sequence of 1024-byte blocks of 256 little-endian int32, one block per 10 days
// starting at the TT day number in integer 255 (layout in core/ephemeris.h). Samples are
// geometric geocentric positions (no light time, aberration or deflection) referred to the mean
// equinox and mean equator of date (no nutation): ecliptic longitude reduced to [-180, 180) and
// declination, in units of 1/11,900,000 degree.
//
// Slots of integers 180-251: 0-2 Uranus, Neptune, Pluto; 3 the true (osculating) lunar node;
// 4 the osculating lunar apogee; 5-9 Ceres, Pallas, Juno, Vesta, Chiron; 10 (the hypothetical
// Persephone) and 11 (the programs' user point) zeros; 12-17 and integers 252-253 zeros.
//
// The blocks run from ten days before 1 January of FIRST_YEAR to past 31 December of LAST_YEAR, so
// that every moment of those years can be read; where the Swiss Ephemeris files end earlier the
// file starts or ends with the data. Swiss Ephemeris is AGPL: only this tool and the test oracle
// link it, never the suite's programs.
#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double Unit = 11900000.0;  // integer units per degree
constexpr int32_t Flags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;
constexpr double MjdToJd = 2400000.5;
constexpr int32_t Missing = -1;  // a slot with no body: left zero

using TBlock = std::array<int32_t, 256>;

struct TSample {
    int32_t Lon = 0;
    int32_t Dec = 0;
};

bool Available(double jdTT, int32_t body)
{
    char err[AS_MAXCH];
    double xx[6];
    const int32_t ret = swe_calc(jdTT, body, Flags, xx, err);
    return ret >= 0 && (ret & SEFLG_SWIEPH) != 0;
}

// One body at one moment. Exits when the Swiss Ephemeris files do not cover it: the tool never
// falls back silently to the lower-precision built-in theory.
TSample Sample(double jdTT, int32_t body)
{
    char err[AS_MAXCH] = {0};
    double ecl[6], equ[6];
    const int32_t r1 = swe_calc(jdTT, body, Flags, ecl, err);
    const int32_t r2 = swe_calc(jdTT, body, Flags | SEFLG_EQUATORIAL, equ, err);
    if (r1 < 0 || r2 < 0 || (r1 & SEFLG_SWIEPH) == 0 || (r2 & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "ephemeris_writer: body %d at JD %.5f: %s\n", body, jdTT, err);
        std::exit(2);
    }
    // A signed 32-bit field at 1/11,900,000 degree only reaches +-180.46 degrees.
    const double lon = ecl[0] - 360.0 * std::floor((ecl[0] + 180.0) / 360.0);
    return {static_cast<int32_t>(std::lround(lon * Unit)), static_cast<int32_t>(std::lround(equ[1] * Unit))};
}

void Put(TBlock& b, int32_t index, const TSample& s)
{
    b[index] = s.Lon;
    b[index + 1] = s.Dec;
}

int32_t DateNumber(int32_t mjd)
{
    int32_t y = 0, m = 0, d = 0;
    double h = 0;
    swe_revjul(mjd + MjdToJd, SE_GREG_CAL, &y, &m, &d, &h);
    return y * 10000 + m * 100 + d;
}

TBlock MakeBlock(int32_t first)
{
    // Bodies of points 2-6 (Mercury to Saturn) and of the 18 two-sample slots.
    static constexpr int32_t Planets[] = {SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN};
    static constexpr int32_t Slots[18] = {SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_TRUE_NODE, SE_OSCU_APOG,
                                          SE_CERES,  SE_PALLAS,  SE_JUNO,  SE_VESTA,     SE_CHIRON,
                                          Missing,   Missing,    Missing,  Missing,      Missing,
                                          Missing,   Missing,    Missing};
    TBlock b{};
    const double jd0 = first + MjdToJd;
    for (int i = 0; i < 5; ++i) Put(b, 2 * i, Sample(jd0 + 2 * i, SE_SUN));
    for (int i = 0; i < 60; ++i) Put(b, 10 + 2 * i, Sample(jd0 + i / 6.0, SE_MOON));
    for (int p = 0; p < 5; ++p)
        for (int i = 0; i < 5; ++i) Put(b, 130 + 10 * p + 2 * i, Sample(jd0 + 2 * i, Planets[p]));
    for (int s = 0; s < 18; ++s) {
        if (Slots[s] == Missing) continue;
        for (int i = 0; i < 2; ++i) Put(b, 180 + 4 * s + 2 * i, Sample(jd0 + 5 * i, Slots[s]));
    }
    b[254] = DateNumber(first);
    b[255] = first;
    return b;
}

bool BlockAvailable(int32_t first)
{
    static constexpr int32_t Probe[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_SATURN, SE_PLUTO, SE_CERES, SE_CHIRON, SE_OSCU_APOG};
    for (double day : {0.0, 10.0})
        for (int32_t body : Probe)
            if (!Available(first + MjdToJd + day, body)) return false;
    return true;
}

int32_t MjdOfJanuary1(int32_t year)
{
    return static_cast<int32_t>(std::lround(swe_julday(year, 1, 1, 0.0, SE_GREG_CAL) - MjdToJd));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s OUTPUT FIRST_YEAR LAST_YEAR [EPHE_FOLDER]\n", argv[0]);
        return 1;
    }
    const std::string out = argv[1];
    const int32_t firstYear = std::atoi(argv[2]), lastYear = std::atoi(argv[3]);
    std::string ephe = argc == 5 ? argv[4] : "/usr/share/libswe/ephe";
    swe_set_ephe_path(ephe.data());

    // The reader serves moments from the second block to the last-but-one.
    int32_t first = MjdOfJanuary1(firstYear) - 10;
    const int32_t end = MjdOfJanuary1(lastYear + 1);  // every moment before this must be readable
    while (!BlockAvailable(first)) {
        if (first > MjdOfJanuary1(firstYear) + 30) {
            std::fprintf(stderr, "ephemeris_writer: no Swiss Ephemeris data near %d in %s\n", firstYear, ephe.c_str());
            return 2;
        }
        ++first;  // the data files start later: begin with them
    }
    int32_t blocks = (end - first) / 10 + 2;
    if (first + 10 * (blocks - 1) <= end - 1) ++blocks;
    while (blocks > 3 && !BlockAvailable(first + 10 * (blocks - 1))) --blocks;

    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) {
        std::perror(out.c_str());
        return 2;
    }
    std::array<unsigned char, 1024> bytes{};
    for (int32_t k = 0; k < blocks; ++k) {
        const TBlock b = MakeBlock(first + 10 * k);
        for (int i = 0; i < 256; ++i) {
            const auto u = static_cast<uint32_t>(b[i]);
            for (int j = 0; j < 4; ++j) bytes[4 * i + j] = static_cast<unsigned char>(u >> (8 * j));
        }
        if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::perror(out.c_str());
            std::fclose(f);
            return 2;
        }
    }
    if (std::fclose(f) != 0) {
        std::perror(out.c_str());
        return 2;
    }
    double jd = 0;
    int32_t y0, m0, d0, y1, m1, d1;
    swe_revjul(first + 10 + MjdToJd, SE_GREG_CAL, &y0, &m0, &d0, &jd);
    swe_revjul(first + 10 * (blocks - 1) + MjdToJd, SE_GREG_CAL, &y1, &m1, &d1, &jd);
    std::printf("%s: %d blocks, moments from %04d-%02d-%02d to before %04d-%02d-%02d (TT)\n", out.c_str(), blocks, y0, m0,
                d0, y1, m1, d1);
    return 0;
}
