// The compatibility program's positions: sets of the two persons, the moments they follow, the
// failure paths and the aspect classifier.
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <string>
#include <vector>
#include <unistd.h>

#include "compatibility/aisyou_keisan.h"
#include "core/angles.h"
#include "core/timescale.h"
#include "tests/damaged_ephemeris.h"

namespace {
using namespace TEV64aisyou1;
using TEV64vmqxcommA1::DC180;

std::vector<std::string> Messages;
void Collect(const std::string& text) { Messages.push_back(text); }

class AisyouKeisanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AisyouReset();
        BaseSettei = {};
        BaseSettei.EPHEMERIS = COMPAT_EPHEMERIS;
        BaseSettei.BUNTEN = 0;
        Zone = 0.375;
        PersonA = {19700315, 143000, 139.7, 35.7, "A", "Tokyo", ""};
        PersonB = {19820809, 61500, 135.5, 34.7, "B", "Osaka", ""};
        AisyouStartMoments(20240601);
        Messages.clear();
        ShowAisyouMessage = Collect;
    }
    void TearDown() override { ShowAisyouMessage = nullptr; }
    static std::array<double, AisyouPointCount> Set(int32_t s)
    {
        std::array<double, AisyouPointCount> r{};
        for (std::size_t i = 0; i < AisyouPointCount; ++i) r[i] = AisyouPoints[i][static_cast<std::size_t>(s)];
        return r;
    }
};

TEST_F(AisyouKeisanTest, SameBirthDataGivesEqualNatalAndProgressedSets)
{
    PersonB = PersonA;
    AisyouKeisan();
    EXPECT_EQ(Set(SetNatalA), Set(SetNatalB));
    EXPECT_EQ(Set(SetProgressA), Set(SetProgressB));
    for (std::size_t i = 0; i < AisyouPointCount; ++i) EXPECT_EQ(PointAzimuth[i][0], PointAzimuth[i][1]) << i;
    EXPECT_TRUE(Messages.empty());
    for (bool v : AisyouSetValid) EXPECT_TRUE(v);
}

TEST_F(AisyouKeisanTest, TransitStaysWhileProgressDayMovesAndFollowsOnlyA)
{
    AisyouKeisan();
    const auto transit = Set(SetTransit), progressA = Set(SetProgressA), progressB = Set(SetProgressB);
    struct Step {
        const char* what;
        double days;          // added to ProgressDay
        double bLon, bLat;    // B's place
        bool progressMoves;
    } steps[] = {
        {"a year of progression", 365.25, 135.5, 34.7, true},
        {"a day back", -1, 135.5, 34.7, true},
        {"B moved far away", 0, -75.0, 40.0, false},
    };
    for (const Step& s : steps) {
        const double saved = ProgressDay;
        const NatalDataRecord savedB = PersonB;
        ProgressDay += s.days;
        PersonB.Dlon = s.bLon;
        PersonB.Dlat = s.bLat;
        AisyouKeisan();
        EXPECT_EQ(Set(SetTransit), transit) << s.what;
        EXPECT_EQ(Set(SetProgressA) != progressA, s.progressMoves) << s.what;
        if (s.progressMoves) {
            EXPECT_NE(Set(SetProgressB), progressB) << s.what;
        }
        ProgressDay = saved;
        PersonB = savedB;
    }
}

TEST_F(AisyouKeisanTest, BirthAfterProgressDayProgressesBackwards)
{
    // Elapsed time negative: the progressed Sun lies before the natal Sun (about a degree a year).
    PersonA.Dymd = 20300101;  // born after the progression moment (2024)
    AisyouKeisan();
    const double back = DC180(AisyouPoints[0][SetProgressA] - AisyouPoints[0][SetNatalA]);
    const double years = (ProgressDay - BirthDay[0]) / 365.2422;
    EXPECT_LT(years, -5);
    EXPECT_NEAR(back, years * 0.9856, 0.1 * std::fabs(years));
}

