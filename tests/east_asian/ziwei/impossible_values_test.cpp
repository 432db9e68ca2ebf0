// Day counts and longitudes no reader lets through still give a defined chart: the day and the
// hour are converted to integers only when they fit (the sanitizer build reports an unchecked
// conversion).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "core/home_place.h"
#include "east_asian/ziwei/sibi_keisan.h"
#include "east_asian/ziwei/sibi_subject.h"

namespace {

using namespace TEV64sibi1;

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

const TMonthTable& ThirtyDayMonths()
{
    static const auto table = [] {
        auto t = std::make_unique<TMonthTable>();
        t->fill(30);
        return t;
    }();
    return *table;
}

TEST(ImpossibleValues, MonthTableWalkGivesNoDayForADayCountNoIntegerHolds)
{
    for (const double d : {1e22, -1e22, Inf, -Inf, NaN}) {
        SCOPED_TRACE(d);
        const TOldDate od = MonthTableWalk(ThirtyDayMonths(), d);
        EXPECT_EQ(od.Day, 0);
        EXPECT_GE(od.Month, 1);
        EXPECT_LE(od.Month, 12);
    }
}

TEST(ImpossibleValues, ChartOfALongitudeOffTheEarthHasNoZiweiStar)
{
    for (const double lon : {1e22, -1e22, Inf, -Inf, NaN}) {
        SCOPED_TRACE(lon);
        // Such a longitude puts the local day outside every table: no chart at all.
        const TSibiResult r = SibiCompute(51544.5, lon, 0, 2024, ThirtyDayMonths());
        EXPECT_FALSE(r.InTable);
        EXPECT_EQ(r.D, 0);
        EXPECT_EQ(r.Z, 0);
        EXPECT_EQ(r.B, 0);
        for (int32_t b = 1; b <= 12; ++b) EXPECT_EQ(r.StarLineCount[static_cast<std::size_t>(b)], 0) << b;
    }
    const TSibiResult sane = SibiCompute(51544.5, 135, 0, 2024, ThirtyDayMonths());
    EXPECT_TRUE(sane.InTable);
    EXPECT_GE(sane.D, 1);
    EXPECT_NE(sane.Z, 0);
}

// The hand-over file's numbers are decimal numbers only (the C library's reader took "inf",
// "nan" and hexadecimal floats), and a date, time or place that cannot be is refused: the subject
// is then the present moment, as without a file, and the program says why.
TEST(ImpossibleValues, HandOverFileRefusesWhatNoChartCanTake)
{
    // A folder of this process's own: other builds of the suite may run the same test at once.
    const auto dir = std::filesystem::temp_directory_path() / ("sibi_impossible_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "NatDTemp.tmp").string();
    const auto write = [&path](const std::string& numbers) {
        std::ofstream(path, std::ios::trunc | std::ios::binary) << numbers << " \"Tokyo\",\"Name\",\"\",1\r\n";
    };
    for (const char* numbers : {"19840202 030000 1e22 35", "19840202 030000 181 35", "19840202 030000 139 -90.5",
                                "1e22 030000 139 35", "19840202 1e22 139 35"}) {
        SCOPED_TRACE(numbers);
        write(numbers);
        TEV64vmqxcommA1::NatalDataRecord r;
        EXPECT_EQ(SubjectRead(path, 0.375, 20261214, 101500, r), SubjectBadValue);
        EXPECT_EQ(r.Dymd, 20261214);
        EXPECT_EQ(r.Dhms, 101500);
        EXPECT_EQ(r.Dnam, "");
        EXPECT_DOUBLE_EQ(r.Dlon, TEV64vmqxcommA1::HomePlaceLongitude) << "the home place";
    }
    const std::string words[] = {"inf", "-inf", "nan", "0x1p7", "0x10", std::string(400, '9')};
    for (const std::string& word : words) {
        SCOPED_TRACE(word.substr(0, 10));
        write("19840202 030000 " + word + " " + word);
        TEV64vmqxcommA1::NatalDataRecord r;
        EXPECT_EQ(SubjectRead(path, 0.375, 20261214, 101500, r), SubjectFromFile);
        EXPECT_EQ(r.Dlon, 0) << "no number reads as 0";
        EXPECT_EQ(r.Dlat, 0);
        EXPECT_EQ(r.Dnam, "Name");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
