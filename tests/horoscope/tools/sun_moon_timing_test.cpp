// The timing tables (fraction of the house times the period), the cusp rows each house system
// writes, the seed of the solar-return export and its file names.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/calendar.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/sun_moon_timing.h"

namespace {
namespace sm = TEV64nptKZ510viewsunmoontime;

TEST(TimingMoment, FractionOfTheHouseTimesThePeriod)
{
    struct Row {
        double Lon, A, B, Direction, Period;
        bool Found;
        double Moment;  // start is 100
    };
    const Row rows[] = {
        {25, 10, 40, -1, 360, true, 100 + 180},          // half way: half the period after the start
        {25, 10, 40, +1, 360, true, 100 - 180},          // mirrored: before the start
        {5, 350, 20, -1, 30, true, 100 + 15},            // the house across 0 degrees
        {347, 340, 20, -1, 40, true, 100 + 7},           // 7/40 of the way through 40 days
        {10, 10, 40, -1, 360, false, 0},                 // on the first cusp: e = 0
        {40, 10, 40, -1, 360, false, 0},                 // on the second cusp
        {50, 10, 40, -1, 360, false, 0},                 // outside
        {150, 0, 200, -1, 200, true, 100 + 150},         // a house wider than 180 degrees
        {359.9999, 0, 30, -1, 365.2422, false, 0},       // just behind the house
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Lon << " in " << r.A << ".." << r.B);
        double t = -1;
        EXPECT_EQ(sm::TimingMoment(r.Lon, r.A, r.B, 100, r.Direction, r.Period, t), r.Found);
        if (r.Found) EXPECT_NEAR(t, r.Moment, 1e-9);
        else EXPECT_EQ(t, -1) << "untouched";
    }
}

TEST(TimingRows, PointsListedAndPairings)
{
    EXPECT_EQ(sm::TimingPointOfRow(0), 0);
    EXPECT_EQ(sm::TimingPointOfRow(9), 9);
    EXPECT_EQ(sm::TimingPointOfRow(10), 12) << "Ascendant and Midheaven are left out";
    EXPECT_EQ(sm::TimingPointOfRow(21), 23);
    const int house[] = {0, 0, 0, 1, 1, 2}, point[] = {0, 1, 2, 1, 2, 2};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(sm::TimingPairings[static_cast<std::size_t>(c)].HouseRing, house[c]);
        EXPECT_EQ(sm::TimingPairings[static_cast<std::size_t>(c)].PointRing, point[c]);
    }
    EXPECT_STREQ(sm::TimingPairings[4].Heading, "P_house-T_planet");
}

