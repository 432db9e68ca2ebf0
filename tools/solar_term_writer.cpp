// Writes the solar-term table "sichuJD.dat" from Swiss Ephemeris.
//
//   solar_term_writer OUTPUT [FIRST_YEAR YEARS]
//
// One line per Gregorian year from FIRST_YEAR (default 1600), YEARS lines (default 552): the
// Julian days (UT) of the twelve 節 terms that open the months of the sexagenary calendar, in
// the order they fall within the year: 小寒 (Sun at 285 degrees), 立春 (315), 啓蟄 (345),
// 清明 (15), 立夏 (45), 芒種 (75), 小暑 (105), 立秋 (135), 白露 (165), 寒露 (195), 立冬 (225),
// 大雪 (255). Apparent geocentric Sun of the Moshier theory built into Swiss Ephemeris (no data
// files needed); CR LF line ends. Swiss Ephemeris is AGPL: only the tools and the test oracles
// link it, never the suite's programs.
#include <swephexp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: solar_term_writer OUTPUT [FIRST_YEAR YEARS]\n");
        return 2;
    }
    const int32_t firstYear = argc == 4 ? std::atoi(argv[2]) : 1600;
    const int32_t years = argc == 4 ? std::atoi(argv[3]) : 552;
    if (years < 1) {
        std::fprintf(stderr, "solar_term_writer: YEARS must be positive\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr double Longitudes[12] = {285, 315, 345, 15, 45, 75, 105, 135, 165, 195, 225, 255};
    for (int32_t y = firstYear; y < firstYear + years; ++y) {
        // 小寒 falls on 5 or 6 January: start the search a week before the year.
        double t = swe_julday(y - 1, 12, 25, 0.0, SE_GREG_CAL);
        for (int32_t k = 0; k < 12; ++k) {
            char err[AS_MAXCH] = {};
            const double jd = swe_solcross_ut(Longitudes[k], t, SEFLG_MOSEPH, err);
            if (jd < t) {
                std::fprintf(stderr, "solar_term_writer: %d, %g degrees: %s\n", y, Longitudes[k], err);
                return 1;
            }
            std::fprintf(out, k == 0 ? "%.6f" : " %.6f", jd);
            t = jd + 1.0;
        }
        std::fputs("\r\n", out);
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
