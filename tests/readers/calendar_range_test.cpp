// Dates, times and epochs that no calendar defines stop at every reader that takes them, as each
// reader handles a bad line; the edges of the range still read.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>

#include "core/TEV64vmqxcommA1.h"
#include "core/coordinates.h"
#include "dialogs/birthdata/natal_format.h"
#include "east_asian/four_pillars/handover.h"
#include "east_asian/nine_star/reading_state.h"
#include "east_asian/sukuyo/files.h"
#include "east_asian/ziwei/sibi_subject.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/settings/slot_files.h"
#include "horoscope_small/settings_file.h"
#include "timetable/settings/settings_file.h"

namespace {

namespace A1 = TEV64vmqxcommA1;
// The zone is a fraction of a day: 0.375 × 24 = 9 hours. The readers turn universal time into
// local time with it.
constexpr double Zone = 0.375;  // +09:00

// Each test gets its own temporary folder, named by process id and test name, so runs and tests
// never share files. TearDown removes the folder with everything written into it.
class ReaderRanges : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("reader_ranges_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path p = folder / name;
        // The file is written in binary mode so the "\r\n" endings reach the readers unchanged.
        // Writing the same name again replaces the earlier file.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::filesystem::path folder;
};

// A hand-over line in universal time with the given date and time.
std::string HandOverLine(const std::string& date, const std::string& time) {
    // The fields are date, time, longitude, latitude and then the quoted text fields, and the line
    // ends in "\r\n".
    return date + " " + time + " 139.750 35.680 \"Tokyo\",\"Name\",\"\",1\r\n";
}

struct TMomentCase {
    const char* Name;
    double Date;
    double Time;
    bool Calendar;
};

// Dates are packed as yyyymmdd and times as hhmmss, both as doubles. Year 0 and 1900 take a 29
// February, and second 60 is accepted at the end of 9999 but 61 is not. Any fraction, any negative
// time and a ninth date digit are refused.
TEST(PackedCalendarMoment, MonthsDaysAndClockOfTheCalendars) {
    const TMomentCase cases[] = {
        {"leap day of a fourth year", 20240229, 120000, true},
        {"leap day of year 0", 229, 0, true},
        {"leap day of 1900, a Julian leap year", 19000229, 0, true},
        {"first day of -9999", -99990101, 0, true},
        {"last second of 9999, a leap second", 99991231, 235960, true},
        {"29 February of a common year", 20230229, 0, false},
        {"month 13", 20241301, 0, false},
        {"month 0", 20240001, 0, false},
        {"day 0", 20240100, 0, false},
        {"31 April", 20240431, 0, false},
        {"hour 24", 20240101, 240000, false},
        {"minute 60", 20240101, 6000, false},
        {"second 61", 20240101, 61, false},
        {"a fraction of a day", 20240101.5, 0, false},
        {"a fraction of a second", 20240101, 0.5, false},
        {"a negative time", 20240101, -1, false},
        {"nine digits", 100000101, 0, false},
    };
    for (const TMomentCase& c : cases)
        EXPECT_EQ(A1::IsPackedCalendarMoment(c.Date, c.Time), c.Calendar) << c.Name;
}

TEST(PackedCalendarMoment, EpochRangeStaysWithinTheYearsAtEveryZone) {
    // FirstCalendarMoment and LastCalendarMoment are inclusive ends. One step beyond either end
    // fails, and so does INT64_MAX.
    EXPECT_TRUE(A1::IsCalendarMoment(A1::FirstCalendarMoment));
    EXPECT_TRUE(A1::IsCalendarMoment(A1::LastCalendarMoment));
    EXPECT_FALSE(A1::IsCalendarMoment(A1::FirstCalendarMoment - 1));
    EXPECT_FALSE(A1::IsCalendarMoment(A1::LastCalendarMoment + 1));
    EXPECT_FALSE(A1::IsCalendarMoment(INT64_MAX));
    // The ends, shown at the farthest zones in both calendars, are dates of four-digit years.
    for (const int32_t flag : {0, 1}) {
        for (const double zone : {-0.5, 0.0, 0.5}) {
            double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
            A1::EphmerisTimeToYYMMDDHHMSSCDYDT(A1::FirstCalendarMoment, zone, flag, y, mo, d, h, mi, s, date, time);
            EXPECT_GE(y, -9999) << flag << " " << zone;
            EXPECT_TRUE(A1::IsPackedCalendarMoment(date, time)) << date << " " << time;
            A1::EphmerisTimeToYYMMDDHHMSSCDYDT(A1::LastCalendarMoment, zone, flag, y, mo, d, h, mi, s, date, time);
            EXPECT_LE(y, 9999) << flag << " " << zone;
            EXPECT_TRUE(A1::IsPackedCalendarMoment(date, time)) << date << " " << time;
        }
    }
}

// Every reader test below runs these cases. Read says whether the reader must accept the line.
struct TLineCase {
    const char* Name;
    const char* Date;
    const char* Time;
    bool Read;
};
// 20:00 UT on the last day of 9999 is already the year 10000 at +09:00.
const TLineCase LineCases[] = {
    {"a date of the calendars", "19640829", "032000", true},
    {"the last day of 9999, local time still 9999", "99991231", "120000", true},
    {"month 13", "20241301", "000000", false},
    {"30 February", "20240230", "000000", false},
    {"hour 25", "20240101", "250000", false},
    {"local time in the year 10000", "99991231", "200000", false},
};

// The same case is built as a space-separated native line and as a CSV line. A refused line gives
// a non-empty reason and leaves the record as it was, so Dnam stays "before". An accepted line
// sets Dnam to "Name", and NatalRecordProblem must then find nothing wrong with the record.
TEST(ReaderRangesBirthData, NativeAndCsvLinesRefuseDatesOfNoCalendar) {
    for (const TLineCase& c : LineCases) {
        A1::NatalDataRecord r;
        r.Dnam = "before";
        const std::string native = std::string(c.Date) + " " + c.Time + " 139.750 35.680 \"Tokyo\",\"Name\",\"\",1";
        const std::string csv = std::string(c.Date) + "," + c.Time + ",139.750,35.680,\"Tokyo\",\"Name\",\"\",1";
        const std::string whyNative = TEV64vmqxcommC1::ParseNatalLineNative(native, Zone, r);
        EXPECT_EQ(whyNative.empty(), c.Read) << c.Name << ": " << whyNative;
        EXPECT_EQ(r.Dnam, c.Read ? "Name" : "before") << c.Name;
        A1::NatalDataRecord q;
        const std::string whyCsv = TEV64vmqxcommC1::ParseNatalLineCsv(csv, Zone, q);
        EXPECT_EQ(whyCsv.empty(), c.Read) << c.Name << ": " << whyCsv;
        // What is read can be written again.
        if (c.Read) { EXPECT_EQ(TEV64vmqxcommC1::NatalRecordProblem(r, false, Zone), "") << c.Name; }
    }
}

TEST_F(ReaderRanges, NineStarHandOverRefusesDatesOfNoCalendar) {
    for (const TLineCase& c : LineCases) {
        const std::string path = Write("NatDTemp.tmp", HandOverLine(c.Date, c.Time));
        A1::NatalDataRecord r;
        r.Dymd = 20000101;
        // A refused file returns HandOverBadValue and keeps the Dymd of 20000101. In either
        // outcome the record must hold a valid packed moment.
        const int32_t rc = TEV64sangen1::NatDTempRead(path, Zone, r);
        EXPECT_EQ(rc, c.Read ? TEV64sangen1::HandOverRead : TEV64sangen1::HandOverBadValue) << c.Name;
        if (!c.Read) { EXPECT_EQ(r.Dymd, 20000101) << c.Name; }
        EXPECT_TRUE(A1::IsPackedCalendarMoment(r.Dymd, r.Dhms)) << c.Name;
    }
}

TEST_F(ReaderRanges, FourPillarsHandOverRefusesDatesOfNoCalendar) {
    for (const TLineCase& c : LineCases) {
        Write("NatDTemp.tmp", HandOverLine(c.Date, c.Time));
        A1::NatalDataRecord r;
        // This reader takes the folder, with a trailing slash, in place of the file path. On
        // refusal it leaves Dnam empty, and the record must still hold a valid packed moment.
        const int32_t rc = TEV64sichu1::NatDTempRead(folder.string() + "/", Zone, r);
        EXPECT_EQ(rc, c.Read ? TEV64sichu1::HandOverRead : TEV64sichu1::HandOverBadValue) << c.Name;
        EXPECT_TRUE(A1::IsPackedCalendarMoment(r.Dymd, r.Dhms)) << c.Name << " " << r.Dymd << " " << r.Dhms;
        if (!c.Read) { EXPECT_EQ(r.Dnam, "") << c.Name; }
    }
}

TEST_F(ReaderRanges, SukuyoHandOverLineRefusesDatesOfNoCalendar) {
    for (const TLineCase& c : LineCases) {
        A1::NatalDataRecord r;
        r.Dnam = "before";
        // SyukuHandOverLine does no zone conversion. The year-10000 case passes here because its
        // date stays 9999-12-31 20:00 in universal time.
        const int32_t rc = TEV64syuku1::SyukuHandOverLine(HandOverLine(c.Date, c.Time), r);
        // The line keeps universal time: only dates of the file itself are refused here.
        const bool fileDateOk = std::string(c.Name) != "month 13" && std::string(c.Name) != "30 February" &&
                                std::string(c.Name) != "hour 25";
        EXPECT_EQ(rc, fileDateOk ? TEV64syuku1::SyukuHandOverFound : TEV64syuku1::SyukuHandOverNone) << c.Name;
        EXPECT_EQ(r.Dnam, fileDateOk ? "Name" : "before") << c.Name;
        // The reader moves the moment to local time, where it must still be a date.
        A1::NatalDataRecord person;
        // SyukuHandOverRead moves the moment to +09:00. For the year-10000 case, 20:00 + 9 h =
        // 05:00 on 10000-01-01, so the read is refused.
        const int32_t read = TEV64syuku1::SyukuHandOverRead(Write("NatDTemp.tmp", HandOverLine(c.Date, c.Time)), Zone, person);
        EXPECT_EQ(read, c.Read ? TEV64syuku1::SyukuHandOverFound : TEV64syuku1::SyukuHandOverNone) << c.Name;
        EXPECT_TRUE(A1::IsPackedCalendarMoment(person.Dymd, person.Dhms)) << c.Name;
    }
}

TEST_F(ReaderRanges, ZiweiSubjectRefusesDatesOfNoCalendar) {
    // Each of these files is refused with SubjectBadValue, and the record keeps the given fallback
    // date of 20240601. A valid file date instead returns SubjectFromFile.
    for (const auto& [date, time] : {std::pair{"20241301", "000000"}, std::pair{"20240230", "000000"},
                                     std::pair{"99991231", "200000"}}) {
        const std::string path = Write("NatDTemp.tmp", HandOverLine(date, time));
        A1::NatalDataRecord r;
        EXPECT_EQ(TEV64sibi1::SubjectRead(path, Zone, 20240601, 120000, r), TEV64sibi1::SubjectBadValue) << date;
        EXPECT_EQ(r.Dymd, 20240601) << date;
    }
    const std::string path = Write("NatDTemp.tmp", HandOverLine("19640829", "032000"));
    A1::NatalDataRecord r;
    EXPECT_EQ(TEV64sibi1::SubjectRead(path, Zone, 20240601, 120000, r), TEV64sibi1::SubjectFromFile);
}

// ParseSlot returns 0 when the SYU epoch reads and 106 when it is refused. The epochs 6.3e10,
// 2.5e11 and -3.7e11 are accepted. The epochs 2.5691e11, INT64_MAX, 2^53+1 and -1e15 are refused.
TEST(ReaderRangesEpoch, HoroscopeSlotRefusesAnEpochOfNoCalendar) {
    using namespace TEV64nptKZ701settei;
    struct TCase {
        const char* Line;
        int32_t Result;
    } cases[] = {
        {"SYU:= 63000000000\r\n", 0},
        {"SYU:= 2.5e11\r\n", 0},
        {"SYU:= -3.7e11\r\n", 0},
        {"SYU:= 2.5691e11\r\n", 106},
        {"SYU:= 9223372036854775807\r\n", 106},
        {"SYU:= 9007199254740993\r\n", 106},
        {"SYU:= -1e15\r\n", 106},
    };
    for (const TCase& c : cases) {
        TSlotSettings s{};
        EXPECT_EQ(ParseSlot(c.Line, s), c.Result) << c.Line;
        if (c.Result == 0) {
            // An accepted epoch must also pass IsCalendarMoment.
            EXPECT_TRUE(TEV64vmqxcommA1::IsCalendarMoment(s.SyunbuntenTime)) << c.Line;
        }
    }
}

TEST_F(ReaderRanges, SmallHoroscopeSettingsRefuseAnEpochOfNoCalendar) {
    using namespace TEV64horon001;
    // The second line holds the INT64_MAX epoch. BadLines counts lines from 1, so it reports 2.
    const std::string path = Write(SettingsFileName, "TBU:= 4\r\nSYU:= 9223372036854775807\r\nTHO:= 3\r\n");
    THoronSettei s = DefaultHoronSettei(63'000'000'000);
    const TSetteiReadResult r = ReadStartupHoroscopeData(path, s, 63'000'000'000);
    ASSERT_EQ(r.BadLines.size(), 1u);
    EXPECT_EQ(r.BadLines[0], 2);
    EXPECT_EQ(s.SYU, 63'000'000'000);  // the line sets nothing
    EXPECT_EQ(s.THO, 3);               // the lines after it still read
    // What the program writes from it reads back whole.
    const std::string copy = (folder / "copy.ivm").string();
    // The settings are written out and read back. WSF is copied from s before the comparison, so
    // the equality check covers every other field.
    ASSERT_EQ(WriteStartupHoroscopeData(copy, s), 0);
    THoronSettei back = DefaultHoronSettei(0);
    EXPECT_TRUE(ReadStartupHoroscopeData(copy, back, 0).BadLines.empty());
    back.WSF = s.WSF;
    EXPECT_EQ(back, s);
}

TEST_F(ReaderRanges, TimeTableSettingsStopAtAnEpochOfNoCalendar) {
    using namespace TEV64timeasp1;
    TTimeAspSettei good = DefaultTimeAspSettei();
    good.EquinoxX = 63'000'000'000;
    std::vector<std::string> lines = TimeAspSetteiLines(good);
    // Index 19 is the line that holds the EquinoxX text. Its 11 characters, the length of
    // "63000000000", are replaced by the INT64_MAX digits.
    std::string far = lines[19];
    const size_t at = far.find("63000000000");
    ASSERT_NE(at, std::string::npos);
    far.replace(at, 11, "9223372036854775807");
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) bytes += (i == 19 ? far : lines[i]) + "\r\n";
    TTimeAspSettei s = DefaultTimeAspSettei();
    s.EquinoxX = 1;
    // The bad epoch stops the read with SetteiIncomplete. EquinoxX keeps the marker value 1 set
    // just before, which shows the bad epoch was not stored.
    EXPECT_EQ(TimeAspSetteiReadFile(Write(TimeAspSetteiFileName, bytes), s), SetteiIncomplete);
    EXPECT_EQ(s.EquinoxX, 1);

    std::string ok;
    for (const std::string& l : lines) ok += l + "\r\n";
    // The unchanged lines read whole and restore the epoch.
    EXPECT_EQ(TimeAspSetteiReadFile(Write(TimeAspSetteiFileName, ok), s), SetteiRead);
    EXPECT_EQ(s.EquinoxX, 63'000'000'000);
}

TEST_F(ReaderRanges, HoroscopeHandOverRefusesDatesOfNoCalendar) {
    namespace cs = TEV64nptKZ001chartnpt;
    // The reader finds NatDTemp.tmp through CurrentDirStr and takes its zone from BaseSettei.ddu.
    cs::CurrentDirStr = folder.string() + "/";
    cs::BaseSettei.ddu = Zone;
    int messages = 0;
    // ChartMessage takes a lambda without captures, so the message counter is reached through this
    // static pointer.
    static int* counter = nullptr;
    counter = &messages;
    cs::ChartMessage = [](const std::string&) { ++*counter; };
    auto records = std::make_unique<A1::NatalDataRecordSet1000>();
    for (const TLineCase& c : LineCases) {
        (*records)[1].Dnam = "untouched";
        // Each file holds a valid first line followed by the case line. An accepted case returns 1
        // and fills record 1 with "Name". A refused case returns HandOverBadLine, sends exactly
        // one message and leaves record 1 "untouched".
        Write("NatDTemp.tmp", HandOverLine("20000101", "000000") + HandOverLine(c.Date, c.Time));
        messages = 0;
        const int32_t n = cs::ReadTempNData(*records);
        EXPECT_EQ(n, c.Read ? 1 : cs::HandOverBadLine) << c.Name;
        EXPECT_EQ(messages, c.Read ? 0 : 1) << c.Name;
        EXPECT_EQ((*records)[1].Dnam, c.Read ? "Name" : "untouched") << c.Name;
        if (c.Read) { EXPECT_TRUE(A1::IsPackedCalendarMoment((*records)[1].Dymd, (*records)[1].Dhms)) << c.Name; }
    }
    // The message hook is cleared so later tests do not write through a pointer to this test's
    // counter.
    cs::ChartMessage = nullptr;
}

TEST_F(ReaderRanges, TabSetReadsImpossibleValuesAsUnreadableLines) {
    namespace cs = TEV64nptKZ001chartnpt;
    cs::BaseSettei.ddu = Zone;
    cs::ChartTabCount = 1;
    cs::ChartV[0] = cs::ChartVal{};
    // The SyunbuntenTime of 5 is a marker. The epoch of 9.2e18 in the options must leave it in
    // place and must not set SyunbuntenTimeStored.
    cs::SyunbuntenTime = 5;
    // One tab: name, chart number, view, a person record, a second person, a transit record, ...
    const std::string head = "+0.3750000 \r\n2\r\nx\r\n0\r\n2\r\n";
    const std::string rest = "0\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n0\r\n"  // no second person
                             "20240101\r\n120000\r\n135\r\n35\r\n\r\n\r\n\r\n0\r\n"
                             "0\r\n0\r\n0\r\n24\r\n1\r\n1\r\n0\r\n";
    // The first tab has month 13, a longitude of 1e22 and a latitude of -91. The reader zeroes
    // date, time, longitude and latitude but keeps the text fields.
    const std::string tab1 = "20241301\r\n120000\r\n1e22\r\n-91\r\na\r\nb\r\nc\r\n0\r\n" + rest;
    // The second tab's 9999-12-31 20:00 is local time at the file's +09:00, so it stays a calendar
    // date.
    const std::string tab2 = "99991231\r\n200000\r\n139.75\r\n35.5\r\na\r\nb\r\nc\r\n0\r\n" + rest;
    const std::string options = "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n4\r\n9.2e18\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    ASSERT_EQ(cs::ReadTabSetFile(Write("tabs.hD", head + tab1 + "y\r\n0\r\n2\r\n" + tab2 + options)), cs::TabFileOk);
    ASSERT_EQ(cs::ChartTabCount, 2);
    const auto& month13 = cs::ChartV[0].NData1[0];
    EXPECT_EQ(month13.Dymd, 0);
    EXPECT_EQ(month13.Dhms, 0);
    EXPECT_EQ(month13.Dlon, 0);
    EXPECT_EQ(month13.Dlat, 0);
    EXPECT_EQ(month13.Dnam, "a");  // the rest of the record still reads
    const auto& year10000 = cs::ChartV[1].NData1[0];
    EXPECT_EQ(year10000.Dymd, 99991231);  // written at +09:00, shown at +09:00
    EXPECT_EQ(year10000.Dlon, 139.75);
    EXPECT_EQ(cs::ChartV[1].TData.Dymd, 20240101);
    EXPECT_FALSE(cs::SyunbuntenTimeStored);
    EXPECT_EQ(cs::SyunbuntenTime, 5);

    // The same file written at universal time: 20:00 of 31 December 9999 is the year 10000 here.
    std::string west = head + tab1 + "y\r\n0\r\n2\r\n" + tab2 + options;
    // The first 11 characters are the zone field "+0.3750000 ", and here they become "+0.0000000
    // ". The second tab's 20:00 is then universal time, which is 10000-01-01 05:00 at +09:00, so
    // its date reads as 0.
    west.replace(0, 11, "+0.0000000 ");
    ASSERT_EQ(cs::ReadTabSetFile(Write("west.hD", west)), cs::TabFileOk);
    EXPECT_EQ(cs::ChartV[1].NData1[0].Dymd, 0);
}

TEST_F(ReaderRanges, TabSetKeepsItsSecondsAtAZoneOfSevenDecimals) {
    namespace cs = TEV64nptKZ001chartnpt;
    // 5.5 / 24 = 0.229166…, which the file rounds to seven decimals. Three rounds of writing and
    // reading must still give exactly 12:00:00, so the rounded zone must never shift the seconds.
    cs::BaseSettei.ddu = 5.5 / 24;  // +05:30, written +0.2291667
    cs::ChartTabCount = 1;
    cs::ChartV[0] = cs::ChartVal{};
    cs::ChartV[0].NData1[0] = A1::NatalDataRecord{20240101, 120000, 77.2, 28.6, "Delhi", "", "", 0, false};
    cs::ChartV[0].TData.Dymd = 20240101;
    const std::string path = (folder / "india.hD").string();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(cs::WriteTabSetFile(path), cs::TabFileOk);
        ASSERT_EQ(cs::ReadTabSetFile(path), cs::TabFileOk);
    }
    EXPECT_EQ(cs::ChartV[0].NData1[0].Dymd, 20240101);
    EXPECT_EQ(cs::ChartV[0].NData1[0].Dhms, 120000);
}

}  // namespace
