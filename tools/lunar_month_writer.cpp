// Writes the lunar month table "VMSQ%B.DAT": the historical Japanese old calendar, continued by
// reckoning after it.
//
//   lunar_month_writer OUTPUT [FIRST_YEAR LAST_YEAR [LAST_HISTORICAL_YEAR]]
//
// The table holds, from the first month of lunar year FIRST_YEAR (default 1600) to the last month
// of lunar year LAST_YEAR (default 2199), the length of each month in days (29 or 30); a 0 before a
// length says that this month is a leap month. One line per lunar year, values separated by
// blanks, CR LF line ends.
//
// Up to lunar year LAST_HISTORICAL_YEAR (default 1872, the last year of the old calendar before
// Japan took the Gregorian calendar on 1873-01-01) the months are those of the almanacs, taken from
// the old-calendar table kyuM that the era texts use, so that every program of the suite reads the
// same old-calendar date. A LAST_HISTORICAL_YEAR before FIRST_YEAR writes reckoned months only.
//
// Later years are reckoned by the rules of the true-sun calendar used from 1844 on, at +09:00:
// a month begins on the local day of its new moon; the month that holds the winter solstice is
// the eleventh; when thirteen months run from one eleventh month to the next, the first of them
// that holds no principal solar term (Sun at a multiple of 30 degrees) is the leap month and takes
// the number of the month before it.
//
// New moons are found by Newton steps on the Moon's elongation, principal terms with
// swe_solcross_ut; both apparent geocentric positions from the Moshier theory built into Swiss
// Ephemeris, which covers every year here with no data files (its Moon is good to a few
// arc-seconds, a few seconds of time at a new moon). Swiss Ephemeris is AGPL: only the tools and
// the test oracles link it, never the suite's programs.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/era.h"

