// The one-wheel chart's computations that need no reference: aspects, the house-system rules
// (fallback, divisions, epoch precession, latitude folding), defaults and read failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope_small/chart_calc.h"
#include "tests/damaged_ephemeris.h"

namespace {
using namespace TEV64horon001;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

std::vector<std::string> Messages;

class SmallChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        Messages.clear();
        ShowChartMessage = [](const std::string& text) { Messages.push_back(text); };
        BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        LanguageDataStr2[482] = "SOLAR";
        LanguageDataStr2[486] = "LUNAR";
        LanguageDataStr2[490] = "NEW";
        LanguageDataStr2[492] = "FULL";
    }
    void TearDown() override { ShowChartMessage = nullptr; }
};

PlanetPointData Point(double lon, double lat, double speed)
{
    PlanetPointData p;
    p.LP = p.RA = p.HX = lon;
    p.DC = p.BP = p.HZ = lat;
    p.DX = speed;
    return p;
}

TEST_F(SmallChart, AspectMotionCasesAndCoordinates)
{
    struct Case {
        const char* what;
        PlanetPointData p1, p2;
        int32_t mode;
        int32_t asp, ast, aas;
        double aor;
    };
    const Case cases[] = {
        {"Moon faster and ahead: separating", Point(100, 0, 1), Point(101, 0, 13), 0, 0, 1, 1, -1},
        {"Moon faster and behind: applying", Point(100, 0, 1), Point(99, 0, 13), 0, 0, 1, 0, 1},
        {"order swapped, same answer", Point(101, 0, 13), Point(100, 0, 1), 0, 0, 1, 1, -1},
        {"equal speeds never separate", Point(100, 0, 1), Point(101, 0, 1), 0, 0, 1, 0, 1},
        {"equal speeds, first one ahead", Point(101, 0, 1), Point(100, 0, 1), 0, 0, 1, 0, -1},
        {"faster 266 ahead: 270, wide only", Point(10, 0, 1), Point(104, 0, 0.5), 0, 17, 0, 0, 4},
        {"240 across 0 degrees", Point(350, 0, 1), Point(110.5, 0, 0.5), 0, 16, 1, 0, 0.5},
        {"separating sextile", Point(0, 0, 0.1), Point(62, 0, 1), 0, 5, 1, 1, -2},
        {"minor aspect outside its 3-degree orb", Point(0, 0, 0.1), Point(48.5, 0, 1), 0, -1, 0, 0, 100},
        {"minor aspect in orb, not in use", Point(0, 0, 0.1), Point(44.5, 0, 1), 0, -1, 0, 0, 100},
        {"equatorial pair", Point(0, 0, 1), Point(180.2, 0, 0.5), 2, 12, 1, 0, 0.2},
        {"house-space pair", Point(0, 0, 1), Point(270.4, 0, 0.5), 4, 7, 1, 0, 0.4},
    };
    for (const Case& c : cases) {
        const Aspects a = ASPECT(c.p1, c.p2, c.mode, Orbs, AspectUse);
        EXPECT_EQ(a.Asp, c.asp) << c.what;
        EXPECT_EQ(a.Ast, c.ast) << c.what;
        EXPECT_EQ(a.Aas, c.aas) << c.what;
        EXPECT_NEAR(a.Aor, c.aor, 1e-9) << c.what;
    }
    // With the minor aspects in use the semi-square at 44.5 is found, applying and tight.
    AspectUseTable all{};
    const Aspects semi = ASPECT(Point(0, 0, 0.1), Point(44.5, 0, 1), 0, Orbs, all);
    EXPECT_EQ(semi.Asp, 3);
    EXPECT_EQ(semi.Ast, 1);
    EXPECT_NEAR(std::fabs(semi.Aor), 0.5, 1e-9);
}

TEST_F(SmallChart, AspectCoordinatesFollowTheMode)
{
    // Ecliptic, equatorial and house-space longitudes differ: only the mode's pair counts.
    PlanetPointData a = Point(0, 0, 1), b = Point(0, 0, 0.5);
    b.LP = 90;
    b.RA = 120;
    b.HX = 181;
    EXPECT_EQ(ASPECT(a, b, 0, Orbs, AspectUse).Asp, 17);  // 270 from the faster point
    EXPECT_EQ(ASPECT(a, b, 2, Orbs, AspectUse).Asp, 16);
    EXPECT_EQ(ASPECT(a, b, 4, Orbs, AspectUse).Asp, 12);
}

