// The installation's tables as the program reads them, against published calendar facts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/ziwei/sibi_files.h"
#include "platform/rtl/errors.h"

namespace {

using namespace TEV64sibi1;

const std::string SysDir = std::string(SUITE_DIR) + "/sysTEV64/";

TEST(MonthTableRead, InstallationTableGivesPublishedNewYears)
{
    auto table = std::make_unique<TMonthTable>();
    MonthTableRead(SysDir + MonthTableFileName, *table);
    // 旧暦 first days (国立天文台 暦要項; Hong Kong Observatory Gregorian-lunar tables): noon
    // JST at 135 E, so local mean time equals the zone time.
    struct TCase { const char* Name; double Ymd; int32_t Year, Month, Day, Leap; };
    constexpr TCase cases[] = {
        {"1984 New Year (甲子)", 19840202, 1984, 1, 1, 0},
        {"the day before", 19840201, 1983, 12, 30, 0},
        {"2000 New Year", 20000205, 2000, 1, 1, 0},
        {"2023 leap second month", 20230322, 2023, 2, 1, 1},
        {"2024 New Year", 20240210, 2024, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double T = TEV64vmqxcommA1::DYDTtoJuliandays(c.Ymd, 120000, 9.0 / 24.0, 0);
        const TSibiResult r = SibiCompute(T, 135.0, 0, 2024, *table);
        EXPECT_EQ(r.Yl, c.Year);
        EXPECT_EQ(r.M, c.Month);
        EXPECT_EQ(r.D, c.Day);
        EXPECT_EQ(r.Leap, c.Leap);
        EXPECT_EQ(r.H, 7);  // noon is the hour of 午
    }
}

TEST(SolarTermTableRead, InstallationTableHoldsPublishedTerms)
{
    auto table = std::make_unique<TSolarTermTable>();
    SolarTermTableRead(SysDir + SolarTermFileName, *table);
    // 立春 2024: 4 February 17:27 JST (国立天文台 暦要項 2024), entry 1 of the year 2024.
    const double want = TEV64vmqxcommA1::DYDTtoJuliandays(20240204, 172700, 9.0 / 24.0, 0);
    EXPECT_NEAR((*table)[2024 - 1600][1], want, 1.0 / 1440.0);
    // The terms of one year run in order and the last year is complete.
    for (size_t k = 1; k < 12; ++k) EXPECT_LT((*table)[551][k - 1], (*table)[551][k]);
}

TEST(TableFiles, MissingOrShortFilesThrowAndLeaveTheTable)
{
    const auto dir = std::filesystem::temp_directory_path() / "sibi_tables_test";
    std::filesystem::create_directories(dir);
    auto table = std::make_unique<TMonthTable>();
    table->fill(7);
    EXPECT_THROW(MonthTableRead((dir / "none.dat").string(), *table), rtl::EInOutError);
    {
        std::ofstream(dir / "short.dat") << "30 29 0 30\r\n29\r\n";
    }
    EXPECT_THROW(MonthTableRead((dir / "short.dat").string(), *table), rtl::EInOutError);
    {
        std::ofstream f(dir / "bad.dat");
        for (int i = 0; i < MonthTableSize; ++i) f << (i == 100 ? "x" : "30") << ' ';
    }
    EXPECT_THROW(MonthTableRead((dir / "bad.dat").string(), *table), rtl::EInOutError);
    // Numbers no month table holds: a 31-day month, a negative length, two leap markers in a
    // row, a marker at the very end. Each had been read as a table.
    const struct {
        const char* Name;
        int Index;
        const char* Value;
    } damaged[] = {{"31 days", 10, "31"}, {"negative", 0, "-30"}, {"huge", 5000, "2147483647"},
                   {"two markers", 20, "0 0"}, {"marker at the end", MonthTableSize - 1, "0"}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.Name);
        {
            std::ofstream f(dir / "odd.dat");
            for (int i = 0; i < MonthTableSize; ++i) f << (i == d.Index ? d.Value : "30") << ' ';
        }
        try {
            MonthTableRead((dir / "odd.dat").string(), *table);
            ADD_FAILURE() << "read as a table";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, rtl::ioerr::InvalidNumber);
        }
    }
    EXPECT_EQ((*table)[0], 7);
    EXPECT_EQ((*table)[MonthTableSize - 1], 7);
    auto terms = std::make_unique<TSolarTermTable>();
    EXPECT_THROW(SolarTermTableRead((dir / "short.dat").string(), *terms), rtl::EInOutError);
    std::filesystem::remove_all(dir);
}

TEST(ColourFile, DefaultsWhenMissingAndRoundTrip)
{
    const auto dir = std::filesystem::temp_directory_path() / "sibi_colour_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / ColourFileName).string();
    const TSibiColours none = ColourFileRead(path);
    EXPECT_EQ(none.Text, 0);
    EXPECT_EQ(none.Background, 0xFFFFFF);
    EXPECT_EQ(ColourFileWrite(path, TSibiColours{0x0000FF, 0x123456}), 0);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "       255\r\n   1193046\r\n");
    const TSibiColours back = ColourFileRead(path);
    EXPECT_EQ(back.Text, 0x0000FF);
    EXPECT_EQ(back.Background, 0x123456);
    // A file with one value only gives the defaults, not a half-read pair.
    std::ofstream(path, std::ios::trunc) << "255\r\n";
    EXPECT_EQ(ColourFileRead(path).Background, 0xFFFFFF);
    std::filesystem::remove_all(dir);
}

}  // namespace
