// The ephemeris table's rows against Swiss Ephemeris: longitudes, declinations, right ascensions
// and motion marks of the Sun, the Moon and the planets at 20 moments from three starts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/ephemeris_table.h"
#include "tests/core/swe_reference.h"

namespace TEV64nptKZ502TENMONRK {
namespace {

namespace chart = TEV64nptKZ001chartnpt;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;

constexpr double Tolerance = 0.003;  // degrees: the accuracy of the ephemeris file
// Speeds below this (degrees a day) count as stationary: there the mark may be "S" or either way.
constexpr double StationaryBand = 0.01;

// Swiss Ephemeris flags of each equinox mode of the base settings: 0 geometric with nutation,
// 2 light time with nutation. The file's declinations are on the mean equator.
int32_t FlagsFor(uint8_t mode)
{
    return mode == 0 ? SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_TRUEPOS : SEFLG_NOGDEFL;
}

// Universal-time Julian day of a row's local moment text "yyyymmdd hhmmss" at +09:00.
double JdUtOf(const std::string& moment)
{
    const double date = std::stod(moment.substr(0, 8));
    const double time = std::stod(moment.substr(9, 6));
    const int y = static_cast<int>(date / 10000), m = static_cast<int>(date / 100) % 100, d = static_cast<int>(date) % 100;
    const int hh = static_cast<int>(time / 10000), mi = static_cast<int>(time / 100) % 100, ss = static_cast<int>(time) % 100;
    return swe_julday(y, m, d, hh + mi / 60.0 + ss / 3600.0 - 9.0, SE_GREG_CAL);
}

class EphemerisTableReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(CHART_EPHEMERIS)) GTEST_SKIP() << "no ephemeris file at " << CHART_EPHEMERIS;
        SweReference::Init();
        chart::ChartStateReset();
        chart::BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        chart::BaseSettei.ddu = 0.375;
    }
};

TEST_F(EphemerisTableReference, TwentyRowsFromThreeStartsAtTwoIntervals)
{
    // Positions are compared at the row's own moment (Terrestrial Time). The same rows read by
    // their civil moment through swe_calc_ut differ in addition by the two programs' Delta T,
    // which agree where Delta T is observed and part ways when extrapolated (2350): printed.
    struct Start { double Date; const char* Name; double UtTolerance; };
    const Start starts[] = {{20000101, "2000", Tolerance}, {18500101, "1850", Tolerance}, {23500101, "2350", -1}};
    for (uint8_t mode : {2, 0}) {
        chart::BaseSettei.BUNTEN = mode;
        std::printf("equinox mode %d\n", mode);
        TWorst lon{"longitude"}, dec{"declination"}, ra{"right ascension"};
        int marksChecked = 0;
        for (const Start& st : starts) {
            TWorst lonUT{std::string("longitude by civil time ") + st.Name};
            for (double days : {1.0, 7.0}) {
                TTableSetup s;
                s.FET = TEV64vmqxcommA1::DYDTtoEphmerisTime(st.Date, 0, 0.375, 0);
                s.DELTA = IntervalSeconds(days, 0);
                s.Lon = 139.6917;
                s.Lat = 35.6895;
                for (int32_t first : {0, 6}) {
                    for (int32_t k = 0; k < ListCount; ++k) s.Points[static_cast<std::size_t>(k)] = first + k <= 9 ? first + k : -1;
                    for (int32_t zahyo : {0, 2}) {
                        s.ZahyoMode = zahyo;
                        const auto rows = ReadTableRows(s, RowsDrawn);
                        ASSERT_EQ(rows.size(), 20u);
                        for (const TTableRow& row : rows) {
                            const double jdTT = SweReference::JdOf(row.Et);
                            const double jdUT = JdUtOf(row.Moment);
                            for (const TTableCell& c : row.Cells) {
                                SCOPED_TRACE(row.Moment + " point " + std::to_string(c.Point));
                                ASSERT_TRUE(c.Valid);
                                double ecl[6], equ[6], eclUT[6];
                                ASSERT_TRUE(SweReference::Calc(jdTT, c.Point, FlagsFor(mode) | SEFLG_SPEED, ecl));
                                ASSERT_TRUE(SweReference::Calc(jdTT, c.Point, FlagsFor(mode) | SEFLG_NONUT | SEFLG_EQUATORIAL, equ));
                                char err[AS_MAXCH] = {0};
                                ASSERT_GE(swe_calc_ut(jdUT, c.Point, FlagsFor(mode) | SEFLG_SWIEPH, eclUT, err), 0) << err;
                                dec.Add(c.Dc - equ[1], jdTT);
                                if (zahyo == 2) {
                                    // The equatorial table lists right ascensions; the nutation in
                                    // longitude (up to 0.005 degrees) separates ours from the mean one.
                                    ra.Add(DC180(c.Value - equ[0]), jdTT);
                                    continue;
                                }
                                lon.Add(DC180(c.Value - ecl[0]), jdTT);
                                lonUT.Add(DC180(c.Value - eclUT[0]), jdUT);
                                if (std::fabs(ecl[3]) > StationaryBand) {
                                    EXPECT_EQ(c.DR, ecl[3] > 0 ? 0 : 1) << "speed " << ecl[3];
                                    ++marksChecked;
                                }
                            }
                        }
                    }
                }
            }
            if (st.UtTolerance > 0) {
                lonUT.Print("deg", st.UtTolerance);
                EXPECT_LT(lonUT.Worst, st.UtTolerance) << lonUT.Name;
            } else {
                std::printf("  %-28s worst %.6g deg at JD %.4f (Delta T extrapolated: not bounded)\n",
                            lonUT.Name.c_str(), lonUT.Worst, lonUT.At);
            }
        }
        lon.Print("deg", Tolerance);
        dec.Print("deg", Tolerance);
        ra.Print("deg", 0.01);
        std::printf("  motion marks checked: %d\n", marksChecked);
        EXPECT_LT(lon.Worst, Tolerance);
        EXPECT_LT(dec.Worst, Tolerance);
        EXPECT_LT(ra.Worst, 0.01);
        EXPECT_GT(marksChecked, 1000);
    }
}

}  // namespace
}  // namespace TEV64nptKZ502TENMONRK