TEST_F(SmallChart, TightFlagStaysOnceSetAndParallelsIgnoreTheUseTable)
{
    // The conjunction matches tight, the 330-degree aspect later replaces it wide only (and
    // separating): Ast stays 1.
    Orbs = {19, 19, 16, 16, 19, 19, 1, 1, 1, 1};
    AspectUseTable all{};
    const Aspects a = ASPECT(Point(0, 0, 1), Point(15, 0, 0.5), 0, Orbs, all);
    EXPECT_EQ(a.Asp, 23);
    EXPECT_EQ(a.Ast, 1);
    EXPECT_EQ(a.Aas, 1);
    EXPECT_NEAR(a.Aor, -15, 1e-9);

    OrbDefault();
    AspectUseTable none;
    none.fill(1);
    struct Case {
        double b1, b2;
        int32_t ppp, ppt, ppc, pct;
        double pop, poc;
    };
    const Case cases[] = {
        {10.0, 10.5, 24, 1, -1, 0, 0.5, 100},   // parallel, tight too (below 1)
        {10.0, -10.3, -1, 0, 25, 1, 100, 0.3},  // contra-parallel
        {0.2, -0.3, 24, 1, 25, 1, 0.5, 0.1},    // near the equator: both
        {10.0, 12.0, -1, 0, -1, 0, 100, 100},   // neither
    };
    for (const Case& c : cases) {
        const Aspects p = ASPECT(Point(0, c.b1, 1), Point(0, c.b2, 0.5), 0, Orbs, none);
        EXPECT_EQ(p.Asp, -1);
        EXPECT_EQ(p.Aor, 100);
        EXPECT_EQ(p.Ppp, c.ppp) << c.b1 << " " << c.b2;
        EXPECT_EQ(p.Ppt, c.ppt) << c.b1 << " " << c.b2;
        EXPECT_EQ(p.Ppc, c.ppc) << c.b1 << " " << c.b2;
        EXPECT_EQ(p.Pct, c.pct) << c.b1 << " " << c.b2;
        EXPECT_NEAR(p.pop, c.pop, 1e-9);
        EXPECT_NEAR(p.poc, c.poc, 1e-9);
    }
}

TEST_F(SmallChart, DefaultsOfOrbsAndAspectTables)
{
    Orbs.fill(0);
    OrbDefault();
    EXPECT_EQ(Orbs, (OrbTable{6, 6, 3, 3, 3, 3, 1, 1, 1, 1}));
    // 51.42857 and 308.57143 exactly as written, and the class-1 set.
    EXPECT_EQ(AspectAngle[4], 51.42857);
    EXPECT_EQ(AspectAngle[20], 308.57143);
    for (std::size_t i = 0; i < 24; ++i) {
        if (i > 0) {
            EXPECT_NEAR(AspectAngle[i] + AspectAngle[24 - i], 360.0, 1e-9) << i;  // each a with 360 - a
        }
        const bool major = i == 5 || i == 7 || i == 8 || i == 12 || i == 16 || i == 17 || i == 19;
        EXPECT_EQ(AspectClass[i], i == 0 ? 0 : (major ? 1 : 2)) << i;
        EXPECT_EQ(AspectUse[i], AspectClass[i] == 2 ? 1 : 0) << i;
    }
}

// Fills RawPoints' Ascendant and Sun for the systems that use them.
void SetAscSun(double asc, double sun)
{
    RawPoints[10].LP = asc;
    RawPoints[0].LP = sun;
}

constexpr int64_t Moment = 4453444864;  // 2000-01-01 12:00 UT

TEST_F(SmallChart, HighLatitudeFallbackChangesTheSetting)
{
    struct Case {
        int32_t system;
        double lat;
        uint8_t tho;  // THO afterwards
    };
    const Case cases[] = {
        {0, 76.0, 5}, {0, 66.0, 0}, {0, -76.0, 5}, {4, 80.0, 5}, {1, 76.0, 5}, {2, 77.0, 5},
        {3, 76.0, 5}, {8, 76.0, 5}, {9, 76.0, 5}, {6, 80.0, 6}, {7, 89.0, 7}, {10, 76.0, 10},
        {1, 75.9, 1}, {2, 75.9, 2}, {3, 75.9, 3}, {4, 75.9, 4}, {4, -75.9, 4}, {0, 104.0, 5},  // 104 folds to 76
        {0, 75.9, 5},  // Placidus has no cusps at 75.9 degrees at any sidereal time: Equal
    };
    // Longitude 80 puts the sidereal angle near 0, where Koch's cusps exist up to 76 degrees.
    SetAscSun(123.25, 300.5);
    for (const Case& c : cases) {
        THO = static_cast<uint8_t>(c.system);
        HouseCusps.fill(-1);
        HOUSE(Moment, 80.0, c.lat, c.system);
        EXPECT_EQ(THO, c.tho) << c.system << " at " << c.lat;
        if (c.tho == 5) {
            for (int i = 0; i <= 12; ++i) EXPECT_NEAR(HouseCusps[static_cast<std::size_t>(i)], DC360(123.25 + 30 * i), 1e-9) << i;
        }
    }
}

