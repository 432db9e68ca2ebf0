// The installation's tables as the program reads them, against published calendar facts.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/month_table_range.h"
#include "east_asian/ziwei/sibi_files.h"
#include "platform/rtl/errors.h"
#include "tests/damaged_text.h"
#include "tests/east_asian/table_damages.h"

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

// The dates the installation's table covers: from the first day of lunar year 1600 (慶長5年
// 1月1日, 1600-02-15 in the Gregorian calendar: NAOJ calendar database, as in kyuM.txt) to the
// last day of the 6,686 values the program reads (their sum, counted here from the file's own
// numbers). The sample person of 660 BC and the years 1599 and 2400 lie outside; 1799 inside.
TEST(MonthTableRead, InstallationTableCoversItsDatesAndNamesThem)
{
    auto table = std::make_unique<TMonthTable>();
    MonthTableRead(SysDir + MonthTableFileName, *table);
    std::ifstream file(SysDir + MonthTableFileName);
    int64_t days = 0;
    int32_t v = 0;
    for (int32_t i = 0; i < MonthTableSize && file >> v; ++i) days += v;
    ASSERT_GT(days, 190000);
    const double lastDay = EastAsian::MonthTableFirstDay + static_cast<double>(days) - 1;
    const auto noonJst = [](double ymd) { return TEV64vmqxcommA1::DYDTtoJuliandays(ymd, 120000, 9.0 / 24.0, 0); };
    double y, mo, d, h, mi, sec, lastYmd, pt;
    TEV64vmqxcommA1::JuliandaystoDYDT(lastDay, 0, 0, y, mo, d, h, mi, sec, lastYmd, pt);
    double afterYmd;
    TEV64vmqxcommA1::JuliandaystoDYDT(lastDay + 1, 0, 0, y, mo, d, h, mi, sec, afterYmd, pt);
    struct TCase { const char* Name; double T; double Lon; bool InTable; int32_t Year; };
    const TCase cases[] = {
        {"the sample person, -660-02-11 12:00 at Kashihara", noonJst(-6600211), 135.792, false, 0},
        {"1599-12-31", noonJst(15991231), 135, false, 0},
        {"1600-02-14, the last day of lunar 1599", noonJst(16000214), 135, false, 0},
        {"1600-02-15, lunar New Year 1600", noonJst(16000215), 135, true, 1600},
        {"1799-06-01", noonJst(17990601), 135, true, 1799},
        {"the table's last day", noonJst(lastYmd), 135, true, 2124},
        {"the day after it", noonJst(afterYmd), 135, false, 0},
        {"2400-01-01", noonJst(24000101), 135, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSibiResult r = SibiCompute(c.T, c.Lon, 2, 2024, *table);
        EXPECT_EQ(r.InTable, c.InTable);
        EXPECT_EQ(r.Yl, c.Year);
        if (!c.InTable) {
            EXPECT_EQ(r.StarLineCount[1] + r.StarLineCount[7], 0);
        }
    }
    EXPECT_EQ(lastYmd, 21250202) << "the table's last day, which ends at 23:00 local mean time";
}

// The days the message names at a place: every second of them computes, and the day before and
// the day after hold a moment that does not. The table's days turn at 23:00 local mean time, which
// is 22:41:17 JST in Tokyo (139.68 E): its last day, 2125-02-02, is whole there only until then,
// and 2125-02-01 is the last day named. West of 120 E a day turns after midnight of the zone.
TEST(SibiRangeMessage, EveryMomentOfTheNamedDaysComputes)
{
    auto table = std::make_unique<TMonthTable>();
    MonthTableRead(SysDir + MonthTableFileName, *table);
    constexpr double Jst = 9.0 / 24.0;
    struct TPlace { const char* Name; double Lon; const char* Dates; };
    constexpr TPlace places[] = {
        {"Tokyo", 139.68, "1600年02月15日～2125年02月01日"},
        {"100 E at +09:00", 100.0, "1600年02月16日～2125年02月02日"},
    };
    struct TCase { const char* Name; size_t Place; double Ymd, Hms; bool Computes; };
    constexpr TCase cases[] = {
        {"the day before the first, 22:41", 0, 16000214, 224100, false},
        {"the day before the first, 22:42", 0, 16000214, 224200, true},
        {"the first day named, 00:00", 0, 16000215, 0, true},
        {"the last day named, 00:00", 0, 21250201, 0, true},
        {"the last day named, 23:59:59", 0, 21250201, 235959, true},
        {"the day after, 22:41", 0, 21250202, 224100, true},
        {"the day after, 22:42", 0, 21250202, 224200, false},
        {"the day after, 23:30", 0, 21250202, 233000, false},
        {"the next day, 00:00", 0, 21250203, 0, false},
        {"100 E: 1600-02-15 01:19", 1, 16000215, 11900, false},
        {"100 E: 1600-02-15 01:21", 1, 16000215, 12100, true},
        {"100 E: the first day named, 00:00", 1, 16000216, 0, true},
        {"100 E: the last day named, 23:59:59", 1, 21250202, 235959, true},
        {"100 E: 2125-02-03 01:19", 1, 21250203, 11900, true},
        {"100 E: 2125-02-03 01:21", 1, 21250203, 12100, false},
    };
    for (size_t p = 0; p < std::size(places); ++p) {
        SCOPED_TRACE(places[p].Name);
        const EastAsian::TMonthTableRange m = SibiRangeMessage(*table, places[p].Lon, Jst);
        EXPECT_EQ(m.Head, "月の表の範囲外です");
        EXPECT_EQ(m.Dates, places[p].Dates);
        int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
        ASSERT_EQ(std::sscanf(m.Dates.c_str(), "%d年%d月%d日～%d年%d月%d日", &y1, &m1, &d1, &y2, &m2, &d2), 6);
        const double first = y1 * 10000.0 + m1 * 100 + d1, last = y2 * 10000.0 + m2 * 100 + d2;
        for (const TCase& c : cases) {
            if (c.Place != p) continue;
            SCOPED_TRACE(c.Name);
            const double T = TEV64vmqxcommA1::DYDTtoJuliandays(c.Ymd, c.Hms, Jst, 0);
            const TSibiResult r = SibiCompute(T, places[p].Lon, 1, 2124, *table);
            EXPECT_EQ(r.InTable, c.Computes);
            if (c.Ymd >= first && c.Ymd <= last) {
                EXPECT_TRUE(r.InTable) << "a moment of the days named";
            }
        }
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
    const auto dir = std::filesystem::temp_directory_path() / ("sibi_tables_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto table = std::make_unique<TMonthTable>();
    table->fill(7);
    EXPECT_THROW(MonthTableRead((dir / "none.dat").string(), *table), rtl::EInOutError);
    {
        std::ofstream(dir / "short.dat") << "30 29 0 30\r\n29\r\n";
    }
    EXPECT_THROW(MonthTableRead((dir / "short.dat").string(), *table), rtl::EInOutError);
    {
        std::vector<std::string> values(MonthTableSize, "30");
        values[100] = "x";
        eastasiantest::WriteBytes((dir / "bad.dat").string(), eastasiantest::MonthTableText(values));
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
            std::vector<std::string> values(MonthTableSize, "30");
            values[static_cast<size_t>(d.Index)] = d.Value;
            eastasiantest::WriteBytes((dir / "odd.dat").string(), eastasiantest::MonthTableText(values));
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

// Both installed tables damaged: refused whole, with the file and what is wrong in the failure,
// and the table as it was. An empty table was told as cut short, zeros as cut short too, and
// UTF-16 as a value that is no number.
TEST(TableFiles, DamagedTablesAreRefusedWithTheirCause)
{
    const auto dir = std::filesystem::temp_directory_path() / ("sibi_damaged_tables_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto months = std::make_unique<TMonthTable>();
    auto terms = std::make_unique<TSolarTermTable>();
    months->fill(7);
    (*terms)[0][0] = 7;
    using TRead = void (*)(const std::string&, TMonthTable&, TSolarTermTable&);
    const struct {
        const char* Name;
        TRead Read;
    } tables[] = {
        {MonthTableFileName, [](const std::string& p, TMonthTable& m, TSolarTermTable&) { MonthTableRead(p, m); }},
        {SolarTermFileName, [](const std::string& p, TMonthTable&, TSolarTermTable& t) { SolarTermTableRead(p, t); }},
    };
    for (const auto& table : tables) {
        const std::string intact = eastasiantest::ReadBytes(SysDir + table.Name);
        ASSERT_GT(intact.size(), 1000u) << table.Name;
        for (const eastasiantest::TTableDamage& d : eastasiantest::TableDamages(intact, false)) {
            SCOPED_TRACE(std::string(table.Name) + ", " + d.Name);
            const std::string path = (dir / table.Name).string();
            eastasiantest::WriteBytes(path, d.Bytes);
            try {
                table.Read(path, *months, *terms);
                ADD_FAILURE() << "read as a table";
            } catch (const rtl::EInOutError& e) {
                const std::string text = e.what();
                EXPECT_NE(text.find(path), std::string::npos) << text;
                EXPECT_NE(text.find(d.Cause), std::string::npos) << text;
            }
            EXPECT_EQ((*months)[0], 7);
            EXPECT_EQ((*terms)[0][0], 7);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(ColourFile, DefaultsWhenMissingAndRoundTrip)
{
    const auto dir = std::filesystem::temp_directory_path() / ("sibi_colour_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / ColourFileName).string();
    const TSibiColours none = ColourFileRead(path);
    EXPECT_EQ(none.Text, 0);
    EXPECT_EQ(none.Background, 0xFFFFFF);
    EXPECT_EQ(ColourFileWrite(path, TSibiColours{0x0000FF, 0x123456}), "");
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

// The colour file as the start-up takes it: what ColourFileWrite writes is taken whole; a file
// damaged in any way, or holding a value no colour has, is refused whole and told by what is wrong.
TEST(ColourFile, TakesWhatItsWriterWritesAndRefusesDamageWhole)
{
    using EastAsian::TOwnFileFault;
    const auto dir = std::filesystem::temp_directory_path() / ("sibi_colour_take_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / ColourFileName).string();
    for (const TSibiColours& w : {TSibiColours{}, TSibiColours{0, 0}, TSibiColours{0xFFFFFF, 0x123456}}) {
        ASSERT_EQ(ColourFileWrite(path, w), "");
        TSibiColours back{7, 7};
        ASSERT_EQ(ColourFileLoad(path, back), TOwnFileFault::None);
        EXPECT_EQ(back.Text, w.Text);
        EXPECT_EQ(back.Background, w.Background);
    }
    const std::string intact = "  16711680\r\n  14745599\r\n";
    struct TCase {
        std::string Name;
        std::string Bytes;
        TOwnFileFault Want;
    };
    std::vector<TCase> cases;
    const TOwnFileFault textWant[] = {TOwnFileFault::Empty, TOwnFileFault::CutShort, TOwnFileFault::Garbled,
                                      TOwnFileFault::Garbled, TOwnFileFault::Garbled};
    size_t i = 0;
    for (const auto& d : testsupport::TextDamages(intact)) cases.push_back({d.Name, d.Bytes, textWant[i++]});
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), TOwnFileFault::CutShort});
    cases.push_back({"one line", "  16711680\r\n", TOwnFileFault::WrongCount});
    cases.push_back({"text colour 99999999999", "99999999999\r\n  14745599\r\n", TOwnFileFault::BadValue});
    cases.push_back({"background past white", "  16711680\r\n  16777216\r\n", TOwnFileFault::BadValue});
    cases.push_back({"negative", "        -1\r\n  14745599\r\n", TOwnFileFault::BadValue});
    cases.push_back({"no number", "      blue\r\n  14745599\r\n", TOwnFileFault::BadValue});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Bytes;
        TSibiColours s{7, 7};
        EXPECT_EQ(ColourFileLoad(path, s), c.Want);
        EXPECT_EQ(s.Text, 7);
        EXPECT_EQ(s.Background, 7);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