TEST_F(AisyouKeisanTest, FailedReadsReportOnceAndLeaveNoStalePositions)
{
    AisyouKeisan();  // good positions first
    struct Case {
        const char* what;
        std::string file;
        double dymd;
        std::vector<bool> valid;  // sets 0..4
        const char* text;
    } cases[] = {
        {"missing file", "/nonexistent/TEV64eph.dat", 19700315, {false, false, false, false, false},
         "天文暦ファイル /nonexistent/TEV64eph.dat が見つかりません。基本設定の天文暦ファイル名を確かめてください。"},
        {"no file set (no base settings)", "", 19700315, {false, false, false, false, false},
         "天文暦ファイルが設定されていません。基本設定で天文暦ファイル名を指定してください。"},
        {"A before the file's first day", COMPAT_EPHEMERIS, -30000101, {false, true, false, true, true},
         "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
    };
    for (const Case& c : cases) {
        BaseSettei.EPHEMERIS = c.file;
        PersonA.Dymd = c.dymd;
        Messages.clear();
        AisyouKeisan();
        ASSERT_EQ(Messages.size(), 1u) << c.what;
        EXPECT_EQ(Messages[0], c.text) << c.what;
        for (int32_t s = 0; s < AisyouSetCount; ++s) {
            EXPECT_EQ(AisyouSetValid[static_cast<std::size_t>(s)], c.valid[static_cast<std::size_t>(s)])
                << c.what << " set " << s;
            if (c.valid[static_cast<std::size_t>(s)]) continue;
            for (std::size_t i = 0; i < AisyouPointCount; ++i)
                EXPECT_EQ(AisyouPoints[i][static_cast<std::size_t>(s)], 0.0) << c.what << " set " << s;
        }
    }
}

TEST_F(AisyouKeisanTest, AFaultIsToldOnceNotAtEachRedrawOfTheSameCharts)
{
    // The start-up draws three times (and every resize again): the same fault is told once.
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    for (int i = 0; i < 3; ++i) AisyouKeisan();
    ASSERT_EQ(Messages.size(), 1u);
    AisyouReset();  // a fresh start (new base settings that still name no file): told again
    AisyouKeisan();
    EXPECT_EQ(Messages.size(), 2u);

    // A moment outside the file: once for that moment, again for another one, and again after
    // charts that read everything.
    BaseSettei.EPHEMERIS = COMPAT_EPHEMERIS;
    Messages.clear();
    PersonA.Dymd = 17000101;
    AisyouKeisan();
    AisyouKeisan();
    EXPECT_EQ(Messages.size(), 1u);
    PersonA.Dymd = 16990101;
    AisyouKeisan();
    EXPECT_EQ(Messages.size(), 2u);
    PersonA.Dymd = 19700315;
    AisyouKeisan();
    PersonA.Dymd = 17000101;
    AisyouKeisan();
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Messages[2], "天文暦の範囲外です（1800年01月12日～2399年12月26日）");
}

TEST_F(AisyouKeisanTest, AMomentOutsideTheFileNamesItsDates)
{
    // Without the file no moment is out of range: the file is named as missing.
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    PersonA.Dymd = 19700315;
    Messages.clear();
    AisyouKeisan();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].find("天文暦の範囲外"), std::string::npos) << Messages[0];
    EXPECT_NE(Messages[0].find("/nonexistent/TEV64eph.dat"), std::string::npos) << Messages[0];

    BaseSettei.EPHEMERIS = COMPAT_EPHEMERIS;
    for (double dymd : {-6600211.0, 17991231.0, 24000101.0}) {
        PersonA.Dymd = dymd;
        Messages.clear();
        AisyouKeisan();
        ASSERT_EQ(Messages.size(), 1u) << dymd;
        EXPECT_EQ(Messages[0], "天文暦の範囲外です（1800年01月12日～2399年12月26日）") << dymd;
        EXPECT_FALSE(AisyouSetValid[SetNatalA]) << dymd;
        EXPECT_TRUE(AisyouSetValid[SetNatalB]) << dymd;
        for (std::size_t i = 0; i < AisyouPointCount; ++i) EXPECT_EQ(AisyouPoints[i][SetNatalA], 0.0) << dymd;
    }
}