TEST_F(SmallChart, PlacidusAndKochFallBackWhereACuspDoesNotExist)
{
    // Between the polar circle and 76 degrees a cusp may be circumpolar: Equal houses, THO 5,
    // never a NaN. Some sidereal angles at 70 degrees have all cusps, some do not.
    SetAscSun(200, 0);
    int fell = 0, kept = 0;
    for (int32_t system : {0, 4, 8, 9}) {
        for (double lon = 0; lon < 360; lon += 5) {
            THO = static_cast<uint8_t>(system);
            HOUSE(Moment, lon, 70.0, system);
            for (double c : HouseCusps) EXPECT_TRUE(std::isfinite(c));
            if (THO == 5) {
                ++fell;
                EXPECT_NEAR(HouseCusps[1], 230, 1e-9);
            } else {
                ++kept;
                EXPECT_EQ(THO, system);
            }
        }
    }
    EXPECT_GT(fell, 0);
    EXPECT_GT(kept, 0);
}

TEST_F(SmallChart, DivisionsOfCampanusAndEgyptAndWhatEqualLeaves)
{
    SetAscSun(10, 20);
    HouseCusps.fill(-1);
    HOUSE(Moment, 139.7, 35.7, 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(DC180(HouseCusps[static_cast<std::size_t>(i + 12)] - HouseCusps[static_cast<std::size_t>(i)] - 180), 0, 2e-6);
    EXPECT_EQ(HouseCusps[24], HouseCusps[0]);
    const CuspTable campanus = HouseCusps;
    HOUSE(Moment, 139.7, 35.7, 5);
    for (int i = 13; i < 25; ++i) EXPECT_EQ(HouseCusps[static_cast<std::size_t>(i)], campanus[static_cast<std::size_t>(i)]) << i;
    for (int i = 0; i <= 12; ++i) EXPECT_NEAR(HouseCusps[static_cast<std::size_t>(i)], DC360(10 + 30 * i), 1e-9);

    HouseCusps.fill(123.5);
    HOUSE(Moment, 139.7, 35.7, 3);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(DC180(HouseCusps[static_cast<std::size_t>(i + 8)] - HouseCusps[static_cast<std::size_t>(i)] - 180), 0, 2e-6);
    for (int i = 16; i < 25; ++i) EXPECT_EQ(HouseCusps[static_cast<std::size_t>(i)], 123.5) << i;
    // Egypt steps backwards along the prime vertical from the same start: its division 4 (90
    // degrees back) is Campanus' division 18 (270 degrees on).
    EXPECT_NEAR(HouseCusps[0], campanus[0], 1e-6);
    EXPECT_NEAR(HouseCusps[4], campanus[18], 1e-6);
}

TEST_F(SmallChart, SignAndSolarSystemsAndTheEpochPrecession)
{
    struct Case {
        int32_t system;
        double asc, sun;
        double first;  // expected entry 0
    };
    const Case cases[] = {
        {6, 0, 47.5, 30},  {7, 0, 47.5, 47.5},   {10, 359.9, 0, 330}, {5, 359.9, 0, 359.9},
        {6, 0, -10, 330},  // the fixed-epoch mode gives longitudes in [-180, 180): floor, not cut
        {10, -0.5, 0, 330},
    };
    for (const Case& c : cases) {
        SetAscSun(c.asc, c.sun);
        HOUSE(Moment, 139.7, 35.7, c.system);
        for (int i = 0; i <= 12; ++i)
            EXPECT_NEAR(HouseCusps[static_cast<std::size_t>(i)], DC360(c.first + 30 * i), 1e-9) << c.system << " " << i;
    }

    // Fixed epoch: quadrant cusps move by the precession from the moment to the epoch; the
    // systems taken from the points (already referred to the epoch) do not.
    SetAscSun(100, 200);
    const int64_t epoch = Moment + 50LL * 31556926;
    for (int32_t system : {0, 1, 2, 3, 4, 8, 9, 5, 7}) {
        BaseSettei.BUNTEN = 2;
        HOUSE(Moment, 139.7, 35.7, system);
        const CuspTable plain = HouseCusps;
        BaseSettei.BUNTEN = 4;
        SyunbuntenTime = epoch;
        HOUSE(Moment, 139.7, 35.7, system);
        const double p = IsQuadrantSystem(system) ? TEV64nptKZ001chartnpt::SaisaKeisan(double(Moment), double(epoch)) : 0.0;
        if (IsQuadrantSystem(system)) {
            EXPECT_NEAR(p, 0.6998, 0.001);  // about 50.3" a year
        }
        for (int i = 0; i <= 12; ++i)
            EXPECT_NEAR(DC180(HouseCusps[static_cast<std::size_t>(i)] - plain[static_cast<std::size_t>(i)] - p), 0, 1.1e-6)
                << system << " " << i;
    }
}

TEST_F(SmallChart, LatitudesBeyondThePolesFoldSymmetrically)
{
    const double cases[][2] = {{100, 80}, {-100, -80}, {90, 90}, {-90, -90}, {190, -10}, {-190, 10}, {45, 45}, {270, -90}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FoldLatitude(c[0]), c[1]) << c[0];
    SetAscSun(0, 0);
    HOUSE(Moment, 139.7, -80 + 20, 2);
    const CuspTable south = HouseCusps;
    HOUSE(Moment, 139.7, -120, 2);  // folds to -60
    EXPECT_EQ(HouseCusps, south);
}

TEST_F(SmallChart, ChartPointsCarryTheThreeCoordinatePairs)
{
    ChartData.Dymd = 20240315;
    ChartData.Dhms = 120000;
    ChartData.Dlon = 139.7;
    ChartData.Dlat = 35.7;
    ChartCalc();
    ASSERT_TRUE(ChartPointsValid);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(ChartET, TEV64vmqxcommA1::DYDTtoEphmerisTime(20240315, 120000, 0.375, 0));
    for (std::size_t k = 0; k < 24; ++k) {
        const PlanetPointData& p = ChartPoints[k];
        EXPECT_EQ(p.LP, TEV64vmqxcommA1::Marume(RawPoints[k].LP, 1e6)) << k;
        for (double v : {p.LP, p.DC, p.RA, p.BP, p.HX, p.HZ, p.DX})
            EXPECT_EQ(v, std::floor(v * 1e6 + 0.5) / 1e6) << k;  // rounded to 1e-6
    }
    // The Ascendant lies on the eastern horizon (house-space longitude 0), the Midheaven on the
    // meridian (270): the sidereal angle of the coordinates is the one of the houses, from
    // universal time (from ephemeris time they would sit about 0.3 degree off).
    EXPECT_NEAR(DC180(ChartPoints[10].HX), 0, 1e-4);
    EXPECT_NEAR(DC180(ChartPoints[11].HX - 270), 0, 1e-4);
    // The program's own Placidus Ascendant and Midheaven are the reader's.
    EXPECT_NEAR(DC180(HouseCusps[0] - ChartPoints[10].LP), 0, 1e-3);
    EXPECT_NEAR(DC180(HouseCusps[9] - ChartPoints[11].LP), 0, 1e-3);
}

TEST_F(SmallChart, ReadFailuresAreReportedOnceAndChangeNothing)
{
    ChartData.Dymd = 20240315;
    ChartData.Dhms = 120000;
    ChartData.Dlon = 139.7;
    ChartData.Dlat = 35.7;
    ChartData.Dnam = "kept";
    ChartCalc();
    ASSERT_TRUE(ChartPointsValid);
    const ChartPointTable good = ChartPoints;

    // Damaged files: zeros throughout, and zeros over the blocks of the chart's day in a copy of
    // the installation's file (which had said only 天文暦が無いか範囲外です).
    const std::string damagedDir = ::testing::TempDir() + "small_damaged_" + std::to_string(::getpid()) + "/";
    const std::string zeros = testsupport::WriteDamagedEphemerisFiles(damagedDir)[0].Path;
    const std::string middle = damagedDir + "middle.dat";
    testsupport::WriteEphemerisZeroedAround(SMALL_EPHEMERIS, middle, testsupport::EphemerisDayNumber(2024, 3, 15));
    struct Case {
        const char* what;
        std::string file;
        double date;
        std::string text;
    };
    const Case cases[] = {
        {"zeros over the blocks of the day", middle, 20240315, testsupport::DamagedEphemerisMessage(middle)},
        {"a file of zeros", zeros, 20240315, testsupport::DamagedEphemerisMessage(zeros)},
        {"missing file", "/nonexistent/TEV64eph.dat", 20240315,
         "天文暦ファイル /nonexistent/TEV64eph.dat が見つかりません。基本設定の天文暦ファイル名を確かめてください。"},
        {"missing file, moment outside the years", "/nonexistent/TEV64eph.dat", 17000101,
         "天文暦ファイル /nonexistent/TEV64eph.dat が見つかりません。基本設定の天文暦ファイル名を確かめてください。"},
        {"no file set", "", 20240315, "天文暦ファイルが設定されていません。基本設定で天文暦ファイル名を指定してください。"},
        {"moment before the file", SMALL_EPHEMERIS, 17000101, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
    };
    for (const Case& c : cases) {
        Messages.clear();
        BaseSettei.EPHEMERIS = c.file;
        ChartData.Dymd = c.date;
        ChartCalc();
        EXPECT_FALSE(ChartPointsValid) << c.what;
        ASSERT_EQ(Messages.size(), 1u) << c.what;
        EXPECT_EQ(Messages[0], c.text) << c.what;

        for (TJump jump : {TJump::Spring, TJump::NewMoon, TJump::NextNewMoon, TJump::Winter}) {
            Messages.clear();
            const NatalDataRecord before = ChartData;
            EXPECT_FALSE(ChartJump(jump)) << c.what;
            EXPECT_EQ(Messages.size(), 1u) << c.what << " one message per command";
            EXPECT_EQ(ChartData.Dymd, before.Dymd);
            EXPECT_EQ(ChartData.Dhms, before.Dhms);
            EXPECT_EQ(ChartData.Dnam, "kept");
        }
        // A single read outside a command shows its message; the point comes back with zeros.
        Messages.clear();
        RawPoints[0].LP = 77;
        const PlanetPointData p = ReadingPlanetPoint2(ChartET, 0, 0, 0);
        EXPECT_EQ(p.LP, 0);
        EXPECT_EQ(p.DC, 0);
        EXPECT_EQ(p.DR, 0);
        EXPECT_EQ(Messages.size(), 1u);
        ChartData.Dymd = 20240315;
        BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
    }
    ChartCalc();
    EXPECT_TRUE(ChartPointsValid);
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(ChartPoints[k].LP, good[k].LP);
}

TEST_F(SmallChart, AMomentOutsideTheFileNamesItsDates)
{
    ChartData.Dhms = 120000;
    ChartData.Dlon = 135.0;
    ChartData.Dlat = 35.0;
    for (double date : {-6600211.0, 17991231.0, 24000101.0}) {
        Messages.clear();
        ChartData.Dymd = date;
        ChartCalc();
        EXPECT_FALSE(ChartPointsValid) << date;
        ASSERT_EQ(Messages.size(), 1u) << date;
        EXPECT_EQ(Messages[0], "天文暦の範囲外です（1800年01月12日～2399年12月26日）") << date;
    }
}

TEST_F(SmallChart, JumpsSetTitlesAndTheEclipseTestFollowsThem)
{
    ChartData.Dymd = 20240315;
    ChartData.Dhms = 120000;
    ChartData.Dlon = 139.7;
    ChartData.Dlat = 35.7;
    ChartData.Dnam = "person";
    const struct {
        TJump jump;
        const char* title;
        bool eclipseTest;
    } cases[] = {
        {TJump::Spring, "春分", false},  {TJump::Summer, "夏至", false},     {TJump::Autumn, "秋分", false},
        {TJump::Winter, "冬至", false},  {TJump::NextSpring, "春分", false}, {TJump::NewMoon, "NEW", true},
        {TJump::FullMoon, "FULL", true}, {TJump::NextNewMoon, "NEW", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ChartJump(c.jump));
        EXPECT_EQ(ChartData.Dnam, c.title);
        EXPECT_EQ(EclipseTestApplies(ChartData.Dnam), c.eclipseTest) << c.title;
        EXPECT_TRUE(ChartPointsValid);
    }
    EXPECT_FALSE(EclipseTestApplies(""));
    EXPECT_TRUE(Messages.empty());
}

}  // namespace
