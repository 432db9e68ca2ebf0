// Day numbers and longitudes no reader lets through still give a defined reading: every
// conversion of a day count to an integer is checked (the sanitizer build reports an unchecked one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "east_asian/nine_star/pillars.h"
#include "east_asian/nine_star/reading_state.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/textfile.h"

namespace {

using namespace TEV64sangen1;

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

class ImpossibleValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        vmqxBaseSettei = {};
        vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
        vmqxBaseSettei.ddu = 0.375;
        vmqxBaseSettei.BUNTEN = 0;
    }
};

TEST_F(ImpossibleValues, MomentOfADayNumberBeyondTheTimeScale)
{
    for (const double day : {1e22, -1e22, 3e9, Inf, -Inf, NaN}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(MomentOfDay(day), 0);
    }
    // A day number in range still gets its moment: Delta T was about 64 s at the start of 2000.
    EXPECT_NEAR(static_cast<double>(MomentOfDay(51544.5)) - 51544.5 * 86400.0, 64.0, 2.0);
}

TEST_F(ImpossibleValues, PillarsStayWithinTheirCycles)
{
    for (const double lon : {1e22, -1e22, 3e18, Inf, -Inf, NaN}) {
        for (const int32_t mode : {DayStarImmediate, DayStarNearLeap}) {
            SCOPED_TRACE(testing::Message() << lon << " mode " << mode);
            const TSangenPillars p = SichuPillars(51544.5, lon, mode, 0);
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_GE(p.Number[i], 0);
                EXPECT_LT(p.Number[i], i == 2 ? 60 : 180);
                EXPECT_GE(p.Star[i], 1);
                EXPECT_LE(p.Star[i], 9);
                EXPECT_GE(p.Stem[i], 0);
                EXPECT_LE(p.Stem[i], 9);
                EXPECT_GE(p.Branch[i], 0);
                EXPECT_LE(p.Branch[i], 11);
            }
        }
    }
}

// A hand-over line whose date, time or place is impossible leaves the record as it was (the
// program then starts at the present moment) and is reported, as a missing file is not.
TEST(ImpossibleValuesHandOver, LeavesTheRecordAndIsReported)
{
    // A folder of this process's own: other builds of the suite may run the same test at once.
    const std::string folder = ::testing::TempDir() + "sangen_impossible_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "NatDTemp.tmp";
    for (const char* numbers : {"19840209 203000 1e22 35", "19840209 203000 -181 35", "19840209 203000 139 90.01",
                                "1e22 203000 139 35", "19840209 1e22 139 35"}) {
        SCOPED_TRACE(numbers);
        rtl::WriteAllLinesAtomic(path, {std::string(numbers) + " \"p\",\"n\",\"\",1"});
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dymd = 1;
        r.Dnam = "before";
        EXPECT_EQ(NatDTempRead(path, 0.375, r), HandOverBadValue);
        EXPECT_EQ(r.Dymd, 1);
        EXPECT_EQ(r.Dnam, "before");
    }
    const std::string words[] = {"inf", "nan", "0x1p7", std::string(400, '9')};
    for (const std::string& word : words) {
        SCOPED_TRACE(word.substr(0, 10));
        rtl::WriteAllLinesAtomic(path, {"19840209 203000 " + word + " " + word + " \"p\",\"n\",\"\",1"});
        TEV64vmqxcommA1::NatalDataRecord r;
        EXPECT_EQ(NatDTempRead(path, 0.375, r), HandOverRead) << "no number reads as 0, never as infinity";
        EXPECT_EQ(r.Dlon, 0);
        EXPECT_EQ(r.Dlat, 0);
    }
    std::filesystem::remove_all(folder);
}

// The settings file's longitude is refused as a line that is no number: the reader throws and
// the settings stay as they were.
TEST(ImpossibleValuesSettings, LongitudeOffTheEarthIsNoNumber)
{
    const std::string folder = ::testing::TempDir() + "sangen_settings_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "settings.ivm";
    const std::string lines[] = {"1e22", "inf", "nan", "0x1p7", std::string(400, '9'), "180.5", "-181"};
    for (const std::string& lon : lines) {
        SCOPED_TRACE(lon.substr(0, 10));
        rtl::WriteAllLinesAtomic(path, {lon, "     1", "place", " 0", " 0", "font"});
        TSangenSettei s;
        s.Longitude = 135;
        s.PlaceName = "before";
        EXPECT_THROW(SangenSetteiRead(path, s), rtl::EInOutError);
        EXPECT_EQ(s.Longitude, 135);
        EXPECT_EQ(s.PlaceName, "before");
    }
    rtl::WriteAllLinesAtomic(path, {"-180.000000", "     1", "place", " 0", " 0", "font"});
    TSangenSettei s;
    SangenSetteiRead(path, s);
    EXPECT_EQ(s.Longitude, -180);
    std::filesystem::remove_all(folder);
}

}  // namespace