namespace {

constexpr int32_t Flags = SEFLG_MOSEPH;
constexpr double ZoneDays = 9.0 / 24.0;  // Japan standard time, +09:00
constexpr double SynodicMonth = 29.530588861;

// kyuM starts with the first month of lunar year 593 on modified Julian day -462312; its last
// year is 1873. Day numbers here are Julian day numbers (MJD + 2400001).
constexpr int64_t KyuMFirstDay = -462312 + 2400001;
constexpr int32_t KyuMFirstYear = 593;
constexpr int32_t KyuMLastYear = 1873;

double Lon(double jdUT, int32_t body)
{
    double xx[6] = {};
    char err[AS_MAXCH] = {};
    if (swe_calc_ut(jdUT, body, Flags, xx, err) < 0) {
        std::fprintf(stderr, "lunar_month_writer: body %d at JD %.5f: %s\n", body, jdUT, err);
        std::exit(1);
    }
    return xx[0];
}

double Wrap180(double x)
{
    return x - 360.0 * std::floor((x + 180.0) / 360.0);
}

/// The new moon nearest to jdUT (within a quarter lunation), JD UT.
double NewMoonNear(double jdUT)
{
    double t = jdUT;
    for (int32_t i = 0; i < 30; ++i) {
        const double elong = Wrap180(Lon(t, SE_MOON) - Lon(t, SE_SUN));
        const double step = elong / (360.0 / SynodicMonth);
        t -= step;
        if (std::fabs(step) < 1e-7) break;
    }
    return t;
}

/// Local (+09:00) civil day of a moment, as a Julian day number of the day's noon.
int64_t LocalDay(double jdUT)
{
    return static_cast<int64_t>(std::floor(jdUT + ZoneDays + 0.5));
}

struct TMonth {
    int64_t Start = 0;    // local day of the new moon
    bool HasTerm = false;  // holds a principal solar term
    int32_t Number = 0;    // 1..12
    bool Leap = false;
    int32_t Year = 0;      // lunar year
};

/// The months of the historical table kyuM with their lunar years; end receives the day after the last.
std::vector<TMonth> HistoricalMonths(int64_t& end)
{
    std::vector<TMonth> months;
    int64_t day = KyuMFirstDay;
    int32_t number = 0;
    int32_t year = KyuMFirstYear - 1;
    bool leapNext = false;
    for (const int32_t length : TEV64vmqxcommA1::kyuM) {
        if (length == 0) {
            leapNext = true;
            continue;
        }
        if (!leapNext) {
            number = number % 12 + 1;
            if (number == 1) ++year;
        }
        months.push_back(TMonth{day, false, number, leapNext, year});
        leapNext = false;
        day += length;
    }
    end = day;
    return months;
}

/// The reckoned months from the first month of lunar year firstYear to past the end of lastYear,
/// with their numbers and lunar years (the months before the first winter solstice keep number 0).
/// @return false when a solar term could not be found (the message is printed)
bool ReckonedMonths(int32_t firstYear, int32_t lastYear, std::vector<TMonth>& months)
{
    // New moons from October before the first year to past the last year's end.
    const double from = swe_julday(firstYear - 1, 10, 1, 0.0, SE_GREG_CAL);
    const double to = swe_julday(lastYear + 2, 3, 1, 0.0, SE_GREG_CAL);
    months.clear();
    double guess = NewMoonNear(from);
    while (guess < to) {
        months.push_back(TMonth{LocalDay(guess)});
        guess = NewMoonNear(guess + SynodicMonth);
    }

    // Principal terms, and the winter solstices that fix the eleventh months.
    std::vector<size_t> solsticeMonths;
    double t = from;
    for (;;) {
        char err[AS_MAXCH] = {};
        // The next crossing of any multiple of 30 degrees after t.
        const double sunNow = Lon(t + 1e-4, SE_SUN);
        const double target = std::fmod(std::floor(sunNow / 30.0 + 1.0) * 30.0, 360.0);
        const double jd = swe_solcross_ut(target, t + 1e-4, Flags, err);
        if (jd < t) {
            std::fprintf(stderr, "lunar_month_writer: solar term after JD %.5f: %s\n", t, err);
            return false;
        }
        if (jd >= months.back().Start - 0.5) break;
        const int64_t day = LocalDay(jd);
        const auto it = std::upper_bound(months.begin(), months.end(), day,
                                         [](int64_t d, const TMonth& m) { return d < m.Start; });
        if (it != months.begin()) {
            const size_t index = static_cast<size_t>(it - months.begin()) - 1;
            months[index].HasTerm = true;
            if (std::lround(target) == 270) solsticeMonths.push_back(index);
        }
        t = jd;
    }

    // Number the months between successive eleventh months.
    for (size_t s = 0; s + 1 < solsticeMonths.size(); ++s) {
        const size_t a = solsticeMonths[s];
        const size_t b = solsticeMonths[s + 1];
        const bool leapYear = b - a == 13;
        bool leapTaken = false;
        int32_t number = 11;
        months[a].Number = 11;
        for (size_t i = a + 1; i < b; ++i) {
            if (leapYear && !leapTaken && !months[i].HasTerm) {
                months[i].Number = number;
                months[i].Leap = true;
                leapTaken = true;
                continue;
            }
            number = number % 12 + 1;
            months[i].Number = number;
        }
    }

    // Lunar years: each first month opens one; the first month starts within January or February.
    int32_t year = 0;
    for (TMonth& m : months) {
        if (m.Number == 1 && !m.Leap) {
            int32_t y = 0, mo = 0, d = 0;
            double h = 0;
            swe_revjul(static_cast<double>(m.Start), SE_GREG_CAL, &y, &mo, &d, &h);
            year = y;
        }
        m.Year = year;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: lunar_month_writer OUTPUT [FIRST_YEAR LAST_YEAR [LAST_HISTORICAL_YEAR]]\n");
        return 2;
    }
    const int32_t firstYear = argc >= 4 ? std::atoi(argv[2]) : 1600;
    const int32_t lastYear = argc >= 4 ? std::atoi(argv[3]) : 2199;
    const int32_t lastHistoricalYear = argc == 5 ? std::atoi(argv[4]) : 1872;
    if (firstYear > lastYear) {
        std::fprintf(stderr, "lunar_month_writer: FIRST_YEAR after LAST_YEAR\n");
        return 2;
    }
    const bool historical = lastHistoricalYear >= firstYear;
    if (historical && (firstYear < KyuMFirstYear || lastHistoricalYear > KyuMLastYear)) {
        std::fprintf(stderr, "lunar_month_writer: the historical table covers lunar years %d-%d\n",
                     KyuMFirstYear, KyuMLastYear);
        return 2;
    }

    // The historical months up to LAST_HISTORICAL_YEAR, then the reckoned ones, closed by the
    // month that follows the last year written.
    std::vector<TMonth> months;
    if (historical) {
        int64_t historicalEnd = 0;
        const std::vector<TMonth> history = HistoricalMonths(historicalEnd);
        for (const TMonth& m : history)
            if (m.Year <= lastHistoricalYear) months.push_back(m);
        // The month after the historical years: from kyuM, or its end after its last year.
        const TMonth next = months.size() < history.size() ? history[months.size()] : TMonth{historicalEnd};
        if (lastYear <= lastHistoricalYear) {
            months.push_back(next);
        } else {
            std::vector<TMonth> reckoned;
            if (!ReckonedMonths(lastHistoricalYear + 1, lastYear, reckoned)) return 1;
            const auto first = std::find_if(reckoned.begin(), reckoned.end(), [&](const TMonth& m) {
                return m.Number != 0 && m.Year > lastHistoricalYear;
            });
            // The reckoning must take up on the day the historical months end (in 1873 it does:
            // kyuM's months of that year are the reckoned ones), or a month would come out of
            // any length.
            if (first == reckoned.end() || first->Start != next.Start) {
                std::fprintf(stderr, "lunar_month_writer: the reckoned year %d does not begin where the historical table ends\n",
                             lastHistoricalYear + 1);
                return 1;
            }
            months.insert(months.end(), first, reckoned.end());
        }
    } else if (!ReckonedMonths(firstYear, lastYear, months)) {
        return 1;
    }
    for (size_t i = 0; i + 1 < months.size(); ++i) {
        const TMonth& m = months[i];
        if (m.Number == 0 || m.Year < firstYear || m.Year > lastYear) continue;
        const int64_t length = months[i + 1].Start - m.Start;
        if (length != 29 && length != 30) {
            std::fprintf(stderr, "lunar_month_writer: month %d%s of lunar year %d has %lld days\n", m.Number,
                         m.Leap ? " (leap)" : "", m.Year, static_cast<long long>(length));
            return 1;
        }
    }

    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    size_t values = 0;
    int32_t lineYear = 0;
    for (size_t i = 0; i + 1 < months.size(); ++i) {
        const TMonth& m = months[i];
        if (m.Number == 0 || m.Year < firstYear || m.Year > lastYear) continue;
        if (lineYear != 0 && m.Year != lineYear) std::fputs("\r\n", out);
        else if (lineYear != 0) std::fputc(' ', out);
        lineYear = m.Year;
        if (m.Leap) {
            std::fputs("0 ", out);
            ++values;
        }
        std::fprintf(out, "%lld", static_cast<long long>(months[i + 1].Start - m.Start));
        ++values;
    }
    std::fputs("\r\n", out);
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(stderr, "lunar_month_writer: %zu values for lunar years %d-%d (historical to %d)\n", values,
                 firstYear, lastYear, historical ? std::min(lastHistoricalYear, lastYear) : firstYear - 1);
    return 0;
}