// Cusps as each system writes them; the rows it does not write hold values that would enclose
// the point with another fraction, so reading them shows.
TEST(TimingBlock, ReadsOnlyTheRowsTheHouseSystemWrites)
{
    struct Row {
        int32_t System;
        int32_t Written;  // rows written, evenly spaced from 0 degrees
        double Lon;
        double Fraction;  // of the house that holds the point
    };
    const Row rows[] = {
        {0, 12, 345, 0.5},           // Placidus: 330..0
        {0, 12, 45, 0.5},
        {4, 12, 45, 0.5},            // Koch: every row, not every second one
        {4, 12, 359, 29.0 / 30},
        {1, 24, 339, 9.0 / 30},      // Campanus: rows 22 and 0 (24 divisions, every second)
        {1, 24, 16, 16.0 / 30},      // rows 0 and 2, over the odd row 1 at 15
        {3, 16, 350, 35.0 / 45},     // Egypt: rows 14 and 0 of 16
        {3, 16, 100, 10.0 / 45},     // rows 4 and 6
        {5, 12, 1, 1.0 / 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "system " << r.System << " point at " << r.Lon);
        sm::TTimingInput in;
        in.HouseSystem = r.System;
        in.Start = 0;
        for (auto& ring : in.Cusps) {
            // a stale pair of rows (even, odd) would hold the point a quarter of the way
            for (int k = 0; k < 25; ++k) ring[static_cast<std::size_t>(k)] = std::fmod(r.Lon + (k % 2 ? 3 : 359), 360.0);
            for (int k = 0; k < r.Written; ++k) ring[static_cast<std::size_t>(k)] = 360.0 / r.Written * k;
        }
        for (auto& ring : in.Lon) ring.fill(r.Lon);
        const sm::TTimingBlock b = sm::TimingBlock(in, 1.0);
        for (int c = 0; c < sm::TimingColumns; ++c)
            for (int i = 0; i < sm::TimingRows; ++i) {
                const auto& cell = b[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
                ASSERT_TRUE(cell.Found) << c << "," << i;
                EXPECT_NEAR(cell.Moment, r.Fraction, 1e-12) << c << "," << i;
            }
    }
}

TEST(TimingBlock, ColumnsPairTheirRingsAndTheDirectionFollowsTheTransitMethod)
{
    // Ring q: cusps every 30 degrees from 10 q; point p of ring q at 7 + 11 p + 13 q.
    sm::TTimingInput in;
    in.HouseSystem = 0;
    in.Start = 50000;
    for (std::size_t q = 0; q < 3; ++q) {
        for (std::size_t k = 0; k < 25; ++k) in.Cusps[q][k] = std::fmod(10.0 * q + 30.0 * k, 360.0);
        for (std::size_t p = 0; p < 24; ++p) in.Lon[q][p] = 7 + 11.0 * p + 13.0 * q;
    }
    in.Lon[1][5] = in.Cusps[0][3];  // progressed Jupiter on a natal cusp: no moment in column 1
    for (const int32_t titran : {0, 1, 4, 5, 9}) {
        SCOPED_TRACE(titran);
        in.Titran = titran;
        const sm::TTimingBlock b = sm::TimingBlock(in, sm::SolarYearDays);
        for (int c = 0; c < 6; ++c) {
            const auto& pair = sm::TimingPairings[static_cast<std::size_t>(c)];
            for (int i = 0; i < 22; ++i) {
                const auto& cell = b[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
                const double lon = in.Lon[static_cast<std::size_t>(pair.PointRing)][static_cast<std::size_t>(sm::TimingPointOfRow(i))];
                const double offset = 10.0 * pair.HouseRing;
                const double into = std::fmod(lon - offset + 720, 30.0);  // degrees past the cusp behind
                if (into == 0) {
                    EXPECT_FALSE(cell.Found) << c << "," << i;
                    continue;
                }
                ASSERT_TRUE(cell.Found) << c << "," << i;
                const double days = into / 30 * sm::SolarYearDays;
                EXPECT_NEAR(cell.Moment, titran >= 5 ? in.Start - days : in.Start + days, 1e-7) << c << "," << i;
            }
        }
        EXPECT_FALSE(b[1][5].Found);
    }
}

TEST(TimingTexts, DateTextAndGlyph)
{
    struct Row { double Date, Time, Zone; const char* Text; };
    const Row rows[] = {
        {20240315, 123456, 0.375, "20240315 123456"},
        {19900101, 5, 0.375, "19900101 000005"},
        {8120101, 0, 0, "08120101 000000"},
    };
    for (const Row& r : rows) {
        const double jd = TEV64vmqxcommA1::DYDTtoJuliandays(r.Date, r.Time, r.Zone, 0) + 1e-7;
        EXPECT_EQ(sm::TimingDateText(jd, r.Zone, 0), r.Text);
    }
    EXPECT_EQ(sm::TimingGlyph(0), "\xEE\x80\x80");   // U+E000
    EXPECT_EQ(sm::TimingGlyph(23), "\xEE\x80\x97");  // U+E017
}

TEST(ReturnExport, SeedTakesTheNatalMonthDayAndTimeOfTheYear)
{
    struct Row { double Natal; int32_t Year; double Seed; };
    const Row rows[] = {
        {19900101, 2000, 20000101},
        {19881231, 1989, 19891231},
        {19880229, 2001, 20010229},  // a day past the month's end runs on into 1 March
        {-1000505, 2000, 20000505},  // natal year -100
        {19900101, -5, -50101},
        {19900101, 0, 101},
    };
    for (const Row& r : rows) EXPECT_EQ(sm::ReturnSeedDate(r.Natal, r.Year), r.Seed) << r.Natal << " " << r.Year;
    EXPECT_EQ(sm::TimingNatalYear(19900101), 1990);
    EXPECT_EQ(sm::TimingNatalYear(-1000505), -100);

    namespace chart = TEV64nptKZ001chartnpt;
    chart::ChartStateReset();
    chart::LanguageDataStr2[495] = "太陽回帰";
    chart::ChartV[2].NData1[0].Dymd = 19651231;
    chart::ChartV[2].NData1[0].Dhms = 233000;
    chart::ChartV[2].TITRAN = 7;
    sm::SeedSolarReturn(2, 2024);
    EXPECT_EQ(chart::ChartV[2].TData.Dymd, 20241231);
    EXPECT_EQ(chart::ChartV[2].TData.Dhms, 233000);
    EXPECT_EQ(chart::ChartV[2].TITRAN, 1);
    EXPECT_EQ(chart::ChartV[2].TabName, "太陽回帰");
    EXPECT_EQ(chart::ChartV[0].TITRAN, 0) << "only that tab";
}

TEST(ReturnExport, PersonPartCannotLeaveTheFolder)
{
    struct Row { std::string Name; std::string Stem; };
    const Row rows[] = {
        {"山田太郎", "山田太郎"},
        {"A. B", "A. B"},
        {"../x", "___x"},
        {"..\\..\\x", "______x"},
        {"a/b", "a_b"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tab\there\nnew\x7f", "tab_here_new_"},
        {"...", "__."},
        {"smile\xF0\x9F\x98\x80", "smile_"},  // not in the code page
        {"bad\xFF", "bad_"},
    };
    for (const Row& r : rows) EXPECT_EQ(sm::TimingPersonStem(r.Name), r.Stem) << r.Name;

    namespace fs = std::filesystem;
    for (const std::string folder : {"/tmp/out/", "/tmp/out", "out/"}) {
        for (const Row& r : rows) {
            std::string path;
            ASSERT_TRUE(sm::TimingExportPath(folder, r.Name, 1999, path)) << folder << " " << r.Name;
            const fs::path p = fs::path(path).lexically_normal();
            std::string dir = folder;
            if (dir.back() == '/') dir.pop_back();
            EXPECT_EQ(p.parent_path(), fs::path(dir)) << path;
            EXPECT_EQ(p.filename().string(), sm::TimingPersonStem(r.Name) + "1999回帰.jpg");
        }
    }
}

}  // namespace
