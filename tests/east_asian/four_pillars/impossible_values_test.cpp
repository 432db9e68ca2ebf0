// Longitudes no reader lets through still give a defined chart: every conversion of a day count
// or an arc to an integer is checked (the sanitizer build reports an unchecked one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "east_asian/four_pillars/chart.h"
#include "east_asian/four_pillars/handover.h"
#include "east_asian/four_pillars/pillars.h"
#include "fixture.h"
#include "platform/rtl/textfile.h"

namespace {

using namespace TEV64sichu1;

const double ImpossibleLongitudes[] = {
    1e22, -1e22, 3e18, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(), 1.7976931348623157e308,
};

TEST(ImpossibleValues, PillarsStayWithinTheirCycles)
{
    sichu_test::UseJapan();
    const int64_t moment = sichu_test::Jst(2000, 1, 1, 12, 0, 0);
    for (const double lon : ImpossibleLongitudes) {
        SCOPED_TRACE(lon);
        const TPillars p = SichuPillars(moment, lon, 0);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(p.P[i].Number, 0);
            EXPECT_LT(p.P[i].Number, i == 2 ? 60 : 180);
            EXPECT_GE(p.P[i].Stem, 0);
            EXPECT_LE(p.P[i].Stem, 9);
            EXPECT_GE(p.P[i].Branch, 0);
            EXPECT_LE(p.P[i].Branch, 11);
            EXPECT_GE(p.P[i].Star, 1);
            EXPECT_LE(p.P[i].Star, 9);
        }
        // The year and month come from the Sun alone: the longitude cannot move them.
        const TPillars sane = SichuPillars(moment, 135, 0);
        EXPECT_EQ(p.P[0].Number, sane.P[0].Number);
        EXPECT_EQ(p.P[1].Number, sane.P[1].Number);
    }
}

TEST(ImpossibleValues, StartAgeOfAnArcThatIsNoNumber)
{
    for (const double e : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e300}) {
        SCOPED_TRACE(e);
        for (const int32_t direction : {1, -1})
            for (const int32_t startSwitch : {0, 1})
                EXPECT_EQ(StartAge(e, direction, startSwitch), 0);
    }
    EXPECT_EQ(StartAge(15, 1, 1), 5) << "(30 - 15) / 3 rounded";
}

// A hand-over line whose date, time or place is impossible is not taken: the program starts at
// the present moment at the home place with empty texts, as without a file, and says why.
TEST(ImpossibleValues, HandOverFileGivesTheDefaultsAndItsMessage)
{
    // A folder of this process's own: other builds of the suite may run the same test at once.
    const std::string folder = ::testing::TempDir() + "sichu_impossible_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    struct TCase { const char* Name; const char* Numbers; };
    const TCase bad[] = {
        {"longitude 1e22", "19991231 200000 1e22 35"},
        {"longitude past 180", "19991231 200000 180.5 35"},
        {"latitude past -90", "19991231 200000 135 -90.5"},
        {"date of 1e22", "1e22 200000 135 35"},
        {"time of 1e22", "19991231 1e22 135 35"},
    };
    for (const TCase& c : bad) {
        SCOPED_TRACE(c.Name);
        rtl::WriteAllLinesAtomic(folder + "NatDTemp.tmp", {std::string(c.Numbers) + " \"p\",\"n\",\"\",1"});
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dnam = "before";
        EXPECT_EQ(NatDTempRead(folder, 0.375, r), HandOverBadValue);
        EXPECT_EQ(r.Dnam, "");
        EXPECT_DOUBLE_EQ(r.Dlon, TEV64vmqxcommA1::HomePlaceLongitude) << "the home place";
        EXPECT_GT(r.Dymd, 20000000) << "the present moment";
    }
    // Words and hexadecimal floats are no numbers: they read as 0, like any other text there,
    // and never as an infinity or a NaN.
    for (const char* word : {"inf", "nan", "0x1p7", "-infinity"}) {
        SCOPED_TRACE(word);
        rtl::WriteAllLinesAtomic(folder + "NatDTemp.tmp",
                                 {std::string("19991231 200000 ") + word + " " + word + " \"p\",\"n\",\"\",1"});
        TEV64vmqxcommA1::NatalDataRecord r;
        EXPECT_EQ(NatDTempRead(folder, 0.375, r), HandOverRead);
        EXPECT_EQ(r.Dlon, 0);
        EXPECT_EQ(r.Dlat, 0);
        EXPECT_EQ(r.Dnam, "n");
    }
    rtl::WriteAllLinesAtomic(folder + "NatDTemp.tmp", {"19991231 200000 " + std::string(400, '9') + " 35 \"p\",\"n\",\"\",1"});
    TEV64vmqxcommA1::NatalDataRecord r;
    // (The place's quote lies past the first 100 characters, so the texts and sex are not found.)
    EXPECT_EQ(NatDTempRead(folder, 0.375, r), HandOverBadSex) << "400 digits are no number, not an impossible one";
    EXPECT_EQ(r.Dlon, 0);
    EXPECT_EQ(r.Dlat, 35);
    std::filesystem::remove_all(folder);
}

}  // namespace