// The days named are whole days at the program's zone (+09:00): the file's first moment,
// 1800-01-11 0h TT, falls at 09:00 JST, so the first named day is 1800-01-12; its midnight
// computes, the midnight before it does not. The last named day, 2399-12-26, computes to its last
// second, the last second of the day after does not. A damaged file is named as damaged.
TEST_F(AisyouKeisanTest, TheNamedDaysComputeAndTheDaysAroundThemDoNot)
{
    struct TCase { double Dymd, Dhms; bool Inside; };
    constexpr TCase cases[] = {
        {18000112, 0, true}, {18000111, 0, false}, {23991226, 235959, true}, {23991227, 235959, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dymd);
        PersonA.Dymd = c.Dymd;
        PersonA.Dhms = c.Dhms;
        Messages.clear();
        AisyouKeisan();
        EXPECT_EQ(AisyouSetValid[SetNatalA], c.Inside);
        if (c.Inside) {
            EXPECT_TRUE(Messages.empty());
        } else {
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0], "天文暦の範囲外です（1800年01月12日～2399年12月26日）");
        }
    }
    PersonA.Dymd = 19700315;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("aisyou_damaged_" + std::to_string(::getpid()));
    std::vector<testsupport::TDamagedEphemeris> damaged = testsupport::WriteDamagedEphemerisFiles(folder);
    // Zeros over the blocks of the transit day (and of A's birth) in a copy of the installation's
    // file that holds B's birth too: had been told as a moment outside the file.
    damaged.push_back({"zeros over the blocks of the day", (folder / "middle.dat").string()});
    testsupport::WriteEphemerisZeroedAround(COMPAT_EPHEMERIS, damaged.back().Path,
                                            testsupport::EphemerisDayNumber(2024, 6, 1));
    for (const auto& f : damaged) {
        SCOPED_TRACE(f.Name);
        BaseSettei.EPHEMERIS = f.Path;
        PersonA.Dymd = 20240601;
        PersonB.Dymd = 20240101;
        Messages.clear();
        AisyouKeisan();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0], testsupport::DamagedEphemerisMessage(f.Path));
        EXPECT_FALSE(AisyouSetValid[SetNatalA]);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(AisyouKeisanTest, PlacidusWithoutACuspFallsBackToEqualHouses)
{
    // Inside the polar circle some sidereal angles leave a Placidus cusp circumpolar.
    int fallbacks = 0, placidus = 0;
    for (double day = 60000; day < 60001; day += 1.0 / 48) {
        AisyouHouse(day, 25.0, 69.0, 0);
        EXPECT_EQ(AisyouCusps[12], AisyouCusps[0]);
        if (!AisyouHouseEqualFallback) {
            ++placidus;
            continue;
        }
        ++fallbacks;
        for (std::size_t k = 1; k < 12; ++k)
            EXPECT_NEAR(std::fabs(DC180(AisyouCusps[k] - AisyouCusps[0] - 30.0 * static_cast<double>(k))), 0, 1e-9);
    }
    EXPECT_GT(fallbacks, 0);
    EXPECT_GT(placidus, 0);
    for (double day = 60000; day < 60001; day += 0.1) {
        AisyouHouse(day, 139.7, 35.7, 0);
        EXPECT_FALSE(AisyouHouseEqualFallback);
    }
}

TEST(AspectClassTest, Table)
{
    struct Case {
        double distance, wide, tight;
        int32_t aspect, tightFlag;
    } cases[] = {
        {93.0, 6, 3, 3, 1},     {95.5, 6, 3, 3, 0},  {97.0, 6, 3, NoAspect, 0}, {87.0, 6, 3, 3, 1},
        {0.0, 6, 0, 0, 1},      {30.0, 6, 0, 1, 1},  {60.0, 6, 0, 2, 1},        {90.0, 6, 0, 3, 1},
        {120.0, 6, 0, 4, 1},    {150.0, 6, 0, 5, 1}, {180.0, 6, 0, 6, 1},       {176.5, 6, 3, 6, 0},
        {6.0, 6, 3, 0, 0},      {6.01, 6, 3, NoAspect, 0},
        // Both 0 and 30 within the orb: the last matching angle wins, the tight flag stays set.
        {15.0, 20, 15, 1, 1},   {14.0, 20, 14, 1, 1},
    };
    for (const Case& c : cases) {
        int32_t a = -1, t = -1;
        AspectClass(c.distance, c.wide, c.tight, a, t);
        EXPECT_EQ(a, c.aspect) << c.distance << " " << c.wide << " " << c.tight;
        EXPECT_EQ(t, c.tightFlag) << c.distance << " " << c.wide << " " << c.tight;
    }
}

}  // namespace
